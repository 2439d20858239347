#pragma once
// Reads the parking ticket whose number is typed and, confirmed, deletes it.
#include "register_ui/databases/parking_ticket_read_dialog.h"

class TForm64 : public OknoKwitow {
    Q_OBJECT
public:
    TForm64();
};

extern formy::OknoGlobalne<TForm64> Form64;
