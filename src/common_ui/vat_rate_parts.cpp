/*
 * Builds the parts the VAT-rate windows share: the four-label rate legend, and the question box
 * asked before rates already on the device are programmed again.
 */
#include "common_ui/vat_rate_parts.h"

#include <QFont>
#include <QLabel>

#include "forms/controls.h"
#include "forms/question_box.h"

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

// TAK carries programuj and NIE an empty handler; nazwy.nie, passed last, names the button that
// the header says has the focus.
formy::PolePytania* PytanieOPowtorzeniu(QWidget* okno, const formy::Nazwa& nazwa, NazwyPytania nazwy,
                                        std::function<void()> programuj) {
    return formy::PolePytania::Utworz(okno, nazwa,
                                      {{"Label61", "Podane stawki są już zaprogramowane."},
                                       {nazwy.linia, "Czy powtórzyć programowanie?"}},
                                      {{nazwy.tak, "TAK", std::move(programuj)}, {nazwy.nie, "NIE", {}}}, nazwy.nie);
}
