// Connecting again to the same port right after a command's wait was ended with Escape: the
// abandoned answer still comes, and no byte of it is taken for a probe's answer. The connection
// drains it as the next command would (at most the short bound), then forgets it and probes;
// what comes of it later is dropped by the probes (a frame before the DLE status byte; a
// printer's frame at the register probe). Connecting runs here as "Wybór urządzenia" › OK runs
// it: the port closed, then the detection on the same port.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/port.h"
#include "core/pos_device.h"
#include "core/records.h"
#include "core/settings.h"
#include "korvan/queries.h"
#include "sim/korvan_persona.h"
#include "sim/pty_peer.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "sim/velmira_printer.h"
#include "support/escape_layer.h"
#include "support/wait.h"
#include "velmira/db_record_io.h"
#include "velmira/printer_queries.h"
#include "velmira/printer_reports.h"
#include "velmira/register_info.h"
#include "detection_fixture.h"

namespace {

// Escape comes this long into the wait of the command the person ends.
constexpr int kEscapeMs = 100;

class PonownePolaczenie : public Wykrywanie {
protected:
    // What a connection fills, emptied, so a value it does not read again cannot pass for one.
    static void WyczyscStan() {
        StatusUrzadzenia.Wyczysc();
        StatusKasy.Wyczysc();
        ZegarKasy.Wyczysc();
        TekstyDLE.Wyczysc();
        TekstyENQ.Wyczysc();
    }
    // "Wybór urządzenia" › OK on the same port: the link closed, then the detection.
    WynikWykrycia Polacz() {
        ZamknijPort();
        return Wykryj();
    }
    // What a connection leaves for the windows: the family, the status texts, the printer's
    // identity, the register's information, clock and model.
    static std::vector<std::string> Stan() {
        std::vector<std::string> s = {std::to_string(PortKomunikacyjny.RodzinaUrzadzenia)};
        for (const auto& t : TekstyDLE.pola) s.push_back(t);
        for (const auto& t : TekstyENQ.pola) s.push_back(t);
        for (int i : {0, 1, 30}) s.push_back(StatusUrzadzenia[i]);
        for (const auto& t : StatusKasy.pola) s.push_back(t);
        for (const auto& t : ZegarKasy.pola) s.push_back(t);
        s.push_back(std::to_string(ModelKasy.TypKasy));
        s.push_back(std::to_string(ModelKasy.LiczbaKlawiszySkrotu));
        return s;
    }
    // The command of a window, its wait ended with Escape kEscapeMs in.
    static void PrzerwijEscape(const std::function<void()>& polecenie) {
        testy::Escape escape([](int ms) { return ms >= kEscapeMs; });
        kv::AkcjaUrzadzenia akcja;
        polecenie();
        EXPECT_EQ(escape.Przerwane(), 1);
    }
};

// ---- The late answer of each kind of device ----

enum class Urzadzenie { Korvan, Velmira, Kasa, RekordKasy };

struct Spoznienie {
    const char* nazwa;
    Urzadzenie urzadzenie;
    int model;       // the register's model code
    int poEscapeMs;  // the abandoned answer comes this long after Escape
    int klasaMs;     // every class bound (0: the real ones): the connection drains for it at most
};

class SpoznionaOdpowiedz : public PonownePolaczenie, public ::testing::WithParamInterface<Spoznienie> {
protected:
    // A persona's answer to the command comes ms late; 0: at once again.
    static void Opoznij(std::map<std::string, int>& opoznienia, const std::string& polecenie, int ms) {
        if (ms > 0)
            opoznienia[polecenie] = ms;
        else
            opoznienia.erase(polecenie);
    }
};

// The person ends a command's wait with Escape and connects again at once; the answer comes
// later. The device is found as what it is, with the identity, status texts and information of a
// clean connection, and nothing but the Escape is told.
TEST_P(SpoznionaOdpowiedz, TheDeviceIsDetectedAsAfterACleanConnection) {
    const Spoznienie& p = GetParam();
    const int opoznienie = kEscapeMs + p.poEscapeMs;
    WynikWykrycia oczekiwany{};
    std::function<void()> polecenie;
    std::function<void(int)> opoznij;  // the command's answer comes this late (0: at once again)
    switch (p.urzadzenie) {
        case Urzadzenie::Korvan: {
            auto d = sim::NowaPersonaKorvan();
            d->dane["sid"] = {{"nm", "KORVAN Velmira FV EJ"}, {"vr", "5.01"}, {"pv", "1.10"}};
            peer.UstawPersone(d);
            oczekiwany = WynikWykrycia::DrukarkaKorvan;
            polecenie = [] { DfSfsk(); };  // "Informacje o drukarce" of the KORVAN window
            opoznij = [this, d](int ms) { peer.podBlokada([&] { Opoznij(d->opoznienia, "sfsk", ms); }); };
            break;
        }
        case Urzadzenie::Velmira: {
            auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
            d->model = "KORVAN Velmira FV EJ";
            d->wersja = "5.01";
            peer.UstawPersone(d);
            oczekiwany = WynikWykrycia::DrukarkaVelmira;
            polecenie = [] { OdczytajDatyDrukarki(); };  // "24#s" of "Informacje o drukarce"
            opoznij = [this, d](int ms) { peer.podBlokada([&] { Opoznij(d->opoznienia, "24#s", ms); }); };
            break;
        }
        case Urzadzenie::Kasa:
        case Urzadzenie::RekordKasy: {
            auto k = std::make_shared<sim::PersonaKasy>(p.model);
            sim::DodajBazeDanych(*k);
            peer.UstawPersone(k);
            oczekiwany = WynikWykrycia::Kasa;
            const bool rekord = p.urzadzenie == Urzadzenie::RekordKasy;
            // "Informacje o kasie", or a package read of a free record ("no such record")
            polecenie = rekord ? std::function<void()>([] { OdczytRekorduBazy(true, 0, 5); })
                               : std::function<void()>([] { OdczytajInformacjeKasy(); });
            const std::string mnemonik = rekord ? "$r" : "$z";
            opoznij = [this, k, mnemonik](int ms) { peer.podBlokada([&] { Opoznij(k->opoznienia, mnemonik, ms); }); };
            break;
        }
    }
    ASSERT_EQ(Polacz(), oczekiwany);
    const auto czysty = Stan();
    ASSERT_TRUE(rejestrator.Teksty().empty());

    if (p.klasaMs > 0) kv::UstawTerminyKlas(p.klasaMs);
    opoznij(opoznienie);
    PrzerwijEscape(polecenie);
    opoznij(0);  // the abandoned answer is on its way; the connection's own answers come at once
    ASSERT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
    rejestrator.Czysc();
    WyczyscStan();

    EXPECT_EQ(Polacz(), oczekiwany);

    EXPECT_EQ(Stan(), czysty);
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
    EXPECT_FALSE(PortKomunikacyjny.JestZalegla());
}

// The real class bounds: the connection drains the answer (a query's bound is 15 s, a VOLO's
// read 94 s; a KORVAN answer until 1 s of quiet, so its late frame meets the probes). With every
// class bound at 1 s the connection stops draining after 1 s, and the frame that comes 1.5 s or
// 2 s after Escape meets the DLE probe: a printer's status byte comes after it.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SpoznionaOdpowiedz,
    ::testing::Values(Spoznienie{"KorvanAfter500ms", Urzadzenie::Korvan, 0, 500, 0},
                      Spoznienie{"KorvanAfter1500ms", Urzadzenie::Korvan, 0, 1500, 0},
                      Spoznienie{"KorvanAfter3s", Urzadzenie::Korvan, 0, 3000, 0},
                      Spoznienie{"KorvanAfter10s", Urzadzenie::Korvan, 0, 10000, 0},
                      Spoznienie{"VelmiraAfter500ms", Urzadzenie::Velmira, 0, 500, 0},
                      Spoznienie{"VelmiraAfter1500ms", Urzadzenie::Velmira, 0, 1500, 0},
                      Spoznienie{"VelmiraAfter3s", Urzadzenie::Velmira, 0, 3000, 0},
                      Spoznienie{"VelmiraAfter10s", Urzadzenie::Velmira, 0, 10000, 0},
                      Spoznienie{"VelmiraAfter1500msPastItsBound", Urzadzenie::Velmira, 0, 1500, 1000},
                      Spoznienie{"RegisterModel1After500ms", Urzadzenie::Kasa, 1, 500, 0},
                      Spoznienie{"RegisterModel5After1500ms", Urzadzenie::Kasa, 5, 1500, 0},
                      Spoznienie{"RegisterModel7After3s", Urzadzenie::Kasa, 7, 3000, 0},
                      Spoznienie{"RegisterModel4After10s", Urzadzenie::Kasa, 4, 10000, 0},
                      Spoznienie{"RegisterModel1After1500msPastItsBound", Urzadzenie::Kasa, 1, 1500, 1000},
                      Spoznienie{"RegisterModel4After2sPastItsBound", Urzadzenie::Kasa, 4, 2000, 1000},
                      Spoznienie{"NoSuchRecordAfter500ms", Urzadzenie::RekordKasy, 5, 500, 0},
                      Spoznienie{"NoSuchRecordAfter1500ms", Urzadzenie::RekordKasy, 5, 1500, 0},
                      Spoznienie{"NoSuchRecordAfter3s", Urzadzenie::RekordKasy, 5, 3000, 0},
                      Spoznienie{"NoSuchRecordAfter1500msPastItsBound", Urzadzenie::RekordKasy, 5, 1500, 1000}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// ---- Controls ----

// A status byte that is an ESC or an STX with nothing after it is still the printer's status.
TEST_F(PonownePolaczenie, ALoneFrameStartByteIsStillTheStatusByte) {
    struct Bajt {
        unsigned char dle;
        std::vector<std::string> teksty;
    };
    for (const Bajt& b : {Bajt{0x02, {"NIE", "TAK", "NIE"}}, Bajt{0x1B, {"NIE", "TAK", "TAK"}}}) {
        SCOPED_TRACE(int(b.dle));
        auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
        d->bajtDLE = b.dle;
        peer.UstawPersone(d);
        WyczyscStan();
        EXPECT_EQ(Polacz(), WynikWykrycia::DrukarkaVelmira);
        EXPECT_EQ((std::vector<std::string>{TekstyDLE[0], TekstyDLE[1], TekstyDLE[2]}), b.teksty);
        EXPECT_EQ(StatusUrzadzenia[0], d->model);
    }
    EXPECT_TRUE(rejestrator.Teksty().empty());
}

// A device that never answers a command ended with Escape, whose answer would be owed past the
// short bound: a printer's daily report (the medium class, here 60 s), a VOLO's check (its
// 6000-poll read, 94 s). Connecting again drains for the short bound at most, then probes, and
// finds the device.
struct NieOdpowiada {
    const char* nazwa;
    bool kasa;
};

class ZaleglaNaZawsze : public PonownePolaczenie, public ::testing::WithParamInterface<NieOdpowiada> {};

TEST_P(ZaleglaNaZawsze, TheProbesGoWithinTheShortBound) {
    constexpr int kKrotka = 2000;
    std::function<void()> polecenie;
    WynikWykrycia oczekiwany{};
    std::function<void()> milcz;  // from now on the command gets no answer
    if (GetParam().kasa) {
        auto k = std::make_shared<sim::PersonaKasy>(4);
        peer.UstawPersone(k);
        oczekiwany = WynikWykrycia::Kasa;
        polecenie = [] { PingKasy(); };
        milcz = [this, k] {
            peer.podBlokada([&] { k->ZamiastNa("$c", 1, [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer&) {}); });
        };
    } else {
        auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
        d->UstawObsluge("#r", [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); });
        peer.UstawPersone(d);
        oczekiwany = WynikWykrycia::DrukarkaVelmira;
        polecenie = [] { VlmDailyReport(); };
        milcz = [] {};
    }
    ASSERT_EQ(Polacz(), oczekiwany);
    kv::UstawTerminyKlas(kKrotka, 60000, 60000);
    milcz();
    PrzerwijEscape(polecenie);
    rejestrator.Czysc();
    peer.CzyscOdebrane();

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Polacz(), oczekiwany);

    const auto dle = peer.Nadejscie(0);
    ASSERT_TRUE(dle.has_value());
    EXPECT_EQ(peer.Odebrane()[0], '\x10');
    const auto dleMs = std::chrono::duration_cast<std::chrono::milliseconds>(*dle - start).count();
    EXPECT_GE(dleMs, kKrotka - 100);   // the drain ran its bound: the answer may still come
    EXPECT_LT(dleMs, kKrotka + 3000);  // and not the report's minute or the VOLO's 94 s
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
    EXPECT_FALSE(PortKomunikacyjny.JestZalegla());
}

INSTANTIATE_TEST_SUITE_P(Urzadzenia, ZaleglaNaZawsze,
                         ::testing::Values(NieOdpowiada{"PrinterDailyReport", false}, NieOdpowiada{"VoloCheck", true}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// Escape during the connection's drain ends the connection as Escape during a probe does: nothing
// is sent, the Escape is told, and the answer is still owed by the port.
TEST_F(PonownePolaczenie, EscapeDuringTheConnectionsDrainEndsItAndSendsNothing) {
    auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
    d->UstawObsluge("#r", [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); });
    peer.UstawPersone(d);
    ASSERT_EQ(Polacz(), WynikWykrycia::DrukarkaVelmira);
    kv::UstawTerminyKlas(60000);
    PrzerwijEscape([] { VlmDailyReport(); });
    rejestrator.Czysc();
    peer.CzyscOdebrane();

    WynikWykrycia w{};
    {
        testy::Escape escape([](int ms) { return ms >= kEscapeMs; });
        w = Polacz();
        EXPECT_EQ(escape.Przerwane(), 1);
    }

    EXPECT_EQ(w, WynikWykrycia::BrakOdpowiedzi);
    EXPECT_EQ(peer.Odebrane(), "");
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
    EXPECT_TRUE(PortKomunikacyjny.JestZalegla());
}

// ---- A VOLO connected again ----

// A VOLO register connected, then connected again while its "$z" answers late: the information
// read waits as long as a VOLO's does (6000 polls), so the model stays and the name is read. (The
// fixed deadlines at a fifth: 500 polls would last 1.6 s, 6000 polls 19 s; "$z" answers at 3 s.)
TEST_F(PonownePolaczenie, AVoloConnectedAgainKeepsItsModelForItsInformationRead) {
    kv::UstawSkaleTerminow(0.2);
    auto k = std::make_shared<sim::PersonaKasy>(4);
    peer.UstawPersone(k);
    ASSERT_EQ(Polacz(), WynikWykrycia::Kasa);
    ASSERT_EQ(ModelKasy.TypKasy, 4);
    peer.podBlokada([&] { k->opoznienia["$z"] = 3000; });
    WyczyscStan();

    EXPECT_EQ(Polacz(), WynikWykrycia::Kasa);

    EXPECT_EQ(ModelKasy.TypKasy, 4);
    EXPECT_EQ(StatusKasy.NazwaUrzadzenia(), "Volo");
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
}

}  // namespace
