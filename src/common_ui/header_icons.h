#pragma once
// The small pictures above the check-box columns of the cash-register header windows (the
// register's header dialog and the offline header editor): a bold "B" above the attribute
// column, lines centred one under another above the bold (centred) column. 22 x 22 pixels.
//
//     Image2 = IkonaPogrubienia(this, KV(Image2), {395, 54});
#include <QPoint>

#include "forms/name.h"

class QLabel;
class QWidget;

QLabel* IkonaPogrubienia(QWidget* rodzic, const formy::Nazwa& nazwa, QPoint miejsce);
QLabel* IkonaCentrowania(QWidget* rodzic, const formy::Nazwa& nazwa, QPoint miejsce);
