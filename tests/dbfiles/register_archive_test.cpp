// The register archive over the simulated register: sections in their places for every model
// family, the restore into a fresh register, archive -> restore -> archive byte for byte, and
// what a short file or a silent register does.
#include <gtest/gtest.h>

#include "dbfiles/database_file.h"
#include "dbfiles/database_load.h"
#include "dbfiles/database_save.h"
#include "dbfiles/register_archive.h"
#include "register_db_line.h"
#include "support/file_contents.h"
#include "velmira/register_info.h"

namespace {

using testy::Czytaj;

using Rekord = sim::BazaDanychKasy::Rekord;

// Returns the numbers 1 to n in order, e.g. Od1Do(3) gives {1, 2, 3}; n of 0 or less gives an
// empty list.
std::vector<int> Od1Do(int n) {
    std::vector<int> w;
    for (int i = 1; i <= n; ++i) w.push_back(i);
    return w;
}

class ArchiwumTest : public BazaNaLinii {
protected:
    // The exact file line, with its trailing "\r\n", that sample record n of database b must
    // become under the current model's line layout. It uses the same sample Zaprogramuj writes, so
    // a programmed record archived correctly matches it byte for byte.
    std::string Linia(std::uint8_t b, int n) {
        return kv::plik::LiniaPliku(*kv::plik::UkladLiniiDla(b, ModelKasy.TypKasy), Probka(b, n));
    }
    // The databases of an archive of the model.
    static std::vector<std::uint8_t> Bazy(int model) {
        // Model 4 archives only databases 2, 4 and 5, and models 5 and up add database 7 in front.
        // The lists follow the section order of kPrzypadki, though Zawartosc only uses them to
        // pick which databases to compare.
        if (model == 4) return {2, 4, 5};
        if (model >= 5) return {7, 0, 2, 3, 4, 5, 1};
        return {0, 2, 3, 4, 5, 1};  // keys: none in the register when the archive has no key section
    }
    // Snapshot of every archived database's records, taken under the simulator's lock because the
    // register runs on the simulator's thread. A snapshot before archiving must equal one taken
    // after restoring into a fresh register.
    std::map<std::uint8_t, std::map<int, Rekord>> Zawartosc(int model) {
        std::map<std::uint8_t, std::map<int, Rekord>> w;
        peer.podBlokada([&] {
            for (std::uint8_t b : Bazy(model)) w[b] = baza->Rekordy(b);
        });
        return w;
    }
    static std::vector<std::string> Linie(const std::string& tekst) {
        std::vector<std::string> w;
        // Each piece may start with the '\n' of the previous "\r\n". That one character is
        // dropped, so each entry is the bare line text and the comparisons append "\r\n" back.
        for (std::string_view l : kv::plik::LiniePliku(tekst)) w.emplace_back(l.substr(!l.empty() && l.front() == '\n' ? 1 : 0));
        return w;
    }
};

struct Sekcja {
    std::uint8_t baza;
    std::vector<int> numery;  // records in the register
};
// One model's round trip: what is programmed, the goods count passed to the archive run, the
// expected number of file lines, and chosen file lines pinned to a database record.
struct Przypadek {
    int model;
    const char* nazwa;
    std::vector<Sekcja> kasa;
    int towary;  // the goods count of the register's information answer
    // Also the count WczytaniePlikuBazy must return and the number of restore steps.
    int linie;
    std::vector<std::array<int, 3>> miejsca;  // file line, database, record
};

const Przypadek kPrzypadki[] = {
    {1, "QRT", {{0, {1, 15}}, {2, {1, 8}}, {3, {1, 4}}, {4, {1, 8}}, {5, Od1Do(100)}, {1, {1, 60}}}, 100, 195,
     {{{1, 0, 1}}, {{15, 0, 15}}, {{16, 2, 1}}, {{23, 2, 8}}, {{24, 3, 1}}, {{27, 3, 4}}, {{28, 4, 1}},
      {{35, 4, 8}}, {{36, 5, 1}}, {{135, 5, 100}}, {{136, 1, 1}}, {{195, 1, 60}}}},
    {5, "Lirso Plus+ 2.01", {{7, {1, 16}}, {0, {1, 15}}, {2, {1, 8}}, {3, {1, 8}}, {4, {1, 8}}, {5, Od1Do(50)}, {1, {1, 20}}},
     50, 125,
     {{{1, 7, 1}}, {{16, 7, 16}}, {{17, 0, 1}}, {{31, 0, 15}}, {{32, 2, 1}}, {{39, 2, 8}}, {{40, 3, 1}},
      {{47, 3, 8}}, {{48, 4, 1}}, {{55, 4, 8}}, {{56, 5, 1}}, {{105, 5, 50}}, {{106, 1, 1}}, {{125, 1, 20}}}},
    {7, "Lirso 3.01", {{7, {2}}, {0, {3}}, {2, {4}}, {3, {5}}, {4, {6}}, {5, Od1Do(50)}, {1, {1, 10}}}, 50, 115,
     {{{2, 7, 2}}, {{19, 0, 3}}, {{35, 2, 4}}, {{44, 3, 5}}, {{53, 4, 6}}, {{56, 5, 1}}, {{105, 5, 50}},
      {{106, 1, 1}}, {{115, 1, 10}}}},
    {4, "Volo", {{2, {1, 16}}, {4, {1, 16}}, {5, Od1Do(255)}}, 255, 287,
     {{{1, 2, 1}}, {{16, 2, 16}}, {{17, 4, 1}}, {{32, 4, 16}}, {{33, 5, 1}}, {{287, 5, 255}}}},
    // A name the key table does not know: no key section; the restore gives every goods line to the goods.
    {2, "Lirso X", {{0, {1}}, {5, Od1Do(20)}}, 20, 55, {{{1, 0, 1}}, {{36, 5, 1}}, {{55, 5, 20}}}},
};

TEST_F(ArchiwumTest, ArchiwumPrzywrocenieArchiwum) {
    for (const Przypadek& p : kPrzypadki) {
        SCOPED_TRACE("model " + std::to_string(p.model));
        Kasa(p.model, p.nazwa);
        for (const Sekcja& s : p.kasa) Zaprogramuj(s.baza, s.numery);
        const auto wzor = Zawartosc(p.model);
        ASSERT_TRUE(ZapiszPlikCaly(Plik("archiwum.txt"), "stare archiwum\r\n"));

        ASSERT_EQ(WatekArchiwizacji(Plik("archiwum.txt"), p.towary, archiwum), WynikPracy::Zakonczona);
        const std::string plik = Czytaj(Plik("archiwum.txt"));
        const auto linie = Linie(plik);
        ASSERT_EQ(linie.size(), static_cast<std::size_t>(p.linie));
        EXPECT_EQ(plik.substr(plik.size() - 2), "\r\n");
        for (const auto& [wiersz, b, n] : p.miejsca)
            EXPECT_EQ(linie[wiersz - 1] + "\r\n", Linia(b, n)) << "line " << wiersz;
        // One progress step per file line, e.g. 195 for QRT. The bar returns to 0 and one end
        // label is shown.
        EXPECT_EQ(archiwum.kroki, MaksimumPostepuArchiwum(p.towary));
        EXPECT_EQ(archiwum.pozycja, 0);
        EXPECT_EQ(archiwum.konce, 1);
        EXPECT_EQ(Pliki(), std::vector<std::string>{"archiwum.txt"});

        // Into a fresh register of the model: the same records in every database.
        Kasa(p.model, p.nazwa);
        // Kasa above gave a fresh, empty register of the same model. The load must count exactly
        // the archive's lines.
        const int t = WczytaniePlikuBazy(Plik("archiwum.txt"), {ZawartoscBufora::Archiwum});
        ASSERT_EQ(t, p.linie);
        ASSERT_TRUE(ArchiwumDoPrzywrocenia(t));
        ASSERT_EQ(PrzywrocenieArchiwum(BuforBazy[0], t, archiwum), WynikPracy::Zakonczona);
        EXPECT_EQ(Zawartosc(p.model), wzor);
        // The restore's maximum equals the file's line count except on the VOLO. There it is
        // towary + 111, e.g. 255 + 111 = 366, while the file has 287 lines.
        EXPECT_EQ(archiwum.maksimum, p.model == 4 ? p.towary + 111 : p.linie);
        EXPECT_EQ(archiwum.kroki, p.linie);
        EXPECT_EQ(archiwum.pozycja, 0);
        EXPECT_EQ(archiwum.konce, 1);
        EXPECT_EQ(Rozkazy().back(), "$c");
        EXPECT_TRUE(rej.Komunikaty().empty());

        // And archived again: the same bytes.
        ASSERT_EQ(WatekArchiwizacji(Plik("drugie.txt"), p.towary, archiwum), WynikPracy::Zakonczona);
        EXPECT_EQ(Czytaj(Plik("drugie.txt")), plik);
        std::remove(Plik("drugie.txt").c_str());
    }
}

TEST_F(ArchiwumTest, LiczbaKlawiszyIMaksimumPostepu) {
    struct {
        int model;
        const char* nazwa;
        int klawisze;
        int towary;
        int maksimum;
    } przypadki[] = {
        {1, "QRT", 60, 100, 195},          {1, "Lirso Standard", 10, 0, 45}, {2, "Lirso Plus", 20, 0, 55},
        {2, "QRT", 0, 0, 35},              {3, "", 60, 0, 95},               {5, "Lirso Plus 2.01", 10, 0, 65},
        {5, "Lirso Plus+ 2.01", 20, 100, 175}, {5, "Lirso", 0, 0, 55},       {6, "", 10, 0, 65},
        {7, "", 10, 0, 65},                {4, "", 0, 255, 287},
    };
    for (const auto& p : przypadki) {
        // MaksimumPostepuArchiwum takes only the goods count, so the model and name it depends on
        // are set in the globals first. The table bears out fixed lines + goods + keys: 35 for
        // models below 5 (QRT: 35 + 100 + 60 = 195), 55 for models 5 to 7, and 32 + goods with no
        // keys for model 4.
        ModelKasy.TypKasy = static_cast<std::uint8_t>(p.model);
        StatusKasy.NazwaUrzadzenia() = p.nazwa;
        EXPECT_EQ(LiczbaKlawiszyArchiwum(ModelKasy.TypKasy, p.nazwa), p.klawisze) << p.model << " " << p.nazwa;
        EXPECT_EQ(MaksimumPostepuArchiwum(p.towary), p.maksimum) << p.model << " " << p.nazwa;
    }
}

TEST_F(ArchiwumTest, ZaKrotkiPlikNieJestPrzywracany) {
    struct {
        int model;
        const char* nazwa;
        int linie;
        bool dobry;
    } przypadki[] = {{1, "QRT", 30, false}, {1, "QRT", 94, false}, {1, "QRT", 95, true}, {5, "Lirso Plus+ 2.01", 74, false},
                     {5, "Lirso Plus+ 2.01", 75, true}, {2, "Lirso X", 35, true}, {4, "", 31, false}, {4, "", 32, true}};
    // The threshold is the archive's length with no goods: QRT 35 + 60 keys = 95, "Lirso Plus+
    // 2.01" 55 + 20 = 75, VOLO 32. One line fewer is refused with a single read-error message.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.model) + " " + std::to_string(p.linie));
        Kasa(p.model, p.nazwa);
        EXPECT_EQ(ArchiwumDoPrzywrocenia(p.linie), p.dobry);
        EXPECT_EQ(rej.Komunikaty().size(), p.dobry ? 0u : 1u);
        if (p.dobry) continue;
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Błąd odczytu z pliku."_w);
        EXPECT_EQ(rej.Komunikaty()[0].sposob, "");
        // The restore refuses it as well, before anything is sent.
        std::string tekst;
        // Filler lines fill the buffer to the refused length. The restore must return BladPliku
        // without sending a single command.
        for (int i = 0; i < p.linie; ++i) tekst += "Nazwa\t1.00\t0\t0\t\r\n";
        BuforBazy[0] = tekst;
        EXPECT_EQ(PrzywrocenieArchiwum(BuforBazy[0], p.linie, archiwum), WynikPracy::BladPliku);
        EXPECT_TRUE(Rozkazy().empty());
    }
}

TEST_F(ArchiwumTest, CichaKasaPoTrzeciejSekcji) {
    // Archive: the register goes quiet once the payment forms are read.
    Kasa(1, "QRT");
    Zaprogramuj(0, Od1Do(15));
    Zaprogramuj(2, Od1Do(8));
    Zaprogramuj(3, Od1Do(4));
    Zaprogramuj(5, {1, 2});
    // A complete archive of two goods, kept for the restore half of this test.
    ASSERT_EQ(WatekArchiwizacji(Plik("pelne.txt"), 2, archiwum), WynikPracy::Zakonczona);
    ASSERT_TRUE(ZapiszPlikCaly(Plik("archiwum.txt"), "stare archiwum\r\n"));
    archiwum.Zeruj();
    // Zeruj also cleared the callbacks. The callback runs on the job's thread at step 27 (15 + 8 +
    // 4, the end of the third section) and silences the register under the simulator's lock.
    archiwum.przyKroku = [&](int k) {
        if (k == 15 + 8 + 4) peer.podBlokada([&] { kasa->MilknijPo(1); });  // the last payment form still answers
    };
    // The job reports the silence, the old file keeps its bytes, pelne.txt is untouched, and no
    // end label is shown.
    EXPECT_EQ(WatekArchiwizacji(Plik("archiwum.txt"), 2, archiwum), WynikPracy::KasaMilczy);
    EXPECT_EQ(Czytaj(Plik("archiwum.txt")), "stare archiwum\r\n");
    EXPECT_EQ(Pliki(), (std::vector<std::string>{"archiwum.txt", "pelne.txt"}));
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, kKomunikatBrakOdpowiedzi);
    EXPECT_EQ(rej.Komunikaty()[0].sposob, kSposobBrakOdpowiedzi);
    EXPECT_EQ(archiwum.konce, 0);

    // Restore: quiet after the third section's end; the fourth finds no register.
    Kasa(1, "QRT");
    const int t = WczytaniePlikuBazy(Plik("pelne.txt"), {ZawartoscBufora::Archiwum});
    // Kasa calls archiwum.Zeruj(), which drops the earlier callback, so it has to be set again
    // after Kasa.
    archiwum.przyKroku = [&](int k) {
        if (k == 15 + 8 + 4) peer.podBlokada([&] { kasa->MilknijPo(1); });  // the section's end query
    };
    EXPECT_EQ(PrzywrocenieArchiwum(BuforBazy[0], t, archiwum), WynikPracy::KasaMilczy);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, kKomunikatBrakOdpowiedzi);
    EXPECT_EQ(archiwum.konce, 0);
    // The bar is left where the job stopped. The first three sections are in the register and no
    // goods are.
    EXPECT_NE(archiwum.pozycja, 0);
    peer.podBlokada([&] {
        EXPECT_EQ(baza->Liczba(0), 15u);
        EXPECT_EQ(baza->Liczba(2), 8u);
        EXPECT_EQ(baza->Liczba(3), 4u);
        EXPECT_EQ(baza->Liczba(5), 0u);
    });
}

TEST_F(ArchiwumTest, ZatrzymanieArchiwumZostawiaStaryPlik) {
    Kasa(1, "QRT");
    Zaprogramuj(0, {1});
    ASSERT_TRUE(ZapiszPlikCaly(Plik("archiwum.txt"), "stare archiwum\r\n"));
    archiwum.przyKroku = [](int k) {
        if (k == 20) PrzerwijOperacje = true;
    };
    EXPECT_EQ(WatekArchiwizacji(Plik("archiwum.txt"), 0, archiwum), WynikPracy::Przerwana);
    EXPECT_FALSE(PrzerwijOperacje.load());
    EXPECT_EQ(Czytaj(Plik("archiwum.txt")), "stare archiwum\r\n");
    EXPECT_EQ(Pliki(), std::vector<std::string>{"archiwum.txt"});
    EXPECT_EQ(archiwum.kroki, 20);
    EXPECT_EQ(archiwum.konce, 0);
}

TEST_F(ArchiwumTest, OdrzuconeWierszeZCalegoArchiwumWJednymKomunikacie) {
    Kasa(1, "Lirso X");  // no key section
    std::string tekst;
    for (int i = 1; i <= 35; ++i) tekst += i == 3 ? "Kubek\t1,x\t0\t0\t\r\n" : "\t0\t0\t0\t\r\n";
    tekst += "Chleb\t590\t1.00\t0\tA\t1.000\t7\t\r\n";
    tekst += "Bulka\t591\t2.0.0\t0\tA\t1.000\t8\t\r\n";   // line 37
    tekst += "Ser\x13\t592\t1.00\t0\tA\t1.000\t9\t\r\n";   // line 38: XOFF
    tekst += "Jajka\t593\t1.00\t0\tA\t1.000\t0\t\r\n";      // line 39: record 0
    BuforBazy[0] = tekst;
    // Only "Chleb" reaches the register. The three refused lines from different sections and
    // reasons come back in one message, grouped by reason and naming lines as they stand in the
    // file.
    EXPECT_EQ(PrzywrocenieArchiwum(BuforBazy[0], 39, archiwum), WynikPracy::Zakonczona);
    EXPECT_EQ(archiwum.konce, 1);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie zaprogramowano wierszy pliku.");
    EXPECT_EQ(rej.Komunikaty()[0].sposob,
              "Niepoprawna liczba: 3, 37.\n"
              "Niedozwolony znak (NUL, ESC, XON, XOFF, 0xFE): 38.\n"
              "Wiersze z numerem rekordu spoza 1–3500: 39."_w);
    peer.podBlokada([&] { EXPECT_EQ(baza->Liczba(5), 1u); });
}

TEST_F(ArchiwumTest, SekcjaTowarowNajwyzej3500Wierszy) {
    // The largest goods database is restored; one line more refuses the whole archive before
    // anything is sent.
    const struct {
        int towary;
        WynikPracy wynik;
    } przypadki[] = {{3500, WynikPracy::Zakonczona}, {3501, WynikPracy::BladPliku}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.towary);
        Kasa(1, "Lirso X");  // no key section: every line after the discounts is goods
        std::string tekst;
        // Fifteen packages, then the other fixed sections' slots empty (not sent).
        for (int i = 1; i <= 35; ++i) tekst += i <= 15 ? "Kubek\t1.00\t0\t0\t\r\n" : "\t\r\n";
        for (int n = 1; n <= p.towary; ++n)
            tekst += "T" + std::to_string(n) + "\t590\t1.00\t0\tA\t1.000\t" + std::to_string(n) + "\t\r\n";
        BuforBazy[0] = tekst;
        EXPECT_EQ(PrzywrocenieArchiwum(BuforBazy[0], 35 + p.towary, archiwum), p.wynik);
        if (p.wynik == WynikPracy::Zakonczona) {
            EXPECT_EQ(archiwum.konce, 1);
            EXPECT_EQ(archiwum.kroki, 35 + p.towary);
            EXPECT_TRUE(rej.Komunikaty().empty());
            peer.podBlokada([&] {
                EXPECT_EQ(baza->Liczba(0), 15u);
                EXPECT_EQ(baza->Liczba(5), 3500u);
                ASSERT_NE(baza->Pobierz(5, 3500), nullptr);
                EXPECT_EQ(baza->Pobierz(5, 3500)->wartosci[0], "T3500");
            });
            continue;
        }
        // For 3501 lines nothing is sent at all: even the packages in front are not programmed.
        EXPECT_TRUE(Rozkazy().empty());
        EXPECT_EQ(archiwum.konce, 0);
        ASSERT_EQ(rej.Komunikaty().size(), 1u);
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Plik ma zbyt wiele wierszy."_w);
        peer.podBlokada([&] { EXPECT_EQ(baza->Liczba(0), 0u); });
    }
}

TEST_F(ArchiwumTest, TowaryVoloPonad255SaPrzywracaneIWierszePlikuNazwane) {
    // The restore takes VOLO goods numbers past the 255 its archive run walks; a refused line is
    // named by its line in the file, a header line that the loader dropped counted.
    Kasa(4, "Volo");
    std::string plik = kv::plik::NaglowekPliku("2.01");
    for (int i = 1; i <= 32; ++i) plik += "\t\r\n";  // drivers and discounts: empty slots, not sent
    plik += Linia(5, 300) + Linia(5, 1) + Linia(5, 0);   // file lines 34, 35 and 36
    ASSERT_TRUE(ZapiszPlikCaly(Plik("archiwum.txt"), plik));
    const int t = WczytaniePlikuBazy(Plik("archiwum.txt"), {ZawartoscBufora::Archiwum});
    ASSERT_EQ(t, 35);
    ASSERT_EQ(WatekPrzywracania(*KopiaBuforaBazy(), t, archiwum), WynikPracy::Zakonczona);
    EXPECT_EQ(archiwum.konce, 1);
    peer.podBlokada([&] {
        EXPECT_EQ(baza->Liczba(5), 2u);
        EXPECT_NE(baza->Pobierz(5, 300), nullptr);
        EXPECT_NE(baza->Pobierz(5, 1), nullptr);
    });
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie zaprogramowano wierszy pliku.");
    EXPECT_EQ(rej.Komunikaty()[0].sposob, "Wiersze z numerem rekordu spoza 1–99999: 36."_w);
}

}  // namespace
