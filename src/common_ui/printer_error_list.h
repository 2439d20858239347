#pragma once
// Error list of the printers of both families. The texts come from the KORVAN error table when
// the KORVAN protocol is in use (or the offline KORVAN model is chosen), otherwise from the
// string table of VELMIRA printer errors.
//
//     Form15->Otworz(3);   // "Wykaz błędów" of the VELMIRA printer window (4 in the KORVAN one)
//     Form15->ShowModal();
#include "common_ui/error_list_window.h"

class TForm15 : public OknoWykazuBledow {
public:
    TForm15();
    // Opening steps: Edit1 takes at most maksDlugosc characters.
    void Otworz(int maksDlugosc);

protected:
    void FormShow() override { NaPoczatek(); }
    void Szukaj(bool zEnter) override;
};

extern formy::OknoGlobalne<TForm15> Form15;
