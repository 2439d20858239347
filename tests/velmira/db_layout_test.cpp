// The one layout description of the cash-register database records: its inner consistency,
// the selection by database and model, and the reading order it gives.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "velmira/db_records.h"

namespace {

using kv::baza::UkladDla;
using kv::baza::UkladRekordu;

// Names the layout chosen for a database and model code, or "-" when UkladDla gives null, so the
// table below can mark combinations with no layout as plain text.
std::string Typ(std::uint8_t baza, std::uint8_t model) {
    const UkladRekordu* u = UkladDla(baza, model);
    return u ? u->typ : "-";
}

// Checks each layout against itself: record, names and sending line must agree in field count, and
// the line may name a field only once and end it with TAB, LF or the 0xFE byte.
TEST(DbLayout, EveryTypeSendsEachFieldOnceWithTheRecordNumberFirst) {
    for (const UkladRekordu* u : kv::baza::WszystkieUklady()) {
        SCOPED_TRACE(u->typ);
        EXPECT_EQ(u->rekord().size(), u->LiczbaPol());
        // Every layout must name its record-number field "NumerRekordu", wherever NumerRekordu()
        // places it.
        EXPECT_STREQ(u->nazwy[u->NumerRekordu()], "NumerRekordu");
        std::set<int> widziane;
        for (const auto& p : u->linia) {
            EXPECT_LT(p.pole, u->LiczbaPol());
            EXPECT_TRUE(widziane.insert(p.pole).second) << "field twice: " << u->nazwy[p.pole];
            EXPECT_TRUE(p.koniec == '\t' || p.koniec == '\n' || p.koniec == '\xFE');
        }
        // Every field travels, but the next-record number of goods, which is only read.
        EXPECT_EQ(widziane.size(), u->LiczbaPol() - (u->towar ? 1 : 0));
        // Goods layouts keep the next-record field last, under the name "PoleDodatkowe", the one
        // field the count above leaves out.
        if (u->towar) {
            EXPECT_STREQ(u->nazwy[u->LiczbaPol() - 1], "PoleDodatkowe");
        }
        // The flag is '0' only for types with VOLO in their name and for the driver layout, and
        // '1' for all others; the model 4 driver, discount and goods payloads carry it as "#p2~0",
        // "#p4~0" and "#p5~0".
        EXPECT_EQ(u->flaga, std::string(u->typ).find("VOLO") != std::string::npos ||
                                    std::string(u->typ) == "S_K_DB_KIEROWCY"
                                ? '0'
                                : '1');
    }
}

// Piece i goes to field i; the JX key layout holds key, quantity, flag, record number and payment
// form, so its piece 3 skips the record number and lands on field 4.
TEST(DbLayout, AnswerPieceIFillsFieldIButForTheJxKeys) {
    for (const UkladRekordu* u : kv::baza::WszystkieUklady()) {
        SCOPED_TRACE(u->typ);
        const std::size_t n = kv::baza::LiczbaCzesciOdczytu(*u);
        // Goods: every field; the others: every field before the record number.
        EXPECT_EQ(n, u->towar ? u->LiczbaPol() : u->LiczbaPol() - 1);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint8_t pole = kv::baza::PoleCzesciOdczytu(*u, i);
            // For that layout n is LiczbaPol()-1 = 4, so i runs 0..3 and only the last piece is
            // remapped.
            if (std::string(u->typ) == "S_K_DB_KLAWISZE_LIRSO_JX" && i == 3)
                EXPECT_EQ(pole, 4);  // the payment form comes fourth
            else
                EXPECT_EQ(pole, i);
        }
    }
}

// Walks database codes 0..9 across model codes 0..8; databases 6 and 9 have no layout for any
// model, while cashiers and goods have none for models 0 and 8.
TEST(DbLayout, SelectionByDatabaseAndModel) {
    struct Wiersz {
        std::uint8_t baza;
        const char* typy[9];  // model codes 0..7 and 8
    };
    const Wiersz tabela[] = {
        {0, {"S_K_DB_OPAKOWANIA", "S_K_DB_OPAKOWANIA", "S_K_DB_OPAKOWANIA", "S_K_DB_OPAKOWANIA", "S_K_DB_OPAKOWANIA", "S_K_DB_OPAKOWANIA", "S_K_DB_OPAKOWANIA", "S_K_DB_OPAKOWANIA", "S_K_DB_OPAKOWANIA"}},
        {1, {"S_K_DB_KLAWISZE", "S_K_DB_KLAWISZE", "S_K_DB_KLAWISZE", "S_K_DB_KLAWISZE", "S_K_DB_KLAWISZE", "S_K_DB_KLAWISZE", "S_K_DB_KLAWISZE", "S_K_DB_KLAWISZE_LIRSO_JX", "S_K_DB_KLAWISZE"}},
        {2, {"-", "S_K_DB_KASJERZY", "S_K_DB_KASJERZY", "S_K_DB_KASJERZY_GRAVENT", "S_K_DB_KIEROWCY", "S_K_DB_KASJERZY_LIRSO_OMRA", "S_K_DB_KASJERZY_KESTRA", "S_K_DB_KASJERZY_LIRSO_JX", "-"}},
        {3, {"S_K_DB_FORM_PLAT", "S_K_DB_FORM_PLAT", "S_K_DB_FORM_PLAT", "S_K_DB_FORM_PLAT", "S_K_DB_FORM_PLAT", "S_K_DB_FORM_PLAT_LIRSO_OMRA", "S_K_DB_FORM_PLAT_LIRSO_OMRA", "S_K_DB_FORM_PLAT_LIRSO_JX", "S_K_DB_FORM_PLAT"}},
        {4, {"S_K_DB_RAB_NARZ", "S_K_DB_RAB_NARZ", "S_K_DB_RAB_NARZ", "S_K_DB_RAB_NARZ", "S_K_DB_RAB_NARZ_VOLO", "S_K_DB_RAB_NARZ_LIRSO_OMRA", "S_K_DB_RAB_NARZ_LIRSO_OMRA", "S_K_DB_RAB_NARZ_LIRSO_JX", "S_K_DB_RAB_NARZ"}},
        {5, {"-", "S_K_DB_PLU_LIRSO_QRT", "S_K_DB_PLU_LIRSO", "S_K_DB_PLU_GRAVENT", "S_K_DB_PLU_VOLO", "S_K_DB_PLU_LIRSO_OMRA", "S_K_DB_PLU_LIRSO_OMRA", "S_K_DB_PLU_LIRSO_JX", "-"}},
        {6, {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
        {7, {"S_K_DB_GRUPY_TOWAROWE", "S_K_DB_GRUPY_TOWAROWE", "S_K_DB_GRUPY_TOWAROWE", "S_K_DB_GRUPY_TOWAROWE", "S_K_DB_GRUPY_TOWAROWE", "S_K_DB_GRUPY_TOWAROWE", "S_K_DB_GRUPY_TOWAROWE", "S_K_DB_GRUPY_TOWAROWE", "S_K_DB_GRUPY_TOWAROWE"}},
        {8, {"S_K_DB_KWIT_PAR", "S_K_DB_KWIT_PAR", "S_K_DB_KWIT_PAR", "S_K_DB_KWIT_PAR", "S_K_DB_KWIT_PAR", "S_K_DB_KWIT_PAR", "S_K_DB_KWIT_PAR", "S_K_DB_KWIT_PAR", "S_K_DB_KWIT_PAR"}},
        {9, {"-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const auto& w : tabela)
        for (int m = 0; m <= 8; ++m)
            EXPECT_EQ(Typ(w.baza, static_cast<std::uint8_t>(m)), w.typy[m]) << "database " << int(w.baza) << " model " << m;
    // A model code beyond the table still picks the payment-form layout for database 3, while an
    // unknown database code gives no layout at all.
    EXPECT_EQ(Typ(3, 255), "S_K_DB_FORM_PLAT");
    EXPECT_EQ(Typ(255, 1), "-");
}

// Writes through the typed Rekord accessors and reads back through the layouts, so a layout shared
// by two models must reach one record and separate layouts separate ones.
TEST(DbLayout, TypesSharedByModelsStillHaveTheirOwnCurrentRecord) {
    // Models 5 and 6 share goods, payment forms and discounts; model 7 has its own records.
    EXPECT_EQ(UkladDla(5, 5), UkladDla(5, 6));
    // Models 5 and 6 share goods but not cashiers: the two cashier layouts differ in size, 45
    // fields against 38.
    EXPECT_NE(UkladDla(2, 5), UkladDla(2, 6));
    EXPECT_EQ(UkladDla(2, 6)->LiczbaPol(), 38u);
    EXPECT_EQ(UkladDla(2, 5)->LiczbaPol(), 45u);
    // The name set on the OMRA goods record shows up as field 0 of the model 5 layout, while the
    // JX record keeps its own name for model 7.
    Rekord<S_K_DB_PLU_LIRSO_OMRA>.Nazwa() = "a";
    Rekord<S_K_DB_PLU_LIRSO_JX>.Nazwa() = "b";
    EXPECT_EQ(UkladDla(5, 5)->rekord()[0], "a");
    EXPECT_EQ(UkladDla(5, 7)->rekord()[0], "b");
    Rekord<S_K_DB_KLAWISZE_LIRSO_JX>.FormaPlatnosci() = "2";
    EXPECT_EQ(UkladDla(1, 7)->rekord()[4], "2");
    // KwotaRabatu counts from 1: on the model 1 cashier the eight discounts follow name, password,
    // two flags, seven takings and five other amounts, at fields 16..23, so discount 8 is field
    // 23.
    Rekord<S_K_DB_KASJERZY>.KwotaRabatu(8) = "1.00";
    EXPECT_EQ(Rekord<S_K_DB_KASJERZY>[23], "1.00");
    Rekord<S_K_DB_KASJERZY_KESTRA>.ObrotFormy(1) = "2.00";
    EXPECT_EQ(Rekord<S_K_DB_KASJERZY_KESTRA>[15], "2.00");
    Rekord<S_K_DB_KWIT_PAR>.CzasWydania(5) = "59";
    EXPECT_EQ(Rekord<S_K_DB_KWIT_PAR>[6], "59");
    // Two further records are checked only for their size: six fields and two rows.
    EXPECT_EQ(Rekord<S_K_KESTRASETPARKCFG>.LiczbaPol, 6u);
    EXPECT_EQ(Rekord<S_K_KESTRAPRICELIST>.wiersze.size(), 2u);
    // Empties every field of every layout so values written here do not carry into later tests.
    for (auto* u : kv::baza::WszystkieUklady())
        for (auto& p : u->rekord()) p.clear();
}

}  // namespace
