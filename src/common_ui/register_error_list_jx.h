#pragma once
// Error list of the Lirso 3.01 cash register (model code 7), also opened by the offline editor.
// Its error numbers have texts of their own in the string table (ids 300..384). After a
// look-up by Enter the next number is put into Edit1 half a second later, so the technician
// can walk the list by pressing Enter.
//
//     Form24_jx->ShowModal();
#include "common_ui/error_list_window.h"

class TForm24_jx : public OknoWykazuBledow {
public:
    TForm24_jx();

protected:
    void FormShow() override { NaPoczatek(); }
    void Szukaj(bool zEnter) override;
};

extern formy::OknoGlobalne<TForm24_jx> Form24_jx;

// The string id of an error number of the Lirso 3.01 register; -1 when the number has no text.
int IdTekstuBleduKasyJx(int numer);
