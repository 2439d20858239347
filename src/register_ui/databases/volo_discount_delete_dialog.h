#pragma once
// Deletes a discount of the VOLO register picked from the list of the records in use, after a
// confirmation.
#include "register_ui/databases/volo_discount_read_dialog.h"

class QPushButton;

class TForm50 : public OknoListyRabatowVolo {
    Q_OBJECT
public:
    TForm50();

    QPushButton* BitBtn2;  // delete
};

extern formy::OknoGlobalne<TForm50> Form50;
