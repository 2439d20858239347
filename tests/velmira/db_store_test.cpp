// The simulated register's database store against the program's payloads and answer reading,
// without the serial link: every record type of every model goes in through "#p" and comes
// back through "$r" or "$b" equal. The link itself is exercised in db_commands_test.cpp.
#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "db_samples.h"
#include "velmira/db_record_io.h"

namespace {

using namespace kv::baza;

std::string Zapisz(sim::BazaDanychKasy& kasa, const UkladRekordu& u, std::uint8_t baza,
                   const std::vector<std::string>& pola) {
    std::string payload;
    Odmowa o;
    if (!ZbudujPayloadZapisu(u, baza, pola, payload, o)) return "refused";
    return kasa.Obsluz(payload).value_or("none");
}

TEST(DbStore, EveryTypeOfEveryModelComesBackAsItWasWritten) {
    const std::uint8_t bazy[] = {0, 1, 2, 3, 4, 5, 7};
    for (int model = 1; model <= 7; ++model) {
        for (std::uint8_t baza : bazy) {
            const UkladRekordu* u = UkladDla(baza, static_cast<std::uint8_t>(model));
            ASSERT_NE(u, nullptr);
            SCOPED_TRACE(std::string(u->typ) + " model " + std::to_string(model));
            sim::BazaDanychKasy kasa(model);
            const auto rekord = PrzykladowyRekord(*u, 3);
            EXPECT_EQ(Zapisz(kasa, *u, baza, rekord), sim::OdpowiedzKasyZ("00", "0")) << kasa.ostatniBlad;
            const std::string zapytanie = u->towar ? PayloadOdczytuTowaru(3, static_cast<std::uint8_t>(model))
                                                   : PayloadOdczytuRekordu(baza, 3);
            const std::string odpowiedz = kasa.Obsluz(zapytanie).value_or("");
            ASSERT_NE(odpowiedz.substr(2, 2), "#Z") << kasa.ostatniBlad;
            std::vector<std::string> odczytany(u->LiczbaPol(), "?");
            if (!u->towar) odczytany[u->NumerRekordu()] = "3";  // the caller's own number
            Odmowa o;
            ASSERT_TRUE(WypelnijZOdpowiedzi(*u, CzesciOdpowiedzi(odpowiedz, u->towar ? kSlotyTowaru : kSlotyRekordu),
                                            odczytany, o))
                << o.komunikat;
            EXPECT_EQ(odczytany, rekord);
        }
    }
}

TEST(DbStore, EveryFieldHasTheFormItsNameTells) {
    // The samples above choose their values by the field names; the layouts must agree.
    for (const UkladRekordu* u : WszystkieUklady())
        for (std::uint8_t i = 0; i < u->LiczbaPol(); ++i) {
            Forma f = FormaPola(*u, i);
            PostacProbki oczekiwana = PostacPolaPoNazwie(u->nazwy[i]);
            const bool zgodna =
                (f == Forma::Wartosc || f == Forma::Kwota) ? oczekiwana == PostacProbki::Kwota
                : f == Forma::Nazwa ? oczekiwana == PostacProbki::Nazwa
                : f == Forma::Ilosc ? oczekiwana == PostacProbki::Ilosc
                : f == Forma::Kurs  ? oczekiwana == PostacProbki::Kurs
                : f == Forma::PTU   ? oczekiwana == PostacProbki::PTU
                : f == Forma::Data  ? oczekiwana == PostacProbki::Data
                                    : oczekiwana == PostacProbki::Tekst;
            EXPECT_TRUE(zgodna) << u->typ << "." << u->nazwy[i];
        }
}

TEST(DbStore, TheRegisterRefusesALayoutItsModelDoesNotHave) {
    // A model-5 cashier sent to a model-6 register, a VOLO discount to a model-1 register.
    sim::BazaDanychKasy kestra(6), qrt(1);
    const auto kasjer = PrzykladowyRekord(*UkladDla(2, 5), 1);
    EXPECT_EQ(Zapisz(kestra, *UkladDla(2, 5), 2, kasjer), sim::OdpowiedzKasyZ("01", "6"));
    EXPECT_EQ(Zapisz(qrt, *UkladDla(4, 4), 4, PrzykladowyRekord(*UkladDla(4, 4), 1)), sim::OdpowiedzKasyZ("01", "6"));
    EXPECT_EQ(kestra.zapisy + qrt.zapisy, 0);
    EXPECT_EQ(kestra.odrzucone + qrt.odrzucone, 2);
}

TEST(DbStore, TheRegisterRefusesANumberFieldThatIsNotAWholeNumber) {
    // The store checks the value forms on its own, so a layout that forgot a conversion on both
    // sides cannot round-trip through it.
    sim::BazaDanychKasy qrt(1), kestra(6);
    const std::string ok = sim::OdpowiedzKasyZ("00", "0"), zly = sim::OdpowiedzKasyZ("01", "6");
    EXPECT_EQ(qrt.Obsluz("#p7\xFE" "1\xFE" "1\tOwoce\n1250\t"), ok);
    EXPECT_EQ(qrt.Obsluz("#p7\xFE" "1\xFE" "2\tOwoce\n12.50\t"), zly);  // amount not in hundredths
    EXPECT_EQ(qrt.Obsluz("#p7\xFE" "1\xFE" "3\tOwoce\n12,50\t"), zly);
    EXPECT_EQ(qrt.Obsluz("#p7\xFE" "1\xFE" "4\tOwoce\n\t"), ok);       // an empty amount stays empty
    EXPECT_EQ(qrt.Obsluz("#p7\xFE" "1\xFE" "5\tOwoce\n-250\t"), ok);
    EXPECT_EQ(qrt.Obsluz("#p5\xFE" "1\xFE" "1\tN\n1\n100\t0\t0\xFE" "B\xFE"), zly);  // VAT letter
    EXPECT_EQ(qrt.Obsluz("#p5\xFE" "1\xFE" "1\tN\n1\n100\t0\t0\xFE" "1\xFE"), ok);
    EXPECT_EQ(qrt.zapisy, 4);
    // The working time of a cashier is free text.
    auto kasjer = PrzykladowyRekord(*UkladDla(2, 6), 1);
    kasjer[35] = "12:30";
    EXPECT_EQ(Zapisz(kestra, *UkladDla(2, 6), 2, kasjer), ok) << kestra.ostatniBlad;
    kasjer[36] = "6.0";  // the parking-ticket count after it is a number
    EXPECT_EQ(Zapisz(kestra, *UkladDla(2, 6), 2, kasjer), zly);
}

TEST(DbStore, GoodsChainWalksByNextNumberOverAGap) {
    sim::BazaDanychKasy kasa(1);
    const UkladRekordu& u = *UkladDla(5, 1);
    for (int n : {2, 3, 7}) ASSERT_EQ(Zapisz(kasa, u, 5, PrzykladowyRekord(u, n)), sim::OdpowiedzKasyZ("00", "0"));
    std::vector<std::string> nastepne;
    int numer = 0;
    for (int krok = 0; krok < 5; ++krok) {
        auto c = CzesciOdpowiedzi(kasa.Obsluz(PayloadOdczytuTowaru(numer, 1)).value(), kSlotyTowaru);
        std::vector<std::string> pola(u.LiczbaPol());
        Odmowa o;
        ASSERT_TRUE(WypelnijZOdpowiedzi(u, c, pola, o));
        nastepne.push_back(pola[6] + ">" + pola[7]);
        numer = std::stoi(pola[7]);
        if (numer == 0) break;
    }
    EXPECT_EQ(nastepne, (std::vector<std::string>{"2>3", "3>7", "7>0"}));
}

// The damage of a byte changed on the line: the clean frame with one byte changed, its check
// digits still the clean answer's; a name byte turned into a separator adds one, the name's
// separator turned into another byte takes one away. Each damages the reads it was given.
TEST(DbStore, AByteChangedOnTheLineLeavesTheCleanCheckDigits) {
    using Uszkodzenie = sim::BazaDanychKasy::Uszkodzenie;
    for (int model = 1; model <= 7; ++model) {
        SCOPED_TRACE(model);
        sim::BazaDanychKasy kasa(model);
        const UkladRekordu& u = *UkladDla(5, static_cast<std::uint8_t>(model));
        ASSERT_EQ(Zapisz(kasa, u, 5, PrzykladowyRekord(u, 4)), sim::OdpowiedzKasyZ("00", "0"));
        const std::string zapytanie = PayloadOdczytuTowaru(4, static_cast<std::uint8_t>(model));
        const std::string czysta = kasa.Obsluz(zapytanie).value();
        EXPECT_EQ(SeparatoryOdpowiedzi(czysta), LiczbaCzesciOdczytu(u));  // every field ends with one
        const std::size_t nazwa = kasa.Pobierz(5, 4)->wartosci[0].size();
        struct {
            Uszkodzenie jak;
            char bajt;
            std::size_t gdzie;  // the byte changed
            std::size_t separatory;
        } przypadki[] = {
            {Uszkodzenie::BajtNazwy, '\t', 4 + nazwa / 2, LiczbaCzesciOdczytu(u) + 1},
            {Uszkodzenie::BajtNazwy, '\xFE', 4 + nazwa / 2, LiczbaCzesciOdczytu(u) + 1},
            {Uszkodzenie::KoniecNazwy, 'x', 4 + nazwa, LiczbaCzesciOdczytu(u) - 1},
        };
        for (const auto& p : przypadki) {
            kasa.Uszkadzaj(5, 4, 1, p.jak, p.bajt);
            const std::string zepsuta = kasa.Obsluz(zapytanie).value();
            ASSERT_EQ(zepsuta.size(), czysta.size());
            std::string oczekiwana = czysta;
            oczekiwana[p.gdzie] = p.bajt;
            EXPECT_EQ(zepsuta, oczekiwana);
            EXPECT_EQ(SeparatoryOdpowiedzi(zepsuta), p.separatory);
            EXPECT_EQ(kasa.Obsluz(zapytanie), czysta);  // damaged once
        }
    }
}

TEST(DbStore, FreeRecordDeleteAndAbsentRecords) {
    sim::BazaDanychKasy kasa(2);
    const UkladRekordu& u = *UkladDla(5, 2);
    ASSERT_EQ(Zapisz(kasa, u, 5, PrzykladowyRekord(u, 1)), sim::OdpowiedzKasyZ("00", "0"));
    auto stan = CzesciOdpowiedzi(kasa.Obsluz(PayloadStanuBazy(1)).value(), kSlotyStanuBazy);
    stan.pop_back();  // the check digits
    EXPECT_EQ(stan, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(kasa.Obsluz(PayloadUsuniecia(5, 1)), sim::OdpowiedzKasyZ("00", "0"));
    EXPECT_EQ(kasa.Obsluz(PayloadUsuniecia(5, 1)), sim::OdpowiedzKasyZ("01", "5"));
    EXPECT_EQ(kasa.Obsluz(PayloadOdczytuTowaru(1, 2)), sim::OdpowiedzKasyZ("01", "5"));
    EXPECT_EQ(kasa.Obsluz(PayloadOdczytuTowaru(1, 1)), sim::OdpowiedzKasyZ("01", "6"));  // no "1" 0xFE prefix
    EXPECT_EQ(kasa.Obsluz(PayloadOdczytuRekordu(0, 0)), sim::OdpowiedzKasyZ("01", "5"));
    EXPECT_FALSE(kasa.Obsluz("$c").has_value());
}

}  // namespace

namespace {

// The simulated register tells which record a request names, so that it can stay silent to
// exactly that one request.
TEST(DbStore, RecordNumberOfEachDatabaseRequest) {
    struct Przypadek {
        const char* mnemonik;
        std::string dane;
        int numer;
    };
    const Przypadek przypadki[] = {
        {"$r", "0\xFE" "3\t", 3},           {"#d", "8\xFE" "12\t", 12},
        {"$b", "7\t", 7},                   {"$b", "1\xFE" "9\t", 9},  // model 2's prefix
        {"$w", "1\t", 1},                   {"#p", "0\xFE" "1\xFE" "15\tKosz\n150\t0\t0\t", 15},
        {"$r", "0\xFE\t", -1},              {"$c", "", -1},
        {"#p", "0\xFE" "1\xFE" "x\t", -1},
    };
    for (const auto& p : przypadki) {
        sim::RozkazKasy r;
        r.mnemonik = p.mnemonik;
        r.dane = p.dane;
        EXPECT_EQ(sim::PersonaKasy::NumerRekordu(r), p.numer) << p.mnemonik << " " << p.dane;
    }
}

}  // namespace
