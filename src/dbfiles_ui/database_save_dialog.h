#pragma once
// "Zapis Bazy do Pliku": saves one database of the register (RodzajBazy) to a database text
// file of "BAZY", on a worker, with the count of records in Edit1.
//
//     Form55->Otworz(kv::baza::Baza::Kasjerzy, SprawdzKase());   // the main window's menu item
//     Form55->ShowModal();
#include <cstdint>
#include <string>

#include "dbfiles_ui/worker_dialog.h"
#include "velmira/db_catalogue.h"

class QLabel;
class QLineEdit;

class TForm55 : public DialogPracy {
public:
    TForm55();

    // Opening steps of a menu item: RodzajBazy (the database's number); when the register answered (the caller's check;
    // goods of model 4 are opened without one) the count preset into Edit1: goods the goods
    // count of the register's information, read here, Edit1 enabled (on model 4 the catalogue's
    // 255, Edit1 enabled or disabled as it was); every other database the records it has on the
    // model (the catalogue's count), Edit1 disabled. Goods of the other models whose count was
    // not read now (no check, no answer) get Edit1 empty and enabled, to be typed.
    void Otworz(kv::baza::Baza baza, bool kasaOdpowiada);

    std::string NazwaPliku;  // the file chosen last
    int LiczbaRekordow = 0;  // the count read from Edit1 at the last start

    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    void FormShow() override;

private:
    void Start();
};

extern formy::OknoGlobalne<TForm55> Form55;
