#include "forms/max_length.h"

#include <QEvent>
#include <QLineEdit>

namespace formy {

OgranicznikDlugosci::OgranicznikDlugosci(QLineEdit* pole, int maks) : QValidator(pole), pole_(pole), maks_(maks) {
    pole->installEventFilter(this);
}

bool OgranicznikDlugosci::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    switch (zdarzenie->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::MouseButtonRelease:  // middle-button paste
        case QEvent::ContextMenu: {       // "Wklej" of the edit's own menu
            if (obiekt != pole_ || wPisaniu_) return false;
            // Hand the event to the edit here, so the validator knows the change is typed.
            wPisaniu_ = true;
            przed_ = static_cast<int>(pole_->text().size());
            const bool obsluzone = static_cast<QObject*>(pole_)->event(zdarzenie);
            wPisaniu_ = false;
            return obsluzone;
        }
        default:
            return false;
    }
}

QValidator::State OgranicznikDlugosci::validate(QString& tekst, int& kursor) const {
    if (!wPisaniu_) return Acceptable;  // the program's own text stays whole
    const int dlugosc = static_cast<int>(tekst.size());
    const int granica = std::max(maks_, przed_);  // an over-long text may be shortened, not grown
    if (dlugosc <= granica) return Acceptable;
    // Keep what fits of the characters just typed or pasted (they stand before the cursor).
    const int nadmiar = dlugosc - granica;
    const int od = std::max(0, kursor - nadmiar);
    tekst.remove(od, kursor - od);
    kursor = od;
    return tekst.size() <= granica ? Acceptable : Invalid;
}

void OgraniczDlugosc(QLineEdit* pole, int maks) {
    if (auto* stary = dynamic_cast<const OgranicznikDlugosci*>(pole->validator())) {
        // A new limit keeps the installed one, so the edit's other event filters (installed
        // after it) keep seeing the keys first.
        if (maks > 0) {
            const_cast<OgranicznikDlugosci*>(stary)->UstawMaks(maks);
            return;
        }
        auto* s = const_cast<OgranicznikDlugosci*>(stary);
        pole->removeEventFilter(s);
        s->deleteLater();
    }
    pole->setValidator(maks > 0 ? new OgranicznikDlugosci(pole, maks) : nullptr);
}

int DlugoscMaks(const QLineEdit* pole) {
    auto* o = dynamic_cast<const OgranicznikDlugosci*>(pole->validator());
    return o ? o->Maks() : 0;
}

}  // namespace formy
