#pragma once
// Deletes a driver of the VOLO model picked from the list of the drivers in use, after a
// confirmation.
#include "register_ui/databases/driver_read_dialog.h"

class QPushButton;

class TForm47 : public OknoListyKierowcow {
    Q_OBJECT
public:
    TForm47();

    QPushButton* BitBtn2;  // delete
};

extern formy::OknoGlobalne<TForm47> Form47;
