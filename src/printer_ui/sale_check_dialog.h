#pragma once
// Sale check of the printers: asks the printer whether one goods name with a VAT letter may be
// sold and shows the answer (locked under a rate, not locked, never sold). The window stays open.
#include "forms/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace formy {
class ListaRozwijana;
}

class TForm54 : public formy::Dialog {
public:
    TForm54();

    QLineEdit* Edit2;                  // goods name
    formy::ListaRozwijana* ComboBox3;  // VAT letter
    QRadioButton* RadioButton2;        // "Towar niezablokowany", shows the answer only
    QRadioButton* RadioButton1;        // "Towar zablokowany", shows the answer only
    QLabel* Label12;                   // the rate or note of the answer, "---"
    QPushButton* BitBtn1;              // OK
    QPushButton* BitBtn2;              // ANULUJ

protected:
    void FormShow() override;

private:
    void BitBtn1Click();
    // No answer came: the block shows no answer rather than the previous one.
    void BrakOdpowiedzi();
    void Niezablokowany();
    void Zablokowany(const std::string& stawka);
};

extern formy::OknoGlobalne<TForm54> Form54;
