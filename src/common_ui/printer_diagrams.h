#pragma once
// Cable diagrams of the printers: one cable per printer family.
//
//     formy::OtworzModalnie(Form17);   // "Schematy" of both printer windows
#include "common_ui/diagram_window.h"

class TForm17 : public OknoSchematow {
public:
    TForm17();
};

extern formy::OknoGlobalne<TForm17> Form17;
