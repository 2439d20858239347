#pragma once
// Conversion between the accounting currency and another one: on or off, the direction, the
// other currency's symbol and the rate, through the printer's device object (PosDevice).
#include <string>

#include "forms/form.h"

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPrzeliczanie : public formy::Formularz {
public:
    TPrzeliczanie();

    // Opening steps: the conversion settings read (CurrRateGet) into the dialog. False when the
    // read failed (reported here unless the printer's own error was shown): the dialog is then
    // not shown.
    bool Otworz();

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;       // " Przeliczanie waluty "
    QRadioButton* RadioButton1 = nullptr; // "Włączone"
    QRadioButton* RadioButton2 = nullptr; // "Wyłączone"
    QFrame* Panel1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;       // " Sposób wyliczania wartości "
    QRadioButton* RadioButton3 = nullptr; // direction 0: from the accounting currency to the sent one
    QRadioButton* RadioButton4 = nullptr; // direction 1: from the sent currency to the accounting one
    QLineEdit* Edit1 = nullptr;           // symbol
    QLineEdit* MaskEdit1 = nullptr;       // rate "9999,999999"
    QPushButton* BitBtn3 = nullptr;       // OK
    QPushButton* BitBtn4 = nullptr;       // ANULUJ

    // The panel enabled, the symbol and the rate on the light violet background in black.
    void UaktywnijPola();
    // The panel disabled, the symbol and the rate grey with the text in the button colour.
    void WygasPola();
    // A mouse release over the radio button recolours the fields (keys do not: only the look;
    // the values sent follow the radios).
    void RadioButton1MouseUp();
    void RadioButton2MouseUp();
    // Sends the settings as they stand (CurrRateSet), also when the conversion is off; the
    // dialog stays open.
    void BitBtn3Click();
    void BitBtn4Click();

    // The rate field's text as the printer takes it: the comma dropped, every blank a "0".
    std::string KursDoWyslania() const;

protected:
    void FormCreate() override;
};

extern formy::OknoGlobalne<TPrzeliczanie> Przeliczanie;
