// A VELMIRA printer that was only silent does not lock out the next action. "Informacje o
// drukarce" with the printer silent to "22#s" and the closing "243;0$r", and "Kontrola bazy
// danych" with it silent to every "#b" (the closing "2#b" too): the closing command's unanswered
// wait leaves its answer owed as the silent step's is, until 1 s of quiet, whatever its class. So
// the next action (the status bytes) sends its first byte after that second of quiet, and tells
// nothing of an unfinished command. After Escape in the same steps the rule of Escape holds: an
// answer the printer may still send until its medium bound stops the next action, and says so.
#include <gtest/gtest.h>

#include <chrono>

#include "core/deadlines.h"
#include "core/device_wait.h"
#include "printer_ui/goods_check_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"
#include "support/wait.h"

namespace {

using Zegar = std::chrono::steady_clock;

struct Przypadek {
    const char* nazwa;
    bool kontrolaBazy;  // "Kontrola bazy danych", else "Informacje o drukarce"
    bool escape;        // Escape 0.7 s into the step before the closing command
    int krotkaMs;       // the short class bound (0: the real 15 s)
    int sredniaMs;      // the medium class bound (0: the real 3 min)
    enum { Cisza, Przerwano, PrzerwanoIZalegla } akcja;  // what the action tells
    bool nastepnaWychodzi;              // the next action sends, and tells nothing
};

class PoCiszy : public testy::TestDrukarki, public ::testing::WithParamInterface<Przypadek> {
protected:
    // The person's action; silent steps and their closing commands included.
    void Akcja(const Przypadek& p) {
        if (p.kontrolaBazy) {
            Pokaz(*Form14);
            Wybierz(Form14, "ComboBox2", "Baza towarowa");
            Wpisz(Form14, "Edit1", "Chleb");
            Wpisz(Form14, "ComboBox1", "C");
            Kliknij(Form14, "BitBtn3");
        } else {
            Kliknij(Form1, "Informacjeodrukarce1");
        }
    }
};

TEST_P(PoCiszy, TheNextActionIsNotRefusedAfterSilence) {
    const Przypadek& p = GetParam();
    auto drukarka = DrukarkaVelmira("KORVAN Velmira", "4.01");
    const auto cicho = [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); };
    StanVelmira([&](sim::PersonaDrukarkiVelmira& d) {
        for (const char* k : {"22#s", "243;0$r", "#b"}) d.UstawObsluge(k, cicho);
    });
    kv::UstawTerminyKlas(p.krotkaMs, p.sredniaMs, 0);
    komunikaty.Czysc();
    if (p.escape) EscapePo(p.kontrolaBazy ? "0#b" : "22#s");

    Akcja(p);
    const std::vector<std::string> powiedziane[] = {
        {kv::kKomunikatCisza}, {kv::kKomunikatPrzerwano}, {kv::kKomunikatPrzerwano, kv::kKomunikatZalegla}};
    EXPECT_EQ(komunikaty.Teksty(), powiedziane[p.akcja]);
    if (!p.kontrolaBazy) {
        EXPECT_EQ(Ladunki().back(), "243;0$r");
    }
    if (p.kontrolaBazy && !p.escape) {
        EXPECT_EQ(Ladunki().back(), "2#b001\rSERWIS\r");
    }

    // The next action: the status bytes. When does its first byte reach the printer?
    komunikaty.Czysc();
    const std::size_t przed = Peer().Odebrane().size();
    const auto start = Zegar::now();
    Przycisk(Form1.get(), "BitBtn1");
    const long long akcjaMs = testy::MsOd(start);
    const auto pierwszy = Peer().Nadejscie(przed);

    if (p.nastepnaWychodzi) {
        ASSERT_TRUE(pierwszy.has_value());
        const auto pierwszyMs = std::chrono::duration_cast<std::chrono::milliseconds>(*pierwszy - start).count();
        // After the second of quiet; the short bound (4 s or 15 s) would say the answer was
        // still awaited as after Escape.
        RecordProperty("first_byte_ms", static_cast<int>(pierwszyMs));
        EXPECT_GE(pierwszyMs, kv::TerminCiszyZaleglej() - 50);
        EXPECT_LT(pierwszyMs, 2500);
        EXPECT_EQ(Peer().Odebrane().substr(przed, 1), "\x10");
        EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{});
        EXPECT_EQ(TekstyDLE[0], "TAK");
    } else {
        EXPECT_GE(akcjaMs, kv::TerminZaleglej());
        EXPECT_EQ(Peer().Odebrane().size(), przed);
        EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatZalegla});
    }
}

// The database check's "0#b" and "2#b" are of the medium class: its real 3 min would hold the
// suite, so the medium bound is 6 s, past the short bound where that matters.
INSTANTIATE_TEST_SUITE_P(
    Akcje, PoCiszy,
    ::testing::Values(Przypadek{"InformationSilent", false, false, 0, 0, Przypadek::Cisza, true},
                      Przypadek{"InformationSilentShortBound6s", false, false, 6000, 0, Przypadek::Cisza, true},
                      Przypadek{"DatabaseCheckSilent", true, false, 0, 6000, Przypadek::Cisza, true},
                      Przypadek{"DatabaseCheckSilentShortBound4s", true, false, 4000, 6000, Przypadek::Cisza, true},
                      Przypadek{"InformationEscaped", false, true, 1000, 0, Przypadek::Przerwano, true},
                      Przypadek{"DatabaseCheckEscaped", true, true, 1000, 6000, Przypadek::PrzerwanoIZalegla, false}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
