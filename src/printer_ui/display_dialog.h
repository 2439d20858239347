#pragma once
// Display control of VELMIRA-protocol printers: switches the display mode of the customer and
// operator displays or sends them a line of text. Three pages in one window: the choices, the
// notes page (GroupBox1) whose OK sends, and the information page (GroupBox2) shown after it.
#include <array>
#include <string>

#include "forms/dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm57 : public formy::Dialog {
public:
    TForm57();

    // RadioButton1..RadioButton12, element k is RadioButton(k+1).
    std::array<QRadioButton*, 12> RadioButton{};
    QLineEdit* Edit1;      // "Linia 1:"
    QLineEdit* Edit2;      // "Linia 2:"
    QPushButton* BitBtn1;  // OK: shows the notes page
    QPushButton* BitBtn2;  // ANULUJ
    QGroupBox* GroupBox1;  // notes page "UWAGI"
    QPushButton* BitBtn3;  // OK on the notes page: sends
    QPushButton* BitBtn4;  // ANULUJ on the notes page
    QGroupBox* GroupBox2;  // information page "INFORMACJA"
    QLabel* Label10;       // how many lines may be sent between two daily reports
    QPushButton* BitBtn5;  // OK on the information page

protected:
    void FormShow() override;

private:
    void BitBtn3Click();
};

extern formy::OknoGlobalne<TForm57> Form57;
