/*
 * Runs printer tests from the tests dialog. The user picks a test kind, a goods name and a VAT
 * letter, and OK sends them down one of two routes that TestyPoKORVAN chooses from the shared
 * StatusUrzadzenia. The KORVAN route builds its transaction records with the helpers here and
 * drives start, line, then end or cancel. The VELMIRA route checks the printer, allows the invoice
 * only for certain models and calls the print routines. Choosing the drawer hides the goods fields
 * until the next showing.
 */
#include "printer_ui/printer_tests_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "core/printer_identity.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan/records.h"
#include "korvan/report_commands.h"
#include "velmira/printer_test_prints.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm16> Form16;

namespace {

// BitBtn1Click and ComboBox2Change pick the test by comparing the combo's current text with these.
const std::string kSprzedaz = "Sprzedaż kontrolna"_w;
const std::string kFaktura = "Faktura testowa"_w;
const std::string kSzuflada = "Otwarcie szuflady"_w;

}  // namespace

bool TestyPoKORVAN() {
    // The model "KRATO DF FV" always takes this route; any other model needs both list membership
    // and protocol field 30 equal to "KORVAN".
    return StatusUrzadzenia[0] == "KRATO DF FV" || (NaLiscie(ParyNowychDrukarek) && StatusUrzadzenia[30] == "KORVAN");
}

bool FakturaTestowaDozwolona() {
    const std::string& model = StatusUrzadzenia[0];
    return model == "KORVAN BRELDIN QX41 FV" || model == "KORVAN Velmira FV" ||
           (NaLiscie(ParyNowychDrukarek) && StatusUrzadzenia[30] == "VELMIRA");
}

S_D_KRATO_DF_TRLINE LiniaTestowa(const std::string& nazwa, const std::string& litera) {
    S_D_KRATO_DF_TRLINE l;
    l.Teksty[0] = nazwa;
    // The VAT letter is sent as the digit that LiteraPTUNaCyfre gives for it, not as the letter
    // itself.
    l.Teksty[1] = LiteraPTUNaCyfre(litera);
    l.Teksty[2] = "1";
    return l;
}

S_D_KRATO_DF_TRFVINIT PoczatekFakturyTestowej() {
    S_D_KRATO_DF_TRFVINIT f;
    f.Teksty[0] = "Faktura 1";
    f.Teksty[1] = "NIP 123-456-789";
    f.Teksty[2] = "Jan Kowalski";  // a placeholder buyer of twelve characters
    f.Teksty[3] = "abcdefg";
    f.Teksty[4] = "gotówka"_w;
    return f;
}

S_D_KRATO_DF_TREND KoniecTestu() {
    S_D_KRATO_DF_TREND k;
    k.Teksty[0] = "1";
    k.Flagi[0] = 1;
    return k;
}

TForm16::TForm16() : Dialog({"Form16", "  Testy", "TESTY", {460, 210}}) {
    formy::Wiersze w(this, {.x = 25, .y = 55, .krok = 30, .podpis = 130, .pole = 280});
    w.Lista("Label2", KV(ComboBox2), "Rodzaj  testu", false,
            {"Sprzedaż kontrolna", "Faktura testowa", "Otwarcie szuflady"}, {.szerokosc = 180});
    w.Pole("Label3", KV(Edit1), "Nazwa towaru", {.maks = 40});
    w.Lista("Label4", KV(ComboBox1), "Stawka PTU", false, {"A", "B", "C", "D", "E", "F", "G"}, {.szerokosc = 50});
    formy::Przyciski(this, {120, 165},
                     {{KV(BitBtn1), "OK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(ComboBox2)}});
    formy::Obsluz(ComboBox2, &QComboBox::activated, [this] { ComboBox2Change(); });
}

void TForm16::FormShow() {
    // Each showing resets both lists to their first entry and shows the goods fields again, since
    // an earlier drawer choice may have hidden them.
    ComboBox2->setCurrentIndex(0);
    ComboBox1->setCurrentIndex(0);
    Edit1->show();
    ComboBox1->show();
}

void TForm16::ComboBox2Change() {
    // The drawer needs no goods; the captions stay.
    const bool szuflada = formy::ZQt(ComboBox2->currentText()) == kSzuflada;
    // Hidden, not disabled: BitBtn1Click still reads them, but both drawer paths ignore the name
    // and letter.
    Edit1->setVisible(!szuflada);
    ComboBox1->setVisible(!szuflada);
    if (szuflada) BitBtn1->setFocus();
}

void TForm16::BitBtn1Click() {
    const std::string test = formy::ZQt(ComboBox2->currentText());
    const std::string nazwa = formy::ZQt(Edit1->text());
    const std::string litera = formy::ZQt(ComboBox1->currentText());
    // The route follows the connected model, not the window that opened the dialog.
    if (TestyPoKORVAN())
        TestKORVAN(test, nazwa, litera);
    else
        TestVELMIRA(test, nazwa, litera);
}

void TForm16::TestKORVAN(const std::string& test, const std::string& nazwa, const std::string& litera) {
    // The drawer returns before any transaction is started, so it never needs a cancel.
    if (test == kSzuflada) {
        DfOpenDrwr();
        return;
    }
    // Only the document start differs between invoice and receipt; the line and the end are the
    // same for both.
    if (test == kFaktura)
        DfTrFvInit(PoczatekFakturyTestowej());
    else
        DfTrInit("T");
    // A refused line cancels the document, so no transaction is left open.
    if (DfTrLine(LiniaTestowa(nazwa, litera)) == 1)
        DfTrEnd(KoniecTestu());
    else
        DfPrnCancel();
}

void TForm16::TestVELMIRA(const std::string& test, const std::string& nazwa, const std::string& litera) {
    // If the printer check fails, nothing is sent for any of the three tests.
    if (!SprawdzDrukarke()) return;
    if (test == kSprzedaz) {
        TestParagonu(nazwa, litera);
    } else if (test == kFaktura) {
        if (!FakturaTestowaDozwolona()) {
            PokazBlad("Nie właściwe urządzenie."_w,
                      "Wydruk faktury, dostępny jest w drukarach: KORVAN BRELDIN QX41 FV, Velmira 3.01/3.02, JX FV "
                      "1.01, FV EJ 1.01, JX FV EJ 1.01."_w);
            return;
        }
        TestFaktury(nazwa, litera);
    } else if (test == kSzuflada) {
        VlmDisplayText(1, "", -1);
    }
}
