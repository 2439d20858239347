#pragma once
// The notes and information pages of the two display-control dialogs: group boxes that lie
// outside the window, hidden, until a button moves one in over the choices:
//
//     GroupBox1 = StronaOkna(this, KV(GroupBox1), {540, 295}, "UWAGI");
//     UwagiStrony(GroupBox1, {{"Label5", "1. ..."}, {KV(Label10), ""}});
//     {KV(BitBtn1), "OK", [this] { PokazStrone(GroupBox1, {10, 70}); }}   // in the button row
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

#include "forms/name.h"

class QGroupBox;
class QWidget;
namespace formy {
class Formularz;
}

struct UwagaStrony {
    formy::Nazwa nazwa;
    QString tekst;
};

// A page of the window with its title, painted over what lies below it, hidden beyond the
// window's right edge.
QGroupBox* StronaOkna(formy::Formularz* okno, const formy::Nazwa& nazwa, QSize rozmiar, const QString& tytul);
// The page's notes, one below the other, each wrapped to the page's width.
void UwagiStrony(QGroupBox* strona, const std::vector<UwagaStrony>& uwagi);
// Moves the page to its place in the window and shows it above the other controls; `fokus`, when
// given, takes the focus, so that Enter answers the page and not a control the page covers.
void PokazStrone(QGroupBox* strona, QPoint miejsce, QWidget* fokus = nullptr);
// Hides the page and gives the focus to `powrot`, not to the next control of the tab order.
void SchowajStrone(QGroupBox* strona, QWidget* powrot);
