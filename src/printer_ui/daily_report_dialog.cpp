/*
 * Asks whether to print the daily report. TAK runs one of the two report calls through NaTrasie,
 * chosen by the printer's protocol, then closes. NIE only closes.
 */
#include "printer_ui/daily_report_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "korvan/report_commands.h"
#include "printer_ui/route.h"
#include "velmira/printer_reports.h"

formy::OknoGlobalne<TForm10> Form10;

TForm10::TForm10() : Dialog({"Form10", "  Raport dobowy", "RAPORT DOBOWY", {320, 150}}) {
    Label2 = formy::Etykieta(this, KV(Label2), 0, 55, "Wykonać raport dobowy ?");
    // The label is re-centred once its width is known: x = (320 - width) / 2, so a 200-pixel label
    // lands at 60.
    Label2->move((320 - Label2->width()) / 2, 55);
    formy::Przyciski(this, {50, 100},
                     {{KV(BitBtn1), "TAK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), "NIE", [this] { close(); }}});
}

void TForm10::BitBtn1Click() {
    NaTrasie([] { DfDailyRep(); }, [] { VlmDailyReport(); });
    close();
}
