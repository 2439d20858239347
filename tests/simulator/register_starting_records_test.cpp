// The starting records of a simulated register (kalvaro-sim kasa N --rekordy), read by the
// program's own readers on every model: the register information counts them, the goods chain
// walks them, and names come back in Windows-1250.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cp1250.h"
#include "core/port.h"
#include "core/records.h"
#include "sim/pty_peer.h"
#include "sim/register_db_store.h"
#include "sim/register_starting_records.h"
#include "sim/simulator_options.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "velmira/db_record_io.h"
#include "velmira/db_records.h"
#include "velmira/register_info.h"

namespace {

using kv::baza::UkladDla;
using kv::baza::UkladRekordu;

// A field of the current record of the layout, by its name.
const std::string& Pole(const UkladRekordu& u, const char* nazwa) {
    // The position of the name in the layout's name list is also the position of its value in the
    // current record, so the field is taken from `rekord()` at that index.
    const auto it = std::find_if(u.nazwy.begin(), u.nazwy.end(), [&](const char* n) { return std::string(n) == nazwa; });
    return u.rekord()[static_cast<std::size_t>(it - u.nazwy.begin())];
}

// Runs once for each register model number from 1 to 7. The temporary folder, the notification
// recorder and the pty peer are made fresh for each model.
class StartingRecords : public ::testing::TestWithParam<int> {
protected:
    // The port, the model and the register status are process-wide, so each case resets them here.
    // Otherwise the next model's reading would start from the previous model's type and counts.
    void TearDown() override {
        PortKomunikacyjny.Close();
        ModelKasy = {};
        StatusKasy.Wyczysc();
    }
    KatalogTymczasowy dane;
    RejestratorPowiadomien rej;
    sim::PtyPeer peer;
};

TEST_P(StartingRecords, AreReadByTheProgramAtOnce) {
    const int model = GetParam();
    const auto m = static_cast<std::uint8_t>(model);
    sim::OpcjeSymulatora o;
    o.rodzina = "kasa";
    o.modelKasy = model;
    o.rekordy = true;
    o.niefiskalne = true;
    // The device persona is built from the options and set on the peer before the port is opened,
    // so the program's first question already meets a register that holds the starting records.
    peer.UstawPersone(sim::ZbudujUrzadzenie(o));
    ASSERT_EQ(PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 9600), 0);
    PortKomunikacyjny.RodzinaUrzadzenia = 2;

    OdczytajInformacjeKasy();
    EXPECT_EQ(ModelKasy.TypKasy, m);
    EXPECT_EQ(StatusKasy.TrybKasy(), "NIEFISKALNY");
    // The goods count of "5" matches the five names the chain walk below must collect.
    EXPECT_EQ(StatusKasy.LiczbaTowarowKasy(), "5");

    // The goods chain from record 0, as the goods save walks it.
    const UkladRekordu& towar = *UkladDla(5, m);
    std::vector<std::string> nazwy;
    // Each goods record's `PoleDodatkowe` gives the number of the next record to read, and 0 ends
    // the chain. `krok` caps the walk at 10 reads, so a chain that loops cannot hang the test.
    // Five starting goods give five reads, and the fifth returns 0.
    for (int numer = 0, krok = 0; krok < 10; ++krok) {
        ASSERT_EQ(OdczytRekorduTowaru(true, numer, m), 0);
        nazwy.push_back(Pole(towar, "Nazwa"));
        // Only the third record is checked for price and rate, as a sample of the fields beyond
        // the name.
        if (nazwy.size() == 3) {
            EXPECT_EQ(Pole(towar, "Cena"), "7.99");
            EXPECT_EQ(Pole(towar, "StawkaPTU"), "C");
        }
        numer = std::stoi(Pole(towar, "PoleDodatkowe"));
        if (numer == 0) break;
    }
    EXPECT_EQ(nazwy, (std::vector<std::string>{"CHLEB", "MLEKO 2%", "MAS\xA3O", "WODA MINERALNA", "KAWA"}));

    // Reads record `numer` of database `baza` through the program's reader and returns its name.
    // The database and record number are printed when the read fails. The layout keeps that record
    // current, so a following `Pole` on the same layout sees the same record.
    auto nazwa = [&](std::uint8_t baza, int numer) {
        const UkladRekordu& u = *UkladDla(baza, m);
        EXPECT_EQ(OdczytRekorduBazy(true, baza, numer), 0) << int(baza) << " " << numer;
        return Pole(u, "Nazwa");
    };
    EXPECT_EQ(nazwa(2, 1), "KIEROWNIK");  // cashiers, drivers on model 4
    // This reads the password of cashier record 1, which is current only because `nazwa(2, 1)` ran
    // just before and `nazwa(2, 3)` has not yet run.
    EXPECT_EQ(Pole(*UkladDla(2, m), "Haslo"), "1234");
    EXPECT_EQ(nazwa(2, 3), "MAREK");
    EXPECT_EQ(nazwa(0, 3), "S\xA3OIK");   // packages
    // The package price is taken from record 3, which `nazwa(0, 3)` has just loaded.
    EXPECT_EQ(Pole(*UkladDla(0, m), "Cena"), "0.30");
    EXPECT_EQ(nazwa(7, 2), "NABIA\xA3");  // goods groups
    if (model == 6) {  // parking tickets, on the portable register only
        EXPECT_EQ(StatusKasy.LiczbaKwitowParkingowychKasy(), "3");
        // The typed ticket record is checked after reading record 3 of database 8, which the
        // parking-ticket count of "3" says exists on model 6.
        auto& kwit = Rekord<S_K_DB_KWIT_PAR>;
        EXPECT_EQ(OdczytRekorduBazy(true, 8, 3), 0);
        EXPECT_EQ(kwit.NumerRejestracyjny(), "GD 3310C");
        EXPECT_EQ(kwit.Marka(), "ŁADA"_w);
        EXPECT_EQ(kwit.CzasWydania(1), "24");
        EXPECT_EQ(kwit.CzasWydania(5), "01");
    }
    // None of the readings above may have raised a notification to the user.
    EXPECT_TRUE(rej.Komunikaty().empty());
}

// `Range(1, 8)` excludes its end, so the models are 1 to 7, named Model1 to Model7.
INSTANTIATE_TEST_SUITE_P(EveryModel, StartingRecords, ::testing::Range(1, 8),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

// Seeds each model's database store directly, with no port, and checks how many records each
// database ends with.
TEST(StartingRecordsStore, AcceptsEveryRecordOnEveryModel) {
    for (int model = 1; model <= 7; ++model) {
        sim::BazaDanychKasy baza(model);
        sim::StanKasy stan;
        // On failure the store's last error is printed next to the model.
        EXPECT_EQ(sim::WstawRekordyPoczatkowe(baza, stan), 0) << "model " << model << ": " << baza.ostatniBlad;
        EXPECT_EQ(baza.Liczba(5), 5u);
        EXPECT_EQ(baza.Liczba(2), 3u);
        EXPECT_EQ(baza.Liczba(0), 3u);
        EXPECT_EQ(baza.Liczba(7), 3u);
        // Database 8 gets records only on model 6, matching the parking-ticket check of the test
        // above.
        EXPECT_EQ(baza.Liczba(8), model == 6 ? 3u : 0u);
    }
}

}  // namespace
