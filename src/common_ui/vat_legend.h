#pragma once
// The legend under the seven VAT-rate edits of the printers, the cash registers and the offline
// editor: the heading "Informacja" (Label11) at the given place and, below it and a little to
// the right, what a typed rate means (Label12 to Label14).
//
//     LegendaStawekPTU(this, {30, y});
#include <QPoint>

class QWidget;

// The heading is underlined where the window's design has it so (the printers').
void LegendaStawekPTU(QWidget* okno, QPoint miejsce, bool podkreslonyNaglowek = false);
