#include "offline/offline_main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "common_ui/register_about.h"
#include "common_ui/register_diagrams.h"
#include "common_ui/register_error_list_jx.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/text_bridge.h"
#include "offline/goods_conversion_dialog.h"
#include "offline/offline_cashier_editor.h"
#include "offline/offline_discount_editor.h"
#include "offline/offline_goods_editor.h"
#include "offline/offline_goods_group_editor.h"
#include "offline/offline_header_editor.h"
#include "offline/offline_key_editor.h"
#include "offline/offline_package_editor.h"
#include "offline/offline_payment_form_editor.h"
#include "offline/offline_vat_rates_editor.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm66> Form66;

namespace {

// A database's item: the name the catalogue gives it.
QString NazwaBazy(kv::baza::Baza baza) { return formy::DoQt(kv::baza::Nazwa(baza)); }

// What the about box says this window serves: ten lines, each but the last followed by five
// TABs, two blanks and LF.
QString OpisUrzadzen() {
    const char* const linie[] = {
        "Program serwisowy obsługuje urządzenia fiskalne,",
        "produkowane przez firmę KORVAN, z homologacją",
        "od 2001 roku to jest :",
        "- Velmira 1.01 - 1.04 / Velmira 5V / Velmira B / Velmira 5V FV",
        "- QX41 / QX41FV",
        "- Lirso 1.01 / 1.02 / 2.01 / 3.01 / QRT / Gravent",
        "- ZD Volo",
        "- KORVAN KESTRA",
        "- KORVAN Zuno",
        "- KRATO DF FV, Velmira FV 3.01, Velmira JX FV 1.01,",
    };
    QString tekst;
    for (const char* l : linie) {
        if (!tekst.isEmpty()) tekst += "\t\t\t\t\t  \n";
        tekst += QString::fromUtf8(l);
    }
    return tekst;
}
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

    using enum kv::baza::Baza;
    QMenuBar* m = Menu();
    Wybrurzdzenia1 = formy::Akcja(m, "Wybrurzdzenia1", "Wybór urządzenia");
    QMenu* dane = formy::Podmenu(m, "Programowaniedanych1", "Programowanie danych");
    Programowaniedanych1 = dane->menuAction();
    Programowanienagwka1 = formy::Akcja(dane, "Programowanienagwka1", "Programowanie nagłówka");
    ProgramowaniestawekPTU1 = formy::Akcja(dane, "ProgramowaniestawekPTU1", "Programowanie stawek PTU");
    QMenu* bazy = formy::Podmenu(m, "Operacjenabazachdanych1", "Operacje na bazach danych");
    Operacjenabazachdanych1 = bazy->menuAction();
    Bazatowarw1 = formy::Akcja(bazy, "Bazatowarw1", NazwaBazy(Towary));
    Bazakasjerw1 = formy::Akcja(bazy, "Bazakasjerw1", NazwaBazy(Kasjerzy));
    B1 = formy::Akcja(bazy, "B1", NazwaBazy(Rabaty));
    Bazaopakowa1 = formy::Akcja(bazy, "Bazaopakowa1", NazwaBazy(Opakowania));
    Bazaformpatnoci1 = formy::Akcja(bazy, "Bazaformpatnoci1", NazwaBazy(FormyPlatnosci));
    BazaKlawiszySkrtu1 = formy::Akcja(bazy, "BazaKlawiszySkrtu1", NazwaBazy(Klawisze));
    BazaGrupTowarowych1 = formy::Akcja(bazy, "BazaGrupTowarowych1", NazwaBazy(GrupyTowarowe));
    bazy->addSeparator()->setObjectName("N1");
    Konwersja1 = formy::Akcja(bazy, "Konwersja1", "Konwersja");
    Wykazbdw1 = formy::Akcja(m, "Wykazbdw1", "Wykaz błędów");
    Schematy1 = formy::Akcja(m, "Schematy1", "Schematy");
    Oprogramie1 = formy::Akcja(m, "Oprogramie1", "O programie");
    Wyjciezprogramu1 = formy::Akcja(m, "Wyjciezprogramu1", "Wyjście");
    PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjciezprogramu1);

    formy::Obsluz(Programowanienagwka1, [] { Form75->ShowModal(); });
    formy::Obsluz(ProgramowaniestawekPTU1, [] { Form76->ShowModal(); });
    formy::Obsluz(Bazatowarw1, [] {
        if (ModelKasy.TypKasy == 4) return;  // the VOLO model has no goods editor here
        Form67->Otworz();
        Form67->ShowModal();
    });
    formy::Obsluz(Bazakasjerw1, [] {
        // The VOLO model keeps drivers, which this editor has no columns for.
        if (KolumnyKasjerow(ModelKasy.TypKasy).empty()) {
            PokazBlad("Niewłaściwe urządzenie."_w, "To urządzenie nie ma bazy kasjerów."_w);
            return;
        }
        Form68->Otworz();
        Form68->ShowModal();
    });
    formy::Obsluz(B1, [] {
        // The VOLO model's discount record has another line; this editor does not write it.
        if (ModelKasy.TypKasy == 4) {
            PokazBlad("Niewłaściwe urządzenie."_w, "Edytor nie ma układu rabatów tego urządzenia."_w);
            return;
        }
        Form69->Otworz();
        Form69->ShowModal();
    });
    formy::Obsluz(Bazaopakowa1, [] {
        Form70->Otworz();
        Form70->ShowModal();
    });
    formy::Obsluz(Bazaformpatnoci1, [] {
        Form71->Otworz();
        Form71->ShowModal();
    });
    formy::Obsluz(BazaGrupTowarowych1, [] {
        Form73->Otworz();
        if (!MaGrupyTowarowe(ModelKasy.TypKasy)) {
            PokazBlad("Niewłaściwe urządzenie."_w, "To urządzenie nie ma bazy grup towarowych."_w);
            return;
        }
        Form73->ShowModal();
    });
    formy::Obsluz(BazaKlawiszySkrtu1, [] {
        if (ModelKasy.TypKasy == 4) {  // the VOLO model keeps no shortcut keys
            PokazBlad("Niewłaściwe urządzenie."_w, "To urządzenie nie ma bazy klawiszy skrótu."_w);
            return;
        }
        Form72->Otworz();
        Form72->ShowModal();
    });
    formy::Obsluz(Konwersja1, [] {
        Form74->Otworz();
        Form74->ShowModal();
    });

    // The error list, diagrams and about box of the cash registers; no register to ask here.
    formy::Obsluz(Wykazbdw1, [] { Form24_jx->ShowModal(); });
    formy::Obsluz(Schematy1, [] { Form25->ShowModal(); });
    formy::Obsluz(Oprogramie1, [] {
        Form26->Otworz(OpisUrzadzen());
        Form26->ShowModal();
    });
}
