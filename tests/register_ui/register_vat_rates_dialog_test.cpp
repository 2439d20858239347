// The cash-register VAT-rate dialog over the simulated register: the question before
// programming the active rates, the rates as sent, the rate files, the lump-sum lines.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "forms/file_flows.h"
#include "register_fixture.h"
#include "register_ui/register_main_window.h"
#include "register_ui/register_vat_rates_dialog.h"
#include "support/file_contents.h"
#include "velmira/frame.h"

namespace {

using testy::Czytaj;

// The seven rate edits and the seven labels with the register's active rates, both in rate order,
// so index i of one belongs to the same rate as index i of the other.
const char* const kEdity[7] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
const char* const kAktywne[7] = {"Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28"};

class StawkiKasy : public testy::TestOknaKasy {
protected:
    // The ASSERT here ends only this helper, so a test goes on even when another window came up.
    void Otworz() {
        Kliknij(Form2, "ProgramowaniestawekPTU1");
        ASSERT_EQ(modalne.back(), "Form21");
        Pokaz(*Form21);
    }
    // Sets the texts directly, which keeps strings longer than five characters, unlike typing
    // through Wpisz.
    void Wpisz7(const std::vector<QString>& stawki) {
        for (int i = 0; i < 7; ++i) Znajdz<QLineEdit>(Form21, kEdity[i])->setText(stawki[i]);
    }
    // Only an array of exactly seven names fits, and the texts come back in its order.
    std::vector<QString> Teksty(const char* const (&nazwy)[7]) {
        std::vector<QString> t;
        for (const char* n : nazwy) t.push_back(Tekst(Form21, n));
        return t;
    }
    // The payloads of the "#s" the register took.
    std::vector<std::string> WyslaneS() {
        std::vector<std::string> w;
        for (const auto& r : Rozkazy())
            if (r.mnemonik == "#s") w.push_back(r.ladunek);
        return w;
    }
};

// The rates the simulated register reports, and the "#s" payload they give: each rate in
// hundredths without leading zeros, each followed by a tab, so "23.00" is 2300, "08.00" is 800,
// "00.00" is 0 and "600" is 60000.
const std::vector<QString> kStawkiKasy = {"23.00", "08.00", "05.00", "00.00", "100", "101", "600"};
const std::string kStawkiKasyWyslane = "#s2300\t800\t500\t0\t10000\t10100\t60000\t";

TEST_F(StawkiKasy, OpeningShowsTheActiveRatesAndUnchangedEditsAskBeforeProgrammingAgain) {
    Kasa(5);
    Otworz();
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$s"}));
    EXPECT_EQ(Teksty(kAktywne), kStawkiKasy);
    EXPECT_EQ(Teksty(kEdity), kStawkiKasy);
    EXPECT_FALSE(Widoczny(Form21, "Label29"));

    CzyscRozkazy();
    Kliknij(Form21, "BitBtn1");
    ASSERT_TRUE(Widoczny(Form21, "GroupBox1"));
    EXPECT_EQ(Tekst(Form21, "Label61"), "Podane stawki są już zaprogramowane.");
    EXPECT_EQ(Tekst(Form21, "Label31"), "Czy powtórzyć programowanie?");
    EXPECT_TRUE(Znajdz(Form21, "BitBtn4")->hasFocus());
    Zdjecie(*Form21, "stawki-ptu-kasy-pytanie");
    Kliknij(Form21, "BitBtn4");
    EXPECT_FALSE(Widoczny(Form21, "GroupBox1"));
    // The click on BitBtn1 already made the check and the rate reading that led to the question;
    // answering no adds nothing.
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$s"}));

    Kliknij(Form21, "BitBtn1");
    // Cleared after the click, so only what the yes answer sends is left: the rates, then a fresh
    // reading of them.
    CzyscRozkazy();
    Kliknij(Form21, "BitBtn3");  // yes: programmed again, without another check
    EXPECT_FALSE(Widoczny(Form21, "GroupBox1"));
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"#s", "$s"}));
    EXPECT_EQ(WyslaneS(), std::vector<std::string>{kStawkiKasyWyslane});
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(StawkiKasy, TypedRatesAreSentAsExactHundredthsAndTheLabelsShowWhatTheRegisterReports) {
    Kasa(2);
    Otworz();
    // The typed text, the first number of the "#s" payload and what Label22 then shows: a comma
    // counts as the decimal point, a third decimal is cut off rather than rounded ("12,345" gives
    // 1234), and the label pads rates under 100 to two digits ("2,10" shows "02.10") while "101"
    // shows as is.
    const struct {
        const char* wpisana;
        const char* wyslana;
        const char* pokazana;
    } przypadki[] = {{"23.5", "2350", "23.50"},  {"101", "10100", "101"},  {"00,00", "0", "00.00"},
                     {"2,10", "210", "02.10"},   {"16,30", "1630", "16.30"}, {"12,345", "1234", "12.34"},
                     {"7", "700", "07.00"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisana);
        CzyscRozkazy();
        Znajdz<QLineEdit>(Form21, "Edit1")->setText(p.wpisana);
        Kliknij(Form21, "BitBtn1");
        EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$s", "#s", "$s"}));
        const auto s = WyslaneS();
        ASSERT_EQ(s.size(), 1u);
        // Only the first rate is compared, the payload up to its first tab.
        EXPECT_EQ(s[0].substr(0, s[0].find('\t')), std::string("#s") + p.wyslana);
        EXPECT_EQ(Tekst(Form21, "Label22"), p.pokazana);
        EXPECT_EQ(Tekst(Form21, "Edit1"), p.wpisana);  // the edits keep what was typed
    }
    // Typed with the keys, the edit takes five characters.
    Wpisz(Form21, "Edit2", "12,345");
    // Typed key by key, the edit stops at five characters, so the sixth is lost.
    EXPECT_EQ(Tekst(Form21, "Edit2"), "12,34");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

TEST_F(StawkiKasy, ARateThatIsNoNumberIsShownAndNothingIsSentOrSaved) {
    Kasa(3);
    Otworz();
    Wpisz(Form21, "Edit7", "x");
    CzyscRozkazy();
    Kliknij(Form21, "BitBtn1");
    // The failed conversion stops before "#s": only the check and the rate reading ran.
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid floating point value"});
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$s"}));

    const std::string katalog = formy::KatalogPlikow("STAWKI", false);
    formy::UstawNastepnyPlik(QString::fromStdString(katalog + "/zle"));
    Kliknij(Form21, "BitBtn6");
    // Saving converts the same rates, so it fails again and writes no file.
    EXPECT_EQ(wyjatki.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(katalog + "/zle.txt"));
    // The active rates are not touched by the refused conversion.
    EXPECT_EQ(StawkiPTU[6], "600");
}

TEST_F(StawkiKasy, SavedFileHoldsTheFramedRatesAndLoadsBackIntoTheEditsOnly) {
    Kasa(7);
    Otworz();
    Wpisz7({"22,00", "07,00", "00,00", "101", "100", "101", "101"});
    const std::string katalog = formy::KatalogPlikow("STAWKI", false);
    formy::UstawNastepnyPlik(QString::fromStdString(katalog + "/stawki"));
    CzyscRozkazy();
    Kliknij(Form21, "BitBtn6");
    // The file holds the "#s" payload in a register frame, and saving asks the register nothing.
    EXPECT_EQ(Czytaj(katalog + "/stawki.txt"), ZbudujRamke(kRamkaKasy, "#s2200\t700\t0\t10100\t10000\t10100\t10100\t"));
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});

    Wpisz7({"1", "1", "1", "1", "1", "1", "1"});
    formy::UstawNastepnyPlik(QString::fromStdString(katalog + "/stawki.txt"));
    Kliknij(Form21, "BitBtn5");
    // Loading fills only the edits, "22,00" reading back as "22.00"; the active labels keep what
    // the register reported.
    EXPECT_EQ(Teksty(kEdity), (std::vector<QString>{"22.00", "07.00", "00.00", "101", "100", "101", "101"}));
    EXPECT_EQ(Teksty(kAktywne), kStawkiKasy);
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});

    // A cancelled choice changes nothing.
    formy::UstawNastepnyPlik("");
    Kliknij(Form21, "BitBtn5");
    EXPECT_EQ(Tekst(Form21, "Edit1"), "22.00");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(StawkiKasy, TheVoloModelShowsTheLumpSumLines) {
    Kasa(4);
    Otworz();
    // Model 4 shows the lump-sum legend that model 5 keeps hidden.
    EXPECT_TRUE(Widoczny(Form21, "Label29"));
    EXPECT_EQ(Tekst(Form21, "Label29"), "600 - ryczałt");
    EXPECT_EQ(Tekst(Form21, "Label30"), "5xx - ryczałt war. { xx - (1-99) - wartość w %}");
    Zdjecie(*Form21, "stawki-ptu-kasy-volo");
}

}  // namespace
