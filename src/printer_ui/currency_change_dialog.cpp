/*
 * Dialog that sets the accounting currency and the moment from which it applies. Otworz fills the
 * clock labels, the change-moment mask and the symbol from PosDevice. Timer1 runs only between
 * FormShow and FormClose and keeps the PC clock label current. OK checks the moment before CurrSet
 * and leaves the dialog open; ANULUJ closes it.
 */
#include "printer_ui/currency_change_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/pc_clock.h"
#include "core/pos_device.h"
#include "forms/controls.h"
#include "forms/dates.h"
#include "forms/edit_mask.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "printer_ui/document_dialog_frame.h"
#include "printer_ui/route.h"

formy::OknoGlobalne<TZmianaWalutyEwidencyjnej> ZmianaWalutyEwidencyjnej;

namespace {
constexpr QSize kRamka = {380, 210};
// Shown in both clock labels until Otworz replaces them; it has the same shape as the
// change-moment mask.
constexpr const char* kZeroCzas = "00-00-00 00:00:00";
const std::string kBladDatyZmiany = "Niewłaściwa data, godzina zmiany"_w;
const std::string kFormatDatyZmiany = "Format: ROK - MIESIĄC - DZIEŃ   GODZINA:MINUTA:SEKUNDA"_w;
}  // namespace

TZmianaWalutyEwidencyjnej::TZmianaWalutyEwidencyjnej()
    : Formularz("ZmianaWalutyEwidencyjnej", kTytulDialoguWaluty, kRamka, {.bezRamki = true}) {
    GroupBox1 = RamkaDialogu(this, kRamka, "ZMIANA WALUTY EWIDENCYJNEJ");
    formy::Wiersze w(GroupBox1, {.x = 30, .y = 50, .krok = 28, .podpis = 180, .pole = 150});
    w.Wartosc("Label4", KV(Label3), "Aktualny czas systemowy", {.tekst = kZeroCzas});
    w.Wartosc("Label2", KV(Label1), "Aktualny czas drukarki", {.tekst = kZeroCzas});
    w.PoleMaski("Label5", KV(MaskEdit1), "Data, godzina zmiany :", "00-00-00 00:00:00;1;_");
    w.Pole("Label6", KV(Edit1), "Symbol:", {.maks = 3, .szerokosc = 50, .wielkie = true});
    auto p = formy::Przyciski(GroupBox1, {80, 168},
                              {{KV(BitBtn3), "OK", [this] { BitBtn3Click(); }},
                               {KV(BitBtn4), "ANULUJ", [this] { BitBtn4Click(); }}});
    Timer1 = formy::Zegar(this, "Timer1");

    formy::Obsluz(Timer1, [this] { Timer1Timer(); });
}

// The client area takes the size of the group box that draws the dialog's frame, because the form
// itself is created without one.
void TZmianaWalutyEwidencyjnej::FormCreate() { UstawRozmiarKlienta(GroupBox1->size()); }

void TZmianaWalutyEwidencyjnej::FormShow() { Timer1->start(); }

void TZmianaWalutyEwidencyjnej::FormClose() { Timer1->stop(); }

void TZmianaWalutyEwidencyjnej::Otworz() {
    Label3->setText(formy::DoQt(CzasKomputera()));
    // The printer is asked twice; the status of the clock read is not looked at.
    Label1->setText(formy::DoQt(PosDevice->RtcGet()));
    // The second read becomes the change moment offered, so the edit starts at whatever RtcGet
    // returns then.
    MaskEdit1->setText(formy::DoQt(PosDevice->RtcGet()));
    const std::string waluta = PosDevice->CurrGet();
    // The status is read straight after CurrGet and is taken as that call's status; the two clock
    // reads before it are not checked.
    const int status = GetPosStatus();
    if (status == STATUS_OK)
        Edit1->setText(formy::DoQt(waluta));
    else
        ZglosWynikPos(status, kBladCurrGet);
}

void TZmianaWalutyEwidencyjnej::Timer1Timer() { Label3->setText(formy::DoQt(CzasKomputera())); }

void TZmianaWalutyEwidencyjnej::BitBtn3Click() {
    // A moment the printer cannot read (not typed whole, or no real date and time) would set the
    // accounting currency to change at an unknown time: refused here, and nothing is sent.
    if (!formy::PelnaDataICzas(MaskEdit1)) return PokazBlad(kBladDatyZmiany, kFormatDatyZmiany);
    // The moment is sent as the mask text and the symbol as typed. The symbol is not checked here
    // for emptiness.
    const int status = PosDevice->CurrSet(formy::ZQt(formy::TekstMaski(MaskEdit1)), formy::ZQt(Edit1->text()));
    // The success message appears only when ZglosWynikPos accepts the status; otherwise that call
    // reports the failure with kBladCurrSet.
    if (ZglosWynikPos(status, kBladCurrSet)) PokazInformacje(kSukcesCurrSet);
}

void TZmianaWalutyEwidencyjnej::BitBtn4Click() { close(); }
