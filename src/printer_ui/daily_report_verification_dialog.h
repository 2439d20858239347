#pragma once
// Daily-report control-number verification: the report's sales, totals, numbers, control code,
// unique number and date typed from the printed report, handed to the printer's device object
// (PosDevice), which has the printer verify them.
#include <array>

#include "forms/form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class TWeryfikacjaRaportuDobowego : public formy::Formularz {
public:
    TWeryfikacjaRaportuDobowego();

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;            // "PARAMETRY KONTROLNE"
    std::array<QLineEdit*, 7> Sprzedaz{};      // Edit2, Edit6..Edit11: sales A..G
    std::array<QLineEdit*, 7> SprzedazFv{};    // Edit12..Edit18: invoice sales A..G
    QLineEdit* Edit5 = nullptr;                // gross total
    QLineEdit* Edit4 = nullptr;                // report number
    QLineEdit* Edit3 = nullptr;                // document number
    QLineEdit* Edit1 = nullptr;                // number of receipts
    QLineEdit* Edit19 = nullptr;               // control code
    QLineEdit* MaskEdit2 = nullptr;            // unique number
    QLineEdit* MaskEdit1 = nullptr;            // date and time
    QPushButton* BitBtn3 = nullptr;            // WERYFIKUJ
    QPushButton* BitBtn4 = nullptr;            // ANULUJ

    // Checks the fields, then one verification (DailyRepVer); a failure is told.
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void FormCreate() override;

private:
    bool PolaKompletne();
};

extern formy::OknoGlobalne<TWeryfikacjaRaportuDobowego> WeryfikacjaRaportuDobowego;
