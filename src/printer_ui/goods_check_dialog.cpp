/*
 * Turns the chosen report kind into a code and rejects any other typed kind with an error. It then
 * runs a three-step database check (start, one goods line, end) through NaTrasie, in the form of
 * the printer's protocol. The KORVAN route takes the code and the letter's digit. The VELMIRA
 * route fills the S_D_DBREP record before each of its three VlmDbControl calls.
 */
#include "printer_ui/goods_check_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/max_length.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan/report_commands.h"
#include "printer_ui/route.h"
#include "velmira/printer_reports.h"

formy::OknoGlobalne<TForm14> Form14;

// Exact comparison of the CP1250 text: any other spelling, case or spacing gives "", which
// BitBtn3Click rejects.
std::string KodRodzajuRaportu(const std::string& rodzajCp1250) {
    if (rodzajCp1250 == "Towary zablokowane") return "2";
    if (rodzajCp1250 == "Baza towarowa") return "1";
    return {};
}

TForm14::TForm14() : Dialog({"Form14", "Kontrola bazy danych", "KONTROLA BAZY DANYCH", {460, 210}}) {
    formy::Wiersze w(this, {.x = 25, .y = 60, .krok = 30, .podpis = 150, .pole = 260});
    w.Lista("Label2", KV(ComboBox2), "Rodzaj raportu", true, {"Towary zablokowane", "Baza towarowa"},
            {.tekst = "Towary zablokowane", .szerokosc = 180});
    w.Pole("Label3", KV(Edit1), "Nazwa towaru w bazie", {.maks = 40});
    w.Lista("Label4", KV(ComboBox1), "Stawka PTU", true, {"A", "B", "C", "D", "E", "F", "G"},
            {.tekst = "A", .szerokosc = 50});
    // The typed VAT letter is capped at one character.
    formy::OgraniczDlugosc(ComboBox1->lineEdit(), 1);
    formy::Przyciski(this, {120, 165},
                     {{KV(BitBtn3), "OK", [this] { BitBtn3Click(); }},
                      {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(ComboBox2)}});
}

// Only the goods name is cleared on each showing; the kind and the letter keep their last values.
void TForm14::FormShow() { Edit1->clear(); }

void TForm14::BitBtn3Click() {
    const std::string rodzaj = formy::ZQt(ComboBox2->currentText());
    const std::string kod = KodRodzajuRaportu(rodzaj);
    // A typed kind that is neither report would start an undefined report.
    if (kod.empty()) {
        PokazBlad("Błąd parametru."_w, "Niewłaściwy rodzaj raportu"_w);
        return;
    }
    const std::string nazwa = formy::ZQt(Edit1->text());
    const std::string litera = formy::ZQt(ComboBox1->currentText());
    NaTrasie(
        [&] {
            // Each step goes out whatever the previous one returned, so a started check is ended.
            DfDbChkStart(kod);
            // The letter goes through LiteraPTUNaCyfre, while the VELMIRA route below sends the
            // letter itself.
            DfDbChkLine(LiteraPTUNaCyfre(litera), nazwa);
            DfDbChkEnd();
        },
        [&] {
            // One record filled across three calls. r[0] sets the step, and fields set for an
            // earlier step stay in the record for the later ones.
            auto& r = Rekord<S_D_DBREP>;
            // Code "2" (Towary zablokowane) opens with "4", code "1" (Baza towarowa) with "0".
            r[0] = kod == "2" ? "4" : "0";
            VlmDbControl();
            r[0] = "1";
            r[1] = nazwa;
            r[2] = litera;
            VlmDbControl();
            r[0] = "2";
            r[3] = "001";
            r[4] = "SERWIS";
            VlmDbControl();
        });
}
