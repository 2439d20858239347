#pragma once
// Offline receipt-header editor ("Programowanie nagłówka"): five header lines with their
// attribute marks (models 3, 5, 6, 7) or bold marks (models 1, 2), saved as a header file of
// "NAGLOWEK" for the model in ModelKasy. Texts and marks stay between showings.
//
//     Form75->ShowModal();    // FormShow fits the line length and the enabled column to the model
#include <array>

#include "forms/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm75 : public formy::Formularz {
public:
    TForm75();

    // Save: refused on a model without a header layout (before the file is chosen); otherwise
    // Rekord<S_K_HDR> from the edits and every box, the model's frame, the file in "NAGLOWEK".
    void Zapisz();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Image2;   // above the attribute column
    QLabel* Image3;   // above the bold column
    std::array<QLineEdit*, 5> Edit{};       // Edit1..Edit5, lines 1 to 5
    std::array<QCheckBox*, 10> CheckBox{};  // CheckBox1..5 attributes, CheckBox6..10 bold
    QPushButton* BitBtn1;  // save
    QPushButton* BitBtn2;  // close

protected:
    // Line length and enabled marks by model; boxes are only ever enabled here, texts stay.
    void FormShow() override;
};

extern formy::OknoGlobalne<TForm75> Form75;
