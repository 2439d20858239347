#pragma once
// Periodic-report dialog of the printers: the full periodic report or its summary, between two
// dates or between two daily-report numbers, printed by the printer's protocol. Choosing "by
// numbers" asks the printer for its count of daily reports. The window stays open.
#include <array>

#include "forms/dialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TForm12 : public formy::Dialog {
public:
    TForm12();

    QRadioButton* RadioButton1;  // by dates
    QRadioButton* RadioButton2;  // by report numbers
    QGroupBox* GroupBox1;        // start date: Edit3, Edit4, Edit5 (yy mm dd)
    QGroupBox* GroupBox2;        // end date: Edit6, Edit7, Edit8
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit1;            // first report number ("Od")
    QLineEdit* Edit2;            // last report number ("Do")
    QGroupBox* GroupBox3;
    QRadioButton* RadioButton3;  // full
    QRadioButton* RadioButton4;  // summary
    QPushButton* BitBtn1;        // OK
    QPushButton* BitBtn2;        // ANULUJ

private:
    void BitBtn1Click();
    void RadioButton1Click();
    void RadioButton2Click();
};

extern formy::OknoGlobalne<TForm12> Form12;
