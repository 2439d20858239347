#pragma once
// Deletes a driver of the VOLO model picked from the list of the drivers in use, after a
// confirmation.
#include "register_ui/databases/driver_read_dialog.h"

class QPushButton;

class TForm47 : public OknoListyKierowcow {
    Q_OBJECT
public:
    TForm47();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();

    QPushButton* BitBtn2;  // delete
};

extern formy::OknoGlobalne<TForm47> Form47;
