/*
 * Lays out caption-and-control rows from a layout and a running top, and lays out rows of buttons
 * left to right. Each row method first builds its control at Miejsce(), then passes it through
 * Dodaj to Wiersz. Wiersz makes the caption, sets the control's place and features, and moves the
 * top down one step. Miejsce() reflects the current top, so it has to be read before the row is
 * finished. Przyciski works on its own: each button starts where the previous one actually ended.
 */
#include "forms/rows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/form.h"
#include "forms/handlers.h"
#include "forms/max_length.h"

namespace formy {

namespace {
constexpr int kOdstepPodpisu = 4;  // between a caption's end and its control
}

Wiersze::Wiersze(QWidget* rodzic, UkladWierszy uklad) : rodzic_(rodzic), uklad_(uklad), y_(uklad.y) {}

QRect Wiersze::Miejsce() const { return {uklad_.x + uklad_.podpis, y_, uklad_.pole, uklad_.wysokosc}; }

void Wiersze::Wiersz(const Nazwa& podpis, const QString& tekst, QWidget* k, const CechyPola& c) {
    // The caption is 4 pixels narrower than the caption column, so with podpis = 150 it is 146
    // wide and ends 4 pixels before the control at x + 150.
    podpis_ = Etykieta(rodzic_, podpis, uklad_.x, y_, tekst, uklad_.podpis - kOdstepPodpisu);
    // Centres the caption on the control's height by integer division: a 21-high control and a
    // 15-high caption put the caption at y_ + 3.
    podpis_->move(uklad_.x, y_ + (uklad_.wysokosc - podpis_->height()) / 2);
    QRect m = Miejsce();
    // A width from the features replaces only the width; the left edge and the height stay the
    // layout's.
    if (c.szerokosc > 0) m.setWidth(c.szerokosc);
    k->setGeometry(m);
    // An empty text leaves whatever text the control was made with.
    if (!c.tekst.isEmpty()) UstawTekstKontrolki(k, c.tekst);
    // The length limit and capitals apply only to line edits; on any other control maks and
    // wielkie have no effect.
    if (auto* e = qobject_cast<QLineEdit*>(k)) {
        if (c.maks > 0) OgraniczDlugosc(e, c.maks);
        if (c.wielkie) WielkieLitery(e);
    }
    k->setEnabled(c.wlaczone);
    if (c.kolor) UstawKolor(k, *c.kolor);
    // The step comes after the row is built, so Miejsce() read next points at the following row.
    y_ += uklad_.krok;
}

QLineEdit* Wiersze::Pole(const Nazwa& podpis, const Nazwa& pole, const QString& tekstPodpisu, CechyPola cechy) {
    return Dodaj(podpis, tekstPodpisu, formy::Pole(rodzic_, pole, Miejsce()), cechy);
}

QLineEdit* Wiersze::PoleMaski(const Nazwa& podpis, const Nazwa& pole, const QString& tekstPodpisu,
                              const QString& maskaVcl, CechyPola cechy) {
    return Dodaj(podpis, tekstPodpisu, formy::PoleMaski(rodzic_, pole, Miejsce(), maskaVcl), cechy);
}

QLabel* Wiersze::Wartosc(const Nazwa& podpis, const Nazwa& wartosc, const QString& tekstPodpisu, CechyPola cechy) {
    // The label is made at the origin with no text; Wiersz then moves it into the row and sets
    // "---" or the given text.
    if (cechy.tekst.isEmpty()) cechy.tekst = "---";
    return Dodaj(podpis, tekstPodpisu, Etykieta(rodzic_, wartosc, 0, 0, ""), cechy);
}

ListaRozwijana* Wiersze::Lista(const Nazwa& podpis, const Nazwa& lista, const QString& tekstPodpisu,
                               bool edytowalna, const QStringList& pozycje, CechyPola cechy) {
    return Dodaj(podpis, tekstPodpisu, formy::Lista(rodzic_, lista, Miejsce(), edytowalna, pozycje), cechy);
}

RzadPrzyciskow Przyciski(QWidget* rodzic, QPoint od, const std::vector<OpisPrzycisku>& przyciski, int szerokosc,
                         int odstep) {
    RzadPrzyciskow r;
    int x = od.x();
    for (const auto& p : przyciski) {
        QPushButton* b = Przycisk(rodzic, p.nazwa, {x, od.y(), szerokosc, 28}, p.tekst);
        // A button is never narrower than szerokosc. The next x uses the real width, so with a
        // start of 20 and a gap of 10, buttons 100 and 130 wide put a third one at x = 270.
        b->resize(std::max(szerokosc, b->sizeHint().width()), 28);
        x += b->width() + odstep;
        // A button without an action gets no connection here.
        if (p.akcja) Obsluz(b, p.akcja);
        // Keyed by the name's text: with a repeated name the map keeps only the last button,
        // though both are made.
        r.przyciski_[p.nazwa.Tekst()] = b;
    }
    return r;
}

}  // namespace formy
