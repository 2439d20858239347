/*
 * Places the four legend labels on the given window: the heading at miejsce, and the three rate
 * meanings 10 pixels to the right and 22, 42 and 62 pixels below it.
 */
#include "common_ui/vat_legend.h"

#include <QFont>
#include <QLabel>

#include "forms/controls.h"

void LegendaStawekPTU(QWidget* okno, QPoint miejsce, bool podkreslonyNaglowek) {
    const int x = miejsce.x(), y = miejsce.y();
    QLabel* naglowek = formy::Etykieta(okno, "Label11", x, y, "Informacja");
    if (podkreslonyNaglowek) {
        QFont f = naglowek->font();
        f.setUnderline(true);
        naglowek->setFont(f);
    }
    formy::Etykieta(okno, "Label12", x + 10, y + 22, "00,00 - 99,99  - wartość proc. stawki PTU");
    formy::Etykieta(okno, "Label13", x + 10, y + 42, "100 - stawka zwolniona");
    formy::Etykieta(okno, "Label14", x + 10, y + 62, "101 - stawka nieaktywna");
}
