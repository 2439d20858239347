// The receipt header: to the printer and back, to a header file and back.
#include <gtest/gtest.h>

#include <filesystem>

#include "korvan/header_commands.h"
#include "platform/whole_file.h"
#include "korvan_commands_fixture.h"

namespace {

namespace fs = std::filesystem;

S_D_KRATO_DF_HDRSET PrzykladowyNaglowek() {
    S_D_KRATO_DF_HDRSET n;
    n.Linie[0] = "A&B";
    n.FlagiB[0] = 1;
    n.FlagiC[0] = 1;
    n.Linie[1] = "biuro@firma.pl";
    n.FlagiU[1] = 1;
    n.Linie[2] = "Zażółć gęślą jaźń"_w;
    n.FlagiW[2] = 1;
    n.FlagiH[2] = 1;
    n.Linie[9] = "Dziękujemy & zapraszamy"_w;
    n.FlagiI[9] = 1;
    return n;
}

// Two records are equal when their ten lines and all six flag arrays match.
bool Rowne(const S_D_KRATO_DF_HDRSET& a, const S_D_KRATO_DF_HDRSET& b) {
    return a.Linie == b.Linie && a.FlagiB == b.FlagiB && a.FlagiC == b.FlagiC && a.FlagiH == b.FlagiH &&
           a.FlagiI == b.FlagiI && a.FlagiU == b.FlagiU && a.FlagiW == b.FlagiW;
}

using NaglowekKorvan = KorvanPelnyNaSymulatorze;

TEST_F(NaglowekKorvan, DoDrukarkiZAmpersandemNaKopii) {
    S_D_KRATO_DF_HDRSET n;
    n.Linie[0] = "A&B";
    n.FlagiB[0] = 1;
    n.FlagiC[0] = 1;
    const S_D_KRATO_DF_HDRSET przed = n;
    // The target "drukarka" sends to the printer. The call returns 1 on success and 0 on failure,
    // as the tests below show.
    EXPECT_EQ(DfHdrSet(n, "drukarka"), 1);
    const auto z = Ostatnie();
    EXPECT_EQ(z.komenda, "hdrset");
    // The flags become the "&b&c" prefix and the "&" is doubled. Each of the ten lines ends with a
    // newline, and a TAB closes the "tx" item.
    EXPECT_EQ(Pozycje(z), "tx&b&cA&&B\n" + std::string(9, '\n') + "\t");
    EXPECT_TRUE(Rowne(n, przed)) << "the caller's record keeps its single \"&\"";
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

struct LiteryStrony {
    int strona;
    std::string wyslane;
};

class NaglowekStronaKodowa : public KorvanPelnyNaSymulatorze, public ::testing::WithParamInterface<LiteryStrony> {};

TEST_P(NaglowekStronaKodowa, PolskieLiteryWStroniePrzekodowaneITamIZPowrotem) {
    // The fixture restores page 2 after each test, so setting the page here affects no other test.
    StronaKodowa = GetParam().strona;
    S_D_KRATO_DF_HDRSET n;
    n.Linie[0] = "Zażółć ąśź"_w;
    const S_D_KRATO_DF_HDRSET przed = n;
    EXPECT_EQ(DfHdrSet(n, "drukarka"), 1);
    // Each page yields its own bytes for the same text, and the caller's record is left as it was.
    EXPECT_EQ(Pozycje(Ostatnie()), "tx" + GetParam().wyslane + "\n" + std::string(9, '\n') + "\t");
    EXPECT_TRUE(Rowne(n, przed));

    S_D_KRATO_DF_HDRSET odczytany;
    // Read back through the simulator, the text must come out as it went in, so reading decodes
    // with the page that was used for sending.
    DfHdrGet(odczytany, "drukarka");
    EXPECT_EQ(odczytany.Linie[0], "Zażółć ąśź"_w);
}

INSTANTIATE_TEST_SUITE_P(
    Strony, NaglowekStronaKodowa,
    ::testing::Values(LiteryStrony{1, std::string("Za\xA7\xA2\x92\x8D \x86\x9E\xA6")},
                      LiteryStrony{2, std::string("Za\xBF\xF3\xB3\xE6 \xB9\x9C\x9F")},
                      LiteryStrony{3, std::string("Za\xBF\xF3\xB3\xE6 \xB1\xB6\xBC")}),
    [](const auto& info) { return "strona" + std::to_string(info.param.strona); });

TEST_F(NaglowekKorvan, OdczytZDrukarkiWMazowii) {
    StronaKodowa = 1;
    Persona([](sim::PersonaKorvan& p) { p.stan["naglowek"] = "&cSklep \x86\x92\n&w&&Co\n"; });
    S_D_KRATO_DF_HDRSET n;
    DfHdrGet(n, "drukarka");
    EXPECT_EQ(n.Linie[0], "Sklep ął"_w);
    EXPECT_EQ(n.FlagiC[0], 1);
    EXPECT_EQ(n.Linie[1], "&Co");
    EXPECT_EQ(n.FlagiW[1], 1);
    EXPECT_EQ(Ostatnie().komenda, "hdrget");
}

TEST_F(NaglowekKorvan, PlikTamIZPowrotemZMalpaWLinii) {
    const std::string plik = dane.Sciezka() + "/naglowek.txt";
    const S_D_KRATO_DF_HDRSET n = PrzykladowyNaglowek();
    const std::int32_t licznik = LicznikRamek;
    // A "plik" target writes the frame to the file named after the prefix instead of sending it.
    EXPECT_EQ(DfHdrSet(n, "plik" + plik), 1);
    EXPECT_EQ(LicznikRamek, licznik + 1) << "saving takes a token although nothing is sent";
    EXPECT_TRUE(peer.Odebrane().empty());

    std::string ramka;
    ASSERT_TRUE(CzytajPlikCaly(plik, ramka));
    // The 12 bytes are the opening byte 1, "hdrset" 6, TAB 1, "tx" 2 and "&b" 2.
    EXPECT_EQ(ramka.substr(0, 12), "\x02hdrset\ttx&b");
    EXPECT_NE(ramka.find("Za\xBF\xF3\xB3\xE6"), std::string::npos) << "the file keeps Windows-1250";
    EXPECT_EQ(ramka.back(), '\x03');

    S_D_KRATO_DF_HDRSET wczytany;
    // Cleared first so that every value compared afterwards can only have come from the file.
    DfHdrClear(wczytany);
    DfHdrGet(wczytany, "plik" + plik);
    // The line holding "@" survives because the header text is read only up to the last "@", the
    // token item.
    EXPECT_TRUE(Rowne(wczytany, n)) << wczytany.Linie[1];
    EXPECT_EQ(wczytany.Linie[9], "Dziękujemy & zapraszamy"_w);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(NaglowekKorvan, NieudanyZapisPlikuZglaszanyIStaryPlikZostaje) {
    // The target is a folder: nothing can be renamed over it.
    const std::string folder = dane.Sciezka() + "/NAGLOWEK";
    fs::create_directory(folder);
    // Writing fails, so the call returns 0 with exactly one message. The folder stays and no
    // temporary file is left behind.
    EXPECT_EQ(DfHdrSet(PrzykladowyNaglowek(), "plik" + folder), 0);
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Błąd zapisu do pliku."_w);
    EXPECT_TRUE(fs::is_directory(folder));
    for (const auto& e : fs::directory_iterator(dane.Sciezka()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "no temporary file is left";
    EXPECT_TRUE(peer.Odebrane().empty());
}

TEST_F(NaglowekKorvan, NieczytelnyPlikZostawiaRekord) {
    S_D_KRATO_DF_HDRSET n = PrzykladowyNaglowek();
    // A missing file leaves the caller's record unchanged and gives one read error with an empty
    // "sposob".
    DfHdrGet(n, "plik" + dane.Sciezka() + "/brak.txt");
    EXPECT_TRUE(Rowne(n, PrzykladowyNaglowek()));
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Błąd odczytu z pliku."_w);
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "");
}

TEST_F(NaglowekKorvan, InnyCelNicNieRobi) {
    S_D_KRATO_DF_HDRSET n = PrzykladowyNaglowek();
    const std::int32_t licznik = LicznikRamek;
    // Target names are matched exactly. "Drukarka" and "ekran" do nothing, take no token and send
    // nothing.
    EXPECT_EQ(DfHdrSet(n, "Drukarka"), 0);
    DfHdrGet(n, "ekran");
    EXPECT_TRUE(Rowne(n, PrzykladowyNaglowek()));
    EXPECT_EQ(LicznikRamek, licznik);
    EXPECT_TRUE(peer.Odebrane().empty());
}

TEST_F(NaglowekKorvan, LiniaZTabulatoremOdrzucona) {
    S_D_KRATO_DF_HDRSET n;
    // A TAB inside a line is refused before anything is sent, with one message.
    n.Linie[4] = "a\tb";
    EXPECT_EQ(DfHdrSet(n, "drukarka"), 0);
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_TRUE(peer.Odebrane().empty());
}

TEST_F(NaglowekKorvan, BladDrukarkiPokazanyRaz) {
    // A printer error on "hdrset" makes the call return 0 with exactly one message.
    Persona([](sim::PersonaKorvan& p) { p.bledyPolecen["hdrset"] = 2008; });
    EXPECT_EQ(DfHdrSet(PrzykladowyNaglowek(), "drukarka"), 0);
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
}

TEST_F(NaglowekKorvan, CiszaDrukarkiPrzyOdczycie) {
    // Waits are capped at 1 s. With "hdrget" unanswered, the record keeps its earlier content.
    Cisza();
    Persona([](sim::PersonaKorvan& p) { p.milczace.insert("hdrget"); });
    S_D_KRATO_DF_HDRSET n = PrzykladowyNaglowek();
    DfHdrGet(n, "drukarka");
    EXPECT_TRUE(Rowne(n, PrzykladowyNaglowek()));
}

}  // namespace
