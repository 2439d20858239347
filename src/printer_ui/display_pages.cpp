/*
 * Builds the extra pages of a dialog, fills them with wrapped notes, and moves them into view or
 * hides them. Each note's height is reserved when it is created, and the notes stack from y = 28
 * with 10 pixels between them.
 */
#include "printer_ui/display_pages.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"

QGroupBox* StronaOkna(formy::Formularz* okno, const formy::Nazwa& nazwa, QSize rozmiar, const QString& tytul) {
    // 10 pixels past the client width, so the page lies fully outside the window until PokazStrone
    // moves it.
    const int pozaOknem = okno->RozmiarKlienta().width() + 10;
    QGroupBox* s = formy::Grupa(okno, nazwa, {{pozaOknem, 0}, rozmiar}, tytul);
    s->setAutoFillBackground(true);
    s->hide();
    return s;
}

void UwagiStrony(QGroupBox* strona, const std::vector<UwagaStrony>& uwagi) {
    // The notes start at x = 15 and leave 15 pixels free on the right.
    const int szerokosc = strona->width() - 30;
    int y = 28;
    for (const auto& u : uwagi) {
        QLabel* l = formy::Etykieta(strona, u.nazwa, 15, y, u.tekst, szerokosc);
        l->setWordWrap(true);
        // Room for two lines whatever the text, so a text set later still fits.
        const int wysokosc = std::max(l->heightForWidth(szerokosc), 2 * l->fontMetrics().lineSpacing());
        l->resize(szerokosc, wysokosc);
        // For example, a note at y = 28 with a height of 40 puts the next one at 78.
        y += wysokosc + 10;
    }
}

void PokazStrone(QGroupBox* strona, QPoint miejsce, QWidget* fokus) {
    strona->move(miejsce);
    strona->show();
    // Raised so the page paints above the controls of the choices it covers.
    strona->raise();
    if (fokus) fokus->setFocus();
}

void SchowajStrone(QGroupBox* strona, QWidget* powrot) {
    strona->hide();
    powrot->setFocus();
}
