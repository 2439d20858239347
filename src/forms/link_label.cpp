/*
 * A label that acts as a link: entering and leaving switch its colour and underline, and a left
 * release inside it emits clicked(); Lacze builds and places one.
 */
#include "forms/link_label.h"

#include <QMouseEvent>

#include "forms/colours.h"
#include "forms/form.h"

namespace formy {

EtykietaLacza::EtykietaLacza(const QString& tekst, QWidget* rodzic, std::uint32_t kolor, std::uint32_t kolorNad)
    : QLabel(tekst, rodzic), kolor_(kolor), kolorNad_(kolorNad) {
    setCursor(Qt::PointingHandCursor);
    // Starts in the plain look, since no leave event comes before the mouse first enters.
    Wyglad(false);
}

void EtykietaLacza::Wyglad(bool podMysza) {
    podMysza_ = podMysza;
    UstawKolorTekstu(this, podMysza ? kolorNad_ : kolor_);
    QFont f = font();
    f.setUnderline(podMysza);
    setFont(f);
}

void EtykietaLacza::enterEvent(QEnterEvent* e) {
    Wyglad(true);
    QLabel::enterEvent(e);
}

void EtykietaLacza::leaveEvent(QEvent* e) {
    Wyglad(false);
    QLabel::leaveEvent(e);
}

void EtykietaLacza::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // A release outside the label, after pressing on it and dragging away, emits nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

EtykietaLacza* Lacze(QWidget* rodzic, const Nazwa& nazwa, int x, int y, const QString& tekst, std::uint32_t kolor,
                     std::uint32_t kolorNad) {
    // A Formularz holds its controls on its client widget, so the link is placed there.
    if (auto* f = qobject_cast<Formularz*>(rodzic)) rodzic = f->Klient();
    auto* l = new EtykietaLacza(tekst, rodzic, kolor, kolorNad);
    nazwa.Nadaj(l);
    l->move(x, y);
    // Sized from the plain font, because the underline is added only on hover.
    l->resize(l->sizeHint());
    return l;
}

}  // namespace formy
