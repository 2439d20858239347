#pragma once
// Change of the accounting currency: the symbol and the moment from which it applies, sent
// through the printer's device object (PosDevice), so both printer families are served alike.
#include "forms/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TZmianaWalutyEwidencyjnej : public formy::Formularz {
public:
    TZmianaWalutyEwidencyjnej();

    // Opening steps: the PC clock, the printer clock read twice (RtcGet: the time shown, then the
    // change moment offered), the accounting currency (CurrGet) into Edit1; a failed currency
    // read is reported (status 2 silently) and Edit1 keeps its text. The dialog is shown in
    // every case.
    void Otworz();

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label3 = nullptr;          // PC date and time, refreshed by Timer1
    QLabel* Label1 = nullptr;          // printer date and time at the opening
    QLineEdit* MaskEdit1 = nullptr;    // date and time of the change
    QLineEdit* Edit1 = nullptr;        // currency symbol
    QPushButton* BitBtn3 = nullptr;    // OK
    QPushButton* BitBtn4 = nullptr;    // ANULUJ
    QTimer* Timer1 = nullptr;

    void Timer1Timer();
    // Sends the change moment and the symbol as they stand (CurrSet); the dialog stays open.
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
};

extern formy::OknoGlobalne<TZmianaWalutyEwidencyjnej> ZmianaWalutyEwidencyjnej;
