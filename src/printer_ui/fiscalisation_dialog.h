#pragma once
// Fiscalisation dialog of the printers: the tax number typed on the input panel (GroupBox2),
// shown exactly as it will be sent on the confirmation panel (GroupBox1), sent on TAK. Both
// steps pick the printer's protocol anew.
#include <QString>

#include "forms/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace formy {
class PolePytania;
}

class TForm5 : public formy::Formularz {
public:
    TForm5();

    // Input panel.
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;  // "NIP ", shown while RadioButton1 is selected
    QLineEdit* Edit2 = nullptr;  // the number
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // ANULUJ
    // Confirmation panel.
    formy::PolePytania* GroupBox1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label3 = nullptr;  // the number as it will be sent
    QPushButton* BitBtn3 = nullptr;  // TAK
    QPushButton* BitBtn4 = nullptr;  // NIE

    // Edit2 without its leading characters of code 32 or less, after "NIP " with RadioButton1.
    QString TekstNumeru() const;

    void RadioButton1Click();
    void RadioButton2Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern formy::OknoGlobalne<TForm5> Form5;
