#include "register_ui/register_main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "forms/colours.h"
#include "forms/controls.h"

TForm2* Form2 = nullptr;

namespace {
// A database submenu with its entries; "Programowanie" is left out when prog is null.
QAction* Baza(QMenu* menu, const char* nazwa, const char* tekst, QAction** prog, const char* nProg,
              QAction** odczyt, const char* nOdczyt, QAction** kas, const char* nKas) {
    QMenu* b = formy::Podmenu(menu, nazwa, tekst);
    if (prog) *prog = formy::Akcja(b, nProg, "Programowanie");
    *odczyt = formy::Akcja(b, nOdczyt, "Odczyt");
    *kas = formy::Akcja(b, nKas, "Kasowanie");
    return b->menuAction();
}
}  // namespace

TForm2::TForm2() : OknoUrzadzenia("Form2", "  Kalvaro", {784, 540}) {
    formy::Obraz(this, "Image1", {0, 0, 784, 540}, QColor(30, 90, 80), QColor(8, 30, 30));
    Label1 = formy::Etykieta(this, "Label1", 30, 30,
                             "PODPROGRAM  DLA  KAS  LIRSO 1.01 / 1.02 / 2.01/ 3.01,  QRT, GRAVENT, ZD VOLO, KESTRA ");
    Label2 = formy::Etykieta(this, "Label2", 30, 500, "Program do obsługi urządzeń \"nowej\" homologacji (po 1 lipca 2001r.)");
    for (QLabel* l : {Label1, Label2}) formy::UstawKolorTekstu(l, formy::clWhite);

    QMenuBar* m = Menu();
    Wybrurzdzenia1 = formy::Akcja(m, "Wybrurzdzenia1", "Wybór urządzenia");
    Informacjeokasie1 = formy::Akcja(m, "Informacjeokasie1", "Informacje o kasie");
    QMenu* dane = formy::Podmenu(m, "Programowaniedanych1", "Programowanie danych");
    Programowaniedanych1 = dane->menuAction();
    Programowanienagwka1 = formy::Akcja(dane, "Programowanienagwka1", "Programowanie nagłówka");
    ProgramowaniestawekPTU1 = formy::Akcja(dane, "ProgramowaniestawekPTU1", "Programowanie stawek PTU");
    Programowaniezegara1 = formy::Akcja(dane, "Programowaniezegara1", "Programowanie zegara");
    ProgramowaniestawekPTUdlakursw1 =
        formy::Akcja(dane, "ProgramowaniestawekPTUdlakursw1", "Programowanie stawek PTU dla kursów");
    Programowaniedatyprzeglduserwisowego1 =
        formy::Akcja(dane, "Programowaniedatyprzeglduserwisowego1", "Programowanie daty przeglądu serwisowego");

    QMenu* bazy = formy::Podmenu(m, "Operacjenabazachdanych1", "Operacje na bazach danych");
    Operacjenabazachdanych1 = bazy->menuAction();
    QMenu* zapis = formy::Podmenu(bazy, "ZapisBazyDoPliku1", "Zapis Bazy do Pliku");
    ZapisBazyDoPliku1 = zapis->menuAction();
    BazaTowarw2 = formy::Akcja(zapis, "BazaTowarw2", "Baza Towarów");
    BazaKasjerw2 = formy::Akcja(zapis, "BazaKasjerw2", "Baza Kasjerów");
    BazaKierowcw2 = formy::Akcja(zapis, "BazaKierowcw2", "Baza Kierowców");
    BazaRabatwNarzutw1 = formy::Akcja(zapis, "BazaRabatwNarzutw1", "Baza Rabatów-Narzutów");
    BazaOpakowa2 = formy::Akcja(zapis, "BazaOpakowa2", "Baza Opakowań");
    BazaFormPatnoci2 = formy::Akcja(zapis, "BazaFormPatnoci2", "Baza Form Płatności");
    Bazaklawiszyskrtu2 = formy::Akcja(zapis, "Bazaklawiszyskrtu2", "Baza Klawiszy Skrótu");
    BazaGrupTowarowych2 = formy::Akcja(zapis, "BazaGrupTowarowych2", "Baza Grup Towarowych");
    QMenu* odczyt = formy::Podmenu(bazy, "OdczytBazyzPliku1", "Programowanie Bazy z Pliku");
    OdczytBazyzPliku1 = odczyt->menuAction();
    BazaTowarw3 = formy::Akcja(odczyt, "BazaTowarw3", "Baza Towarów");
    BazaKasjerw3 = formy::Akcja(odczyt, "BazaKasjerw3", "Baza Kasjerów");
    BazaKierowcw3 = formy::Akcja(odczyt, "BazaKierowcw3", "Baza Kierowców");
    BazaRabatwNarzutw2 = formy::Akcja(odczyt, "BazaRabatwNarzutw2", "Baza Rabatów-Narzutów");
    BazaOpakowa3 = formy::Akcja(odczyt, "BazaOpakowa3", "Baza Opakowań");
    BazaFormPatnoci3 = formy::Akcja(odczyt, "BazaFormPatnoci3", "Baza Form Płatności");
    BazaGrupTowarowych3 = formy::Akcja(odczyt, "BazaGrupTowarowych3", "Baza Grup Towarowych");
    BazaKlawiszySkrtu3 = formy::Akcja(odczyt, "BazaKlawiszySkrtu3", "Baza Klawiszy Skrótu");
    Bazatowarw1 = Baza(bazy, "Bazatowarw1", "Baza Towarów", &Programowanie1, "Programowanie1", &Odczyt1, "Odczyt1",
                       &Kasowanie1, "Kasowanie1");
    Bazakasjerw1 = Baza(bazy, "Bazakasjerw1", "Baza Kasjerów", &Programowanie2, "Programowanie2", &Odczyt2,
                        "Odczyt2", &Kasowanie2, "Kasowanie2");
    Bazakierowcw1 = Baza(bazy, "Bazakierowcw1", "Baza Kierowców", &Programowanie3, "Programowanie3", &Odczyt3,
                         "Odczyt3", &Kasowanie3, "Kasowanie3");
    B1 = Baza(bazy, "B1", "Baza Rabatów-Narzutów", &Programowanie4, "Programowanie4", &Odczyt4, "Odczyt4",
              &Kasowanie4, "Kasowanie4");
    Bazaopakowa1 = Baza(bazy, "Bazaopakowa1", "Baza Opakowań", &Programowanie5, "Programowanie5", &Odczyt5,
                        "Odczyt5", &Kasowanie5, "Kasowanie5");
    Bazaformpatnoci1 = Baza(bazy, "Bazaformpatnoci1", "Baza Form Płatności", &Programowanie6, "Programowanie6",
                            &Odczyt6, "Odczyt6", &Kasowanie6, "Kasowanie6");
    BazaKlawiszySkrtu1 = Baza(bazy, "BazaKlawiszySkrtu1", "Baza Klawiszy Skrótu", &Programowanie7,
                              "Programowanie7", &Odczyt7, "Odczyt7", &Kasowanie7, "Kasowanie7");
    BazaGrupTowarowych1 = Baza(bazy, "BazaGrupTowarowych1", "Baza Grup Towarowych", &Programowanie8,
                               "Programowanie8", &Odczyt8, "Odczyt8", &Kasowanie8, "Kasowanie8");
    BazaKwitwParkingowych1 = Baza(bazy, "BazaKwitwParkingowych1", "Baza Kwitów Parkingowych", nullptr, nullptr,
                                  &Odczyt9, "Odczyt9", &Kasowanie9, "Kasowanie9");
    Archiwizacjastanukasy1 = formy::Akcja(bazy, "Archiwizacjastanukasy1", "Archiwizacja stanu kasy");
    Wykazbdw1 = formy::Akcja(m, "Wykazbdw1", "Wykaz błędów");
    Schematy1 = formy::Akcja(m, "Schematy1", "Schematy");
    Oprogramie1 = formy::Akcja(m, "Oprogramie1", "O programie");
    Wyjciezprogramu1 = formy::Akcja(m, "Wyjciezprogramu1", "Wyjście");
    PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjciezprogramu1);
}
