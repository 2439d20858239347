#pragma once
// "Archiwizacja": writes every database of the register into one archive file of "BAZY", or
// programs the register back from such a file, on a worker. The goods count is the one of the
// register's information, read when the dialog was opened; without it no archive starts.
//
//     Form59->Otworz(SprawdzKase());
//     Form59->ShowModal();
#include <optional>
#include <string>

#include "dbfiles_ui/worker_dialog.h"

class QLabel;
class QRadioButton;
namespace formy {
class PolePytania;
}

class TForm59 : public DialogPracy {
public:
    TForm59();

    // Opening steps, after the main window's register check: when the register answered, its
    // information (StatusKasy: its name and goods count). The goods count of an earlier showing
    // is forgotten first: an archive starts only with one the register sent for this one.
    void Otworz(bool kasaOdpowiada);

    std::string NazwaPliku;         // the archive chosen last
    int MaksimumPostepu = 0;        // the records an archive run writes
    int LiczbaWierszyArchiwum = 0;  // the lines of the archive loaded for a restore

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label2 = nullptr;
    formy::PolePytania* GroupBox1 = nullptr;

protected:
    void FormShow() override;

private:
    void Start();
    void Archiwizuj();
    void Przywroc();
    void UruchomPrzywracanie();

    std::optional<std::string> towary_;  // the goods count read by this showing's Otworz
};

extern formy::OknoGlobalne<TForm59> Form59;
