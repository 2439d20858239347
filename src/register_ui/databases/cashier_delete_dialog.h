#pragma once
// Deletes a cashier picked from the list of the cashiers in use, after a confirmation.
#include "register_ui/databases/cashier_read_dialog.h"

class QPushButton;

class TForm32 : public OknoListyKasjerow {
    Q_OBJECT
public:
    TForm32();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();

    QPushButton* BitBtn2;  // delete
};

extern formy::OknoGlobalne<TForm32> Form32;
