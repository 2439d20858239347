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
    if (wielkie_) {
        // Letter by letter, so the length (and the cursor) stay as typed.
        for (QChar& z : tekst) z = z.toUpper();
    }
    if (maks_ <= 0) return Acceptable;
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

namespace {

OgranicznikDlugosci* Zainstalowany(const QLineEdit* pole) {
    return const_cast<OgranicznikDlugosci*>(dynamic_cast<const OgranicznikDlugosci*>(pole->validator()));
}

// Sets the edit's typing rules. An installed validator is kept while any rule remains, so the
// edit's other event filters (installed after it) keep seeing the keys first.
void UstawZasady(QLineEdit* pole, int maks, bool wielkie) {
    OgranicznikDlugosci* o = Zainstalowany(pole);
    if (maks <= 0 && !wielkie) {
        if (o) {
            pole->setValidator(nullptr);
            pole->removeEventFilter(o);
            o->deleteLater();
        }
        return;
    }
    if (!o) {
        o = new OgranicznikDlugosci(pole, maks);
        pole->setValidator(o);
    }
    o->UstawMaks(maks);
    o->UstawWielkie(wielkie);
}

}  // namespace

void OgraniczDlugosc(QLineEdit* pole, int maks) { UstawZasady(pole, maks, CzyWielkieLitery(pole)); }

int DlugoscMaks(const QLineEdit* pole) {
    auto* o = Zainstalowany(pole);
    return o ? o->Maks() : 0;
}

void WielkieLitery(QLineEdit* pole, bool wlaczone) { UstawZasady(pole, DlugoscMaks(pole), wlaczone); }

bool CzyWielkieLitery(const QLineEdit* pole) {
    auto* o = Zainstalowany(pole);
    return o && o->Wielkie();
}

}  // namespace formy
