#include "register_ui/databases/record_load_memory.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace bazy {

bool PamiecWczytania::Wczytac() const { return !wczytany_ || !wpisano_ || !numer_ || *wczytany_ != numer_->text(); }

void PamiecWczytania::Wczytano(const QLineEdit* numer) {
    if (!numer_) Sledz(numer);
    wczytany_ = numer->text();
    wpisano_ = false;
}

bool PamiecWczytania::Wczytany(const QLineEdit* numer) const { return wczytany_ && *wczytany_ == numer->text(); }

void PamiecWczytania::Zapomnij() {
    wczytany_.reset();
    wpisano_ = false;
}

void PamiecWczytania::Sledz(const QLineEdit* numer) {
    // Every control exists by the first load. What the person changes counts, not what the
    // program sets: typing, a list's pick, a click on a check box or radio button.
    numer_ = numer;
    const auto wpisal = [this] { wpisano_ = true; };
    for (QLineEdit* e : okno_->findChildren<QLineEdit*>())
        if (e != numer) QObject::connect(e, &QLineEdit::textEdited, okno_, wpisal);
    for (QComboBox* c : okno_->findChildren<QComboBox*>()) QObject::connect(c, &QComboBox::activated, okno_, wpisal);
    for (QAbstractButton* b : okno_->findChildren<QAbstractButton*>())
        if (b->isCheckable()) QObject::connect(b, &QAbstractButton::clicked, okno_, wpisal);
}

KopiaRekordu::~KopiaRekordu() {
    if (!zapisany_) std::copy(kopia_.begin(), kopia_.end(), rekord_.begin());
}
}  // namespace bazy
