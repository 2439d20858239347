/*
 * Builds the main window for KORVAN-protocol printers: its printer menu and a code-page choice
 * kept in StronaKodowa, which is 2 for Windows-1250, 3 for ISO-8859-2 and 1 for Mazovia. The menu
 * handlers open the other dialogs. The information window goes through Form3_df, while the header
 * and service-date dialogs are each made new for one showing. Rates, clock, display and the error
 * list open as modal global windows, and the cash-state report is sent directly.
 */
#include "printer_ui/korvan_main_window.h"

#include <QLabel>
#include <QRadioButton>
#include <memory>

#include "common_ui/printer_about.h"
#include "common_ui/printer_error_list.h"
#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/settings.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "korvan/code_page.h"
#include "korvan/report_commands.h"
#include "printer_ui/clock_dialog.h"
#include "printer_ui/korvan_display_dialog.h"
#include "printer_ui/korvan_header_dialog.h"
#include "printer_ui/korvan_service_date_dialog.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/vat_rates_dialog.h"

formy::OknoGlobalne<TForm77> Form77;

namespace {

// A dialog made for one showing: its global pointer is set while it lives and is null again on
// every way out, the window freed with it.
template <class T>
void PokazNaJedenRaz(T*& globalny) {
    // The window is created and Utworz is run before the global pointer is published. Wyczysc is
    // declared after okno, so it is destroyed first: the global is null again before the window is
    // freed, on a return or an exception alike.
    auto okno = std::make_unique<T>();
    okno->Utworz();
    globalny = okno.get();
    struct Wyczysc {
        T*& g;
        ~Wyczysc() { g = nullptr; }
    } wyczysc{globalny};
    formy::OtworzOkno(*okno);
    okno->ShowModal();
}

}  // namespace

TForm77::TForm77()
    : OknoDrukarki("Form77", {784, 488}, QColor(60, 40, 110), QColor(15, 10, 50)) {
    DodajMenuDrukarki({.wyswietlacz = KV(ZawartoscWyswietlaczaOperatora),
                       .waluta = KV(Walutaewidencyjna1),
                       .zmianaWaluty = KV(Zmianawaluty1),
                       .weryfikacja = KV(Weryfikacjanumerwkontrolnychdokumentw1),
                       .paragonu = KV(Paragonu1),
                       .raportuDobowego = KV(Raportudobowego1)});
    // The title bar keeps its close button (closing ends the program).
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    Label3 = formy::Etykieta(this, "Label3", 40, 150, "   Strona kodowa (aktulanie w drukarce)", 400);
    Label3->setToolTip(QString::fromUtf8("Należy określić ją \"ręcznie\" (brak możliwości odczytu)"));
    formy::UstawKolorTekstu(Label3, formy::clWhite);
    RadioButton2 = formy::Opcja(this, "RadioButton2", {60, 180, 400, 22}, "Windows-1250 (Windows CE)");
    RadioButton1 = formy::Opcja(this, "RadioButton1", {60, 206, 400, 22}, "ISO-8859-2 (ISO Latin-2, PN-93 T-42118)");
    RadioButton3 = formy::Opcja(this, "RadioButton3", {60, 232, 400, 22}, "Mazovia");
    for (QRadioButton* r : {RadioButton2, RadioButton1, RadioButton3}) formy::UstawKolorTekstu(r, formy::clWhite);
    // Windows-1250 checked matches StronaKodowa 2 from FormCreate.
    RadioButton2->setChecked(true);
    formy::Obsluz(RadioButton1, [this] { RadioButton1Click(); });
    formy::Obsluz(RadioButton2, [this] { RadioButton2Click(); });
    formy::Obsluz(RadioButton3, [this] { RadioButton3Click(); });
}

void TForm77::FormCreate() { StronaKodowa = 2; }

// Each showing starts at Windows-1250, whatever was picked before.
void TForm77::FormShow() {
    StronaKodowa = 2;
    RadioButton2->setChecked(true);
}

void TForm77::RadioButton1Click() { StronaKodowa = 3; }
void TForm77::RadioButton2Click() { StronaKodowa = 2; }
void TForm77::RadioButton3Click() { StronaKodowa = 1; }

// A printer that does not answer gets the message, not a window of old values.
void TForm77::Informacjeodrukarce1Click() {
    Form3_df->Otworz(ZOkna::Korvan);
    // Otworz runs first, and the window is shown only when kv::AkcjaZakonczona() is false
    // afterwards.
    if (kv::AkcjaZakonczona()) return;
    Form3_df->ShowModal();
}

// A new window for each use, so the header dialog always opens with empty lines and boxes.
void TForm77::Programowanienagwka1Click() { PokazNaJedenRaz(Form4_df); }

void TForm77::Programowaniedatyprzeglduokresowego1Click() { PokazNaJedenRaz(Form8_df); }

// Form6 and Form7 are told they come from the KORVAN window through ZOkna::Korvan.
void TForm77::ProgramowaniestawekPTU1Click() { formy::OtworzModalnie(Form6, ZOkna::Korvan); }

void TForm77::Programowaniezegara1Click() { formy::OtworzModalnie(Form7, ZOkna::Korvan); }

void TForm77::SterowanieWyswietlaczemClick() { formy::OtworzModalnie(Form78); }

void TForm77::Stankasy1Click() { DfCashStateRep(); }

void TForm77::Wykazbdw1Click() { formy::OtworzModalnie(Form15, 4); }

void TForm77::Oprogramie1Click() {
    Form18->Otworz(
        "Drukarki fiskalne z protokołem KORVAN:\n"
        "KRATO DF FV, Velmira FV, Velmira JX FV, Velmira FV EJ, Velmira JX FV EJ"_w);
    Form18->ShowModal();
}
