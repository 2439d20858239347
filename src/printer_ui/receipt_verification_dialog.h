#pragma once
// Receipt control-number verification: the receipt's lines, totals, control code, unique number
// and date typed from the printed receipt, handed to the printer's device object (PosDevice),
// which has the printer verify them.
#include <cstdint>

#include "forms/form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace formy {
class EtykietaLacza;
class WidokSiatki;
}  // namespace formy

class TWeryfikacjaParagonu : public formy::Formularz {
public:
    TWeryfikacjaParagonu();

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;           // "LINIA PRAGONU"
    QLineEdit* Edit6 = nullptr;               // goods name, case kept
    QComboBox* ComboBox1 = nullptr;           // VAT letter
    formy::EtykietaLacza* Label2 = nullptr;   // "DODAJ"
    formy::EtykietaLacza* Label3 = nullptr;   // "WYCZYŚĆ"
    formy::WidokSiatki* PluSg = nullptr;      // the lines: "Nazwa PLU", "PTU"
    QGroupBox* GroupBox3 = nullptr;           // "PARAMETRY KONTROLNE"
    QLineEdit* Edit7 = nullptr;               // VAT total
    QLineEdit* Edit8 = nullptr;               // gross total
    QLineEdit* Edit10 = nullptr;              // control code
    QLineEdit* MaskEdit2 = nullptr;           // unique number
    QLineEdit* MaskEdit1 = nullptr;           // date and time
    QPushButton* BitBtn3 = nullptr;           // WERYFIKUJ
    QPushButton* BitBtn4 = nullptr;           // ANULUJ

    // Lines added with DODAJ (the grid rows sent), and the grid's row count at the start.
    std::uint16_t LiczbaLinii() const { return liczbaLinii_; }
    int PoczatkowaLiczbaWierszy() const { return poczatkowaLiczbaWierszy_; }

    // "DODAJ": the name and letter as the next line; the grid grows once its rows are used.
    void BitBtn1Click();
    // "WYCZYŚĆ": every cell emptied, no lines, the first row count back.
    void Label3Click();
    // Checks the fields, then start, each line, end of the verification; each stage that fails
    // is told once, and a failure does not stop the stages after it.
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void FormCreate() override;

private:
    // The first field missing is told ("Błąd parametru." with its hint); false then.
    bool PolaKompletne();
    // No line and no field holds XON or XOFF, which would stop the link in the middle of the
    // verification: "Błąd parametru." with the cause otherwise, before anything is sent.
    bool TekstyDoWyslania();

    std::uint16_t liczbaLinii_ = 0;
    int poczatkowaLiczbaWierszy_ = 0;
};

extern formy::OknoGlobalne<TWeryfikacjaParagonu> WeryfikacjaParagonu;
