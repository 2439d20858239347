#pragma once
// Cable diagrams of the printers: one cable per printer family.
//
//     Form17->Otworz();   // "Schematy" of both printer windows
//     Form17->ShowModal();
#include "common_ui/diagram_window.h"

class TForm17 : public OknoSchematow {
public:
    TForm17();
};

extern formy::OknoGlobalne<TForm17> Form17;
