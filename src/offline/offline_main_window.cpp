#include "offline/offline_main_window.h"

#include <QLabel>

#include "common_ui/register_about.h"
#include "common_ui/register_diagrams.h"
#include "common_ui/register_error_list_jx.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/menus.h"
#include "forms/seams.h"
#include "forms/text_bridge.h"
#include "forms/worker.h"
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
// An editor the model may not have: the message instead of the editor when it has none.
template <class E>
std::function<void()> Edytor(const formy::OknoGlobalne<E>& okno, bool (*maBaze)(), std::string bezBazy) {
    return [&okno, maBaze, bezBazy] {
        if (!maBaze()) {
            PokazBlad("Niewłaściwe urządzenie."_w, bezBazy);
            return;
        }
        formy::OtworzModalnie(okno);
    };
}

// The goods editor and the conversion wait while a conversion runs: its end puts its rows into
// the editor's grid, over whatever the editor holds then.
bool BezKonwersji() {
    return Form74.Zbudowane() ? formy::BezPracyBazy(Form74->Operacja()) : formy::BezPracyBazy();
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
    formy::DodajMenu(Menu(), {
        {KV(Wybrurzdzenia1), "Wybór urządzenia"},
        {KV(Programowaniedanych1), "Programowanie danych", {
            {KV(Programowanienagwka1), "Programowanie nagłówka", [] { Form75->ShowModal(); }},
            {KV(ProgramowaniestawekPTU1), "Programowanie stawek PTU", [] { Form76->ShowModal(); }},
        }},
        {KV(Operacjenabazachdanych1), "Operacje na bazach danych", {
            {KV(Bazatowarw1), NazwaBazy(Towary), [this] {
                 if (kv::baza::Volo(ModelKasy.TypKasy)) return;  // the VOLO model has no goods editor here
                 if (!BezKonwersji()) return;
                 // The editor opens emptied, but rows typed or converted and not saved are not
                 // thrown away unasked: kept, the editor shows them as they are.
                 if (!Form67->Niezapisane() ||
                     formy::Komunikat(this, formy::RodzajKomunikatu::Pytanie, "Kalvaro",
                                      QString::fromUtf8("Czy odrzucić niezapisane zmiany?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
                     Form67->Otworz();
                 Form67->ShowModal();
             }},
            // The VOLO model keeps drivers, which this editor has no columns for.
            {KV(Bazakasjerw1), NazwaBazy(Kasjerzy),
             Edytor(Form68, [] { return !KolumnyKasjerow(ModelKasy.TypKasy).empty(); },
                    "To urządzenie nie ma bazy kasjerów."_w)},
            // The VOLO model's discount record has another line; this editor does not write it.
            {KV(B1), NazwaBazy(Rabaty),
             Edytor(Form69, [] { return !kv::baza::Volo(ModelKasy.TypKasy); },
                    "Edytor nie ma układu rabatów tego urządzenia."_w)},
            {KV(Bazaopakowa1), NazwaBazy(Opakowania), [] { formy::OtworzModalnie(Form70); }},
            {KV(Bazaformpatnoci1), NazwaBazy(FormyPlatnosci), [] { formy::OtworzModalnie(Form71); }},
            // The VOLO model keeps no shortcut keys.
            {KV(BazaKlawiszySkrtu1), NazwaBazy(Klawisze),
             Edytor(Form72, [] { return !kv::baza::Volo(ModelKasy.TypKasy); }, "To urządzenie nie ma bazy klawiszy skrótu."_w)},
            {KV(BazaGrupTowarowych1), NazwaBazy(GrupyTowarowe), [] {
                 Form73->Otworz();
                 if (!kv::baza::MaGrupyTowarowe(ModelKasy.TypKasy)) {
                     PokazBlad("Niewłaściwe urządzenie."_w, "To urządzenie nie ma bazy grup towarowych."_w);
                     return;
                 }
                 Form73->ShowModal();
             }},
            formy::Separator("N1"),
            {KV(Konwersja1), "Konwersja", [] {
                 if (BezKonwersji()) formy::OtworzModalnie(Form74);
             }},
        }},
        // The error list, diagrams and about box of the cash registers; no register to ask here.
        {KV(Wykazbdw1), "Wykaz błędów", [] { Form24_jx->ShowModal(); }},
        {KV(Schematy1), "Schematy", [] { Form25->ShowModal(); }},
        {KV(Oprogramie1), "O programie", [] { formy::OtworzModalnie(Form26, OpisUrzadzen()); }},
        {KV(Wyjciezprogramu1), "Wyjście"},
    });
    PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjciezprogramu1);
}
