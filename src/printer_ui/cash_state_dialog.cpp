/*
 * Dialog showing one borderless read-only figure, the cash state from a fresh printer-information
 * read, with a single ANULUJ button that moves the focus and closes.
 */
#include "printer_ui/cash_state_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "printer_ui/printer_info.h"
#include "velmira/printer_queries.h"

formy::OknoGlobalne<TForm13> Form13;

TForm13::TForm13() : Dialog({"Form13", "Stan kasy", "STAN KASY", {320, 150}}) {
    formy::Wiersze w(this, {.x = 40, .y = 60, .podpis = 90, .pole = 150});
    w.Pole("Label2", KV(Edit1), "Stan kasy");
    Edit1->setFrame(false);
    formy::Przyciski(this, {110, 105}, {{KV(BitBtn1), "ANULUJ", formy::FokusIZamknij(Edit1)}});
}

void TForm13::Otworz(bool drukarkaOdpowiada) {
    // The && short-circuits, so without a good link check the printer is not asked at all. Only an
    // Odpowiedz result counts as a read.
    const bool odczytany = drukarkaOdpowiada && OdczytajInformacjeDrukarki() == kv::WynikWymiany::Odpowiedz;
    Edit1->setText(formy::DoQt(odczytany ? StatusUrzadzenia[28] : kNieodczytane));
}
