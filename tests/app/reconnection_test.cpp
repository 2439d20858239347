// Connecting again to the same port right after a command's wait was ended with Escape: the
// abandoned answer still comes, and no byte of it is taken for a probe's answer. The connection
// drains it as the next command would (at most the short bound), then forgets it and probes;
// what comes of it later is dropped by the probes (a frame before the DLE status byte; a
// printer's frame at the register probe). Connecting runs here as "Wybór urządzenia" › OK runs
// it: the port closed, then the detection on the same port.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "core/cp1250.h"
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
#include "support/hang_up.h"
#include "support/wait.h"
#include "velmira/db_record_io.h"
#include "velmira/printer_queries.h"
#include "velmira/printer_reports.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"
#include "detection_fixture.h"

namespace {

// Escape comes this long into the wait of the command the person ends.
constexpr int kEscapeMs = 100;

// A row of a table is printed by its name.
template <class Wiersz>
    requires requires(const Wiersz& w) { w.nazwa; }
void PrintTo(const Wiersz& w, std::ostream* os) {
    *os << w.nazwa;
}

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
    // Everything the program has sent so far, as the device has received it: a byte of no
    // protocol is sent after it, and what came before it has been read once it has come.
    std::string WszystkoOdebrane() {
        constexpr char kZnacznik = '\x7F';
        EXPECT_EQ(PortKomunikacyjny.Write(1, &kZnacznik), 0);
        EXPECT_TRUE(peer.CzekajNa([](const std::string& o) { return !o.empty() && o.back() == kZnacznik; }, testy::kCzekajMs));
        std::string o = peer.Odebrane();
        if (!o.empty() && o.back() == kZnacznik) o.pop_back();
        return o;
    }
    // DLE bytes the device has received: one for each pass of the probes.
    long IleDle() {
        const std::string o = peer.Odebrane();
        return std::count(o.begin(), o.end(), '\x10');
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
    // The answer comes in this many pieces this far apart (so that it runs across the end of the
    // connection's drain).
    int kawalki = 1;
    int odstepMs = 0;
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
    if (p.kawalki > 1)
        peer.KsztaltNastepnej({.opoznienieMs = opoznienie, .kawalki = p.kawalki, .odstepMs = p.odstepMs});
    else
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
// 2 s after Escape meets the DLE probe: a printer's status byte comes after it. An answer in
// pieces that runs across the drain's end (from 0.1 or 0.2 s before it to 50 ms or 0.4 s after)
// meets the DLE probe in the middle of its frame: no byte of its rest is a status byte.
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
                      Spoznienie{"NoSuchRecordAfter1500msPastItsBound", Urzadzenie::RekordKasy, 5, 1500, 1000},
                      Spoznienie{"KorvanAcrossTheDrainsEnd", Urzadzenie::Korvan, 0, 800, 1000, 7, 100},
                      Spoznienie{"VelmiraAcrossTheDrainsEnd", Urzadzenie::Velmira, 0, 800, 1000, 6, 100},
                      Spoznienie{"RegisterModel5AcrossTheDrainsEnd", Urzadzenie::Kasa, 5, 800, 1000, 7, 100},
                      Spoznienie{"VoloAcrossTheDrainsEnd", Urzadzenie::Kasa, 4, 900, 1000, 2, 150},
                      Spoznienie{"VelmiraAcrossTheRealDrainsEnd", Urzadzenie::Velmira, 0, 14800, 0, 6, 100},
                      Spoznienie{"RegisterModel1AcrossTheRealDrainsEnd", Urzadzenie::Kasa, 1, 14800, 0, 7, 100},
                      Spoznienie{"VoloAcrossTheRealDrainsEnd", Urzadzenie::Kasa, 4, 14900, 0, 2, 150}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// ---- The last byte of a late answer just after the connection's drain ----

// The late answer of a command from before the connection, one of each kind of device: a VELMIRA
// printer's answer whose header holds "4" and whose fields look like a model, a register's, a
// KORVAN printer's.
std::string PoznaVelmiry() {
    return sim::PersonaDrukarkiVelmira::RamkaDanych("4#s", "0;0;0;25;0/") + "\x1BP0#Z01\x1B\\";
}
std::string PoznaKasy() { return sim::PersonaKasy::RamkaDanych("$z", "3\xFE" "1\xFE" "0\xFE"); }
std::string PoznaKorvana() { return sim::PersonaKorvan::Ramka("sfsk", "", {{"fs", "1"}, {"va", "23,00"}, {"vb", "8,00"}}); }

// The device of a row: what it is, and how a late answer of it ends.
struct OstatniBajt {
    const char* nazwa;
    Urzadzenie urzadzenie;
};

class OstatniBajtPoOdbiorze : public PonownePolaczenie, public ::testing::WithParamInterface<OstatniBajt> {};

// A command ended with Escape, then "Wybór urządzenia" › OK at once; the abandoned answer comes
// in pieces 10 ms apart that end just before the connection's drain gives up on it, and its last
// byte (the "\\" of ESC "\\", or ETX) comes alone 5 to 15 ms after that. The line is quiet before
// the DLE goes out: that byte is no status byte. The device is found in the first pass as what it
// is, nothing is told, nothing is owed.
TEST_P(OstatniBajtPoOdbiorze, TheLastByteOfALateAnswerIsNoStatusByte) {
    const OstatniBajt& p = GetParam();
    WynikWykrycia oczekiwany{};
    std::function<void()> polecenie;
    std::function<void()> milcz;  // the command gets no answer of the device's own
    std::string odpowiedz;        // the answer that comes late instead
    switch (p.urzadzenie) {
        case Urzadzenie::Korvan: {
            auto d = sim::NowaPersonaKorvan();
            peer.UstawPersone(d);
            oczekiwany = WynikWykrycia::DrukarkaKorvan;
            polecenie = [] { DfSfsk(); };
            milcz = [this, d] { peer.podBlokada([&] { d->milczace.insert("sfsk"); }); };
            odpowiedz = PoznaKorvana();
            break;
        }
        case Urzadzenie::Velmira: {
            auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
            peer.UstawPersone(d);
            oczekiwany = WynikWykrycia::DrukarkaVelmira;
            polecenie = [] { OdczytajDatyDrukarki(); };
            milcz = [this, d] {
                peer.podBlokada([&] {
                    d->UstawObsluge("24#s", [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); });
                });
            };
            odpowiedz = PoznaVelmiry();
            break;
        }
        case Urzadzenie::Kasa:
        case Urzadzenie::RekordKasy: {
            auto k = std::make_shared<sim::PersonaKasy>(5);
            peer.UstawPersone(k);
            oczekiwany = WynikWykrycia::Kasa;
            polecenie = [] { OdczytajInformacjeKasy(); };
            milcz = [this, k] {
                peer.podBlokada([&] { k->ZamiastNa("$z", 1, [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer&) {}); });
            };
            odpowiedz = PoznaKasy();
            break;
        }
    }
    ASSERT_EQ(Polacz(), oczekiwany);
    const auto czysty = Stan();
    ASSERT_TRUE(rejestrator.Teksty().empty());
    kv::UstawTerminyKlas(1000);
    const int odbior = kv::TerminZaleglej();  // the drain gives up on the answer this long after it begins

    for (const int poMs : {5, 10, 15}) {
        SCOPED_TRACE(testing::Message() << "the last byte " << poMs << " ms after the drain");
        // On a loaded machine the device may send the last byte only once the DLE has reached it,
        // after the quiet the connection waits for: that is not the case meant here, and it is
        // set up again (three times at most).
        for (int proba = 1;; ++proba) {
            milcz();
            PrzerwijEscape(polecenie);
            rejestrator.Czysc();
            WyczyscStan();
            peer.CzyscOdebrane();
            const std::size_t ostatni = peer.Wyslane() + odpowiedz.size() - 1;
            // Every byte but the last, 10 ms apart, the last of them 10 ms before the drain's end.
            const std::size_t n = odpowiedz.size() - 1;
            for (std::size_t i = 0; i < n; ++i)
                peer.WyslijPo(odpowiedz.substr(i, 1), odbior - 10 - static_cast<int>(10 * (n - 1 - i)));
            peer.WyslijPo(odpowiedz.substr(n), odbior + poMs);

            const WynikWykrycia w = Polacz();

            testy::CzekajAz([&] { return peer.WszystkoWyslane(); }, "the late answer sent");
            const auto wyslany = peer.Wyslanie(ostatni);
            const auto dle = peer.Nadejscie(peer.Odebrane().find('\x10'));
            if (proba < 3 && wyslany && dle && *wyslany >= *dle) continue;
            EXPECT_EQ(w, oczekiwany);
            EXPECT_EQ(IleDle(), 1);  // found in the first pass
            EXPECT_EQ(Stan(), czysty);
            EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
            EXPECT_FALSE(PortKomunikacyjny.JestZalegla());
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Urzadzenia, OstatniBajtPoOdbiorze,
                         ::testing::Values(OstatniBajt{"Register", Urzadzenie::Kasa}, OstatniBajt{"Korvan", Urzadzenie::Korvan},
                                           OstatniBajt{"Velmira", Urzadzenie::Velmira}),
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

// ---- A late answer right after a status byte ----

// A printer's status byte and the late answer of a command from before the connection (a
// printer's answer whose header holds "4" and whose fields look like a model, a printer's error
// frame, a register's answer, a KORVAN printer's answer), 5 ms before the status byte, right after
// it, 5 to 40 ms after it, or 0.3 and 1 s after it. The status byte is kept and the frame dropped:
// the printer is found by the first DLE, the status texts are the printer's, the error code and
// the identification are the answers to "3#e" and "#v", nothing is told.
TEST_F(PonownePolaczenie, AStatusByteIsKeptWithALateFrameJustBeforeOrAfterIt) {
    const std::string kBlad = "\x1BP4#Z04\x1B\\";
    auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
    d->model = "KORVAN Velmira FV EJ";
    d->wersja = "5.01";
    d->bajtENQ = 0x04;  // not fiscal: an ESC taken for it would say fiscal
    peer.UstawPersone(d);
    for (const unsigned char dle : {0x04, 0x1B, 0x02, 0x50}) {
        for (const int poMs : {-5, 0, 5, 15, 40, 300, 1000}) {
            for (const std::string& ramka : {PoznaVelmiry(), kBlad, PoznaKasy(), PoznaKorvana()}) {
                SCOPED_TRACE(testing::Message() << "DLE " << int(dle) << ", frame " << poMs << " ms after it, " << ramka);
                peer.podBlokada([&] {
                    d->bajtDLE = dle;
                    d->poOdpowiedzi["\x10"] = {ramka, {.opoznienieMs = poMs}};
                });
                WyczyscStan();
                rejestrator.Czysc();
                peer.CzyscOdebrane();

                EXPECT_EQ(Polacz(), WynikWykrycia::DrukarkaVelmira);
                EXPECT_EQ(IleDle(), 1);  // found in the first pass

                const auto tak = [](bool b) { return std::string(b ? "TAK" : "NIE"); };
                EXPECT_EQ((std::vector<std::string>{TekstyDLE[0], TekstyDLE[1], TekstyDLE[2]}),
                          (std::vector<std::string>{tak(dle & 0x04), tak(dle & 0x02), tak(dle & 0x01)}));
                EXPECT_EQ((std::vector<std::string>{TekstyENQ[0], TekstyENQ[1], TekstyENQ[2], TekstyENQ[3]}),
                          (std::vector<std::string>{"NIE", "TAK", "NIE", "NIE"}));
                EXPECT_EQ(StatusUrzadzenia[0], d->model);
                EXPECT_EQ(StatusUrzadzenia[1], d->wersja);
                EXPECT_EQ(BladUrzadzenia.KodBledu(), "0");
                EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
                testy::CzekajAz([&] { return peer.WszystkoWyslane(); }, "the late frame sent");
            }
        }
    }
}

// The link check before a command reads the status bytes as it always has: ENQ follows the DLE
// status byte at once. The connection waits for a quiet line after each status byte, so its ENQ
// goes out no sooner than that after the status byte.
TEST_F(PonownePolaczenie, OnlyTheConnectionWaitsForQuietAfterAStatusByte) {
    auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
    peer.UstawPersone(d);
    // When ENQ reached the printer after the DLE before it.
    auto odstep = [this] {
        const std::string o = peer.Odebrane();
        const std::size_t dle = o.rfind('\x10');
        const std::size_t enq = o.find('\x05', dle);
        EXPECT_NE(enq, std::string::npos);
        if (enq == std::string::npos) return std::chrono::milliseconds(-1);
        return std::chrono::duration_cast<std::chrono::milliseconds>(*peer.Nadejscie(enq) - *peer.Nadejscie(dle));
    };
    for (int i = 0; i < 3; ++i) {
        peer.CzyscOdebrane();
        ASSERT_EQ(Polacz(), WynikWykrycia::DrukarkaVelmira);
        EXPECT_GE(odstep(), std::chrono::milliseconds(kv::kCiagRamkiMs));
    }
    // The least of ten: a loaded machine only makes a gap longer.
    auto najkrotszy = std::chrono::milliseconds::max();
    for (int i = 0; i < 10; ++i) {
        peer.CzyscOdebrane();
        ASSERT_TRUE(SprawdzDrukarke());
        najkrotszy = std::min(najkrotszy, odstep());
    }
    EXPECT_LT(najkrotszy, std::chrono::milliseconds(kv::kCiagRamkiMs));
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
}

// The link check before a command reads its status bytes as it always has: the first byte that
// comes, also when another byte follows it at once (it is not the connection's reading, which would
// drop both).
TEST_F(PonownePolaczenie, TheLinkCheckTakesTheFirstByteThatComesForTheStatusByte) {
    auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
    d->bajtDLE = 0x05;  // on-line, mechanism error
    d->bajtENQ = 0x0D;  // fiscal, last command correct, last transaction correct
    peer.UstawPersone(d);
    ASSERT_EQ(Polacz(), WynikWykrycia::DrukarkaVelmira);
    WyczyscStan();
    // The byte after the DLE status byte is the ENQ status byte again: should it come only after
    // ENQ has gone out (a loaded machine), the ENQ texts are the same.
    peer.podBlokada([&] {
        d->poOdpowiedzi["\x10"] = {"\x0D", {}};
        d->poOdpowiedzi["\x05"] = {"z", {}};
    });

    bool sprawna = false;
    {
        kv::AkcjaUrzadzenia akcja;
        sprawna = SprawdzDrukarke();
    }

    EXPECT_TRUE(sprawna);
    EXPECT_EQ((std::vector<std::string>{TekstyDLE[0], TekstyDLE[1], TekstyDLE[2]}),
              (std::vector<std::string>{"TAK", "NIE", "TAK"}));
    EXPECT_EQ((std::vector<std::string>{TekstyENQ[0], TekstyENQ[1], TekstyENQ[2], TekstyENQ[3]}),
              (std::vector<std::string>{"TAK", "TAK", "NIE", "TAK"}));
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
}

// ---- Escape while the connection waits for a quiet line ----

// Where Escape comes: in the connection's wait of this number (1 the quiet before the DLE, 2 the
// DLE status byte, 3 the ENQ status byte, 4 the quiet before "3#e", 5 its answer, 6 the quiet
// before "#v"), once the device has sent what it sends up to there. Bytes that follow a status
// byte come in one piece right after it; Escape then comes a few bytes into them, read one by one
// as the connection reads off a frame (they are all there already: no quiet can end it first).
struct EscapeWCiszy {
    const char* nazwa;
    int czekanie;
    std::string klucz;  // what the bytes follow (poOdpowiedzi); empty: none come
    std::string bajty;
    WynikWykrycia wynik;
    std::string statusy;               // the status bytes asked before Escape
    std::vector<std::string> rozkazy;  // the printer's commands sent before Escape
};

class EscapeWCiszyPolaczenia : public PonownePolaczenie, public ::testing::WithParamInterface<EscapeWCiszy> {};

// Escape while the connection waits for a quiet line (before the DLE, "3#e" or "#v") or reads off
// the frame that follows a status byte: the connection ends there, nothing more is sent, and only
// the Escape is told.
TEST_P(EscapeWCiszyPolaczenia, NothingIsSentAfterIt) {
    const EscapeWCiszy& p = GetParam();
    auto d = std::make_shared<sim::PersonaDrukarkiVelmira>();
    peer.UstawPersone(d);
    ASSERT_EQ(Polacz(), WynikWykrycia::DrukarkaVelmira);
    peer.podBlokada([&] {
        d->rozkazy.clear();
        if (!p.klucz.empty()) d->poOdpowiedzi[p.klucz] = {p.bajty, {}};
    });
    peer.CzyscOdebrane();
    const std::size_t doEscape = peer.Wyslane() + p.statusy.size() + p.bajty.size();
    const int odczytyPrzedEscape = p.bajty.empty() ? 0 : 5;  // the status byte, ESC, "P", two more

    WynikWykrycia w{};
    {
        testy::Escape* e = nullptr;
        int odczyty = 0;
        testy::Escape escape([&](int) {
            return e->Czekania() == p.czekanie && peer.Wyslane() >= doEscape && ++odczyty > odczytyPrzedEscape;
        });
        e = &escape;
        w = Polacz();
        EXPECT_EQ(escape.Przerwane(), 1);
    }

    EXPECT_EQ(w, p.wynik);
    const std::string odebrane = WszystkoOdebrane();
    std::vector<std::string> rozkazy;
    std::string ramki;
    peer.podBlokada([&] {
        for (const auto& r : d->rozkazy) {
            rozkazy.push_back(r.parametry + r.mnemonik);
            ramki += r.ramka;
        }
    });
    EXPECT_EQ(odebrane, p.statusy + ramki);
    EXPECT_EQ(rozkazy, p.rozkazy);
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
}

const std::string kRamkaBezKonca = "\x1BP" + std::string(200, 'z');

INSTANTIATE_TEST_SUITE_P(
    Miejsca, EscapeWCiszyPolaczenia,
    ::testing::Values(
        EscapeWCiszy{"BeforeTheDle", 1, "", "", WynikWykrycia::BrakOdpowiedzi, "", {}},
        EscapeWCiszy{"InTheFrameAfterTheDleStatusByte", 2, "\x10", kRamkaBezKonca, WynikWykrycia::BrakOdpowiedzi, "\x10", {}},
        EscapeWCiszy{"InTheFrameAfterTheEnqStatusByte", 3, "\x05", kRamkaBezKonca, WynikWykrycia::DrukarkaVelmira, "\x10\x05", {}},
        EscapeWCiszy{"BeforeTheErrorCodeQuery", 4, "", "", WynikWykrycia::DrukarkaVelmira, "\x10\x05", {}},
        EscapeWCiszy{"BeforeTheIdentification", 6, "", "", WynikWykrycia::DrukarkaVelmira, "\x10\x05", {"3#e"}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The line going away while the connection waits for a quiet line before the DLE ends it: nothing
// is sent, and the line gone is told once.
TEST_F(PonownePolaczenie, TheLineGoingAwayBeforeTheDleEndsTheConnection) {
    peer.UstawPersone(std::make_shared<sim::PersonaDrukarkiVelmira>());
    ASSERT_EQ(Polacz(), WynikWykrycia::DrukarkaVelmira);
    peer.CzyscOdebrane();

    bool rozlaczono = false;
    const auto start = std::chrono::steady_clock::now();
    {
        testy::Escape* e = nullptr;
        testy::Escape warstwa([&](int) {
            if (e->Czekania() == 1 && !rozlaczono) {
                peer.Rozlacz();
                rozlaczono = true;
            }
            return false;
        });
        e = &warstwa;
        EXPECT_EQ(Polacz(), WynikWykrycia::BrakOdpowiedzi);
    }

    EXPECT_TRUE(rozlaczono);
    EXPECT_LT(PortKomunikacyjny.OstatniZapis(), start);  // nothing was written
    testy::PowiedzianoRozlaczenie(rejestrator);
}

// ---- A register's refusal at the clock probe ----

// The register's answer to "$c" after a refusal: in the same read (0), 300 ms later, or never.
struct OdmowaPrzedZegarem {
    const char* nazwa;
    int zegarPoMs;  // -1: the refusal is the register's own answer
};

class OdmowaWSondzie : public PonownePolaczenie, public ::testing::WithParamInterface<OdmowaPrzedZegarem> {};

// A refusal that the clock's answer follows is a late answer of a command from before: the
// register is found in the first pass and nothing is told. A register that refuses "$c" itself
// is no register to connect to: the refusal is told in each pass, as the silence after them.
TEST_P(OdmowaWSondzie, ARefusalIsTheRegistersOwnOnlyWhenNoClockAnswerFollows) {
    kv::UstawSkaleTerminow(0.1);  // the limited read 0.8 s, the pause between the passes 1 s
    const OdmowaPrzedZegarem& p = GetParam();
    auto k = std::make_shared<sim::PersonaKasy>(5);
    peer.UstawPersone(k);
    auto odmowaIZegar = [ms = p.zegarPoMs](sim::PersonaKasy& kasa, const sim::RozkazKasy& r, sim::PtyPeer& pp) {
        kasa.OdpowiedzBledem(pp, "5");
        if (ms < 0) return;
        std::string pola;
        for (const std::string& z : kasa.Stan().zegar) pola += z + "\xFE";
        pp.Odpowiedz(sim::PersonaKasy::RamkaDanych(r.mnemonik, pola), {.opoznienieMs = ms});
    };
    peer.podBlokada([&] { k->ZamiastNa("$c", 1, odmowaIZegar); });

    if (p.zegarPoMs >= 0) {
        EXPECT_EQ(Polacz(), WynikWykrycia::Kasa);
        EXPECT_EQ(ModelKasy.TypKasy, 5);
        EXPECT_EQ(ZegarKasy[0], k->Stan().zegar[0]);
        EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
        const std::string o = peer.Odebrane();
        EXPECT_EQ(o.find("\x1BR$c"), o.rfind("\x1BR$c"));  // one pass
        return;
    }
    peer.podBlokada([&] { k->DodajObsluge("$c", odmowaIZegar); });  // every "$c" refused
    EXPECT_EQ(Polacz(), WynikWykrycia::BrakOdpowiedzi);
    const auto komunikaty = rejestrator.Komunikaty();
    ASSERT_EQ(komunikaty.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_NE(komunikaty[i].komunikat.find("Kod błędu: 5"_w), std::string::npos) << komunikaty[i].komunikat;
    }
    EXPECT_EQ(komunikaty[2].komunikat, kv::kKomunikatCisza);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, OdmowaWSondzie,
                         ::testing::Values(OdmowaPrzedZegarem{"ClockAnswerInTheSameRead", 0},
                                           OdmowaPrzedZegarem{"ClockAnswer300msLater", 300},
                                           OdmowaPrzedZegarem{"NoClockAnswer", -1}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// A refusal and the clock's answer in one write: the clock's answer is read from what came with
// the refusal, at once, not after the probe's whole bound (8 s): the information query follows
// the clock query well within it.
TEST_F(PonownePolaczenie, ARefusalAndTheClockAnswerInOneWriteAreReadAtOnce) {
    auto k = std::make_shared<sim::PersonaKasy>(5);
    peer.UstawPersone(k);
    peer.podBlokada([&] {
        k->ZamiastNa("$c", 1, [](sim::PersonaKasy& kasa, const sim::RozkazKasy& r, sim::PtyPeer& pp) {
            std::string pola;
            for (const std::string& z : kasa.Stan().zegar) pola += z + "\xFE";
            pp.Odpowiedz(sim::OdpowiedzKasyZ("01", "5") + sim::PersonaKasy::RamkaDanych(r.mnemonik, pola));
        });
    });

    EXPECT_EQ(Polacz(), WynikWykrycia::Kasa);

    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
    const std::string o = peer.Odebrane();
    const std::size_t c = o.find("\x1BR$c");
    const std::size_t z = o.find("\x1BR$z");
    ASSERT_NE(c, std::string::npos);
    ASSERT_NE(z, std::string::npos);
    EXPECT_EQ(c, o.rfind("\x1BR$c"));  // one pass
    const auto odstep = std::chrono::duration_cast<std::chrono::milliseconds>(*peer.Nadejscie(z) - *peer.Nadejscie(c));
    EXPECT_LT(odstep.count(), kv::TerminPolli(kv::kPolliKasy, kv::kMsNaPollKasy) / 2);
}

// What ends the read-on after a refusal at the clock probe, and whose refusal it was.
struct KoniecCzytaniaDalej {
    const char* nazwa;
    bool spozniona;  // the late refusal of a package read ended with Escape; else the register's own
    bool rozlacz;    // the line goes away; else Escape
};

class CzytanieDalejWSondzie : public PonownePolaczenie, public ::testing::WithParamInterface<KoniecCzytaniaDalej> {};

// Escape, or the line going away, while the clock probe reads on after a refusal: only that is
// told, once, not the refusal, and nothing is sent after the clock query.
TEST_P(CzytanieDalejWSondzie, OnlyTheEscapeOrTheLineGoneIsTold) {
    const KoniecCzytaniaDalej& p = GetParam();
    auto k = std::make_shared<sim::PersonaKasy>(5);
    sim::DodajBazeDanych(*k);
    peer.UstawPersone(k);
    ASSERT_EQ(Polacz(), WynikWykrycia::Kasa);
    if (p.spozniona) {
        // As in the test above: the refusal comes while "$c" is awaited; here the clock's answer
        // comes 2 s after it.
        kv::UstawTerminyKlas(1000);
        peer.podBlokada([&] {
            k->opoznienia["$r"] = 7000;
            k->opoznienia["$c"] = 6000;
        });
        PrzerwijEscape([] { OdczytRekorduBazy(true, 0, 5); });
        peer.podBlokada([&] { k->opoznienia.erase("$r"); });
    } else {
        // The register refuses "$c" and says nothing more.
        peer.podBlokada([&] {
            k->ZamiastNa("$c", 1, [](sim::PersonaKasy& kasa, const sim::RozkazKasy&, sim::PtyPeer& pp) { kasa.OdpowiedzBledem(pp, "5"); });
        });
    }
    rejestrator.Czysc();
    peer.CzyscOdebrane();
    const std::size_t wyslanePrzed = peer.Wyslane();

    // The read-on begins when the refusal has come; it lasts beyond 50 ms only while nothing more
    // comes (the first read, begun long before, is over by then).
    bool rozlaczono = false;
    testy::Escape escape([&](int ms) {
        if (ms < 50 || ms > 1000 || peer.Wyslane() == wyslanePrzed || peer.Odebrane().find("\x1BR$c") == std::string::npos)
            return false;
        if (!p.rozlacz) return true;
        if (!rozlaczono) peer.RozlaczPo(0);
        rozlaczono = true;
        return false;
    });
    EXPECT_EQ(Polacz(), WynikWykrycia::BrakOdpowiedzi);
    escape.Wylacz();

    const std::string o = p.rozlacz ? peer.Odebrane() : WszystkoOdebrane();
    const std::size_t c = o.find("\x1BR$c");
    ASSERT_NE(c, std::string::npos);
    EXPECT_EQ(o.find("\x1B\\", c) + 2, o.size());  // nothing after the clock query
    if (p.rozlacz) {
        EXPECT_TRUE(rozlaczono);
        testy::PowiedzianoRozlaczenie(rejestrator);
    } else {
        EXPECT_EQ(escape.Przerwane(), 1);
        EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
    }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, CzytanieDalejWSondzie,
                         ::testing::Values(KoniecCzytaniaDalej{"EscapeAfterTheRegistersRefusal", false, false},
                                           KoniecCzytaniaDalej{"EscapeAfterALateRefusal", true, false},
                                           KoniecCzytaniaDalej{"LineGoneAfterTheRegistersRefusal", false, true},
                                           KoniecCzytaniaDalej{"LineGoneAfterALateRefusal", true, true}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// A package read of a free record ended with Escape; its refusal ("no such record") comes after
// the connection's drain has given up on it, while the clock probe waits for its answer. The
// register is found in the first pass, and the refusal is not told.
TEST_F(PonownePolaczenie, ALateRefusalAtTheClockProbeIsNotTheRegisters) {
    auto k = std::make_shared<sim::PersonaKasy>(5);
    sim::DodajBazeDanych(*k);
    peer.UstawPersone(k);
    ASSERT_EQ(Polacz(), WynikWykrycia::Kasa);
    const auto czysty = Stan();
    kv::UstawTerminyKlas(1000);
    // The drain ends 1 s after Escape, the DLE probe 2 s later, the KORVAN one soon after: the
    // refusal comes while "$c" is awaited (its read lasts 8 s), and the clock's answer after it.
    peer.podBlokada([&] { k->opoznienia["$r"] = 7000; });
    PrzerwijEscape([] { OdczytRekorduBazy(true, 0, 5); });
    peer.podBlokada([&] { k->opoznienia.erase("$r"); });
    rejestrator.Czysc();
    WyczyscStan();
    peer.CzyscOdebrane();

    EXPECT_EQ(Polacz(), WynikWykrycia::Kasa);

    EXPECT_EQ(Stan(), czysty);
    EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{});
    const std::string o = peer.Odebrane();
    EXPECT_EQ(o.find("\x1BR$c"), o.rfind("\x1BR$c"));  // one pass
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

// After a VOLO the next register on the same port is first asked its information as a VOLO would
// be: a silent one holds the connection for the VOLO's 6000-poll read (here, the fixed deadlines at
// a tenth: 9.4 s, not the 0.8 s of 500 polls), unless Escape ends that wait; either way the
// register's window gets no model.
TEST_F(PonownePolaczenie, AfterAVoloASilentRegistersInformationReadWaitsAsLongUnlessEscapeEndsIt) {
    kv::UstawSkaleTerminow(0.1);
    for (const bool zEscape : {false, true}) {
        SCOPED_TRACE(zEscape ? "Escape" : "no Escape");
        peer.UstawPersone(std::make_shared<sim::PersonaKasy>(4));
        ASSERT_EQ(Polacz(), WynikWykrycia::Kasa);
        ASSERT_EQ(ModelKasy.TypKasy, 4);
        auto kasa = std::make_shared<sim::PersonaKasy>(5);
        kasa->DodajObsluge("$z", [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer&) {});
        peer.UstawPersone(kasa);
        peer.CzyscOdebrane();
        rejestrator.Czysc();
        std::optional<testy::Escape> escape;
        if (zEscape) escape.emplace([this](int ms) { return ms >= 200 && peer.Odebrane().find("\x1BR$z") != std::string::npos; });

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Polacz(), WynikWykrycia::Kasa);
        const auto ms = testy::MsOd(start);

        const std::string o = peer.Odebrane();
        const std::size_t z = o.find("\x1BR$z");
        ASSERT_NE(z, std::string::npos);
        const auto doZ = std::chrono::duration_cast<std::chrono::milliseconds>(*peer.Nadejscie(z) - start).count();
        if (zEscape) {
            EXPECT_EQ(escape->Przerwane(), 1);
            EXPECT_LT(ms - doZ, 5000);  // well before the VOLO's read would have ended
            EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
        } else {
            EXPECT_GE(ms - doZ, kv::TerminPolli(kv::kPolliKasyModel4, kv::kMsNaPollKasy) - 100);
            EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
        }
        EXPECT_EQ(ModelKasy.TypKasy, 0);
    }
}

}  // namespace
