#pragma once
// Deletes a cashier picked from the list of the cashiers in use, after a confirmation.
#include "register_ui/databases/cashier_read_dialog.h"

class QPushButton;

class TForm32 : public OknoListyKasjerow {
    Q_OBJECT
public:
    TForm32();

    QPushButton* BitBtn2;  // delete
};

extern formy::OknoGlobalne<TForm32> Form32;
