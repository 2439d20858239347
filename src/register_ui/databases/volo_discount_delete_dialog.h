#pragma once
// Deletes a discount of the VOLO register picked from the list of the records in use, after a
// confirmation.
#include "register_ui/databases/volo_discount_read_dialog.h"

class QPushButton;

class TForm50 : public OknoListyRabatowVolo {
    Q_OBJECT
public:
    TForm50();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();

    QPushButton* BitBtn2;  // delete
};

extern formy::OknoGlobalne<TForm50> Form50;
