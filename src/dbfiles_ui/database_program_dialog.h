#pragma once
// "Programowanie Bazy z Pliku": programs database RodzajBazy of the register from the file the
// main window loaded (BuforBazy), on a worker, with the count of records in Edit1.
//
//     RodzajBazy = 2;
//     std::optional<int> liczba;
//     if (plik) liczba = WczytaniePlikuBazy(*plik, ZawartoscBufora::DlaBazy(RodzajBazy));
//     Form56->Otworz(liczba);
//     Form56->ShowModal();
#include <optional>

#include "dbfiles_ui/worker_dialog.h"

class QLabel;
class QLineEdit;
namespace formy {
class PolePytania;
}

class TForm56 : public DialogPracy {
public:
    TForm56();

    // Opening steps: the count of the file just loaded into Edit1. A cancelled choice leaves it
    // as it was, unless BuforBazy holds no file of database RodzajBazy (nothing loaded, another
    // database, an archive or a conversion source): then "0", and a start programs nothing.
    void Otworz(std::optional<int> wczytaneRekordy);

    int LiczbaRekordowDoProgramowania = 0;  // the count read from Edit1 at the last start

    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;
    formy::PolePytania* GroupBox1 = nullptr;

protected:
    void FormShow() override;

private:
    void Start();
    void Programuj();
};

extern formy::OknoGlobalne<TForm56> Form56;
