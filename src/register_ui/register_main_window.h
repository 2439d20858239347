#pragma once
// Main window of the cash registers: a menu of register functions and databases. Each item
// runs the register check its way, chooses the dialog by the model code and calls the dialog's
// opening method (Otworz), then shows the dialog modally; the menu is one description of the
// items and what each does.
#include <optional>
#include <vector>

#include "common_ui/device_window.h"
#include "forms/menus.h"
#include "velmira/db_catalogue.h"

class QAction;
class QLabel;

class TForm2 : public formy::OknoUrzadzenia {
public:
    TForm2();

    // The item of the database may act: false, with "Nie rozpoznane urządzenie." told, when its
    // records differ by model and the register's model code is not a known one (the archive
    // passes none: it writes every database).
    static bool ModelDlaBazy(std::optional<kv::baza::Baza> baza);

    // The caption and menus by what the register reported of itself (StatusKasy, ModelKasy), as
    // a connection sets them: the caption names its version; header, VAT rates, clock and the
    // programming and deleting of cashiers, discounts and payment forms are open only on a
    // register read as not fiscal; the database items follow the model. A register whose mode
    // was not read (its information read failed) keeps those nine items out of reach, and the
    // first "Informacje o kasie" that reads it sets caption and menus again.
    void UstawWgKasy();

    QLabel* Image2;  // a drawing of a cash register
    QLabel* Label1;
    QLabel* Label2;

    QAction* Wybrurzdzenia1;
    QAction* Informacjeokasie1;
    QAction* Programowaniedanych1;
    QAction* Programowanienagwka1;
    QAction* ProgramowaniestawekPTU1;
    QAction* Programowaniezegara1;
    QAction* ProgramowaniestawekPTUdlakursw1;
    QAction* Programowaniedatyprzeglduserwisowego1;
    QAction* Operacjenabazachdanych1;
    QAction* ZapisBazyDoPliku1;
    QAction* BazaTowarw2;
    QAction* BazaKasjerw2;
    QAction* BazaKierowcw2;
    QAction* BazaRabatwNarzutw1;
    QAction* BazaOpakowa2;
    QAction* BazaFormPatnoci2;
    QAction* Bazaklawiszyskrtu2;
    QAction* BazaGrupTowarowych2;
    QAction* OdczytBazyzPliku1;
    QAction* BazaTowarw3;
    QAction* BazaKasjerw3;
    QAction* BazaKierowcw3;
    QAction* BazaRabatwNarzutw2;
    QAction* BazaOpakowa3;
    QAction* BazaFormPatnoci3;
    QAction* BazaGrupTowarowych3;
    QAction* BazaKlawiszySkrtu3;
    // The database submenus and their "Programowanie", "Odczyt", "Kasowanie" entries.
    QAction* Bazatowarw1;
    QAction* Programowanie1;
    QAction* Odczyt1;
    QAction* Kasowanie1;
    QAction* Bazakasjerw1;
    QAction* Programowanie2;
    QAction* Odczyt2;
    QAction* Kasowanie2;
    QAction* Bazakierowcw1;
    QAction* Programowanie3;
    QAction* Odczyt3;
    QAction* Kasowanie3;
    QAction* B1;
    QAction* Programowanie4;
    QAction* Odczyt4;
    QAction* Kasowanie4;
    QAction* Bazaopakowa1;
    QAction* Programowanie5;
    QAction* Odczyt5;
    QAction* Kasowanie5;
    QAction* Bazaformpatnoci1;
    QAction* Programowanie6;
    QAction* Odczyt6;
    QAction* Kasowanie6;
    QAction* BazaKlawiszySkrtu1;
    QAction* Programowanie7;
    QAction* Odczyt7;
    QAction* Kasowanie7;
    QAction* BazaGrupTowarowych1;
    QAction* Programowanie8;
    QAction* Odczyt8;
    QAction* Kasowanie8;
    QAction* BazaKwitwParkingowych1;
    QAction* Odczyt9;
    QAction* Kasowanie9;
    QAction* Archiwizacjastanukasy1;
    QAction* Wykazbdw1;
    QAction* Schematy1;
    QAction* Oprogramie1;
    QAction* Wyjciezprogramu1;

private:
    // "Informacje o kasie": the check, the information window's opening steps, the window.
    void InformacjeOKasie();
    // The mode was unknown when the caption and menus were last set.
    bool trybNieznany_ = false;

    // The items of "Zapis Bazy do Pliku" and "Programowanie Bazy z Pliku", and what
    // "Archiwizacja stanu kasy" does (database_file_menus.cpp).
    std::vector<formy::PozycjaMenu> MenuPlikowBaz(bool zapis);
    static void ArchiwizacjaStanuKasy();
    // A database's item: the name the catalogue gives it.
    static QString NazwaBazy(kv::baza::Baza baza);
};

extern formy::OknoGlobalne<TForm2> Form2;
