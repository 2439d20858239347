// Accounting-currency change dialog (TZmianaWalutyEwidencyjnej): opened from both printer main
// windows over the simulated printers, the fake device's statuses, the PC-clock timer.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/pc_clock.h"
#include "printer_ui/currency_change_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"
#include "support/wait.h"

namespace {

// Expected messages: kBladZapisu after a failed CurrSet, kBladOdczytu after a failed CurrGet, and
// kSukces after a successful change.
const std::string kBladZapisu = "Błąd programowania waluty ewidencyjnej."_w;
const std::string kBladOdczytu = "Błąd podczas odczytu waluty ewidencyjnej"_w;
const std::string kSukces = "Waluta ewidencyjna została zaprogramowna poprawnie."_w;
const std::string kStatus3 = "STATUS_REGEXPARSER_ERR Błąd paresera (składnia wyrażenia)."_w;

// Fixture that freezes the PC clock at 2024-05-17 12:30:15. Label3 shows it as "24-05-17
// 12:30:15".
class ZmianaWaluty : public testy::TestDrukarki {
protected:
    void SetUp() override {
        TestDrukarki::SetUp();
        ZegarStoi(testy::Chwila(2024, 5, 17, 12, 30, 15));
    }
    // The same dialog object serves every opening. Text left in its edits carries over, and the
    // read-failure test relies on that.
    TZmianaWalutyEwidencyjnej& O() { return *ZmianaWalutyEwidencyjnej; }
};

TEST_F(ZmianaWaluty, VelmiraPrinterFillsTheDialogAndTakesTheChange) {
    auto drukarka = DrukarkaVelmira();
    StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) { d.stan->waluta = "EUR"; });
    // The callback is registered before the click that opens the dialog, and its checks run while
    // the dialog is shown.
    PrzyOknie("ZmianaWalutyEwidencyjnej", [&](QDialog& o) {
        EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Przełączenie w tryb kasowy"));
        EXPECT_EQ(Tekst(&o, "Label30"), "ZMIANA WALUTY EWIDENCYJNEJ");
        EXPECT_EQ(o.size(), O().GroupBox1->size());
        EXPECT_EQ(Tekst(&o, "Label3"), "24-05-17 12:30:15");
        EXPECT_EQ(Tekst(&o, "Label1"), "07-03-09 14:05:30");
        EXPECT_EQ(Tekst(&o, "MaskEdit1"), "07-03-09 14:05:30");
        EXPECT_EQ(Tekst(&o, "Edit1"), "EUR");
        Zdjecie(o, "zmiana-waluty");
        // The mask digits "250101000000" go out as "25;01;01;00;00;00", and the lower-case "pln"
        // is upper-cased before sending.
        Wpisz(&o, "MaskEdit1", "250101000000");
        Wpisz(&o, "Edit1", "pln");
        EXPECT_EQ(Tekst(&o, "Edit1"), "PLN");
        Kliknij(&o, "BitBtn3");
        EXPECT_TRUE(o.isVisible());  // the dialog stays open
    });
    Kliknij(Form1, "ZmianaWalutyEwidencyjnej");
    EXPECT_EQ(modalne, std::vector<QString>{"ZmianaWalutyEwidencyjnej"});
    const std::vector<std::string> payloady = Ladunki();
    // Opening sends two "#c" and one "$D" before the change. The OK click adds the "$C" frame with
    // the typed moment and symbol.
    EXPECT_EQ(payloady, (std::vector<std::string>{"#c", "#c", "$D", "25;01;01;00;00;00$CPLN\r"}));
    StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) { EXPECT_EQ(d.stan->waluta, "PLN"); });
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kSukces);
    // Success is told once, as an information message.
    EXPECT_TRUE(komunikaty.Komunikaty()[0].informacja);
}

TEST_F(ZmianaWaluty, KorvanPrinterFillsTheDialogAndTakesTheChange) {
    DrukarkaKorvan();
    StanKorvan([](sim::PersonaKorvan& p) { p.stan["waluta"] = "USD"; });
    PrzyOknie("ZmianaWalutyEwidencyjnej", [&](QDialog& o) {
        // The KORVAN printer's clock 2024-05-07 09:05:03 prefills the mask. It is sent as "da" =
        // "2024-05-07 09:05": century restored, seconds dropped.
        EXPECT_EQ(Tekst(&o, "Label1"), "24-05-07 09:05:03");
        EXPECT_EQ(Tekst(&o, "MaskEdit1"), "24-05-07 09:05:03");
        EXPECT_EQ(Tekst(&o, "Edit1"), "USD");
        Wpisz(&o, "Edit1", "eur");
        Kliknij(&o, "BitBtn3");
    });
    Kliknij(Form77, "Zmianawaluty1");
    EXPECT_EQ(modalne, std::vector<QString>{"ZmianaWalutyEwidencyjnej"});
    const auto z = ZapytaniaKorvan();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back().komenda, "currset");
    EXPECT_EQ(z.back().Wartosc("na"), "EUR");
    EXPECT_EQ(z.back().Wartosc("da"), "2024-05-07 09:05");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kSukces});
}

TEST_F(ZmianaWaluty, SilentPrinterAtOkIsToldAsSilenceNotSuccess) {
    for (bool korvan : {false, true}) {
        SCOPED_TRACE(korvan ? "KORVAN" : "VELMIRA");
        komunikaty.Czysc();
        if (korvan) {
            DrukarkaKorvan();
            StanKorvan([](sim::PersonaKorvan& p) { p.milczace.insert("currset"); });
            Cisza();
        } else {
            DrukarkaVelmira();
            Cisza();
        }
        // The dialog is opened directly, not through a menu. The messages are cleared again
        // afterwards, so only the OK click's messages are counted.
        O().Otworz();
        Pokaz(O());
        komunikaty.Czysc();
        if (!korvan) Peer().UstawZachowanie({.cisza = true});
        Kliknij(&O(), "BitBtn3");
        // Normal answers come back right after the click, so that closing and the next pass are
        // not silent.
        Peer().UstawZachowanie({});
        O().close();
        // Silence is told once as silence, not as an answer of the wrong form, and never as
        // success.
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
        const auto k = komunikaty.Komunikaty().back();
        EXPECT_EQ(k.komunikat, kv::kKomunikatCisza);
        EXPECT_EQ(k.sposob, kv::kSposobCisza);
        // The deadline scale goes back to 1.0 before the next pass.
        kv::UstawSkaleTerminow(1.0);
    }
}

// Statuses 3 and 16 are told as a read failure with the status description. Status 2 is not told
// again. In every case the dialog still opens.
TEST_F(ZmianaWaluty, CurrencyReadFailureIsToldUnlessThePrinterToldItAndTheDialogOpensAnyway) {
    const struct {
        int status;
        std::vector<std::string> komunikaty;
    } przypadki[] = {{3, {kBladOdczytu}}, {16, {kBladOdczytu}}, {2, {}}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.status);
        AtrapaUrzadzenia& a = Atrapa();
        a.Zwroc("CurrGet", p.status);
        // "XXX" is what a successful read would put into Edit1. Seeing "CHF" kept shows that no
        // currency was taken from the failed read.
        a.waluta = "XXX";
        O().Edit1->setText("CHF");
        komunikaty.Czysc();
        modalne.clear();
        Kliknij(Form1, "ZmianaWalutyEwidencyjnej");
        EXPECT_EQ(modalne, std::vector<QString>{"ZmianaWalutyEwidencyjnej"});
        EXPECT_EQ(komunikaty.Teksty(), p.komunikaty);
        if (!p.komunikaty.empty()) {
            EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, OpisStatusu(p.status));
        }
        EXPECT_EQ(Tekst(&O(), "Edit1"), "CHF");
        // Without a printer reading, Label1 holds the frozen PC moment 12:30:15, shown with
        // seconds 00.
        EXPECT_EQ(Tekst(&O(), "Label1"), "24-05-17 12:30:00");
    }
}

// Status 0 gives the success message, 2 gives nothing, and 3 gives kBladZapisu. After each of them
// the dialog stays open.
TEST_F(ZmianaWaluty, OkSendsTheMomentAndReportsByStatus) {
    const struct {
        int status;
        std::vector<std::string> komunikaty;
    } przypadki[] = {{0, {kSukces}}, {2, {}}, {3, {kBladZapisu}}};
    AtrapaUrzadzenia& a = Atrapa();
    O().Otworz();
    Pokaz(O());
    // The mask and symbol are typed once, and every pass clicks OK again with the same values.
    Wpisz(&O(), "MaskEdit1", "250101000000");  // an empty symbol still goes
    Wpisz(&O(), "Edit1", "");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.status);
        a.Zwroc("CurrSet", p.status);
        komunikaty.Czysc();
        Kliknij(&O(), "BitBtn3");
        EXPECT_EQ(a.wywolania.back().operacja, "CurrSet");
        // The arguments are the moment, then '|', then the symbol. The empty symbol leaves nothing
        // after the bar.
        EXPECT_EQ(a.wywolania.back().argumenty, "25-01-01 00:00:00|");
        EXPECT_EQ(komunikaty.Teksty(), p.komunikaty);
        EXPECT_TRUE(O().isVisible());
    }
    // BitBtn4 closes the dialog.
    Kliknij(&O(), "BitBtn4");
    EXPECT_FALSE(O().isVisible());
}

TEST_F(ZmianaWaluty, TimerRunsOnlyWhileShownAndShowsThePcClock) {
    Atrapa();
    EXPECT_FALSE(O().Timer1->isActive());
    EXPECT_EQ(O().Timer1->interval(), 1000);
    PrzyOknie("ZmianaWalutyEwidencyjnej", [&](QDialog& o) {
        EXPECT_TRUE(O().Timer1->isActive());
        ZegarStoi(testy::Chwila(2024, 5, 17, 12, 31, 0));
        // The timer started on showing moves Label3 to the new frozen moment. After the dialog
        // closes, the timer is stopped.
        EXPECT_TRUE(testy::CzekajAz([&] { return Tekst(&o, "Label3") == "24-05-17 12:31:00"; }, "the clock shown"));
    });
    Kliknij(Form1, "ZmianaWalutyEwidencyjnej");
    EXPECT_FALSE(O().Timer1->isActive());
}

}  // namespace
