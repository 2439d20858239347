#include "offline/offline_main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "common_ui/register_about.h"
#include "common_ui/register_diagrams.h"
#include "common_ui/register_error_list_jx.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/handlers.h"

TForm66* Form66 = nullptr;

namespace {
// What the about box says this window serves.
const char* const kOpisUrzadzen =
    "Kasy fiskalne LIRSO 1.01, LIRSO 1.02, LIRSO 2.01, LIRSO 3.01, QRT, GRAVENT i KESTRA 1.01.\n"
    "Bazy danych, nagłówek i stawki PTU przygotowywane bez połączenia z kasą.";
}  // namespace

TForm66::TForm66() : OknoUrzadzenia("Form66", "DEMO", {790, 540}) {
    formy::Obraz(this, "Image1", {0, 0, 790, 540}, QColor(90, 70, 40), QColor(30, 20, 10));
    formy::Obraz(this, "Image2", {321, 238, 155, 36}, QColor(200, 180, 120), QColor(150, 120, 60));
    Label1 = formy::Etykieta(this, "Label1", 30, 30,
                             "PODPROGRAM  DLA  KAS  LIRSO 1.01 / 1.02 / 2.01/ 3.01,  QRT, GRAVENT, KESTRA ");
    QFont f("Arial");
    f.setBold(true);
    Label1->setFont(f);
    Label2 = formy::Etykieta(this, "Label2", 30, 500, "Program do obsługi urządzeń \"nowej\" homologacji (po 1 lipca 2001r.)");
    Label2->setFont(QFont("Arial"));
    for (QLabel* l : {Label1, Label2}) formy::UstawKolorTekstu(l, formy::clWhite);

    QMenuBar* m = Menu();
    Wybrurzdzenia1 = formy::Akcja(m, "Wybrurzdzenia1", "Wybór urządzenia");
    QMenu* dane = formy::Podmenu(m, "Programowaniedanych1", "Programowanie danych");
    Programowaniedanych1 = dane->menuAction();
    Programowanienagwka1 = formy::Akcja(dane, "Programowanienagwka1", "Programowanie nagłówka");
    ProgramowaniestawekPTU1 = formy::Akcja(dane, "ProgramowaniestawekPTU1", "Programowanie stawek PTU");
    QMenu* bazy = formy::Podmenu(m, "Operacjenabazachdanych1", "Operacje na bazach danych");
    Operacjenabazachdanych1 = bazy->menuAction();
    Bazatowarw1 = formy::Akcja(bazy, "Bazatowarw1", "Baza Towarów");
    Bazakasjerw1 = formy::Akcja(bazy, "Bazakasjerw1", "Baza Kasjerów");
    B1 = formy::Akcja(bazy, "B1", "Baza Rabatów-Narzutów");
    Bazaopakowa1 = formy::Akcja(bazy, "Bazaopakowa1", "Baza Opakowań");
    Bazaformpatnoci1 = formy::Akcja(bazy, "Bazaformpatnoci1", "Baza Form Płatności");
    BazaKlawiszySkrtu1 = formy::Akcja(bazy, "BazaKlawiszySkrtu1", "Baza Klawiszy Skrótu");
    BazaGrupTowarowych1 = formy::Akcja(bazy, "BazaGrupTowarowych1", "Baza Grup Towarowych");
    bazy->addSeparator()->setObjectName("N1");
    Konwersja1 = formy::Akcja(bazy, "Konwersja1", "Konwersja");
    Wykazbdw1 = formy::Akcja(m, "Wykazbdw1", "Wykaz błędów");
    Schematy1 = formy::Akcja(m, "Schematy1", "Schematy");
    Oprogramie1 = formy::Akcja(m, "Oprogramie1", "O programie");
    Wyjciezprogramu1 = formy::Akcja(m, "Wyjciezprogramu1", "Wyjście");
    PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjciezprogramu1);

    // The error list, diagrams and about box of the cash registers; no register to ask here.
    formy::Obsluz(Wykazbdw1, [] { Form24_jx->ShowModal(); });
    formy::Obsluz(Schematy1, [] { Form25->ShowModal(); });
    formy::Obsluz(Oprogramie1, [] {
        Form26->Otworz(QString::fromUtf8(kOpisUrzadzen));
        Form26->ShowModal();
    });
}
