// Writing, reading, the free-record query and deleting database records over the simulated
// register: round trips of every record type and model, refusals that send nothing, error
// answers, silence and the goods chain.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/port.h"
#include "core/records.h"
#include "db_samples.h"
#include "sim/pty_peer.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "register_line.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"
#include "support/last_item.h"

namespace {

using namespace kv::baza;

class BazaKasyTest : public KasaNaLinii {
protected:
    void WyczyscRekordy() override {
        BladUrzadzenia.Wyczysc();
        WolnyRekord.Wyczysc();
        ModelKasy = {};
        for (const UkladRekordu* u : WszystkieUklady())
            for (auto& p : u->rekord()) p.clear();
    }
    // The register gets its databases.
    void PrzygotujKase(sim::PersonaKasy& k) override { baza = sim::DodajBazeDanych(k); }
    template <class F>
    void Kasa(F f) {
        peer.podBlokada([&] { f(*kasa, *baza); });
    }
    std::optional<sim::BazaDanychKasy::Rekord> WKasie(std::uint8_t b, int n) {
        std::optional<sim::BazaDanychKasy::Rekord> r;
        Kasa([&](sim::PersonaKasy&, sim::BazaDanychKasy& d) {
            if (auto* p = d.Pobierz(b, n)) r = *p;
        });
        return r;
    }
    static void Ustaw(const UkladRekordu& u, const std::vector<std::string>& pola) {
        std::copy(pola.begin(), pola.end(), u.rekord().begin());
    }
    static std::vector<std::string> Biezacy(const UkladRekordu& u) {
        return {u.rekord().begin(), u.rekord().end()};
    }
    // Nothing went out on the line (since the last CzyscOdebrane) and nothing reached the register.
    void NicNieWyslano(std::size_t rozkazowPrzed = 0) {
        EXPECT_TRUE(peer.Odebrane().empty());
        EXPECT_EQ(LiczbaRozkazow(), rozkazowPrzed);
    }
    // The register answers the next frame with these bytes, whatever it asks.
    void NastepnaOdpowiedz(const std::string& bajty) {
        peer.UstawPersone(std::make_shared<sim::PersonaSkryptowa>(
            std::vector<sim::PersonaSkryptowa::Krok>{{"\x1B\\", bajty, {}}}));
    }

    std::shared_ptr<sim::BazaDanychKasy> baza;
};

TEST_F(BazaKasyTest, EveryRecordTypeOfEveryModelRoundTrips) {
    const std::uint8_t bazy[] = {0, 1, 2, 3, 4, 5, 7};
    for (int model = 1; model <= 7; ++model) {
        Polacz(model);
        const auto m = static_cast<std::uint8_t>(model);
        for (std::uint8_t b : bazy) {
            const UkladRekordu& u = *UkladDla(b, m);
            SCOPED_TRACE(std::string(u.typ) + " model " + std::to_string(model));
            const auto wzor = PrzykladowyRekord(u, 3);
            Ustaw(u, wzor);
            ASSERT_EQ(KasaWriteDbRecord(true, b, m), 0) << baza->ostatniBlad;
            // The name went out in Mazovia ("Żółć ĄĘ ..."), the record in the program stays Windows-1250.
            auto wKasie = WKasie(b, 3);
            ASSERT_TRUE(wKasie.has_value());
            if (b != 1) {
                EXPECT_EQ(wKasie->wartosci[0].substr(0, 6), "\xA1\xA2\x92\x8D\x20\x8F");
            }
            EXPECT_EQ(Biezacy(u), wzor);

            for (auto& p : u.rekord()) p = "stale";
            if (!u.towar) u.rekord()[u.NumerRekordu()] = "3";
            const std::int32_t r = u.towar ? OdczytRekorduTowaru(true, 3, m) : OdczytRekorduBazy(true, b, 3);
            EXPECT_EQ(r, 0);
            EXPECT_EQ(Biezacy(u), wzor);
        }
        EXPECT_TRUE(rej.Komunikaty().empty());
    }
}

TEST_F(BazaKasyTest, ModelZeroWritesTheLayoutsEveryModelShares) {
    // The packages, groups and keys windows pass model 0; so do payment forms and discounts on 1..3.
    struct P { std::uint8_t b; const char* typ; };
    for (P p : {P{0, "S_K_DB_OPAKOWANIA"}, P{1, "S_K_DB_KLAWISZE"}, P{3, "S_K_DB_FORM_PLAT"},
                P{4, "S_K_DB_RAB_NARZ"}, P{7, "S_K_DB_GRUPY_TOWAROWE"}}) {
        const UkladRekordu& u = *UkladDla(p.b, 0);
        EXPECT_STREQ(u.typ, p.typ);
        Ustaw(u, PrzykladowyRekord(u, 2));
        EXPECT_EQ(KasaWriteDbRecord(true, p.b, 0), 0) << u.typ << ": " << baza->ostatniBlad;
    }
}

TEST_F(BazaKasyTest, ParkingTicketIsReadWithTheMakeRecodedAndItsNumberKept) {
    Polacz(6);
    Kasa([](sim::PersonaKasy&, sim::BazaDanychKasy& d) {
        d.Wstaw(8, 4, {{"WA 12345", "\x9C\xA2""d\xA6", "24", "05", "07", "12", "30"}, "\t\t\t\t\t\t\t"});
    });
    auto& k = Rekord<S_K_DB_KWIT_PAR>;
    k.NumerRekordu() = "4";
    EXPECT_EQ(OdczytRekorduBazy(true, 8, 4), 0);
    EXPECT_EQ(k.NumerRejestracyjny(), "WA 12345");
    EXPECT_EQ(k.Marka(), "Łódź"_w);
    EXPECT_EQ(k.CzasWydania(1), "24");
    EXPECT_EQ(k.CzasWydania(5), "30");
    EXPECT_EQ(k.NumerRekordu(), "4");
    // Parking tickets are never programmed.
    peer.CzyscOdebrane();
    EXPECT_EQ(KasaWriteDbRecord(false, 8, 6), 1);
    NicNieWyslano(1);
}

TEST_F(BazaKasyTest, RefusedRecordsSendNothingAndSayWhyOnlyWhenAsked) {
    struct Odmowa {
        const char* opis;
        std::uint8_t b, model;
        std::function<void()> przygotuj;
    };
    const std::vector<Odmowa> tabela = {
        {"TAB in a name", 0, 0, [] { Ustaw(*UkladDla(0, 0), {"a\tb", "1", "0", "0", "1"}); }},
        {"LF in a password", 2, 1, [] { Ustaw(*UkladDla(2, 1), PrzykladowyRekord(*UkladDla(2, 1), 1)); Rekord<S_K_DB_KASJERZY>.Haslo() = "1\n2"; }},
        {"CR in a barcode", 5, 1, [] { Ustaw(*UkladDla(5, 1), PrzykladowyRekord(*UkladDla(5, 1), 1)); Rekord<S_K_DB_PLU_LIRSO_QRT>.KodKreskowy() = "5901\r"; }},
        {"0xFE, the letter t-cedilla, in a name", 7, 0, [] { Ustaw(*UkladDla(7, 0), {"Ko\xFE", "1", "1"}); }},
        {"price of 12,345", 5, 2, [] { Ustaw(*UkladDla(5, 2), PrzykladowyRekord(*UkladDla(5, 2), 1)); Rekord<S_K_DB_PLU_LIRSO>.Cena() = "12,345"; }},
        {"amount with letters", 2, 6, [] { Ustaw(*UkladDla(2, 6), PrzykladowyRekord(*UkladDla(2, 6), 1)); Rekord<S_K_DB_KASJERZY_KESTRA>.ObrotZParkingu() = "1O,00"; }},
        {"database 6 has no records", 6, 1, [] {}},
        {"cashiers of an unknown model", 2, 0, [] {}},
        {"goods of model 8", 5, 8, [] {}},
        {"frame over 2047 bytes", 3, 5, [] { Ustaw(*UkladDla(3, 5), PrzykladowyRekord(*UkladDla(3, 5), 1)); Rekord<S_K_DB_FORM_PLAT_LIRSO_OMRA>.Symbol() = std::string(2100, 'S'); }},
    };
    for (const auto& o : tabela) {
        SCOPED_TRACE(o.opis);
        for (bool pokaz : {false, true}) {
            o.przygotuj();
            peer.CzyscOdebrane();
            rej.Czysc();
            EXPECT_EQ(KasaWriteDbRecord(pokaz, o.b, o.model), 1);
            NicNieWyslano();
            const auto k = rej.Komunikaty();
            ASSERT_EQ(k.size(), pokaz ? 1u : 0u);
            if (pokaz) {
                EXPECT_NE(k[0].komunikat.find("nie został wysłany"_w), std::string::npos) << k[0].komunikat;
            }
        }
    }
}

TEST_F(BazaKasyTest, AFileProgrammerGoesOnAfterARefusedRecord) {
    auto& g = Rekord<S_K_DB_GRUPY_TOWAROWE>;
    const std::vector<std::vector<std::string>> plik = {{"Owoce", "1,00", "1"}, {"Zle", "1,001", "2"}, {"Warzywa", "", "3"}};
    std::vector<std::int32_t> wyniki;
    for (const auto& linia : plik) {
        Ustaw(*UkladDla(7, 0), linia);
        wyniki.push_back(KasaWriteDbRecord(false, 7, 0));
    }
    EXPECT_EQ(wyniki, (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_TRUE(WKasie(7, 1).has_value());
    EXPECT_FALSE(WKasie(7, 2).has_value());
    EXPECT_TRUE(WKasie(7, 3).has_value());
    EXPECT_TRUE(rej.Komunikaty().empty());
    EXPECT_EQ(g.Nazwa(), "Warzywa");
}

TEST_F(BazaKasyTest, ErrorAnswerToAWriteIsShownOnlyWithTheFlag) {
    auto& u = *UkladDla(0, 0);
    Ustaw(u, PrzykladowyRekord(u, 1));
    Kasa([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.BladNastepnego("70", "#p"); });
    EXPECT_EQ(KasaWriteDbRecord(false, 0, 0), 1);
    EXPECT_TRUE(rej.Komunikaty().empty());
    Kasa([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.BladNastepnego("70", "#p"); });
    EXPECT_EQ(KasaWriteDbRecord(true, 0, 0), 1);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_NE(rej.Komunikaty()[0].komunikat.find("70"), std::string::npos);
}

TEST_F(BazaKasyTest, AbsentRecordReadsAsFreeSlotAndLeavesTheRecord) {
    Polacz(5);
    auto& r = Rekord<S_K_DB_RAB_NARZ_LIRSO_OMRA>;
    Ustaw(*UkladDla(4, 5), {"Stary", "1.00", "0", "0", "0.00", "8"});
    const auto przed = Biezacy(*UkladDla(4, 5));
    EXPECT_EQ(OdczytRekorduBazy(false, 4, 8), 1);
    EXPECT_TRUE(rej.Komunikaty().empty());
    EXPECT_EQ(OdczytRekorduBazy(true, 4, 8), -1);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_NE(rej.Komunikaty()[0].komunikat.find("Kod"), std::string::npos);
    EXPECT_EQ(Biezacy(*UkladDla(4, 5)), przed);
    EXPECT_EQ(r.Nazwa(), "Stary");
}

TEST_F(BazaKasyTest, AnswerThatDoesNotConvertLeavesTheRecordWhole) {
    Polacz(3);
    const UkladRekordu& u = *UkladDla(5, 3);
    Ustaw(u, PrzykladowyRekord(u, 1));
    ASSERT_EQ(KasaWriteDbRecord(false, 5, 3), 0);
    const auto przed = Biezacy(u);
    // A price that is not a number after a good name and barcode.
    NastepnaOdpowiedz(sim::PersonaKasy::RamkaDanych("$b", "Nowa\nKod\n12x\t1\t1\t0\xFE""0\xFE""0\xFE""1\xFE""1\t0\t"));
    EXPECT_EQ(OdczytRekorduTowaru(false, 1, 3), 1);
    EXPECT_EQ(Biezacy(u), przed);
    EXPECT_TRUE(rej.Komunikaty().empty());
    // An empty rate piece, read with errors shown.
    NastepnaOdpowiedz(sim::PersonaKasy::RamkaDanych("$b", "Nowa\nKod\n100\t1\t1\t0\xFE""0\xFE""0\xFE\xFE""1\t0\t"));
    EXPECT_EQ(OdczytRekorduTowaru(true, 1, 3), -1);
    EXPECT_EQ(Biezacy(u), przed);
    ASSERT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_NE(rej.Komunikaty()[0].komunikat.find("StawkaPTU"), std::string::npos);
}

// A goods answer of one separator more than the record has fields (a byte of the name changed
// into LF, TAB or 0xFE on the line) would fill every later field from the one before it: it
// cannot be read, on every model, whichever separator it is. Quietly: result 1; with errors
// shown: -1 and "Nieprawidłowa odpowiedź kasy." with its hint; the record unchanged either way.
// One separator fewer is read as before, and so is a record of another database with one more.
TEST_F(BazaKasyTest, AGoodsAnswerWithMoreSeparatorsThanFieldsIsNotRead) {
    using Uszkodzenie = sim::BazaDanychKasy::Uszkodzenie;
    for (int model = 1; model <= 7; ++model) {
        Polacz(model);
        const auto m = static_cast<std::uint8_t>(model);
        const UkladRekordu& u = *UkladDla(5, m);
        Ustaw(u, PrzykladowyRekord(u, 3));
        ASSERT_EQ(KasaWriteDbRecord(true, 5, m), 0) << baza->ostatniBlad;
        ASSERT_EQ(OdczytRekorduTowaru(true, 3, m), 0);
        // A clean answer ends every field with a separator.
        EXPECT_EQ(SeparatoryOdpowiedzi(BladUrzadzenia.OdpowiedzUrzadzenia()), LiczbaCzesciOdczytu(u)) << model;
        const auto wzor = Biezacy(u);
        for (const char bajt : {'\n', '\t', '\xFE'}) {
            SCOPED_TRACE("model " + std::to_string(model) + ", byte " + std::to_string(static_cast<unsigned char>(bajt)));
            Kasa([&](sim::PersonaKasy&, sim::BazaDanychKasy& d) { d.Uszkadzaj(5, 3, 2, Uszkodzenie::BajtNazwy, bajt); });
            rej.Czysc();
            EXPECT_EQ(OdczytRekorduTowaru(false, 3, m), 1);
            EXPECT_EQ(Biezacy(u), wzor);
            EXPECT_TRUE(rej.Komunikaty().empty());
            EXPECT_EQ(OdczytRekorduTowaru(true, 3, m), -1);
            EXPECT_EQ(Biezacy(u), wzor);
            ASSERT_EQ(rej.Komunikaty().size(), 1u);
            EXPECT_EQ(rej.Komunikaty()[0].komunikat, kKomunikatZlaOdpowiedzKasy);
            EXPECT_EQ(rej.Komunikaty()[0].sposob, kSposobZlaOdpowiedzKasy);
            EXPECT_EQ(CzytajRekordTowaru(3, m), kv::WynikWymiany::Odpowiedz);  // the damage is over
            EXPECT_EQ(Biezacy(u), wzor);
        }
        // One separator fewer: read, the name taking the field after it.
        rej.Czysc();
        Kasa([&](sim::PersonaKasy&, sim::BazaDanychKasy& d) { d.Uszkadzaj(5, 3, 1, Uszkodzenie::KoniecNazwy, 'x'); });
        EXPECT_EQ(OdczytRekorduTowaru(true, 3, m), 0);
        EXPECT_EQ(SeparatoryOdpowiedzi(BladUrzadzenia.OdpowiedzUrzadzenia()) + 1, LiczbaCzesciOdczytu(u));
        EXPECT_NE(u.rekord()[0], wzor[0]);
        EXPECT_TRUE(rej.Komunikaty().empty());
    }
    // A package whose name holds a TAB: read as before (its pieces convert).
    const UkladRekordu& opakowanie = *UkladDla(0, 7);
    Ustaw(opakowanie, PrzykladowyRekord(opakowanie, 2));
    ASSERT_EQ(KasaWriteDbRecord(true, 0, 7), 0) << baza->ostatniBlad;
    Kasa([](sim::PersonaKasy&, sim::BazaDanychKasy& d) { d.Uszkadzaj(0, 2, 1, Uszkodzenie::BajtNazwy, '\t'); });
    EXPECT_EQ(OdczytRekorduBazy(true, 0, 2), 0);
    EXPECT_TRUE(rej.Komunikaty().empty());
}

// The separators are counted as bytes from the fifth one up to ESC "\": the two request bytes
// and the check digits are not fields, and the order the split takes the kinds in does not count.
TEST(SeparatoryOdpowiedzi, CountsTheBytesOfTheFieldsOnly) {
    EXPECT_EQ(SeparatoryOdpowiedzi("\x1BR$b" "a\nb\tc\xFE" "d\t" "4F\x1B\\"), 4u);
    EXPECT_EQ(SeparatoryOdpowiedzi("\x1BR\n\t" "ab" "\x1B\\"), 0u);
    EXPECT_EQ(SeparatoryOdpowiedzi("\x1BR$b" "\t\t" "\x1B\\" "\t"), 2u);  // nothing after the end
    EXPECT_EQ(SeparatoryOdpowiedzi("\x1BR$b"), 0u);
    EXPECT_EQ(SeparatoryOdpowiedzi(""), 0u);
}

TEST_F(BazaKasyTest, GoodsWalkFromRecordZeroOverAChainWithAGap) {
    for (int model : {2, 7}) {
        Polacz(model);
        const auto m = static_cast<std::uint8_t>(model);
        const UkladRekordu& u = *UkladDla(5, m);
        for (int n : {2, 5, 9}) {
            Ustaw(u, PrzykladowyRekord(u, n));
            ASSERT_EQ(KasaWriteDbRecord(false, 5, m), 0);
        }
        std::vector<std::string> przejscie;
        std::int32_t numer = 0;
        for (int krok = 0; krok < 10; ++krok) {
            ASSERT_EQ(OdczytRekorduTowaru(false, numer, m), 0);
            const auto r = Biezacy(u);
            przejscie.push_back(r[u.NumerRekordu()]);
            numer = std::stoi(r.back());
            if (numer == 0) break;
        }
        EXPECT_EQ(przejscie, (std::vector<std::string>{"2", "5", "9"}));
    }
}

TEST_F(BazaKasyTest, SilentRegisterMidReadEndsTheReadAndKeepsTheRecord) {
    const UkladRekordu& u = *UkladDla(2, 1);
    for (int n : {1, 2}) {
        Ustaw(u, PrzykladowyRekord(u, n));
        ASSERT_EQ(KasaWriteDbRecord(false, 2, 1), 0);
    }
    u.rekord()[u.NumerRekordu()] = "1";
    ASSERT_EQ(OdczytRekorduBazy(false, 2, 1), 0);
    const auto przed = Biezacy(u);
    kv::UstawSkaleTerminow(0.002);  // the wait without a limit ends after 30 ms of silence
    sim::Zachowanie cicho;
    cicho.cisza = true;
    peer.UstawZachowanie(cicho);
    const auto t0 = std::chrono::steady_clock::now();
    // Silence is told once for each read, whether the caller shows errors or not; it is not
    // told again as an error of the read.
    EXPECT_EQ(OdczytRekorduBazy(false, 2, 2), 1);
    EXPECT_EQ(Biezacy(u), przed);
    EXPECT_EQ(rej.Komunikaty().size(), 1u);
    EXPECT_EQ(OdczytRekorduBazy(true, 2, 2), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
    // A write to a silent register fails the same way.
    EXPECT_EQ(KasaWriteDbRecord(false, 2, 1), 1);
    const auto k = rej.Komunikaty();
    ASSERT_EQ(k.size(), 3u);
    for (const auto& m : k) EXPECT_EQ(m.komunikat, kKomunikatBrakOdpowiedzi);
}

TEST_F(BazaKasyTest, ClosedPortEndsEveryOperationAtOnce) {
    PortKomunikacyjny.Close();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(KasaWriteDbRecord(false, 0, 0), 1);
    EXPECT_EQ(KasaDeleteDbRecord(0, 1), 1);
    EXPECT_EQ(OdczytRekorduBazy(false, 0, 1), 1);
    EXPECT_EQ(OdczytRekorduTowaru(true, 1, 1), -1);
    WolnyRekord[0] = "keep";
    StanBazyKasy(1);
    EXPECT_EQ(WolnyRekord[0], "keep");
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
    const auto k = rej.Komunikaty();
    ASSERT_EQ(k.size(), 5u);
    for (const auto& m : k) {
        EXPECT_EQ(m.komunikat, "Open port error.");
        EXPECT_EQ(m.sposob, "");
    }
    EXPECT_TRUE(peer.Odebrane().empty());
}

TEST_F(BazaKasyTest, FreeRecordQuery) {
    Polacz(5);
    const UkladRekordu& u = *UkladDla(5, 5);
    for (int n : {1, 2, 4}) {
        Ustaw(u, PrzykladowyRekord(u, n));
        ASSERT_EQ(KasaWriteDbRecord(true, 5, 5), 0);
    }
    StanBazyKasy(1);
    EXPECT_EQ(WolnyRekord.StanRekordu(), "0");
    EXPECT_EQ(WolnyRekord.PoleDrugie(), "3");
    EXPECT_EQ(WolnyRekord.WolnyNumer(), "3");
    StanBazyKasy(3);
    EXPECT_EQ(WolnyRekord.StanRekordu(), "1");
    EXPECT_EQ(peer.Odebrane().substr(peer.Odebrane().size() - 10),
              "\x1BR$w3\t" + sim::PersonaKasy::SumaKontrolna("$w3\t") + "\x1B\\");
    // An error answer is shown and the previous answer stays.
    Kasa([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.BladNastepnego("70", "$w"); });
    StanBazyKasy(1);
    EXPECT_EQ(WolnyRekord.StanRekordu(), "1");
    EXPECT_EQ(WolnyRekord.WolnyNumer(), "3");
    EXPECT_EQ(rej.Komunikaty().size(), 1u);
}

TEST_F(BazaKasyTest, DeleteRemovesTheRecordAndSaysWhenThereIsNone) {
    const UkladRekordu& u = *UkladDla(1, 1);
    Ustaw(u, PrzykladowyRekord(u, 7));
    ASSERT_EQ(KasaWriteDbRecord(true, 1, 1), 0);
    EXPECT_EQ(KasaDeleteDbRecord(1, 7), 0);
    EXPECT_FALSE(WKasie(1, 7).has_value());
    EXPECT_TRUE(rej.Komunikaty().empty());
    EXPECT_EQ(KasaDeleteDbRecord(1, 7), 1);
    EXPECT_EQ(rej.Komunikaty().size(), 1u);
}

TEST_F(BazaKasyTest, GoodsQueryOfModel2CarriesItsPrefix) {
    Polacz(2);
    EXPECT_EQ(OdczytRekorduTowaru(false, 12, 2), 1);  // absent, but asked in the model's form
    std::string ladunek;
    Kasa([&](sim::PersonaKasy& k, sim::BazaDanychKasy& d) {
        ladunek = testy::Ostatni(k.Rozkazy()).ladunek;
        EXPECT_EQ(d.ostatniBlad, "no record 12");
    });
    EXPECT_EQ(ladunek, "$b1\xFE" "12\t");
}

}  // namespace

namespace {

TEST_F(BazaKasyTest, ReadOfADatabaseWithoutRecordTypeIsAnsweredAndStoredNowhere) {
    // Database 2 of an unknown model and database 6 are still asked; nothing is written.
    Kasa([](sim::PersonaKasy&, sim::BazaDanychKasy& d) {
        d.Wstaw(2, 1, {{"Jan", "1"}, "\n\n"});
        d.Wstaw(6, 1, {{"x"}, "\t"});
    });
    ModelKasy.TypKasy = 0;
    Rekord<S_K_DB_KASJERZY>.Nazwa() = "keep";
    EXPECT_EQ(OdczytRekorduBazy(false, 2, 1), 0);
    EXPECT_EQ(OdczytRekorduBazy(false, 6, 1), 0);
    EXPECT_EQ(Rekord<S_K_DB_KASJERZY>.Nazwa(), "keep");
    EXPECT_EQ(LiczbaRozkazow(), 2u);
}

}  // namespace
