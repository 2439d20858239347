/*
 * Holds the month table the report dialog lists, turns a chosen name back into its numbers, and
 * builds the dialog whose OK gives each route its own form of the request. The KORVAN steps get a
 * date text "20yy-mm-01" and a summary flag. The VELMIRA steps get the year, month, first day and
 * last day, written into the S_D_FSK_REP record before the report call. The last day comes from
 * the table, with February worked out from the two-digit year.
 */
#include "printer_ui/monthly_report_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "core/printer_identity.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "korvan/report_commands.h"
#include "printer_ui/route.h"
#include "velmira/printer_reports.h"

formy::OknoGlobalne<TForm11> Form11;

const MiesiacRaportu kMiesiaceRaportu[12] = {
    {"styczeń", "01", "1", 31},  {"luty", "02", "2", 28},     {"marzec", "03", "3", 31},
    {"kwiecień", "04", "4", 30}, {"maj", "05", "5", 31},      {"czerwiec", "06", "6", 30},
    {"lipiec", "07", "7", 31},   {"sierpień", "08", "8", 31}, {"wrzesień", "09", "9", 30},
    {"październik", "10", "10", 31}, {"listopad", "11", "11", 30}, {"grudzień", "12", "12", 31},
};

std::optional<MiesiacRaportu> MiesiacONazwie(const std::string& nazwaCp1250) {
    // Both sides go through formy::ZQt, so the list's UTF-8 names are compared with the caller's
    // text in the same encoding.
    for (const auto& m : kMiesiaceRaportu)
        if (formy::ZQt(QString::fromUtf8(m.nazwa)) == nazwaCp1250) return m;
    return std::nullopt;
}

int OstatniDzienMiesiaca(const MiesiacRaportu& miesiac, const std::string& rok) {
    // Only February has 28 in the table, so only it reaches the leap-year test. For example, "24"
    // gives 2024 and 29, "00" gives 2000 (divisible by 400) and 29, and "abc" gives 28.
    if (miesiac.ostatniDzien != 28) return miesiac.ostatniDzien;
    int rr = 0;
    if (!kv::SprobujCalkowita(rok, rr)) return 28;
    const long long r = 2000LL + rr;
    const bool przestepny = r % 4 == 0 && (r % 100 != 0 || r % 400 == 0);
    return przestepny ? 29 : 28;
}

TForm11::TForm11() : Dialog({"Form11", "  Raport miesięczny", "RAPORT MIESIĘCZNY", {360, 230}}) {
    formy::Wiersze w(this, {.x = 40, .y = 55, .krok = 30, .podpis = 100, .pole = 40});
    w.Pole("Label2", KV(Edit1), "ROK :", {.maks = 2, .tekst = "04"});
    QStringList miesiace;
    for (const auto& m : kMiesiaceRaportu) miesiace << QString::fromUtf8(m.nazwa);
    w.Lista("Label3", KV(ComboBox1), "MIESIĄC :", true, miesiace, {.tekst = "styczeń", .szerokosc = 140});
    RadioButton1 = formy::Opcja(this, KV(RadioButton1), {40, 125, 290, 20}, "Raport miesięczny pełny");
    RadioButton2 = formy::Opcja(this, KV(RadioButton2), {40, 148, 290, 20}, "Miesięczne podsumowanie sprzedaży");
    RadioButton1->setChecked(true);
    formy::Przyciski(this, {70, 185},
                     {{KV(BitBtn1), "OK", [this] { BitBtn2Click(); }},
                      {KV(BitBtn3), "ANULUJ", formy::FokusIZamknij(Edit1)}});
}

void TForm11::BitBtn2Click() {
    const std::optional<MiesiacRaportu> miesiac = MiesiacONazwie(formy::ZQt(ComboBox1->currentText()));
    // A typed month that names no month has no number or last day for the VELMIRA report.
    if (!miesiac && !CzyProtokolKORVAN()) {
        PokazBlad("Błąd parametru."_w, "Niewłaściwy miesiąc"_w);
        return;
    }
    const int podsumowanie = RadioButton2->isChecked() ? 1 : 0;
    NaTrasie(
        [&] {
            // A single typed digit is padded so the year stays two digits: "4" becomes "04", and
            // the date for styczeń becomes "2004-01-01".
            if (Edit1->text().size() == 1) Edit1->setText("0" + Edit1->text());
            const std::string data = "20" + formy::ZQt(Edit1->text()) + "-" + (miesiac ? miesiac->korvan : "") + "-01";
            DfMonthlyRep(data, podsumowanie);
        },
        [&] {
            const std::string rok = formy::ZQt(Edit1->text());
            auto& r = Rekord<S_D_FSK_REP>;
            // The start and end fields carry the same year and month, and the day fields are 1 and
            // the month's last day, so "24" with luty covers days 1 to 29.
            r[0] = r[3] = rok;
            r[1] = r[4] = miesiac->velmira;
            r[2] = "1";
            r[5] = std::to_string(OstatniDzienMiesiaca(*miesiac, rok));
            if (podsumowanie)
                VlmMonthlySummary();
            else
                VlmMonthlyReport();
        });
}
