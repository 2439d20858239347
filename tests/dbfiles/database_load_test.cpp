// Loading database files and programming the simulated register from their lines; round trips
// of every database: saved, programmed into a fresh register, saved again, byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "dbfiles/database_file.h"
#include "core/deadlines.h"
#include "dbfiles/database_load.h"
#include "dbfiles/database_save.h"
#include "dbfiles/register_archive.h"
#include "register_db_line.h"
#include "support/file_contents.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_info.h"

namespace {

using testy::Czytaj;

using Rekord = sim::BazaDanychKasy::Rekord;

class WczytanieTest : public BazaNaLinii {};

TEST_F(WczytanieTest, WczytaniePliku) {
    struct {
        const char* opis;
        std::string plik;
        int wynik;
        std::string bufor;
    } przypadki[] = {
        {"header and 3 lines", "@DEVICEVER:2.01\t\r\nA\t\r\nB\t\r\nC\t\r\n", 3, "A\t\r\nB\t\r\nC\t\r\n"},
        {"no header", "A\t\r\nB\t\r\n", 2, "A\t\r\nB\t\r\n"},
        {"@ without the tag", "@A\t\r\nB\t\r\n", 2, "@A\t\r\nB\t\r\n"},
        {"last line without CR", "@DEVICEVER:\t\r\nA\t\r\nB\t", 1, "A\t\r\nB\t"},
        {"VOLO bytes kept", "1\tx\xFF\r\n", 1, "1\tx\xFF\r\n"},
        {"empty", "", 0, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ASSERT_TRUE(ZapiszPlikCaly(Plik("plik.txt"), p.plik));
        EXPECT_EQ(WczytaniePlikuBazy(Plik("plik.txt"), ZawartoscBufora::DlaBazy(5)), p.wynik);
        EXPECT_EQ(BuforBazy[0], p.bufor);
    }
    EXPECT_EQ(ZawartoscBuforaBazy, ZawartoscBufora::DlaBazy(5));
    EXPECT_EQ(rej.Zajety(), 0);  // the hourglass is off again
    EXPECT_TRUE(rej.Komunikaty().empty());

    // A file that cannot be read keeps the buffer and what it holds.
    ASSERT_TRUE(ZapiszPlikCaly(Plik("plik.txt"), "A\t\r\n"));
    ASSERT_EQ(WczytaniePlikuBazy(Plik("plik.txt"), {ZawartoscBufora::Archiwum}), 1);
    EXPECT_EQ(WczytaniePlikuBazy(Plik("brak.txt"), ZawartoscBufora::DlaBazy(2)), 0);
    EXPECT_EQ(BuforBazy[0], "A\t\r\n");
    EXPECT_EQ(ZawartoscBuforaBazy.rodzaj, ZawartoscBufora::Archiwum);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Błąd odczytu z pliku."_w);
    EXPECT_EQ(rej.Komunikaty()[0].sposob, "");
}

class ProgramowanieTest : public BazaNaLinii {
protected:
    WynikPracy Baza(std::uint8_t b, const std::string& tekst, int liczba) {
        return ProgramowanieBazyZTekstu(tekst, liczba, b, dialog, archiwum);
    }
    std::map<int, Rekord> WKasie(std::uint8_t b) {
        std::map<int, Rekord> r;
        peer.podBlokada([&] { r = baza->Rekordy(b); });
        return r;
    }
    std::vector<int> Numery(std::uint8_t b) {
        std::vector<int> w;
        for (const auto& [n, r] : WKasie(b)) w.push_back(n);
        return w;
    }
};

const std::string kTrzyOpakowania = "Kubek\t1.50\t0.00\t0.00\t\r\nSkrzynka\t12,00\t1.00\t2.00\t\r\nButelka\t0.50\t0\t0\t\r\n";

TEST_F(ProgramowanieTest, LiczbaRekordowToMniejszaZLiniiILicznika) {
    Kasa(1);
    EXPECT_EQ(Baza(0, kTrzyOpakowania, 5), WynikPracy::Zakonczona);
    EXPECT_EQ(Numery(0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dialog.maksimum, 3);
    EXPECT_EQ(dialog.najwyzsza, 3);
    EXPECT_EQ(dialog.pozycja, 0);
    EXPECT_EQ(dialog.konce, 1);
    EXPECT_EQ(archiwum.kroki, 3);
    EXPECT_EQ(WKasie(0)[2], (Rekord{{"Skrzynka", "1200", "100", "200"}, "\n\t\t\t"}));
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "#p", "#p", "#p", "$c"}));

    Kasa(1);
    EXPECT_EQ(Baza(0, kTrzyOpakowania, 2), WynikPracy::Zakonczona);
    EXPECT_EQ(Numery(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(dialog.maksimum, 2);
    Kasa(1);
    EXPECT_EQ(Baza(0, kTrzyOpakowania, 0), WynikPracy::Zakonczona);
    EXPECT_TRUE(Numery(0).empty());
}

TEST_F(ProgramowanieTest, KoncowyTabulatorNieJestPotrzebny) {
    std::string bezTab = kTrzyOpakowania;
    for (auto p = bezTab.find("\t\r"); p != std::string::npos; p = bezTab.find("\t\r")) bezTab.erase(p, 1);
    Kasa(1);
    ASSERT_EQ(Baza(0, kTrzyOpakowania, 3), WynikPracy::Zakonczona);
    const auto zTab = WKasie(0);
    Kasa(1);
    ASSERT_EQ(Baza(0, bezTab, 3), WynikPracy::Zakonczona);
    EXPECT_EQ(WKasie(0), zTab);
}

TEST_F(ProgramowanieTest, PusteLinieNieSaWysylaneAleLiczaSie) {
    Kasa(7);
    // Packages: an empty name is not sent; the lines after it keep their numbers.
    EXPECT_EQ(Baza(0, "\t0.00\t0.00\t0.00\t\r\n\r\nKubek\t1.00\t0\t0\t\r\n", 3), WynikPracy::Zakonczona);
    EXPECT_EQ(Numery(0), std::vector<int>{3});
    // Keys: goods "0" is not sent, an empty goods number is.
    EXPECT_EQ(Baza(1, "0\t1000\t1\t0\t\r\n\t2500\t0\t1\t\r\n", 2), WynikPracy::Zakonczona);
    EXPECT_EQ(WKasie(1), (std::map<int, Rekord>{{2, {{"", "2500", "0", "1"}, "\t\t\xFE\xFE"}}}));
    EXPECT_EQ(archiwum.kroki, 5);
}

TEST_F(ProgramowanieTest, TowaryVoloZFFJakZTabulatorem) {
    const std::string ff = "5\tMleko\t12\tA\t3.50\t1.000\t3.50\t0.000\xFF\r\n";
    const std::string tab = "5\tMleko\t12\tA\t3.50\t1.000\t3.50\t0.000\t\r\n";
    Kasa(4);
    ASSERT_EQ(ProgramowanieTowarowZTekstu(ff, 1, 4, dialog, archiwum), WynikPracy::Zakonczona);
    const auto zFF = WKasie(5);
    EXPECT_EQ(zFF, (std::map<int, Rekord>{{5, {{"Mleko", "12", "0", "350", "1000", "350", "0"}, "\n\t\xFE\t\t\t\t"}}}));
    Kasa(4);
    ASSERT_EQ(ProgramowanieTowarowZTekstu(tab, 1, 4, dialog, archiwum), WynikPracy::Zakonczona);
    EXPECT_EQ(WKasie(5), zFF);
}

// VOLO goods name their record numbers with up to five digits: a file is programmed whole past
// the 255 the save is preset with, and only numbers outside 1..99999 are refused.
TEST_F(ProgramowanieTest, TowaryVoloPonad255) {
    auto linia = [](const std::string& numer) { return numer + "\tMleko\t12\tA\t3.50\t1.000\t3.50\t0.000\xFF\r\n"; };
    const struct {
        std::vector<std::string> numery;
        std::vector<int> wKasie;
        std::string odmowa;  // the hint of the message naming the file's lines; none when empty
    } przypadki[] = {
        {{"300", "1", "256", "99999"}, {1, 256, 300, 99999}, ""},
        {{"0", "300", "100000"}, {300}, "Wiersze z numerem rekordu spoza 1–99999: 2, 4."_w},  // the header is line 1
    };
    for (const auto& p : przypadki) {
        Kasa(4);
        std::string plik = kv::plik::NaglowekPliku("2.01");
        for (const std::string& n : p.numery) plik += linia(n);
        ASSERT_TRUE(ZapiszPlikCaly(Plik("volo.txt"), plik));
        const int linie = WczytaniePlikuBazy(Plik("volo.txt"), ZawartoscBufora::DlaBazy(5));
        ASSERT_EQ(WatekProgramowaniaBazy(*KopiaBuforaBazy(), 5, linie, dialog, archiwum), WynikPracy::Zakonczona);
        EXPECT_EQ(Numery(5), p.wKasie);
        EXPECT_EQ(dialog.konce, 1);
        if (p.odmowa.empty()) {
            EXPECT_TRUE(rej.Komunikaty().empty());
            continue;
        }
        ASSERT_EQ(rej.Komunikaty().size(), 1u);
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie zaprogramowano wierszy pliku.");
        EXPECT_EQ(rej.Komunikaty()[0].sposob, p.odmowa);
    }
}

TEST_F(ProgramowanieTest, ZatrzymanieTowarowWysylaJednoZapytanie) {
    Kasa(1);
    const std::string towary = "A\t1\t1.00\t0\tA\t1.000\t7\t\r\nB\t2\t2.00\t0\tA\t1.000\t8\t\r\nC\t3\t3.00\t0\tA\t1.000\t9\t\r\n";
    dialog.przyPozycji = [](int p) {
        if (p == 1) PrzerwijOperacje = true;
    };
    EXPECT_EQ(ProgramowanieTowarowZTekstu(towary, 3, 1, dialog, archiwum), WynikPracy::Przerwana);
    EXPECT_FALSE(PrzerwijOperacje.load());
    EXPECT_EQ(Numery(5), std::vector<int>{7});
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "#p", "$c"}));
    EXPECT_EQ(dialog.pozycja, 1);
    EXPECT_EQ(dialog.konce, 0);
    // The other databases stop without the alive query.
    Kasa(1);
    dialog.przyPozycji = [](int p) {
        if (p == 1) PrzerwijOperacje = true;
    };
    EXPECT_EQ(Baza(0, kTrzyOpakowania, 3), WynikPracy::Przerwana);
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "#p"}));
}

TEST_F(ProgramowanieTest, TekstPonad3500WierszyJestOdrzucanyCaly) {
    // Package lines of 50 fields each: the fields past the record's four are not used.
    auto tekst = [](int wierszy) {
        std::string t;
        for (int n = 1; n <= wierszy; ++n) {
            t += "Op" + std::to_string(n) + "\t1.00\t2.00\t3.00";
            for (int k = 4; k < 50; ++k) t += "\t" + std::to_string(k);
            t += "\t\r\n";
        }
        return t;
    };
    const std::string za = tekst(3501);
    const std::string wzor = "Plik ma 3501 wierszy, a zaprogramować można najwyżej 3500. Nic nie zostało "
                             "zaprogramowane; sprawdź, czy to właściwy plik bazy."_w;
    // Refused before anything goes out, whatever count was asked for, goods as the others.
    for (const bool towary : {false, true}) {
        SCOPED_TRACE(towary ? "goods" : "packages");
        Kasa(1);
        const WynikPracy w = towary ? ProgramowanieTowarowZTekstu(za, 5, 1, dialog, archiwum) : Baza(0, za, 5);
        EXPECT_EQ(w, WynikPracy::BladPliku);
        EXPECT_TRUE(Rozkazy().empty());
        EXPECT_EQ(dialog.konce, 0);
        ASSERT_EQ(rej.Komunikaty().size(), 1u);
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Plik ma zbyt wiele wierszy."_w);
        EXPECT_EQ(rej.Komunikaty()[0].sposob, wzor);
    }

    // 3,500 lines are taken: the fifteen package slots programmed, the lines past them named.
    Kasa(1);
    ASSERT_EQ(Baza(0, tekst(3500), 3500), WynikPracy::Zakonczona);
    const auto w = WKasie(0);
    ASSERT_EQ(w.size(), 15u);
    EXPECT_EQ(w.at(15), (Rekord{{"Op15", "100", "200", "300"}, "\n\t\t\t"}));
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie zaprogramowano wierszy pliku.");
    EXPECT_EQ(rej.Komunikaty()[0].sposob, "Wiersze z numerem rekordu spoza 1–15: 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, …"_w);
}

TEST_F(ProgramowanieTest, NiepoprawnaLiczbaPomijaTylkoSwojaLinie) {
    struct {
        std::uint8_t baza;
        std::string tekst;
        std::vector<int> wKasie;
        std::string lista;
    } przypadki[] = {
        {0, "A\t1.00\t0\t0\t\r\nB\t12,3x\t0\t0\t\r\nC\t3.00\t0\t0\t\r\n", {1, 3}, "2"},
        {1, "1\t1000\t1\t\r\n2\t12,3x\t1\t\r\n3\t1000\t1\t\r\n4\t1.5\t0\t\r\n", {1, 3}, "2, 4"},
    };
    for (const auto& p : przypadki) {
        Kasa(1);
        EXPECT_EQ(Baza(p.baza, p.tekst, 10), WynikPracy::Zakonczona);
        EXPECT_EQ(Numery(p.baza), p.wKasie);
        EXPECT_EQ(dialog.konce, 1);
        ASSERT_EQ(rej.Komunikaty().size(), 1u);
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie zaprogramowano wierszy pliku.");
        EXPECT_EQ(rej.Komunikaty()[0].sposob, "Niepoprawna liczba: " + p.lista + ".");
    }
    // Up to ten numbers.
    OdrzuconeWiersze o;
    for (int n = 1; n <= 12; ++n) o.Dodaj(kv::baza::Przyczyna::ZlaLiczba, n);
    EXPECT_EQ(o.Opis(), "Niepoprawna liczba: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, …"_w);
}

TEST_F(ProgramowanieTest, KazdaPrzyczynaOdmowyMaSwojaListe) {
    // Goods of model 1: name, barcode, price, package, VAT, quantity, record number.
    auto towar = [](const std::string& nazwa, const std::string& kod, const std::string& cena, const std::string& numer,
                    const std::string& stawka = "A") {
        return nazwa + "\t" + kod + "\t" + cena + "\t0\t" + stawka + "\t1.000\t" + numer + "\t\r\n";
    };
    const std::string tekst = towar("Mleko", "1", "1.00", "7") +                  // 1 sent
                              towar("Chleb", "2", "1,2x", "8") +                   // 2 a price that is no number
                              towar("Ser\x13zolty", "3", "1.00", "9") +            // 3 XOFF in the name
                              towar("Maslo", "4\x11", "1.00", "10") +              // 4 XON in the barcode
                              towar(std::string(540, 'n'), "5", "1.00", "12") +    // 5 a name the recoding cuts
                              towar("Kawa", std::string(2100, '1'), "1.00", "13") + // 6 a frame over 2047 bytes
                              towar("Jajka", "6", "1.00", "0") +                   // 7 record 0
                              towar("Cukier", "7", "1.00", "3501") +               // 8 past the largest database
                              towar("Sol", "8", "1.00", "") +                      // 9 no record number
                              towar("Ryz\x1B", "9", "1.00", "14") +                // 10 ESC
                              towar("Herbata", "10", "1.00", "11") +               // 11 sent
                              towar("Kasza", "11", "1.00", "15", "a");             // 12 a VAT field in lower case
    Kasa(1);
    ASSERT_EQ(ProgramowanieTowarowZTekstu(tekst, 12, 1, dialog, archiwum), WynikPracy::Zakonczona);
    EXPECT_EQ(Numery(5), (std::vector<int>{7, 11}));
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "#p", "#p", "$c"}));
    // Nothing that would stop the link reached it.
    const std::string odebrane = peer.Odebrane();
    EXPECT_EQ(odebrane.find_first_of("\x11\x13"), std::string::npos);
    EXPECT_EQ(dialog.konce, 1);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie zaprogramowano wierszy pliku.");
    EXPECT_EQ(rej.Komunikaty()[0].sposob,
              "Niepoprawna liczba: 2, 9.\n"
              "Stawka PTU inna niż litera od A do G: 12.\n"
              "Niedozwolony znak (NUL, ESC, XON, XOFF, 0xFE): 3, 4, 10.\n"
              "Nazwa dłuższa niż 539 znaków: 5.\n"
              "Ramka dłuższa niż 2047 bajtów: 6.\n"
              "Wiersze z numerem rekordu spoza 1–3500: 7, 8."_w);

    // The numbered databases: a line past the slots of the model is not sent.
    Kasa(1);
    std::string kasjerzy;
    for (int n = 1; n <= 9; ++n) kasjerzy += "Kasjer" + std::to_string(n) + "\t1234\t\r\n";
    ASSERT_EQ(Baza(2, kasjerzy, 9), WynikPracy::Zakonczona);
    EXPECT_EQ(Numery(2), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].sposob, "Wiersze z numerem rekordu spoza 1–8: 9."_w);
}

// A goods line whose VAT field is not exactly one letter A..G is not sent; the lines around it
// are, and the end names it, on a chained model as on the VOLO.
class ZlaStawkaTest : public ProgramowanieTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZlaStawkaTest, LiniaZeStawkaSpozaAGNieJestWysylanaINazywana) {
    const int model = GetParam();
    const struct {
        const char* opis;
        std::string stawka;
    } przypadki[] = {
        {"another letter", "Z"}, {"two letters", "BB"}, {"empty", ""},     {"lower case", "a"},
        {"blank before", " A"},  {"blank after", "A "}, {"a digit", "1"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kasa(model);
        const kv::plik::UkladLinii& uklad = *kv::plik::UkladLiniiDla(5, static_cast<std::uint8_t>(model));
        const int pole = kv::baza::Pole(*uklad.rekord, "StawkaPTU");
        std::string plik = kv::plik::NaglowekPliku("2.01");
        for (int n = 1; n <= 3; ++n) {
            auto rekord = Probka(5, n);
            if (n == 2) rekord[static_cast<std::size_t>(pole)] = p.stawka;
            plik += kv::plik::LiniaPliku(uklad, rekord);
        }
        ASSERT_TRUE(ZapiszPlikCaly(Plik("towary.txt"), plik));
        const int linie = WczytaniePlikuBazy(Plik("towary.txt"), ZawartoscBufora::DlaBazy(5));
        ASSERT_EQ(WatekProgramowaniaBazy(*KopiaBuforaBazy(), 5, linie, dialog, archiwum), WynikPracy::Zakonczona);
        EXPECT_EQ(Numery(5), (std::vector<int>{1, 3}));
        EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "#p", "#p", "$c"}));
        EXPECT_EQ(dialog.konce, 1);
        ASSERT_EQ(rej.Komunikaty().size(), 1u);
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie zaprogramowano wierszy pliku.");
        EXPECT_EQ(rej.Komunikaty()[0].sposob, "Stawka PTU inna niż litera od A do G: 3."_w);  // the header is line 1
    }
}

INSTANTIATE_TEST_SUITE_P(Modele, ZlaStawkaTest, ::testing::Values(1, 5, 4));

// A VOLO line cut after the name has no VAT field at all: refused as an empty one.
TEST_F(ProgramowanieTest, UcietaLiniaVoloBezStawkiNieJestWysylana) {
    Kasa(4);
    const std::string towary = "4\tC:2.01\t\r\n5\tMleko\t12\tA\t3.50\t1.000\t3.50\t0.000\xFF\r\n";
    ASSERT_EQ(ProgramowanieTowarowZTekstu(towary, 2, 4, dialog, archiwum), WynikPracy::Zakonczona);
    EXPECT_EQ(Numery(5), std::vector<int>{5});
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "#p", "$c"}));
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].sposob, "Stawka PTU inna niż litera od A do G: 1."_w);
}

TEST_F(ProgramowanieTest, OdmowaKasyJestPomijanaINazywana) {
    // The run goes on past a record the register refuses; the end names the refused lines, so
    // that the end label never stands alone for records that did not go in.
    Kasa(1);
    peer.podBlokada([&] { baza->Odrzucaj(0, 2); });
    EXPECT_EQ(Baza(0, kTrzyOpakowania, 3), WynikPracy::Zakonczona);
    EXPECT_EQ(Numery(0), (std::vector<int>{1, 3}));
    EXPECT_EQ(dialog.konce, 1);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Nie zaprogramowano wierszy pliku.");
    EXPECT_EQ(rej.Komunikaty()[0].sposob, "Odrzucone przez kasę: 2."_w);

    // Goods the same way, after the lines the program itself would not send.
    Kasa(1);
    peer.podBlokada([&] { baza->Odrzucaj(5, 7); });
    const std::string towary = "A\t1\t1.00\t0\tA\t1.000\t7\t\r\nB\t2\t2,x\t0\tA\t1.000\t8\t\r\n"
                               "C\t3\t3.00\t0\tA\t1.000\t9\t\r\n";
    EXPECT_EQ(ProgramowanieTowarowZTekstu(towary, 3, 1, dialog, archiwum), WynikPracy::Zakonczona);
    EXPECT_EQ(Numery(5), std::vector<int>{9});
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].sposob, "Niepoprawna liczba: 2.\nOdrzucone przez kasę: 1."_w);
}

TEST_F(ProgramowanieTest, ZamknietyPortICichaKasaKoncza) {
    Kasa(1);
    dialog.przyPozycji = [](int p) {
        if (p == 1) PortKomunikacyjny.Close();
    };
    EXPECT_EQ(Baza(0, kTrzyOpakowania, 3), WynikPracy::KasaMilczy);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Open port error.");
    EXPECT_EQ(dialog.konce, 0);

    Kasa(1);
    dialog.przyPozycji = [&](int p) {
        if (p != 1) return;
        peer.podBlokada([&] { kasa->MilknijPo(0); });
        kv::UstawSkaleTerminow(0.002);
    };
    EXPECT_EQ(Baza(0, kTrzyOpakowania, 3), WynikPracy::KasaMilczy);
    EXPECT_EQ(Numery(0), std::vector<int>{1});
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, kKomunikatBrakOdpowiedzi);
    // The run ends at the record that got no answer: nothing more is sent.
    EXPECT_EQ(Rozkazy(4), (std::vector<std::string>{"$c", "#p", "#p"}));
    EXPECT_EQ(dialog.konce, 0);

    // Silent at the start: nothing programmed; the silence is told all the same.
    rej.Czysc();
    EXPECT_EQ(Baza(0, kTrzyOpakowania, 3), WynikPracy::KasaMilczy);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, kKomunikatBrakOdpowiedzi);
}

// A line refused before the register falls silent is not listed after "Urządzenie nie
// odpowiada.": the silence is the run's one message, since the lines after it went unprogrammed
// as well and the run is to be made again.
TEST_F(ProgramowanieTest, OdrzuconyWierszPrzedCiszaNieJestWymieniany) {
    std::string pakiety = "Kubek\t1,x\t0\t0\t\r\n";  // line 1: a price that is no number
    for (int n = 2; n <= 15; ++n) pakiety += "Op" + std::to_string(n) + "\t1.00\t0\t0\t\r\n";
    // The same packages as the first section of an archive with no key section, one goods line after the fixed ones.
    std::string archiwumTekst = pakiety;
    for (int n = 16; n <= 35; ++n) archiwumTekst += "\t\r\n";
    archiwumTekst += "Chleb\t590\t1.00\t0\tA\t1.000\t7\t\r\n";
    const struct {
        const char* opis;
        std::function<WynikPracy()> uruchom;
    } przypadki[] = {
        {"programming", [&] { return Baza(0, pakiety, 15); }},
        {"restore", [&] { return PrzywrocenieArchiwum(archiwumTekst, 36, archiwum); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kasa(1, "Lirso X");
        archiwum.przyKroku = [&](int k) {
            if (k != 2) return;  // line 2 answered, line 3 meets the silence
            peer.podBlokada([&] { kasa->MilknijPo(0); });
            kv::UstawSkaleTerminow(0.002);
        };
        EXPECT_EQ(p.uruchom(), WynikPracy::KasaMilczy);
        EXPECT_EQ(Numery(0), std::vector<int>{2});
        ASSERT_EQ(rej.Komunikaty().size(), 1u);
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, kKomunikatBrakOdpowiedzi);
    }
}

// ---- Round trips ----

class ObiegBazyTest : public ProgramowanieTest {
protected:
    // The count the save dialog is given for a database.
    static int Licznik(std::uint8_t b, int model) {
        switch (b) {
            case 0: return 15;
            case 1: return 10;
            case 2: return model == 4 ? 16 : 8;
            case 3: return model >= 5 ? 8 : 4;
            case 4: return model == 4 ? 16 : 8;
            case 5: return model == 4 ? 9 : 3;  // VOLO: numbers 1..9; the others: 3 goods
            default: return 16;
        }
    }
};

TEST_F(ObiegBazyTest, ZapisProgramowanieZapisDajaTenSamPlik) {
    for (int model : {1, 3, 4, 5, 6, 7}) {
        std::vector<std::uint8_t> bazy = {0, 1, 2, 3, 4, 5};
        if (model >= 5) bazy.push_back(7);
        for (std::uint8_t b : bazy) {
            SCOPED_TRACE("model " + std::to_string(model) + " database " + std::to_string(b));
            Kasa(model);
            Zaprogramuj(b, b == 5 ? std::vector<int>{2, 5, 9} : std::vector<int>{1, 3});
            const auto wzor = WKasie(b);
            ASSERT_EQ(WatekZapisuBazy(b, Plik("przed.txt"), Licznik(b, model), dialog, archiwum), WynikPracy::Zakonczona);
            Kasa(model);  // a fresh register of the model
            const int linie = WczytaniePlikuBazy(Plik("przed.txt"), ZawartoscBufora::DlaBazy(b));
            ASSERT_EQ(WatekProgramowaniaBazy(*KopiaBuforaBazy(), b, linie, dialog, archiwum), WynikPracy::Zakonczona);
            EXPECT_EQ(WKasie(b), wzor);
            ASSERT_EQ(WatekZapisuBazy(b, Plik("po.txt"), Licznik(b, model), dialog, archiwum), WynikPracy::Zakonczona);
            EXPECT_EQ(Czytaj(Plik("po.txt")), Czytaj(Plik("przed.txt")));
            EXPECT_TRUE(rej.Komunikaty().empty());
        }
    }
}

}  // namespace
