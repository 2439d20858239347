#pragma once
// Deletes a payment form picked from the list of the slots in use, after a confirmation.
#include "register_ui/databases/payment_form_read_dialog.h"

class QPushButton;

class TForm41 : public OknoListyFormPlatnosci {
    Q_OBJECT
public:
    TForm41();

    QPushButton* BitBtn2;  // delete
};

extern formy::OknoGlobalne<TForm41> Form41;
