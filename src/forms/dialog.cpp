/*
 * Builds the shared dialog from its description: the base form gets a borderless frame and
 * placement, the gradient picture covers the whole window, and a heading label is added only for
 * non-empty heading text.
 */
#include "forms/dialog.h"

#include <QLabel>

#include "forms/colours.h"
#include "forms/controls.h"

namespace formy {

Dialog::Dialog(const OpisDialogu& opis)
    : Formularz(opis.nazwa, opis.tytul, opis.tlo, {.bezRamki = true, .srodekWlasciciela = opis.srodekWlasciciela, .miejsce = opis.miejsce}) {
    Image1 = Obraz(this, "Image1", QRect(QPoint(0, 0), opis.tlo), opis.gora, opis.dol);
    if (opis.naglowek && *opis.naglowek) {
        naglowek_ = Etykieta(this, opis.nazwaNaglowka, 0, 12, QString::fromUtf8(opis.naglowek));
        QFont f = naglowek_->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        naglowek_->setFont(f);
        naglowek_->resize(naglowek_->sizeHint());
        // Centred after resizing to its bold, larger text, so the width used is the final one.
        naglowek_->move((opis.tlo.width() - naglowek_->width()) / 2, 12);
        UstawKolorTekstu(naglowek_, clNavy);
    }
}

}  // namespace formy
