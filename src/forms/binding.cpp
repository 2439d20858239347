/*
 * Reads and writes a control's value either as text or as a button flag, "1" or "0".
 */
#include "forms/binding.h"

#include <QAbstractButton>

namespace formy {

std::string WartoscKontrolki(const QWidget* k, Postac postac) {
    if (postac != Postac::Tekst) {
        auto* b = qobject_cast<const QAbstractButton*>(k);
        return b && b->isChecked() ? "1" : "0";
    }
    return ZQt(TekstKontrolki(k));
}

void UstawWartoscKontrolki(QWidget* k, const std::string& wartosc, Postac postac) {
    // A strict flag ignores any value other than "1" or "0" and leaves the button unchanged. A
    // loose flag unchecks on anything but "1".
    if (postac == Postac::FlagaScisla && wartosc != "1" && wartosc != "0") return;
    if (postac != Postac::Tekst) {
        if (auto* b = qobject_cast<QAbstractButton*>(k)) b->setChecked(wartosc == "1");
        return;
    }
    UstawTekstKontrolki(k, DoQt(wartosc));
}

}  // namespace formy
