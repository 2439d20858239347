#pragma once
// Error list of the cash registers. It keeps the last number and its texts between showings.
//
//     Form24->ShowModal();   // "Wykaz błędów" of the cash-register window, after its register check
#include "common_ui/error_list_window.h"

class TForm24 : public OknoWykazuBledow {
public:
    TForm24();

protected:
    void Szukaj(bool zEnter) override;
};

extern formy::OknoGlobalne<TForm24> Form24;
