// Saving register databases to files over the simulated register: the writers, their walks,
// their end steps, and what a stop, a silent register or a failing disk leave behind.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <thread>

#include "dbfiles/database_file.h"
#include "core/deadlines.h"
#include "dbfiles/database_save.h"
#include "dbfiles/register_archive.h"
#include "register_db_line.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/hang_up.h"
#include "velmira/register_info.h"

namespace {

using testy::Czytaj;

using kv::plik::UkladLiniiDla;

const std::string kNaglowek = "@DEVICEVER:2.01\t\r\n";

class ZapisBazyTest : public BazaNaLinii {
protected:
    // The line a sample record of the register gives.
    std::string Linia(std::uint8_t b, int n) { return kv::plik::LiniaPliku(*UkladLiniiDla(b, ModelKasy.TypKasy), Probka(b, n)); }

    WynikPracy Zapisz(std::uint8_t b, int liczba, const std::string& nazwa = "baza.txt") {
        return WatekZapisuBazy(b, Plik(nazwa), liczba, dialog, archiwum);
    }
    // The register's answer to a goods query of model 1 (record `wlasny`, next `nastepny`).
    static std::string TowarQrt(const std::string& wlasny, const std::string& nastepny) {
        return "Chleb\n590\n1250\t1000\t3\xFE" "1\xFE" + wlasny + "\t" + nastepny + "\t";
    }
    static std::string LiniaTowaruQrt(const std::string& wlasny) {
        return "Chleb\t590\t12.50\t3\tB\t1.000\t" + wlasny + "\t\r\n";
    }
    // How many times the register took this payload since the last Zaprogramuj, and the last
    // payload it took.
    std::size_t Zapytania(const std::string& ladunek) {
        std::size_t n = 0;
        peer.podBlokada([&] {
            for (std::size_t i = rozkazyPrzed; i < kasa->Rozkazy().size(); ++i) n += kasa->Rozkazy()[i].ladunek == ladunek;
        });
        return n;
    }
    std::string OstatnieZapytanie() {
        std::string l;
        peer.podBlokada([&] { l = kasa->Rozkazy().back().ladunek; });
        return l;
    }
    // The run told one message, this one.
    void SprawdzKomunikat(const std::string& komunikat, const std::string& sposob) {
        ASSERT_EQ(rej.Komunikaty().size(), 1u);
        EXPECT_EQ(rej.Komunikaty()[0].komunikat, komunikat);
        EXPECT_EQ(rej.Komunikaty()[0].sposob, sposob);
    }
    void SprawdzNieczytelnyRekord() {
        SprawdzKomunikat("Nieprawidłowa odpowiedź kasy."_w,
                         "Plik nie został zapisany. Powtórz operację; gdy błąd się powtarza, sprawdź połączenie kasy z komputerem."_w);
    }
};

TEST_F(ZapisBazyTest, LicznikZeroDajeSamNaglowekAleLancuchCzytaPierwszyTowar) {
    Kasa(1);
    Zaprogramuj(0, {1, 2});
    Zaprogramuj(5, {4, 9, 12});
    EXPECT_EQ(Zapisz(0, 0, "opakowania.txt"), WynikPracy::Zakonczona);
    EXPECT_EQ(Czytaj(Plik("opakowania.txt")), kNaglowek);
    EXPECT_EQ(Zapisz(5, 0, "towary.txt"), WynikPracy::Zakonczona);
    EXPECT_EQ(Czytaj(Plik("towary.txt")), kNaglowek + Linia(5, 4));
    EXPECT_EQ(dialog.konce, 2);
    EXPECT_EQ(Ile("$b"), 1u);
    EXPECT_EQ(Ile("$r"), 0u);
}

TEST_F(ZapisBazyTest, LancuchTowarowPelnyIPusty) {
    Kasa(5);
    EXPECT_EQ(Zapisz(5, 3, "pusta.txt"), WynikPracy::Zakonczona);  // no first record
    EXPECT_EQ(Czytaj(Plik("pusta.txt")), kNaglowek);
    Zaprogramuj(5, {4, 9, 12});
    dialog.Zeruj();
    archiwum.Zeruj();
    EXPECT_EQ(Zapisz(5, 3), WynikPracy::Zakonczona);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek + Linia(5, 4) + Linia(5, 9) + Linia(5, 12));
    EXPECT_EQ(dialog.najwyzsza, 3);
    EXPECT_EQ(dialog.pozycja, 0);
    EXPECT_EQ(dialog.konce, 1);
    EXPECT_EQ(archiwum.kroki, 3);
    EXPECT_EQ(archiwum.konce, 0);  // only the key writer shows the archive's label
    // A count beyond the register's goods: the "0" after the last leads back to the first.
    EXPECT_EQ(Zapisz(5, 50), WynikPracy::Zakonczona);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek + Linia(5, 4) + Linia(5, 9) + Linia(5, 12));
}

TEST_F(ZapisBazyTest, OpakowaniaPonadLimitDajaSamNaglowekIEtykiete) {
    Kasa(1);
    Zaprogramuj(0, {1});
    EXPECT_EQ(Zapisz(0, 16), WynikPracy::Zakonczona);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek);
    EXPECT_EQ(dialog.konce, 1);
    EXPECT_EQ(Rozkazy(), std::vector<std::string>{"$c"});
}

TEST_F(ZapisBazyTest, NieodczytanyKasjerToLiniaDomyslnaZostajacaWRekordzie) {
    Kasa(5);
    Zaprogramuj(2, {1});
    EXPECT_EQ(Zapisz(2, 2), WynikPracy::Zakonczona);
    std::string domyslna = "\t\t";
    for (int i = 0; i < 14; ++i) domyslna += "0\t";
    for (int i = 0; i < 26; ++i) domyslna += "0.00\t";
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek + Linia(2, 1) + domyslna + "0\t0\t\r\n");
    // The global cashier record holds the defaults of slot 2.
    const auto& kasjer = Rekord<S_K_DB_KASJERZY_LIRSO_OMRA>;
    EXPECT_EQ(kasjer.Nazwa(), "");
    EXPECT_EQ(kasjer[2], "0");
    EXPECT_EQ(kasjer.Obrot(), "0.00");
    EXPECT_EQ(kasjer.CzasPracy(), "0");
    // An empty slot answered by the register needs no alive query.
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "$r", "$r"}));
}

TEST_F(ZapisBazyTest, TowaryVoloBezBrakujacegoRekordu) {
    Kasa(4);
    Zaprogramuj(5, {1, 2, 4, 5});
    EXPECT_EQ(Zapisz(5, 5), WynikPracy::Zakonczona);
    const std::string plik = Czytaj(Plik("baza.txt"));
    EXPECT_EQ(plik, kNaglowek + Linia(5, 1) + Linia(5, 2) + Linia(5, 4) + Linia(5, 5));
    for (const char* nr : {"\n1\t", "\n2\t", "\n4\t", "\n5\t"}) EXPECT_NE(plik.find(nr), std::string::npos) << nr;
    EXPECT_EQ(plik.substr(plik.size() - 3), "\xFF\r\n");
    // The VOLO goods writer also empties the archive's bar, without its label.
    EXPECT_EQ(archiwum.kroki, 5);
    EXPECT_EQ(archiwum.pozycja, 0);
    EXPECT_EQ(archiwum.konce, 0);
    EXPECT_EQ(dialog.konce, 1);
}

TEST_F(ZapisBazyTest, KlawiszeLirsoPlusPonadLimitIKoniecObuPaskow) {
    Kasa(1, "Lirso Plus");
    Zaprogramuj(1, {1});
    EXPECT_EQ(Zapisz(1, 60), WynikPracy::Zakonczona);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek);
    EXPECT_EQ(Zapisz(1, 2), WynikPracy::Zakonczona);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek + Linia(1, 1) + "0\t0\t0\t\r\n");
    EXPECT_EQ(dialog.konce, 2);
    EXPECT_EQ(archiwum.konce, 2);
    EXPECT_EQ(archiwum.pozycja, 0);
}

TEST_F(ZapisBazyTest, DwaZapisyDoJednegoPlikuBezNaglowkow) {
    Kasa(1);
    Zaprogramuj(0, {1, 2});
    Zaprogramuj(2, {1});
    PlikZapisywanyCaly plik(Plik("archiwum.txt"));
    ASSERT_EQ(ZapisBazyOpakowanDoPliku(1, 2, plik, dialog, archiwum), WynikPracy::Zakonczona);
    ASSERT_EQ(ZapisBazyKasjerowDoPliku(1, 1, plik, dialog, archiwum), WynikPracy::Zakonczona);
    EXPECT_TRUE(Pliki().size() == 1 && Pliki()[0] != "archiwum.txt");  // only the file being written
    ASSERT_TRUE(plik.Zatwierdz());
    EXPECT_EQ(Czytaj(Plik("archiwum.txt")), Linia(0, 1) + Linia(0, 2) + Linia(2, 1));
    EXPECT_EQ(archiwum.kroki, 3);
    EXPECT_EQ(dialog.konce, 0);  // the end steps are the caller's
}

TEST_F(ZapisBazyTest, ZatrzymaniePoRekordzieZapisujeToCoJest) {
    Kasa(1);
    Zaprogramuj(5, {1, 2, 3, 4, 5});
    ASSERT_TRUE(ZapiszPlikCaly(Plik("baza.txt"), "stary"));
    dialog.przyPozycji = [](int p) {
        if (p == 2) PrzerwijOperacje = true;  // pressed while record 2 is read
    };
    EXPECT_EQ(Zapisz(5, 5), WynikPracy::Przerwana);
    EXPECT_FALSE(PrzerwijOperacje.load());
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek + Linia(5, 1) + Linia(5, 2));
    EXPECT_EQ(Pliki(), std::vector<std::string>{"baza.txt"});
    EXPECT_EQ(dialog.konce, 0);
    EXPECT_EQ(dialog.pozycja, 2);
    EXPECT_EQ(Ile("$b"), 2u);
}

TEST_F(ZapisBazyTest, CichaKasaZostawiaStaryPlik) {
    Kasa(1);
    Zaprogramuj(0, {1, 2, 3});
    ASSERT_TRUE(ZapiszPlikCaly(Plik("baza.txt"), "stary"));
    // Silent after the check and two records: the third read gets nothing, nor the clock query.
    peer.podBlokada([&] { kasa->MilknijPo(3); });
    dialog.przyPozycji = [](int p) {
        if (p == 3) kv::UstawSkaleTerminow(0.002);  // the silent wait need not last 15 s here
    };
    EXPECT_EQ(Zapisz(0, 15), WynikPracy::KasaMilczy);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), "stary");
    EXPECT_EQ(Pliki(), std::vector<std::string>{"baza.txt"});
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, kKomunikatBrakOdpowiedzi);
    EXPECT_EQ(rej.Komunikaty()[0].sposob, kSposobBrakOdpowiedzi);
    EXPECT_EQ(dialog.konce, 0);
    // The run ends at the read that got no answer: nothing more is sent.
    EXPECT_EQ(Rozkazy(5), (std::vector<std::string>{"$c", "$r", "$r", "$r"}));

    // Silent from the start: nothing written; the silence is told all the same.
    rej.Czysc();
    dialog.przyPozycji = nullptr;
    EXPECT_EQ(Zapisz(0, 15, "nowy.txt"), WynikPracy::KasaMilczy);
    EXPECT_EQ(Pliki(), std::vector<std::string>{"baza.txt"});
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, kKomunikatBrakOdpowiedzi);
}

// A register that answers the check with an error has answered: its error is told, not silence,
// and the old file stays.
TEST_F(ZapisBazyTest, BladKasyPrzySprawdzeniuNieJestCisza) {
    Kasa(1);
    ASSERT_TRUE(ZapiszPlikCaly(Plik("baza.txt"), "stary"));
    peer.podBlokada([&] { kasa->BladNastepnego("3", "$c"); });
    EXPECT_EQ(Zapisz(0, 15), WynikPracy::KasaMilczy);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), "stary");
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_NE(rej.Komunikaty()[0].komunikat, kKomunikatBrakOdpowiedzi);
    EXPECT_EQ(Rozkazy(), std::vector<std::string>{"$c"});
}

// A stop asked for while the worker waits for a silent register ends the wait there, not at the
// bound: the run stops as after any stop, and the silence is not told.
TEST_F(ZapisBazyTest, ZatrzymanieKonczyCzekanieNaCichaKase) {
    Kasa(1);
    Zaprogramuj(0, {1, 2, 3});
    kv::UstawTerminyKlas(60000);
    peer.podBlokada([&] { kasa->MilknijPo(2); });
    std::thread osoba([&] {
        peer.CzekajNa([](const std::string& s) { return s.find("$r0\xFE" "2") != std::string::npos; }, 20000);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        PrzerwijOperacje = true;
    });
    const auto start = std::chrono::steady_clock::now();
    // The save runs on a thread marked as the dialogs' workers are: a stop ends only their waits.
    WynikPracy wynik = WynikPracy::Zakonczona;
    std::thread praca([&] {
        OznaczWatekPracy();
        wynik = Zapisz(0, 15);
    });
    praca.join();
    EXPECT_EQ(wynik, WynikPracy::Przerwana);
    osoba.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_FALSE(PrzerwijOperacje.load());
    EXPECT_TRUE(rej.Komunikaty().empty());
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek + Linia(0, 1));
    kv::UstawTerminyKlas(0);
}

// A register that hangs up while the worker waits for a record: the run ends there at once,
// without spinning, told once that the line went away, and the old file stays.
TEST_F(ZapisBazyTest, RozlaczenieKonczyPraceIZostawiaStaryPlik) {
    Kasa(1);
    Zaprogramuj(0, {1, 2, 3});
    ASSERT_TRUE(ZapiszPlikCaly(Plik("baza.txt"), "stary"));
    kv::UstawTerminyKlas(60000);  // only the hang-up ends the wait for the third record soon
    peer.podBlokada([&] { kasa->MilknijPo(3); });
    WynikPracy wynik = WynikPracy::Zakonczona;
    testy::PoRozlaczeniu pomiar;
    std::thread praca([&] {
        OznaczWatekPracy();
        pomiar = testy::RozlaczWTrakcie(peer, 500, [&] { wynik = Zapisz(0, 15); });
    });
    praca.join();
    testy::SprawdzKoniecPoRozlaczeniu(pomiar);
    EXPECT_EQ(wynik, WynikPracy::KasaMilczy);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), "stary");
    EXPECT_EQ(Pliki(), std::vector<std::string>{"baza.txt"});
    testy::PowiedzianoRozlaczenie(rej);
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "$r", "$r", "$r"}));
    EXPECT_EQ(dialog.konce, 0);
}

TEST_F(ZapisBazyTest, BladZapisuZostawiaStaryPlik) {
    Kasa(1);
    Zaprogramuj(0, {1, 2, 3});
    ASSERT_TRUE(ZapiszPlikCaly(Plik("baza.txt"), "stary"));
    {
        LimitRozmiaruPliku limit(kNaglowek.size() + Linia(0, 1).size() + 4);  // the second line does not fit
        ASSERT_TRUE(limit.Ustawiony());
        EXPECT_EQ(Zapisz(0, 3), WynikPracy::BladPliku);
    }
    EXPECT_EQ(Czytaj(Plik("baza.txt")), "stary");
    EXPECT_EQ(Pliki(), std::vector<std::string>{"baza.txt"});
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(rej.Komunikaty()[0].komunikat, "Błąd zapisu do pliku."_w);
    EXPECT_EQ(rej.Komunikaty()[0].sposob, "");
    EXPECT_EQ(dialog.konce, 0);
    EXPECT_EQ(Ile("$r"), 2u);  // the run ended at the failing line

    // A folder that does not exist: the same message, nothing read.
    rej.Czysc();
    EXPECT_EQ(Zapisz(0, 3, "brak/baza.txt"), WynikPracy::BladPliku);
    EXPECT_EQ(rej.Komunikaty().size(), 1u);
}

TEST_F(ZapisBazyTest, LancuchNaZlymNumerzeNastepnego) {
    struct Przypadek {
        const char* opis;
        std::string odpowiedz;   // the second goods answer
        std::string plik;
    } przypadki[] = {
        {"next field is no number: read again", TowarQrt("5", "7x"), kNaglowek + LiniaTowaruQrt("1") + LiniaTowaruQrt("2")},
        {"next field leads back", TowarQrt("5", "1"), kNaglowek + LiniaTowaruQrt("1") + LiniaTowaruQrt("5")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kasa(1);
        peer.podBlokada([&] {
            for (int n : {1, 2}) baza->Wstaw(5, n, {{"Chleb", "590", "1250", "1000", "3", "1"}, "\n\n\t\t\xFE\xFE"});
        });
        dialog.przyPozycji = [&](int n) {
            if (n == 2) peer.podBlokada([&] { kasa->PodmienNastepnaOdpowiedz(p.odpowiedz, "$b"); });
        };
        EXPECT_EQ(Zapisz(5, 10), WynikPracy::Zakonczona);
        EXPECT_EQ(Czytaj(Plik("baza.txt")), p.plik);
        EXPECT_EQ(dialog.konce, 1);
        EXPECT_TRUE(rej.Komunikaty().empty());
    }
}

TEST_F(ZapisBazyTest, RekordCiagleNieczytelnyKonczyLancuchZKomunikatem) {
    Kasa(1);
    Zaprogramuj(5, {1, 3});
    peer.podBlokada([&] { kasa->PodmienNastepnaOdpowiedz(TowarQrt("1", "2"), "$b"); });  // 2 is not there
    ASSERT_TRUE(ZapiszPlikCaly(Plik("baza.txt"), "stary"));
    EXPECT_EQ(Zapisz(5, 10), WynikPracy::Zakonczona);
    EXPECT_EQ(Czytaj(Plik("baza.txt")), kNaglowek + LiniaTowaruQrt("1"));
    SprawdzKomunikat("Nie odczytano rekordu towaru nr 2."_w, "Zapisano 1 rekordów."_w);
    EXPECT_EQ(dialog.konce, 0);
    EXPECT_EQ(dialog.pozycja, 0);
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"$c", "$b", "$b", "$b", "$b"}));
}

// A record answer that arrives but cannot be read (its amounts "1x5", one damaged byte on the
// line) is not saved as a default line nor skipped: its read is sent once more. Damaged on every
// read, the run ends as on silence with one message and the old file whole; clean the second
// time, the file holds the record's true line, as a clean save writes it. The first goods record
// of the chained walk (models 1-3, 5-7) is no exception: without it the walk would save an empty
// database.
TEST_F(ZapisBazyTest, NieczytelnyRekordCzytanyPonownieAPotemKonczyZapis) {
    struct Przypadek {
        const char* nazwa;
        int model;
        std::uint8_t baza;  // the database whose record is damaged
        int numer;          // the damaged record, and the number its read asks for
        int zapytanie;
        bool archiwum;      // written by the archive, else saved alone
    };
    const Przypadek przypadki[] = {
        {"packages, save", 5, 0, 2, 2, false},
        {"packages, archive", 5, 0, 2, 2, true},
        {"VOLO goods, save", 4, 5, 2, 2, false},
        {"first goods record, model 1, save", 1, 5, 1, 0, false},
        {"first goods record, model 1, archive", 1, 5, 1, 0, true},
        {"first goods record, model 5, save", 5, 5, 1, 0, false},
        {"first goods record, model 5, archive", 5, 5, 1, 0, true},
    };
    for (const Przypadek& p : przypadki) {
        for (const int uszkodzen : {-1, 1}) {  // on every read; once
            SCOPED_TRACE(std::string(p.nazwa) + (uszkodzen < 0 ? ", always damaged" : ", damaged once"));
            Kasa(p.model, p.model == 5 ? "Lirso Plus 2.01" : p.model == 4 ? "Volo" : "");
            Zaprogramuj(p.baza, {1, 2, 3});
            const std::string stary = "stary plik\r\n";
            ASSERT_TRUE(ZapiszPlikCaly(Plik("baza.txt"), stary));
            peer.podBlokada([&] { baza->Uszkadzaj(p.baza, p.numer, uszkodzen); });
            const WynikPracy wynik = p.archiwum ? WatekArchiwizacji(Plik("baza.txt"), 3, archiwum) : Zapisz(p.baza, 3);
            peer.podBlokada([&] { baza->Uszkadzaj(p.baza, p.numer, 0); });
            const std::string zapytanie = p.baza == 5 ? kv::baza::PayloadOdczytuTowaru(p.zapytanie, p.model)
                                                      : kv::baza::PayloadOdczytuRekordu(p.baza, p.zapytanie);
            const std::string plik = Czytaj(Plik("baza.txt"));
            EXPECT_EQ(Zapytania(zapytanie), 2u);  // asked once more, not a third time
            if (uszkodzen < 0) {
                EXPECT_EQ(wynik, WynikPracy::KasaMilczy);
                EXPECT_EQ(plik, stary);
                SprawdzNieczytelnyRekord();
                EXPECT_EQ(OstatnieZapytanie(), zapytanie);  // nothing was asked after it
                EXPECT_EQ(dialog.konce + archiwum.konce, 0);
            } else {
                EXPECT_EQ(wynik, WynikPracy::Zakonczona);
                const std::string linie = Linia(p.baza, 1) + Linia(p.baza, 2) + Linia(p.baza, 3);
                if (p.archiwum)
                    EXPECT_NE(plik.find(linie), std::string::npos);
                else
                    EXPECT_EQ(plik, kNaglowek + linie);  // as a clean save writes it
                EXPECT_TRUE(rej.Komunikaty().empty());
            }
            EXPECT_EQ(Pliki(), std::vector<std::string>{"baza.txt"});
        }
    }
}

// Goods saves and archives over a register of the parameter's model holding goods 1..kTowary,
// one record's answers coming damaged as a changed byte on the line leaves them. More goods are
// asked for than the register has, so that a whole chained walk ends at the "0" after the last
// record. What every such damage must leave: damaged once, the record is read again and the file
// is the one a clean save or archive writes, nothing told. Damaged on every read: the VOLO's
// numbered walk and the chained walk's first record ask once more and the run ends as on silence,
// told, the old file kept; a later chained record fails three times as one the register refuses
// and the walk ends there, told, with the records before it. Never a line the register does not
// hold, never a good left out untold.
class UszkodzonaOdpowiedzTowaru : public ZapisBazyTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kTowary = 6;
    using Uszkodzenie = sim::BazaDanychKasy::Uszkodzenie;

    struct Uszkodzona {
        int rekord;  // the damaged record
        int razy;    // answers damaged; -1: every one
        Uszkodzenie jak;
        char bajt = 0;
    };

    int Model() const { return GetParam(); }
    bool Volo() const { return Model() == 4; }

    // The register of the model with its goods (the samples, or what `zmien` makes of some of
    // them), and the files a clean save and archive write. Names with a key section after the
    // goods, so that the archive goes on past them.
    void Przygotuj(const std::function<void()>& zmien = nullptr) {
        const int m = Model();
        Kasa(m, m == 3 || m == 6 ? "" : m == 4 ? "Volo" : m == 5 ? "Lirso Plus 2.01" : m == 7 ? "Lirso 3.01" : "Lirso Standard");
        for (int n = 1; n <= kTowary; ++n) WstawTowar(n, Probka(5, n));
        if (zmien) zmien();
        for (const bool wArchiwum : {false, true}) {
            OdNowa();
            ASSERT_EQ(Uruchom(wArchiwum, "czysty.txt"), WynikPracy::Zakonczona);
            czyste_[wArchiwum] = Czytaj(Plik("czysty.txt"));
            ASSERT_TRUE(rej.Komunikaty().empty());  // the end at the "0" is the finished end
        }
    }
    // The goods saved alone, or the archive that holds them.
    WynikPracy Uruchom(bool wArchiwum, const std::string& nazwa) {
        return wArchiwum ? WatekArchiwizacji(Plik(nazwa), kTowary + 4, archiwum) : Zapisz(5, kTowary + 4, nazwa);
    }
    void OdNowa() {
        ZapomnijRuch();
        dialog.Zeruj();
        archiwum.Zeruj();
    }
    // Puts goods record n into the register as the program would program it, without traffic
    // on the line; the register's clean answer to its read.
    std::string WstawTowar(int n, const std::vector<std::string>& pola) {
        std::string payload;
        kv::baza::Odmowa o;
        EXPECT_TRUE(kv::baza::ZbudujPayloadZapisu(*kv::baza::UkladDla(5, ModelKasy.TypKasy), 5, pola, payload, o))
            << o.komunikat;
        std::string odpowiedz;
        peer.podBlokada([&] {
            EXPECT_EQ(baza->Obsluz(payload), sim::OdpowiedzKasyZ("00", "0")) << baza->ostatniBlad;
            odpowiedz = baza->Obsluz(kv::baza::PayloadOdczytuTowaru(n, ModelKasy.TypKasy)).value();
        });
        towary_[n] = pola;
        return odpowiedz;
    }
    // The goods lines from record n on.
    std::string LinieOd(int n) {
        std::string l;
        for (int k = n; k <= kTowary; ++k) l += kv::plik::LiniaPliku(*UkladLiniiDla(5, ModelKasy.TypKasy), towary_[k]);
        return l;
    }

    // Runs a save or an archive with the record's answers damaged, and checks what it left.
    void Sprawdz(bool wArchiwum, const Uszkodzona& p) {
        const std::string stary = "stary plik\r\n";
        ASSERT_TRUE(ZapiszPlikCaly(Plik("baza.txt"), stary));
        OdNowa();
        peer.podBlokada([&] { baza->Uszkadzaj(5, p.rekord, p.razy, p.jak, p.bajt); });
        const WynikPracy wynik = Uruchom(wArchiwum, "baza.txt");
        peer.podBlokada([&] { baza->Uszkadzaj(5, p.rekord, 0); });
        // The chained walk asks for its first record as "$b0", which a clean walk also asks at
        // its end; every other record is asked for once by its number.
        const bool pierwszyLancucha = !Volo() && p.rekord == 1;
        const std::string zapytanie = kv::baza::PayloadOdczytuTowaru(pierwszyLancucha ? 0 : p.rekord, Model());
        const std::size_t czysteOdczyty = pierwszyLancucha ? 2 : 1;
        const std::string plik = Czytaj(Plik("baza.txt"));
        EXPECT_EQ(Pliki(), (std::vector<std::string>{"baza.txt", "czysty.txt"}));
        if (p.razy > 0) {
            EXPECT_EQ(Zapytania(zapytanie), czysteOdczyty + 1);
            EXPECT_EQ(wynik, WynikPracy::Zakonczona);
            EXPECT_EQ(plik, czyste_[wArchiwum]);
            EXPECT_TRUE(rej.Komunikaty().empty());
            EXPECT_EQ(dialog.konce + archiwum.konce, 1);  // the end label
        } else if (Volo() || p.rekord == 1) {
            EXPECT_EQ(Zapytania(zapytanie), 2u);  // asked once more, not a third time
            EXPECT_EQ(OstatnieZapytanie(), zapytanie);  // nothing was asked after it
            EXPECT_EQ(wynik, WynikPracy::KasaMilczy);
            EXPECT_EQ(plik, stary);
            SprawdzNieczytelnyRekord();
            EXPECT_EQ(dialog.konce + archiwum.konce, 0);
        } else {
            EXPECT_EQ(Zapytania(zapytanie), 3u);
            EXPECT_EQ(wynik, WynikPracy::Zakonczona);
            std::string oczekiwany = czyste_[wArchiwum];
            const std::string dalsze = LinieOd(p.rekord);
            ASSERT_NE(oczekiwany.find(dalsze), std::string::npos);
            oczekiwany.erase(oczekiwany.find(dalsze), dalsze.size());
            EXPECT_EQ(plik, oczekiwany);
            SprawdzKomunikat("Nie odczytano rekordu towaru nr "_w + std::to_string(p.rekord) + ".",
                             "Zapisano "_w + std::to_string(p.rekord - 1) + " rekordów."_w);
            EXPECT_EQ(dialog.konce + archiwum.konce, 0);
        }
    }

    std::string czyste_[2];
    std::map<int, std::vector<std::string>> towary_;  // the fields of each goods record, as programmed
};

// A goods answer whose next-record field came damaged (the TAB after it turned into another
// byte; every other field reads) cannot be read, as one whose numbers do not convert: the chained
// walk does not take it for the database's end.
class UszkodzonyNumerNastepnego : public UszkodzonaOdpowiedzTowaru {};

TEST_P(UszkodzonyNumerNastepnego, CzytanyPonownieAPotemPowiedziany) {
    Przygotuj();
    for (const bool wArchiwum : {false, true}) {
        for (const int rekord : {1, 3}) {
            for (const int razy : {1, -1}) {
                SCOPED_TRACE(std::string(wArchiwum ? "archive" : "save") + ", record " + std::to_string(rekord) +
                             (razy < 0 ? " always damaged" : " damaged once"));
                Sprawdz(wArchiwum, {rekord, razy, Uszkodzenie::NumerNastepnego});
            }
        }
    }
}

// The models whose goods walk follows the next-record fields.
INSTANTIATE_TEST_SUITE_P(ModeleLancuchowe, UszkodzonyNumerNastepnego, testing::Values(1, 2, 3, 5, 6, 7),
                         [](const testing::TestParamInfo<int>& i) { return "Model" + std::to_string(i.param); });

// A byte of a goods name turned into a separator (LF, TAB, 0xFE) on the line: the answer holds
// one separator more than the record has fields, every later field would take the one before it
// (another price, an empty VAT rate, another own number, the next-record field the own number).
// It cannot be read, in the chained walks and in the VOLO's numbered one alike.
class SeparatorWNazwieTowaru : public UszkodzonaOdpowiedzTowaru {};

TEST_P(SeparatorWNazwieTowaru, CzytanyPonownieAPotemPowiedziany) {
    Przygotuj();
    for (const bool wArchiwum : {false, true}) {
        for (const char bajt : {'\n', '\t', '\xFE'}) {
            for (const int rekord : {1, 3}) {
                for (const int razy : {1, -1}) {
                    SCOPED_TRACE(std::string(wArchiwum ? "archive" : "save") + ", byte " +
                                 std::to_string(static_cast<unsigned char>(bajt)) + " in the name of record " +
                                 std::to_string(rekord) + (razy < 0 ? ", always" : ", once"));
                    Sprawdz(wArchiwum, {rekord, razy, Uszkodzenie::BajtNazwy, bajt});
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModeleTowarow, SeparatorWNazwieTowaru, testing::Values(1, 2, 3, 4, 5, 6, 7),
                         [](const testing::TestParamInfo<int>& i) { return "Model" + std::to_string(i.param); });

// The separator that ends a goods name turned into another byte on the line: one separator
// fewer, every later field takes the next one's text and the next-record field the check digits
// of the clean answer. When both are decimal that field reads as a whole number, and the chained
// walk would go on from a record the register never named.
class BrakSeparatoraTowaru : public UszkodzonaOdpowiedzTowaru {
protected:
    // Gives record n a name whose clean answer ends in two decimal check digits: the sample's
    // name with one printable character added, the first that does it (one always does: the
    // check digits are the XOR of the body's bytes, and the added byte moves each half).
    void CyfryKontrolneDziesietne(int n) {
        for (char c = '!'; c <= '~'; ++c) {
            auto pola = Probka(5, n);
            pola[0] += c;
            const std::string odpowiedz = WstawTowar(n, pola);
            const std::string cyfry = odpowiedz.substr(odpowiedz.size() - 4, 2);  // before ESC "\"
            if (std::isdigit(static_cast<unsigned char>(cyfry[0])) && std::isdigit(static_cast<unsigned char>(cyfry[1])))
                return;
        }
        ADD_FAILURE() << "no name gives record " << n << " decimal check digits";
    }
};

TEST_P(BrakSeparatoraTowaru, CzytanyPonownieAPotemPowiedziany) {
    Przygotuj([this] {
        for (const int n : {1, 3}) CyfryKontrolneDziesietne(n);
    });
    for (const bool wArchiwum : {false, true}) {
        for (const int rekord : {1, 3}) {
            for (const int razy : {1, -1}) {
                SCOPED_TRACE(std::string(wArchiwum ? "archive" : "save") + ", record " + std::to_string(rekord) +
                             (razy < 0 ? ", always" : ", once"));
                Sprawdz(wArchiwum, {rekord, razy, Uszkodzenie::KoniecNazwy, 'x'});
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModeleLancuchowe, BrakSeparatoraTowaru, testing::Values(1, 2, 3, 5, 6, 7),
                         [](const testing::TestParamInfo<int>& i) { return "Model" + std::to_string(i.param); });

TEST_F(ZapisBazyTest, KazdaBazaKazdegoModelu) {
    // Each writer reads its own database and writes the lines of the model's record type.
    struct {
        int model;
        std::uint8_t baza;
        int liczba;
    } przypadki[] = {{1, 0, 15}, {2, 2, 8}, {3, 2, 8}, {6, 2, 8}, {7, 2, 8}, {4, 2, 16}, {4, 4, 16}, {5, 4, 8},
                     {3, 4, 8},  {1, 3, 4}, {5, 3, 8}, {7, 1, 10}, {6, 1, 10}, {6, 7, 16}, {2, 5, 2}, {3, 5, 2}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.model) + "/" + std::to_string(p.baza));
        Kasa(p.model, p.model == 7 ? "Lirso 3.01" : "");
        Zaprogramuj(p.baza, {1, 2});
        ASSERT_EQ(Zapisz(p.baza, p.liczba), WynikPracy::Zakonczona);
        const std::string plik = Czytaj(Plik("baza.txt"));
        EXPECT_EQ(plik.substr(0, kNaglowek.size() + Linia(p.baza, 1).size() + Linia(p.baza, 2).size()),
                  kNaglowek + Linia(p.baza, 1) + Linia(p.baza, 2));
        EXPECT_EQ(kv::plik::LiczbaLinii(plik) - 1, static_cast<std::size_t>(p.baza == 5 ? 2 : p.liczba));
    }
}

}  // namespace
