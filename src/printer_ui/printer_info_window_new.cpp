/*
 * Builds and fills the printer-information dialog. The constructor lays out labelled value rows,
 * three columns of seven (receipt totals, invoice totals, VAT rates) and two hidden panels, all
 * showing "-----" at first. Otworz picks one of two fill routines by the window that opened it.
 * ZDrukarkiVelmira uses the records the caller already read, the shared StatusUrzadzenia and an
 * invoice-totals call on PosDevice; ZDrukarkiKorvan runs its own queries in order and reads the
 * global records they fill. Both show kNieodczytane for a value not answered now, and put "---" in
 * the fiscal-only rows when the printer is non-fiscal.
 */
#include "printer_ui/printer_info_window_new.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/pos_device.h"
#include "core/printer_identity.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "korvan/queries.h"
#include "korvan/records.h"
#include "printer_ui/printer_info.h"

formy::OknoGlobalne<TForm3_df> Form3_df;

namespace {

// Every text set through this helper passes formy::DoQt before it reaches the label.
void Ustaw(QLabel* l, const std::string& tekst) { l->setText(formy::DoQt(tekst)); }

// ZDrukarkiKorvan writes this mode text. ZDrukarkiVelmira compares the mode label with it after
// filling, to decide whether the fiscal-only rows get "---".
const char* const kNiefiskalny = "Niefiskalny";

}  // namespace

TForm3_df::TForm3_df()
    : Dialog({"Form3_df", "  Informacje o drukarce", "INFORMACJE O DRUKARCE", {650, 438}}) {
    const formy::CechyPola kreski{.tekst = "-----"};
    formy::Wiersze w(this, {.x = 20, .y = 50, .krok = 24, .podpis = 215, .pole = 110});
    Label12 = w.Wartosc("OpisLabel12", "Label12", "Tryb pracy", kreski);
    Label21 = w.Wartosc("OpisLabel21", "Label21", "Data fiskalizacji", kreski);
    Label29 = w.Wartosc("OpisLabel29", "Label29", "Data ostatniego zapisu do fsk", kreski);
    Label30 = w.Wartosc("OpisLabel30", "Label30", "Numer unikatowy", kreski);
    Label31 = w.Wartosc("OpisLabel31", "Label31", "Wersja oprogramowania", kreski);
    Label38 = w.Wartosc("OpisLabel38", "Label38", "Ilość paragonów w totalizerach", kreski);
    Label58 = w.Wartosc("OpisLabel58", "Label58", "Ilość faktur w totalizerach", kreski);
    Label39 = w.Wartosc("OpisLabel39", "Label39", "Ilość zerowań RAM", kreski);
    Label48 = w.Wartosc("OpisLabel48", "Label48", "Liczba raportów dobowych", kreski);

    formy::Etykieta(this, "OpisTotalizerow", 360, 46, "Totalizery:");
    formy::Etykieta(this, "OpisParagonow", 420, 66, "  Paragony");
    formy::Etykieta(this, "OpisFaktur", 530, 66, "  Faktury");
    // Object names per letter A..G; they are not in numeric order, so the index i, not the name,
    // ties a label to its letter's total.
    const char* const paragony[] = {"Label56", "Label50", "Label51", "Label52", "Label53", "Label54", "Label55"};
    const char* const faktury[] = {"Label13", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20"};
    formy::Wiersze tot(this, {.x = 360, .y = 86, .krok = 20, .podpis = 60, .pole = 105, .wysokosc = 18});
    for (int i = 0; i < 7; ++i) {
        // Each invoice label is placed at tot.Y() before the Paragony Wartosc call for the same i,
        // so it lines up with the receipt row of the same letter.
        Faktury[i] = formy::Etykieta(this, faktury[i], 530, tot.Y(), "-----", 105);
        // Resized to the row height of 18 used by the tot and ptu rows, so the free-standing
        // invoice labels match the receipt labels beside them.
        Faktury[i]->resize(105, 18);
        Paragony[i] = tot.Wartosc(formy::Litera("OpisTot", i), paragony[i], formy::Litera("TOT ", i) + " : ", kreski);
    }

    formy::Etykieta(this, "OpisStawek", 360, 232, "Stawki PTU");
    const char* const stawki[] = {"Label32", "Label33", "Label34", "Label6", "Label35", "Label36", "Label37"};
    formy::Wiersze ptu(this, {.x = 360, .y = 252, .krok = 20, .podpis = 60, .pole = 105, .wysokosc = 18});
    for (int i = 0; i < 7; ++i)
        Stawki[i] = ptu.Wartosc(formy::Litera("OpisPtu", i), stawki[i], formy::Litera("PTU ", i) + " : ", kreski);

    Panel2 = formy::Panel(this, "Panel2", {8, 310, 330, 26});
    formy::Wiersze p2(Panel2, {.x = 12, .y = 3, .krok = 24, .podpis = 215, .pole = 100});
    Label60 = p2.Wartosc("OpisZmianStawek", "Label60", "Liczba zmian stawek VAT", kreski);
    // Both panels start hidden here; the fill routines still write Label60, Label62 and Label64
    // whether or not the panels are visible.
    Panel2->hide();
    Panel1 = formy::Panel(this, "Panel1", {8, 339, 330, 50});
    formy::Wiersze p1(Panel1, {.x = 12, .y = 3, .krok = 24, .podpis = 215, .pole = 100});
    Label62 = p1.Wartosc("OpisBufora", "Label62", "Wolne miejsce w pamięć podr.", kreski);
    Label64 = p1.Wartosc("OpisNosnika", "Label64", "Wolne miejsce na nośniku", kreski);
    Panel1->hide();

    BitBtn1 = formy::Przycisk(this, "BitBtn1", {530, 398, 100, 28}, "ANULUJ");
    formy::Obsluz(BitBtn1, [this] { close(); });
}

// Any window other than ZOkna::Korvan takes the ZDrukarkiVelmira route. odczyty is read only on
// that route, so the Korvan caller can rely on the default argument.
void TForm3_df::Otworz(ZOkna okno, const OdczytyVelmira& odczyty) {
    if (okno == ZOkna::Korvan)
        ZDrukarkiKorvan();
    else
        ZDrukarkiVelmira(odczyty);
}

// From the records the VELMIRA window's queries have just filled, each field only when its query
// answered now.
void TForm3_df::ZDrukarkiVelmira(const OdczytyVelmira& o) {
    // The indices below are fixed positions in the shared device-status record; for example, field
    // 7 goes to the mode row.
    const S_D_DEVICE_STATUS& s = StatusUrzadzenia;
    // The electronic copy is read only for models on ParyKopiiElektronicznej, and here it is read
    // before any other row is filled.
    if (NaLiscie(ParyKopiiElektronicznej)) OdczytajKopieElektroniczna(Label62, Label64);
    // The middle argument names the caller's query result that decides whether the value is shown
    // or marked unread.
    UstawOdczytane(Label12, o.informacje, s[7]);
    // Receipt totals come from status fields 21..27: letter A is field 21 and letter G is field
    // 27.
    for (int i = 0; i < 7; ++i) UstawOdczytane(Paragony[i], o.informacje, s[21 + i]);
    UstawOdczytane(Label21, o.daty, s[2]);
    UstawOdczytane(Label29, o.informacje, s[12]);
    UstawOdczytane(Label30, o.informacje, s[29]);
    // The firmware shows "1.01" only for a model on ParyWersji101 whose protocol field 30 reads
    // VELMIRA; otherwise it shows field 1. Either way it is gated on the identification query.
    UstawOdczytane(Label31, o.identyfikacja, NaLiscie(ParyWersji101) && s[30] == "VELMIRA" ? "1.01" : s[1]);
    // The words go to the labels only: the fields keep the printer's rates, which the VAT-rate
    // dialog compares with what is typed and may send back.
    for (int i = 0; i < 7; ++i) UstawOdczytane(Stawki[i], o.informacje, TekstStawkiVelmira(s[13 + i]));
    UstawOdczytane(Label38, o.informacje, s[20]);
    UstawOdczytane(Label39, o.informacje, s[11]);
    UstawOdczytane(Label48, o.daty, s[5]);
    // The VELMIRA protocol has no count of VAT-rate changes: its row never shows a count of a
    // KORVAN printer read before.
    Ustaw(Label60, kNieodczytane);
    // Invoice totals not read now are marked unread, never left from an earlier showing.
    S_D_STOT sumy;
    // Any status other than STATUS_OK marks all eight invoice values unread. sumy[8] is the
    // invoice count, and sumy[1..7] are the letters A..G.
    const bool faktury = PosDevice->InvoiceTotGet(sumy) == STATUS_OK;
    Ustaw(Label58, faktury ? sumy[8] : kNieodczytane);
    for (int i = 0; i < 7; ++i) Ustaw(Faktury[i], faktury ? sumy[1 + i] : kNieodczytane);
    // This check must come after the rows above are filled, or their UstawOdczytane calls would
    // overwrite the "---". Label60 is left out because it already holds kNieodczytane.
    if (Label12->text() == kNiefiskalny)
        for (QLabel* l : {Label29, Label39, Label48, Label21}) l->setText("---");
}

// The KORVAN queries; what a query that failed (told) would have filled shows "-----". The
// fiscal rows are asked for only when this printer's "scomm" said it is fiscal now.
void TForm3_df::ZDrukarkiKorvan() {
    using kv::WynikWymiany;
    // DfOdczytStot fills TotalizeryDf, so it must run before t is read. Its single result gates
    // every totals and rate row.
    const WynikWymiany sumy = DfOdczytStot();
    const S_D_STOT& t = TotalizeryDf;
    // TotalizeryDf layout as read here: receipt count at 16, invoice count at 8, invoices A..G at
    // 1..7, receipts at 9..15, rates at 20..26. For letter C (i = 2) that is 3, 11 and 22.
    UstawOdczytane(Label38, sumy, t[16]);
    UstawOdczytane(Label58, sumy, t[8]);
    for (int i = 0; i < 7; ++i) {
        UstawOdczytane(Faktury[i], sumy, t[1 + i]);
        UstawOdczytane(Paragony[i], sumy, t[9 + i]);
        UstawOdczytane(Stawki[i], sumy, TekstStawkiKorvan(t[20 + i]));
    }
    // DfOdczytScomm fills StatusUrzadzeniaDf. Its result gates the unique number and whether the
    // mode is known at all.
    const WynikWymiany stan = DfOdczytScomm();
    UstawOdczytane(Label30, stan, StatusUrzadzeniaDf[4]);
    // From the identification of this printer's connection.
    Ustaw(Label31, NaLiscie(ParyWersji101) && StatusUrzadzenia[30] == "KORVAN" ? "1.01" : StatusUrzadzenia[1]);
    // Any result other than Odpowiedz, including a told failure, leaves the mode unknown, so
    // Label12 is marked unread along with the other rows.
    if (stan != WynikWymiany::Odpowiedz) {
        // The mode is not known: neither fiscal nor not.
        for (QLabel* l : {Label12, Label29, Label39, Label48, Label60, Label21}) Ustaw(l, kNieodczytane);
    } else if (StatusUrzadzeniaDf[0] == "T") {
        Label12->setText("Fiskalny");
        const WynikWymiany fiskalny = DfOdczytSfsk();
        // substr(0, 10) keeps the first ten characters of the stored date; a shorter string is
        // kept whole.
        UstawOdczytane(Label29, fiskalny, StatusFiskalnyDf[11].substr(0, 10));
        UstawOdczytane(Label39, fiskalny, StatusFiskalnyDf[1]);
        UstawOdczytane(Label48, fiskalny, StatusFiskalnyDf[2]);
        UstawOdczytane(Label60, fiskalny, StatusFiskalnyDf[3]);
        const WynikWymiany fiskalizacja = DfOdczytFmRecFisc();
        UstawOdczytane(Label21, fiskalizacja, ZapisFiskalizacjiDf[0].substr(0, 10));
    } else {
        Label12->setText(kNiefiskalny);
        // Unlike the other route, Label60 is included here, because this protocol does read a
        // rate-change count for a fiscal printer.
        for (QLabel* l : {Label29, Label39, Label48, Label60, Label21}) l->setText("---");
    }
    // Read last on this route, after the mode rows.
    if (NaLiscie(ParyKopiiElektronicznej)) OdczytajKopieElektroniczna(Label62, Label64);
}
