/*
 * Builds the periodic-report dialog and sends its request on the printer's route. One pair of
 * options picks dates or report numbers and enables only that range's edits; the other pair picks
 * the full report or the summary. On OK, the KORVAN steps send two "20yy-mm-dd" dates or two
 * numbers with a summary flag. The VELMIRA steps instead write the raw edit texts into the
 * S_D_FSK_REP record, dates in fields 0 to 5 and numbers in 6 and 7, before calling the matching
 * report.
 */
#include "printer_ui/periodic_report_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "core/exchange_result.h"
#include "core/printer_identity.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "korvan/queries.h"
#include "korvan/records.h"
#include "korvan/report_commands.h"
#include "printer_ui/route.h"
#include "velmira/printer_queries.h"
#include "velmira/printer_reports.h"

formy::OknoGlobalne<TForm12> Form12;

namespace {

// Three two-digit edits yy mm dd in a group box, with the format note after them.
void EdytyDaty(QGroupBox* grupa, const char* nota, std::array<formy::Nazwa, 3> nazwy, int numerNoty) {
    // The edits sit 32 pixels apart starting at x 12, and each takes at most two characters. The
    // note starts after the third edit, at x 112.
    for (int i = 0; i < 3; ++i) formy::Pole(grupa, nazwy[i], {12 + i * 32, 24, 28, 21}, 2);
    formy::Etykieta(grupa, formy::Nr("Label", numerNoty), 112, 27, nota);
}

std::string Tekst(const QLineEdit* e) { return formy::ZQt(e->text()); }

}  // namespace

TForm12::TForm12() : Dialog({"Form12", "  Raport okresowy", "RAPORT OKRESOWY", {460, 340}}) {
    RadioButton1 = formy::Opcja(this, KV(RadioButton1), {20, 45, 300, 20}, "Raport okresowy według dat");
    GroupBox1 = formy::Grupa(this, KV(GroupBox1), {20, 70, 205, 58}, " Data początkowa ");
    EdytyDaty(GroupBox1, "( yy mm dd )", {KV(Edit3), KV(Edit4), KV(Edit5)}, 2);
    GroupBox2 = formy::Grupa(this, KV(GroupBox2), {235, 70, 205, 58}, " Data końcowa ");
    EdytyDaty(GroupBox2, "( yy mm dd )", {KV(Edit6), KV(Edit7), KV(Edit8)}, 3);

    RadioButton2 = formy::Opcja(this, KV(RadioButton2), {20, 140, 300, 20}, "Raport okresowy według numerów");
    formy::Wiersze od(this, {.x = 40, .y = 168, .podpis = 30, .pole = 50});
    od.Pole("Label4", KV(Edit1), "Od", {.maks = 4, .tekst = "1"});
    formy::Wiersze do_(this, {.x = 150, .y = 168, .podpis = 30, .pole = 50});
    do_.Pole("Label5", KV(Edit2), "Do", {.maks = 4});

    GroupBox3 = formy::Grupa(this, KV(GroupBox3), {20, 205, 420, 75}, " Typ rabatu ");
    RadioButton3 = formy::Opcja(GroupBox3, KV(RadioButton3), {12, 22, 370, 20}, "Raport okresowy pełny");
    RadioButton4 = formy::Opcja(GroupBox3, KV(RadioButton4), {12, 46, 370, 20}, "Raport okresowy podsumowanie");
    RadioButton3->setChecked(true);
    // Two separate groups, so the range kind and the report kind are chosen independently of each
    // other.
    formy::GrupaOpcji({RadioButton1, RadioButton2});
    formy::GrupaOpcji({RadioButton3, RadioButton4});

    formy::Przyciski(this, {120, 295},
                     {{KV(BitBtn1), "OK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), "ANULUJ", [this] { close(); }}});
    // Acts only when the option is checked after the change, so an option being turned off sets
    // nothing up.
    formy::Obsluz(RadioButton1, [this] {
        if (RadioButton1->isChecked()) RadioButton1Click();
    });
    formy::Obsluz(RadioButton2, [this] {
        if (RadioButton2->isChecked()) RadioButton2Click();
    });
    // Two digits typed into a date part move on to the next part (Edit8 is the last).
    const std::array<QLineEdit*, 6> daty = {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    // Edit5 also passes focus on, to Edit6, moving from the start date's group to the end date's
    // group.
    for (std::size_t i = 0; i + 1 < daty.size(); ++i)
        formy::Obsluz(daty[i], &QLineEdit::textChanged, [e = daty[i], dalej = daty[i + 1]] {
            if (e->text().size() == 2) dalej->setFocus();
        });
}

void TForm12::BitBtn1Click() {
    // No range option is checked when the dialog is built, so OK does nothing until one is chosen.
    if (!RadioButton1->isChecked() && !RadioButton2->isChecked()) return;
    const bool wgDat = RadioButton1->isChecked();
    const int podsumowanie = RadioButton4->isChecked() ? 1 : 0;
    NaTrasie(
        [&] {
            if (wgDat) {
                // The parts are joined as typed: "24", "03", "05" give "2024-03-05".
                DfPeriodicRepByDates("20" + Tekst(Edit3) + "-" + Tekst(Edit4) + "-" + Tekst(Edit5),
                                     "20" + Tekst(Edit6) + "-" + Tekst(Edit7) + "-" + Tekst(Edit8), podsumowanie);
            } else {
                const int ostatni = formy::Calkowita(Edit2);
                const int pierwszy = formy::Calkowita(Edit1);
                DfPeriodicRepByNumbers(pierwszy, ostatni, podsumowanie);
            }
        },
        [&] {
            auto& r = Rekord<S_D_FSK_REP>;
            if (wgDat) {
                const std::array<QLineEdit*, 6> daty = {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
                for (std::size_t i = 0; i < daty.size(); ++i) r[i] = Tekst(daty[i]);
                podsumowanie ? VlmPeriodicSummaryByDates() : VlmPeriodicReportByDates();
            } else {
                // The numbers go to the record as typed text here, while the KORVAN steps send
                // them through formy::Calkowita.
                r[6] = Tekst(Edit1);
                r[7] = Tekst(Edit2);
                podsumowanie ? VlmPeriodicSummaryByNumbers() : VlmPeriodicReportByNumbers();
            }
        });
}

// Counterpart of RadioButton2Click: the number edits are turned off, the date boxes on, and focus
// goes to the first date part. No printer query is made here.
void TForm12::RadioButton1Click() {
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    GroupBox1->setEnabled(true);
    GroupBox2->setEnabled(true);
    formy::DajFokus(Edit3);
}

void TForm12::RadioButton2Click() {
    // The printer's count of daily reports becomes the last number, each time anew. Without
    // this printer's answer now (silent, its error, an answer that cannot be read: told) the
    // number is emptied: neither the count of an earlier read nor a number left from it is sent
    // as this printer's.
    const bool korvan = CzyProtokolKORVAN();
    // The KORVAN route reads the fiscal status and takes field 2 of StatusFiskalnyDf. The VELMIRA
    // route reads the printer's dates and takes field 5 of StatusUrzadzenia.
    const bool odczytany = (korvan ? DfOdczytSfsk() : OdczytajDatyDrukarki()) == kv::WynikWymiany::Odpowiedz;
    Edit2->setText(odczytany ? formy::DoQt(korvan ? StatusFiskalnyDf[2] : StatusUrzadzenia[5]) : QString());
    Edit1->setEnabled(true);
    Edit2->setEnabled(true);
    formy::DajFokus(Edit1);
    // Disabling the date boxes also disables their six edits, while Edit1, outside them, keeps the
    // focus it was just given.
    GroupBox1->setEnabled(false);
    GroupBox2->setEnabled(false);
}
