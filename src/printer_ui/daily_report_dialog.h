#pragma once
// Daily-report dialog of the printers: TAK prints the daily report by the printer's protocol
// and closes the window, whatever came of it.
#include "forms/dialog.h"

class QLabel;
class QPushButton;

class TForm10 : public formy::Dialog {
public:
    TForm10();

    QLabel* Label2;
    QPushButton* BitBtn1;  // TAK
    QPushButton* BitBtn2;  // NIE

private:
    void BitBtn1Click();
};

extern formy::OknoGlobalne<TForm10> Form10;
