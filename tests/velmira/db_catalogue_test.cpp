// The database catalogue against the register's own tables: where each meaning lies in each
// model's record, how many records each database holds, which list the read dialogs fill, and
// the report kinds in every form the windows show them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/cp1250.h"
#include "core/records.h"
#include "velmira/db_catalogue.h"

namespace {

using namespace kv::baza;

// Short alias so the tables read as plain numbers, and every "no field" cell compares against this
// one value.
constexpr int B = kBrakPola;

// Pole finds a meaning's field index by database number, model code and meaning name.
TEST(DbCatalogue, MeaningsAndCountsByDatabaseAndModel) {
    // The field of a meaning on the model codes 1 to 7 (B: the record has none).
    struct Znaczenie {
        std::uint8_t baza;
        const char* nazwa;
        // Indexed by model code minus one, so model 0 cannot appear here.
        int pola[7];
    };
    // For example, the "Cena" row puts the price in field 2 on every model except 4, where it is
    // field 3. On model 4 the barcode is missing and NumerWBazie takes field 1.
    const Znaczenie znaczenia[] = {
        // Goods, models 1 2 3 4(VOLO) 5 6 7.
        {kTowary, "Nazwa", {0, 0, 0, 0, 0, 0, 0}},
        {kTowary, "KodKreskowy", {1, 1, 1, B, 1, 1, 1}},
        {kTowary, "NumerWBazie", {B, B, B, 1, B, B, B}},
        {kTowary, "Cena", {2, 2, 2, 3, 2, 2, 2}},
        {kTowary, "Ilosc", {3, 3, 3, 4, 3, 3, 3}},
        {kTowary, "Wartosc", {B, 6, 4, 5, 4, 4, 4}},
        {kTowary, "IloscSprzedana", {B, B, B, 6, B, B, B}},
        {kTowary, "CenaSztywna", {B, B, 5, B, 5, 5, 5}},
        {kTowary, "IloscCalkowita", {B, B, 6, B, 6, 6, 6}},
        {kTowary, "NumerGrupy", {B, B, B, B, 7, 7, 7}},
        {kTowary, "RokSprzedazy", {B, B, B, B, 8, 8, 8}},
        {kTowary, "DzienSprzedazy", {B, B, B, B, 10, 10, 10}},
        {kTowary, "NumerOpakowania", {4, 4, 7, B, 11, 11, 11}},
        {kTowary, "StawkaPTU", {5, 5, 8, 2, 12, 12, 12}},
        {kTowary, "NumerRekordu", {6, 7, 9, 7, 13, 13, 13}},
        {kTowary, "PoleDodatkowe", {7, 8, 10, 8, 14, 14, 14}},
        // Cashiers, drivers on model 4.
        {kKasjerzy, "Haslo", {1, 1, 1, 1, 1, 1, 1}},
        {kKasjerzy, "RabatyZBazy", {B, B, 2, B, 12, 3, 12}},
        {kKasjerzy, "RabatyZReki", {B, B, 3, B, 13, 4, 13}},
        {kKasjerzy, "LiczbaAnulacji", {2, 2, 4, B, 14, 5, 14}},
        {kKasjerzy, "Obrot", {4, 4, 6, 2, 16, 7, 16}},
        {kKasjerzy, "ObrotGotowka", {B, B, B, B, 23, 14, 23}},
        {kKasjerzy, "ObrotFormy1", {11, 11, 13, B, 24, 15, 24}},
        {kKasjerzy, "ObrotFormy4", {14, 14, 16, B, 27, 18, 27}},
        {kKasjerzy, "ObrotFormy5", {B, B, B, B, 28, 19, 28}},
        {kKasjerzy, "ObrotFormy8", {B, B, B, B, 31, 22, 31}},
        {kKasjerzy, "Utarg", {15, 15, 17, B, B, B, B}},
        {kKasjerzy, "KwotaRabatowZReki", {B, B, 18, B, 32, 23, 32}},
        {kKasjerzy, "KwotaNarzutowZReki", {B, B, 19, B, 33, 24, 33}},
        {kKasjerzy, "KwotaRabatu1", {16, 16, 20, B, 34, 25, 34}},
        {kKasjerzy, "KwotaRabatu8", {23, 23, 27, B, 41, 32, 41}},
        {kKasjerzy, "ObrotZParkingu", {B, B, B, B, B, 33, B}},
        {kKasjerzy, "LiczbaParagonow", {24, 24, 28, 7, 42, 34, 42}},
        {kKasjerzy, "CzasPracy", {25, 25, 29, 15, 43, 35, 43}},
        {kKasjerzy, "LiczbaKwitowParkingowych", {B, B, B, B, B, 36, B}},
        {kKasjerzy, "StanKasy", {B, B, B, 13, B, B, B}},
        {kKasjerzy, "NumerRekordu", {26, 26, 30, 16, 44, 37, 44}},
        // Payment forms, discounts (VOLO discounts on model 4), keys, groups, parking tickets.
        {kFormyPlatnosci, "Symbol", {B, B, B, B, 1, 1, 1}},
        {kFormyPlatnosci, "Typ", {1, 1, 1, 1, 2, 2, 2}},
        {kFormyPlatnosci, "KwotaZTransakcji", {2, 2, 2, 2, 4, 4, 4}},
        {kFormyPlatnosci, "NumerRekordu", {3, 3, 3, 3, 6, 6, 6}},
        {kRabaty, "Rodzaj", {3, 3, 3, B, 3, 3, 3}},
        {kRabaty, "Obrot", {B, B, B, B, 4, 4, 4}},
        {kRabaty, "KwotaUdzielonychRabatow", {B, B, B, 2, B, B, B}},
        {kRabaty, "NumerRekordu", {4, 4, 4, 3, 5, 5, 5}},
        {kKlawisze, "NumerRekordu", {3, 3, 3, 3, 3, 3, 3}},
        {kKlawisze, "FormaPlatnosci", {B, B, B, B, B, B, 4}},
        {kOpakowania, "KwotaZwrotow", {3, 3, 3, 3, 3, 3, 3}},
        {kGrupyTowarowe, "WartoscSprzedazy", {1, 1, 1, 1, 1, 1, 1}},
        {kKwityParkingowe, "NumerRekordu", {7, 7, 7, 7, 7, 7, 7}},
    };
    // Every row is checked on all seven models, and a failure names the database, model and
    // meaning.
    for (const auto& z : znaczenia)
        for (std::uint8_t m = 1; m <= 7; ++m)
            EXPECT_EQ(Pole(z.baza, m, z.nazwa), z.pola[m - 1]) << "database " << int(z.baza) << " model " << int(m)
                                                               << " " << z.nazwa;
    // No record type, no field: cashiers and goods of an unknown model, a number naming nothing.
    EXPECT_EQ(Pole(kKasjerzy, 0, "Nazwa"), B);
    // Model 8 is past the known codes, so it has no record type.
    EXPECT_EQ(Pole(kTowary, 8, "Nazwa"), B);
    // Database number 6 has no record type on any model; see its row in the counts table below.
    EXPECT_EQ(Pole(6, 1, "Nazwa"), B);

    // Records 1..N, and the fields of the record, on the models 0 to 7.
    ModelKasy.LiczbaKlawiszySkrotu = 20;
    // One database's slot and field counts, indexed directly by model code 0 to 7.
    struct Liczby {
        std::uint8_t baza;
        int sloty[8];
        int pola[8];  // 0: no record type
    };
    // Key slots are 20 on every model only because ModelKasy.LiczbaKlawiszySkrotu was set just
    // above. Model 4 holds 16 cashier slots, which are drivers with a 17-field record, instead of
    // 8. Parking tickets have no slots yet an 8-field record. Goods have no record type on model
    // 0.
    const Liczby liczby[] = {
        {kOpakowania, {15, 15, 15, 15, 15, 15, 15, 15}, {5, 5, 5, 5, 5, 5, 5, 5}},
        {kKlawisze, {20, 20, 20, 20, 20, 20, 20, 20}, {4, 4, 4, 4, 4, 4, 4, 5}},
        {kKasjerzy, {8, 8, 8, 8, 16, 8, 8, 8}, {0, 27, 27, 31, 17, 45, 38, 45}},
        {kFormyPlatnosci, {4, 4, 4, 4, 4, 8, 8, 8}, {4, 4, 4, 4, 4, 7, 7, 7}},
        {kRabaty, {8, 8, 8, 8, 16, 8, 8, 8}, {5, 5, 5, 5, 4, 6, 6, 6}},
        {kTowary, {0, 3500, 3000, 3000, 255, 2750, 2000, 2750}, {0, 8, 9, 11, 9, 15, 15, 15}},
        {kGrupyTowarowe, {16, 16, 16, 16, 16, 16, 16, 16}, {3, 3, 3, 3, 3, 3, 3, 3}},
        {kKwityParkingowe, {0, 0, 0, 0, 0, 0, 0, 0}, {8, 8, 8, 8, 8, 8, 8, 8}},
        {6, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& l : liczby)
        for (std::uint8_t m = 0; m <= 7; ++m) {
            EXPECT_EQ(LiczbaSlotow(l.baza, m), l.sloty[m]) << "database " << int(l.baza) << " model " << int(m);
            // Null when the model has no record type for this database; the next check counts that
            // as 0 fields.
            const UkladRekordu* u = UkladDla(l.baza, m);
            EXPECT_EQ(u ? static_cast<int>(u->LiczbaPol()) : 0, l.pola[m])
                << "database " << int(l.baza) << " model " << int(m);
            // The database the number holds on the model has that record type.
            if (const auto b = BazaModelu(l.baza, m)) {
                // Compares pointers: going through the Baza value must reach the very same layout
                // object that UkladDla returns.
                EXPECT_EQ(UkladBazy(*b, m), u) << int(l.baza) << " " << int(m);
            }
        }
    // A database on a model that keeps the other database of its number, or none, has no type.
    EXPECT_EQ(UkladBazy(Baza::Kasjerzy, 4), nullptr);
    // Drivers exist only on model 4, so model 1 has none.
    EXPECT_EQ(UkladBazy(Baza::Kierowcy, 1), nullptr);
    // On model 4 the discount number holds RabatyVolo, so plain Rabaty has no type there.
    EXPECT_EQ(UkladBazy(Baza::Rabaty, 4), nullptr);
    EXPECT_EQ(UkladBazy(Baza::RabatyVolo, 5), nullptr);
    // Model 8 is unknown, and goods on model 0 have no type.
    EXPECT_EQ(UkladBazy(Baza::Kasjerzy, 8), nullptr);
    EXPECT_EQ(UkladBazy(Baza::Towary, 0), nullptr);
    // Each record type of a database once, by model.
    struct Typy {
        Baza baza;
        // Expected type names in order, so the vector comparison checks both order and that no
        // type is repeated.
        std::vector<std::string> typy;
    };
    const Typy typy[] = {
        {Baza::Kasjerzy, {"S_K_DB_KASJERZY", "S_K_DB_KASJERZY_GRAVENT", "S_K_DB_KASJERZY_LIRSO_OMRA",
                          "S_K_DB_KASJERZY_KESTRA", "S_K_DB_KASJERZY_LIRSO_JX"}},
        {Baza::Kierowcy, {"S_K_DB_KIEROWCY"}},
        {Baza::FormyPlatnosci, {"S_K_DB_FORM_PLAT", "S_K_DB_FORM_PLAT_LIRSO_OMRA", "S_K_DB_FORM_PLAT_LIRSO_JX"}},
        {Baza::Opakowania, {"S_K_DB_OPAKOWANIA"}},
    };
    for (const auto& t : typy) {
        std::vector<std::string> jest;
        // Collects each layout's typ string in the order UkladyBazy returns them.
        for (const UkladRekordu* u : UkladyBazy(t.baza)) jest.push_back(u->typ);
        EXPECT_EQ(jest, t.typy) << int(t.baza);
    }
    // What a count that is not known may at most be: the keys and goods of any register.
    ModelKasy.LiczbaKlawiszySkrotu = 0;
    // With the key count reset to 0, the per-model count drops to 0. NajwiecejSlotow still gives a
    // fixed 60, independent of that setting.
    EXPECT_EQ(LiczbaSlotow(kKlawisze, 1), 0);
    EXPECT_EQ(NajwiecejSlotow(kKlawisze), 60);
    // 3500 is the largest goods count in the table above (model 1), and 16 the largest cashier
    // count (model 4).
    EXPECT_EQ(NajwiecejSlotow(kTowary), 3500);
    EXPECT_EQ(NajwiecejSlotow(kKasjerzy), 16);
    EXPECT_EQ(NajwiecejSlotow(6), 0);
    // The offline goods grid by the model's name where the size depends on it.
    EXPECT_EQ(LiczbaTowarowModelu(1, "QRT"), 3500);
    EXPECT_EQ(LiczbaTowarowModelu(1, "Lirso 1.01 Standard"), 700);
    EXPECT_EQ(LiczbaTowarowModelu(2, "Lirso 1.02 Standard"), 1000);
    // A name belonging to another model gives nullopt.
    EXPECT_EQ(LiczbaTowarowModelu(2, "Lirso 1.01 Standard"), std::nullopt);
    // Model 6 ignores the name and gives its 2000 slots. Model 0 gives nullopt.
    EXPECT_EQ(LiczbaTowarowModelu(6, "cokolwiek"), 2000);
    EXPECT_EQ(LiczbaTowarowModelu(0, "QRT"), std::nullopt);

    // Cashier permissions and statistics by model.
    struct Kasjer {
        std::uint8_t model;
        int haslo;        // characters of the password
        int uprawnien;
        // Field index of the given 1-based permission slot, or B when there is no such slot.
        int slot3;        // the field of permission slot 3
        int slot1;
        // Inclusive range of the fields holding the cashier's counters.
        Zakres statystyki;
    };
    // The statistics ranges agree with the meanings table. For example, model 3 spans field 4
    // (LiczbaAnulacji) to 29 (CzasPracy), and model 6 spans 5 to 36 (LiczbaKwitowParkingowych).
    // Models 5 and 7 have 10 permissions with slot 3 in field 4. Model 6 has one permission, so
    // slot 3 is B.
    const Kasjer kasjerzy[] = {
        {1, 4, 0, B, B, {2, 25}}, {2, 4, 0, B, B, {2, 25}}, {3, 4, 0, B, B, {4, 29}},
        {5, 6, 10, 4, 2, {14, 43}}, {6, 6, 1, B, 2, {5, 36}}, {7, 6, 10, 4, 2, {14, 43}},
    };
    for (const auto& k : kasjerzy) {
        // The pointer is dereferenced unchecked, so only models with a cashier record type may be
        // listed; model 4 is left out.
        const UkladRekordu& u = *UkladDla(kKasjerzy, k.model);
        EXPECT_EQ(DlugoscHasla(u), k.haslo) << int(k.model);
        EXPECT_EQ(LiczbaUprawnien(u), k.uprawnien) << int(k.model);
        EXPECT_EQ(PoleUprawnienia(u, 3), k.slot3) << int(k.model);
        EXPECT_EQ(PoleUprawnienia(u, 1), k.slot1) << int(k.model);
        // Slot 11 is past the 10 permissions of the largest models.
        EXPECT_EQ(PoleUprawnienia(u, 11), B) << int(k.model);
        // ASSERT stops the case before the next lines dereference an empty result.
        ASSERT_TRUE(StatystykiKasjera(u)) << int(k.model);
        EXPECT_EQ(StatystykiKasjera(u)->od, k.statystyki.od) << int(k.model);
        EXPECT_EQ(StatystykiKasjera(u)->do_, k.statystyki.do_) << int(k.model);
    }
    EXPECT_FALSE(StatystykiKasjera(*UkladDla(kKasjerzy, 4)));  // drivers have no such counters
}

TEST(DbCatalogue, NamesAndTheListTheReadDialogsFill) {
    EXPECT_EQ(Nazwa(Baza::Kierowcy), "Baza Kierowców"_w);
    // The VOLO discount database shares the name of the ordinary one.
    EXPECT_EQ(Nazwa(Baza::RabatyVolo), Nazwa(Baza::Rabaty));
    // Database number kKasjerzy means drivers on model 4, and number 6 means no database on any
    // model.
    EXPECT_EQ(BazaModelu(kKasjerzy, 4), Baza::Kierowcy);
    EXPECT_EQ(BazaModelu(kRabaty, 5), Baza::Rabaty);
    EXPECT_EQ(BazaModelu(6, 1), std::nullopt);
    // Numer goes the other way: cashiers and drivers both map back to one number.
    for (Baza b : {Baza::Kasjerzy, Baza::Kierowcy}) EXPECT_EQ(Numer(b), kKasjerzy);
    // Every database but parking tickets has a database file.
    for (std::uint8_t n : {kOpakowania, kKlawisze, kKasjerzy, kFormyPlatnosci, kRabaty, kTowary, kGrupyTowarowe})
        EXPECT_TRUE(MaPlik(n)) << int(n);
    // Number 6, which has no database, and the byte values 8, 9 and 255 report no file.
    for (std::uint8_t n : {6, 8, 9, 255}) EXPECT_FALSE(MaPlik(static_cast<std::uint8_t>(n))) << n;

    // Compares data pointers: the span must point into the list element's own storage, not into a
    // copy of it.
    const auto tu = [](std::span<std::string> e, const auto& element) { return e.data() == element.pola.data(); };
    // The third argument is 1-based, so element 15 is index 14.
    EXPECT_TRUE(tu(ElementListy(Baza::Opakowania, 3, 15), ListaOpakowan[14]));
    EXPECT_TRUE(tu(ElementListy(Baza::Kasjerzy, 2, 1), ListaKasjerow[0]));
    // Model 6 picks the Kestra list and model 7 the Lirso JX list, for both cashiers and
    // discounts.
    EXPECT_TRUE(tu(ElementListy(Baza::Kasjerzy, 6, 2), ListaKasjerowKestra[1]));
    EXPECT_TRUE(tu(ElementListy(Baza::Kasjerzy, 7, 8), ListaKasjerowLirsoJx[7]));
    EXPECT_TRUE(tu(ElementListy(Baza::Kierowcy, 4, 16), ListaKierowcow[15]));
    EXPECT_TRUE(tu(ElementListy(Baza::FormyPlatnosci, 6, 8), ListaFormPlatnosciLirsoOmra[7]));
    EXPECT_TRUE(tu(ElementListy(Baza::Rabaty, 7, 1), ListaRabatowLirsoJx[0]));
    EXPECT_TRUE(tu(ElementListy(Baza::RabatyVolo, 4, 16), ListaRabatowVolo[15]));
    EXPECT_TRUE(tu(ElementListy(Baza::GrupyTowarowe, 5, 16), ListaGrupTowarowych[15]));
    // A model that holds the other database of the number, or none: the database's own type.
    EXPECT_TRUE(tu(ElementListy(Baza::Kasjerzy, 4, 1), ListaKasjerow[0]));
    EXPECT_TRUE(tu(ElementListy(Baza::Kasjerzy, 0, 1), ListaKasjerow[0]));
    EXPECT_TRUE(tu(ElementListy(Baza::Rabaty, 4, 1), ListaRabatow[0]));
    EXPECT_TRUE(tu(ElementListy(Baza::Kierowcy, 1, 1), ListaKierowcow[0]));
    EXPECT_TRUE(tu(ElementListy(Baza::FormyPlatnosci, 4, 4), ListaFormPlatnosci[3]));
    // Asking for element 5 where payment forms have 4 slots (model 1) throws instead of returning
    // an empty span.
    EXPECT_THROW(ElementListy(Baza::FormyPlatnosci, 1, 5), std::out_of_range);
    // Goods and keys have no dialog list, so the span is empty.
    EXPECT_TRUE(ElementListy(Baza::Towary, 1, 1).empty());
    EXPECT_TRUE(ElementListy(Baza::Klawisze, 7, 1).empty());
}

TEST(DbCatalogue, WhatEachModelIsAndHas) {
    struct Model {
        int kod;
        bool znany, volo, jx, rozszerzone, kwity, przeglad;
        bool centrowany, zAtrybutami;
        // Used as the header line length; unknown models 0 and 8 still get 20.
        int linia;  // characters of a header line
    };
    const Model modele[] = {
        // code known VOLO JX 5-7 parking service centred bold line
        {0, false, false, false, false, false, false, false, false, 20},
        {1, true, false, false, false, false, false, true, false, 20},
        {2, true, false, false, false, false, false, true, false, 20},
        {3, true, false, false, false, false, false, false, true, 24},
        {4, true, true, false, false, false, false, false, false, 36},
        {5, true, false, false, true, false, false, false, true, 20},
        {6, true, false, false, true, true, true, false, true, 20},
        {7, true, false, true, true, false, true, false, true, 20},
        {8, false, false, false, false, false, false, false, false, 20},
    };
    for (const auto& m : modele) {
        EXPECT_EQ(ZnanyModel(m.kod), m.znany) << m.kod;
        EXPECT_EQ(Volo(m.kod), m.volo) << m.kod;
        EXPECT_EQ(LirsoJx(m.kod), m.jx) << m.kod;
        EXPECT_EQ(RozszerzoneBazy(m.kod), m.rozszerzone) << m.kod;
        // Goods groups follow the same column as the extended databases: models 5 to 7 only.
        EXPECT_EQ(MaGrupyTowarowe(m.kod), m.rozszerzone) << m.kod;
        EXPECT_EQ(MaKwityParkingowe(m.kod), m.kwity) << m.kod;
        EXPECT_EQ(MaDatePrzegladu(m.kod), m.przeglad) << m.kod;
        EXPECT_EQ(NaglowekCentrowany(m.kod), m.centrowany) << m.kod;
        EXPECT_EQ(NaglowekZAtrybutami(m.kod), m.zAtrybutami) << m.kod;
        // Derived rather than tabled: true on models 1 to 3 and 5 to 7, false on 0, 4 and 8.
        EXPECT_EQ(MaPlikNaglowka(m.kod), m.centrowany || m.zAtrybutami) << m.kod;
        EXPECT_EQ(DlugoscLiniiNaglowka(m.kod), m.linia) << m.kod;
    }
}

TEST(DbCatalogue, ReportKindsInEveryForm) {
    using P = PostacRaportu;
    struct Przypadek {
        int kod;
        P postac;
        // Converted with Utf8DoCp1250 before comparing, because the catalogue's texts are
        // Windows-1250.
        const char* tekst;  // UTF-8
    };
    // The same code reads differently by form. Code 1 is "raport dobowy" in Opis but "r. dobowy"
    // in Odczyt, and 27 uses a hyphen in Opis but a different dash in Odczyt. Codes 32 and -1 give
    // empty text.
    const Przypadek przypadki[] = {
        {0, P::Lista, "0 - brak"},
        {16, P::Lista, "16 - raport czytający kasjerów"},
        {31, P::Lista, "31 - parking cennik"},
        {1, P::Opis, "1 – raport dobowy"},
        {26, P::Opis, "26 – zestaw raportów"},
        {27, P::Opis, "27 - raport czytający parking PLU"},
        {0, P::Odczyt, "0 – brak"},
        {1, P::Odczyt, "1 – r. dobowy"},
        {25, P::Odczyt, "25 – r. okresowy wg numerów podsumowujący"},
        {26, P::Odczyt, "26 – zestaw raportów"},
        {27, P::Odczyt, "27 – raport czytający parking PLU"},
        {8, P::Kasowanie, "8 – r. czytający PLU z PTU"},
        {26, P::Kasowanie, "26 – z. raportów"},
        {31, P::Kasowanie, "31 – parking cennik"},
        {26, P::Offline, "26 - zestaw raportów"},
        {27, P::Offline, "27 – raport czytający parking PLU"},
        {32, P::Lista, ""},
        {-1, P::Odczyt, ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstRaportu(p.kod, p.postac), Utf8DoCp1250(p.tekst)) << p.kod << " " << int(p.postac);
        // The reverse lookup is checked only for non-empty texts, since empty text maps to no
        // code.
        if (*p.tekst) {
            // KodRaportu inverts TekstRaportu within the same form.
            EXPECT_EQ(KodRaportu(Utf8DoCp1250(p.tekst), p.postac), p.kod) << p.tekst;
        }
    }
    EXPECT_EQ(TekstRaportu(31, P::Offline).substr(2, 3), " \x96 ");  // the en dash of Windows-1250
    // A text that is not among the Lista form's entries gives nullopt, not the nearest code.
    EXPECT_EQ(KodRaportu(Utf8DoCp1250("7 – raport zerujący rabatów"), P::Lista), std::nullopt);
    EXPECT_EQ(KodRaportu("", P::Lista), std::nullopt);
}

}  // namespace
