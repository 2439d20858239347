#pragma once
// Offline VAT-rate editor ("Programowanie stawek PTU"): the seven rates A to G, typed as
// percentages ("23,00", "8.5") or the codes 100 (exempt) and 101 (inactive), saved as a
// VAT-rate file of "STAWKI". A rate that is no number stops the save with the conversion
// error; nothing is stored or written then. Texts stay between showings.
//
//     Form76->ShowModal();
#include <array>

#include "forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm76 : public formy::Formularz {
public:
    TForm76();

    // Save: every rate into StawkiPTU in hundredths (only when all seven convert), the frame,
    // the file in "STAWKI".
    void Zapisz();

    QLabel* Image1;
    QLabel* Label1;
    std::array<QLineEdit*, 7> Edit{};  // Edit1..Edit7, rates A to G
    QPushButton* BitBtn1;  // save
    QPushButton* BitBtn2;  // close
};

// A typed rate as hundredths of a percent, the nearest whole number ("23,45" and "23.45" give
// 2345, "101" 10100); kv::BladKonwersji when the text is no number, or one too large to send.
std::string StawkaDoWyslania(const std::string& tekst);

extern formy::OknoGlobalne<TForm76> Form76;
