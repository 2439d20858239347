/*
 * Lays out the VELMIRA information window and fills it from StatusUrzadzenia after the VELMIRA
 * window's queries. The left column holds the mode, dates and counters, and the right column the
 * seven totals and seven rates, each label starting as "-----". Otworz may make queries of its
 * own: the "28#s" state for the models StanTotalizerowOsobno matches, and the electronic-copy
 * reads for models on ParyModeluA. Every other label takes its value through UstawOdczytane,
 * together with the outcome of the query that fills that field.
 */
#include "printer_ui/printer_info_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/printer_identity.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "printer_ui/printer_info.h"
#include "velmira/printer_queries.h"

formy::OknoGlobalne<TForm3> Form3;

namespace {

// Models whose totals may be non-zero with zero receipt totals: their state is asked for.
bool StanTotalizerowOsobno(const S_D_DEVICE_STATUS& s) {
    // A model matches by its name in field 0, or by firmware 2.01 or 2.02 in field 1, whatever
    // model name it reports.
    return s[0] == "KORVAN Velmira 5V FV" || s[0] == "KORVAN Velmira 5V TF" || s[1] == "2.01" || s[1] == "2.02" ||
           s[0] == "KORVAN Zuno";
}

}  // namespace

TForm3::TForm3() : Dialog({"Form3", "  Informacje o drukarce", "INFORMACJE O DRUKARCE", {600, 410}}) {
    const formy::CechyPola kreski{.tekst = "-----"};
    formy::Wiersze w(this, {.x = 20, .y = 50, .krok = 24, .podpis = 215, .pole = 90});
    Label12 = w.Wartosc("OpisLabel12", "Label12", "Tryb pracy", kreski);
    Label21 = w.Wartosc("OpisLabel21", "Label21", "Data fiskalizacji", kreski);
    Label29 = w.Wartosc("OpisLabel29", "Label29", "Data ostatniego zapisu do fsk", kreski);
    Label30 = w.Wartosc("OpisLabel30", "Label30", "Numer unikatowy", kreski);
    Label31 = w.Wartosc("OpisLabel31", "Label31", "Wersja oprogramowania", kreski);
    Label38 = w.Wartosc("OpisLabel38", "Label38", "Ilość paragonów w totalizerach", kreski);
    Label39 = w.Wartosc("OpisLabel39", "Label39", "Ilość zerowań RAM", kreski);
    Label48 = w.Wartosc("OpisLabel48", "Label48", "Liczba raportów dobowych", kreski);

    formy::Etykieta(this, "OpisTotalizerow", 350, 46, "Totalizery");
    Label13 = formy::Etykieta(this, "Label13", 440, 46, "-----", 120);
    Label13->hide();
    formy::Wiersze tot(this, {.x = 350, .y = 70, .krok = 20, .podpis = 60, .pole = 160, .wysokosc = 18});
    for (int i = 0; i < 7; ++i)
        Totalizery[i] = tot.Wartosc(formy::Litera("OpisTot", i), formy::Nr("Label", 14 + i),
                                    formy::Litera("TOT ", i) + " : ", kreski);

    formy::Etykieta(this, "OpisStawek", 350, 216, "Stawki PTU");
    // The rate labels keep their names, so the fourth is Label6 rather than a number in the run
    // from 32 to 37.
    const char* const stawki[] = {"Label32", "Label33", "Label34", "Label6", "Label35", "Label36", "Label37"};
    formy::Wiersze ptu(this, {.x = 350, .y = 236, .krok = 20, .podpis = 60, .pole = 160, .wysokosc = 18});
    for (int i = 0; i < 7; ++i)
        Stawki[i] = ptu.Wartosc(formy::Litera("OpisPtu", i), stawki[i], formy::Litera("PTU ", i) + " : ", kreski);

    Panel1 = formy::Panel(this, "Panel1", {8, 250, 320, 50});
    formy::Wiersze p1(Panel1, {.x = 12, .y = 3, .krok = 24, .podpis = 215, .pole = 90});
    Label50 = p1.Wartosc("OpisBufora", "Label50", "Wolne miejsce w pamięć podr.", kreski);
    Label52 = p1.Wartosc("OpisNosnika", "Label52", "Wolne miejsce na nośniku", kreski);
    Panel1->hide();

    BitBtn1 = formy::Przycisk(this, "BitBtn1", {20, 370, 100, 28}, "ANULUJ");
    formy::Obsluz(BitBtn1, [this] { close(); });
}

void TForm3::Otworz(const OdczytyVelmira& o) {
    const S_D_DEVICE_STATUS& s = StatusUrzadzenia;
    // Judged from the receipt totals and the "28#s" state of this showing only; a model without
    // that state has no judgement to show.
    kv::WynikWymiany stan = kv::WynikWymiany::NieWyslano;
    if (StanTotalizerowOsobno(s)) {
        stan = OdczytajStanDrukarki28();
        // Label13 is shown before its value is set below, so it displays this showing's outcome or
        // "-----".
        Label13->show();
    }
    const kv::WynikWymiany totalizery = SprawdzTotalizery(o.informacje, stan);
    // The copy reads set Label50 and Label52 themselves, marking both unread before reading.
    if (NaLiscie(ParyModeluA)) OdczytajKopieElektroniczna(Label50, Label52);
    UstawOdczytane(Label12, o.informacje, s[7]);
    UstawOdczytane(Label13, totalizery, s[4]);
    // The receipt totals come from fields 21 to 27 and the rates from fields 13 to 19, A to G in
    // order.
    for (int i = 0; i < 7; ++i) UstawOdczytane(Totalizery[i], o.informacje, s[21 + i]);
    UstawOdczytane(Label21, o.daty, s[2]);
    UstawOdczytane(Label29, o.informacje, s[12]);
    UstawOdczytane(Label30, o.informacje, s[29]);
    // For that combination of model, firmware and protocol, the label shows firmware "2.01"
    // instead of field 1.
    UstawOdczytane(Label31, o.identyfikacja,
                   s[0] == "KORVAN Velmira-A" && s[1] == "3.01" && s[30] == "VELMIRA" ? "2.01" : s[1]);
    // The words go to the labels only: the fields keep the printer's rates.
    for (int i = 0; i < 7; ++i) UstawOdczytane(Stawki[i], o.informacje, TekstStawkiVelmira(s[13 + i]));
    UstawOdczytane(Label38, o.informacje, s[20]);
    UstawOdczytane(Label39, o.informacje, s[11]);
    UstawOdczytane(Label48, o.daty, s[5]);
    // Label12 was set just above, so this compares this showing's mode. An unread mode reads
    // "-----" and keeps the four values. For a non-fiscal printer, the four labels show "---",
    // which differs from the unread "-----".
    if (Label12->text() == "Niefiskalny")
        for (QLabel* l : {Label29, Label39, Label48, Label21}) l->setText("---");
}
