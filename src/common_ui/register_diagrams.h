#pragma once
// Cable and connector diagrams of the cash registers.
//
//     Form25->ShowModal();   // "Schematy" of the cash-register and offline windows
#include "common_ui/diagram_window.h"

class TForm25 : public OknoSchematow {
public:
    TForm25();
};

extern formy::OknoGlobalne<TForm25> Form25;
