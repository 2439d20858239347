// Device detection over the simulator: each family, each cash-register model, a device that
// answers only in the second pass, a silent port, a port that cannot be opened.
#include "app/detection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/port.h"
#include "core/pos_device.h"
#include "core/records.h"
#include "korvan/frame.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan/records.h"
#include "sim/korvan_persona.h"
#include "sim/pty_peer.h"
#include "sim/register_persona.h"
#include "sim/velmira_printer.h"
#include "support/escape_layer.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "support/wait.h"
#include "detection_fixture.h"
#include "velmira/velmira_device.h"

namespace {

// The byte every detection pass starts with; tests count it in what the peer received to learn how
// many passes ran, e.g. two for a port that stays silent through both passes.
constexpr char kDle = '\x10';
// This and the next two sequences are searched for in the peer's received bytes, so each test can
// assert how far detection went: a printer that answers the first byte is never sent any of them.
const std::string kSid = "\x02sid\t";
const std::string kZegar = "\x1BR$c";
const std::string kInformacje = "\x1BR$z";

// Silent until the second DLE byte comes (the first byte of the second pass), then the device.
// On waking it gives the program its real deadlines back: the silent first pass may run on
// short ones, but the answers of the second must not depend on how soon this thread runs.
class PersonaOdDrugiegoPrzebiegu : public sim::Persona {
public:
    // The wrapped persona answers only after waking; the test keeps its own pointer to it, so the
    // pointer is shared.
    explicit PersonaOdDrugiegoPrzebiegu(std::shared_ptr<sim::Persona> urzadzenie) : urzadzenie_(std::move(urzadzenie)) {}
    // Everything before the wake is swallowed, so the program hears silence. dle_ is a member, so
    // DLE bytes are counted across calls. Example: one call holds a single DLE, so dle_ becomes 1
    // and the input is cleared; a later call holding "ab", then a DLE, then more bytes erases the
    // two leading bytes and passes on the rest, DLE included.
    void Odbierz(std::string& wejscie, sim::PtyPeer& peer) override {
        if (!obudzona_) {
            for (std::size_t i = 0; i < wejscie.size() && !obudzona_; ++i) {
                // ++dle_ runs only for a DLE byte, because && short-circuits.
                if (wejscie[i] == kDle && ++dle_ == 2) {
                    // erase(0, i) keeps byte i, so the wrapped device sees the second pass from
                    // its own DLE onward.
                    wejscie.erase(0, i);
                    obudzona_ = true;
                    kv::UstawSkaleTerminow(1.0);
                }
            }
            // While still asleep the bytes are dropped, so they are not scanned again on the next
            // call, and nothing is answered.
            if (!obudzona_) {
                wejscie.clear();
                return;
            }
        }
        // Once awake, this and every later call forward the input unchanged.
        urzadzenie_->Odbierz(wejscie, peer);
    }

private:
    std::shared_ptr<sim::Persona> urzadzenie_;
    int dle_ = 0;
    bool obudzona_ = false;
};

// The search resumes at p + 1, not p + wzor.size(), so overlapping matches count: "aaa" holds "aa"
// twice.
std::size_t Wystapienia(const std::string& tekst, const std::string& wzor) {
    std::size_t n = 0;
    for (auto p = tekst.find(wzor); p != std::string::npos; p = tekst.find(wzor, p + 1)) ++n;
    return n;
}

using testy::MsOd;

// The match is exact and case-sensitive: "rts/cts", an empty string and any other text all give 0.
TEST(TrybPrzeplywuPortu, RtsCtsGivesOneEverythingElseZero) {
    EXPECT_EQ(TrybPrzeplywu("RTS/CTS"), 1);
    for (const char* t : {"Xon/Xoff", "", "rts/cts", "Brak"}) EXPECT_EQ(TrybPrzeplywu(t), 0) << t;
}

TEST_F(Wykrywanie, VelmiraPrinterAnswersTheDleByteAlone) {
    auto drukarka = std::make_shared<sim::PersonaDrukarkiVelmira>();
    drukarka->model = "KORVAN Velmira FV EJ";
    drukarka->wersja = "5.01";
    drukarka->bajtDLE = 0x05;  // on-line, mechanism error
    drukarka->bajtENQ = 0x09;  // fiscal, last transaction correct
    peer.UstawPersone(drukarka);
    // A KORVAN object left from before must be replaced by a Velmira one, as the dynamic_cast
    // below checks.
    PosDevice = new KrvnPrtoDev;  // the device object of an earlier connection

    EXPECT_EQ(Wykryj(), WynikWykrycia::DrukarkaVelmira);

    // The family field stays 0 for Velmira; the KORVAN test expects 1 and the register test 2.
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 0);
    EXPECT_NE(dynamic_cast<VlmraPrtoDev*>(PosDevice), nullptr);
    const std::string odebrane = peer.Odebrane();
    ASSERT_FALSE(odebrane.empty());
    EXPECT_EQ(odebrane[0], kDle);
    // The printer answered the first byte, so neither the sid nor the clock query was ever sent.
    EXPECT_EQ(Wystapienia(odebrane, kSid), 0u);
    EXPECT_EQ(Wystapienia(odebrane, kZegar), 0u);
    // Flag texts taken from the two status bytes set above; only some entries are checked.
    EXPECT_EQ(TekstyDLE[0], "TAK");
    EXPECT_EQ(TekstyDLE[1], "NIE");
    EXPECT_EQ(TekstyDLE[2], "TAK");
    EXPECT_EQ(TekstyENQ[0], "TAK");
    EXPECT_EQ(TekstyENQ[3], "TAK");
    EXPECT_EQ(StatusUrzadzenia[0], "KORVAN Velmira FV EJ");
    EXPECT_EQ(StatusUrzadzenia[1], "5.01");
    // Entry 30 carries the family name; an unknown model leaves it empty, as a later test shows.
    EXPECT_EQ(StatusUrzadzenia[30], "VELMIRA");
    EXPECT_TRUE(Bledy().empty());
}

TEST_F(Wykrywanie, VelmiraPrinterWithAPendingErrorIsStillConnected) {
    auto drukarka = std::make_shared<sim::PersonaDrukarkiVelmira>();
    // This code makes the simulated printer report an error; detection still connects and records
    // exactly one message.
    drukarka->kod3e = '5';
    peer.UstawPersone(drukarka);

    EXPECT_EQ(Wykryj(), WynikWykrycia::DrukarkaVelmira);
    EXPECT_EQ(Bledy().size(), 1u);
    EXPECT_EQ(StatusUrzadzenia[0], drukarka->model);
}

// ENQ is asked as the link check asks it: its silence is neither told nor the end of the
// connection's steps; Escape in its wait ends them, and the printer is asked nothing more.
TEST_F(Wykrywanie, VelmiraPrinterSilentToEnqIsIdentifiedUnlessEscapeEndsTheWait) {
    // The fixture's SetUp runs once for both rounds, so each round resets the recorder, the
    // received bytes and the status by hand.
    for (const bool zEscape : {false, true}) {
        SCOPED_TRACE(zEscape ? "Escape" : "silent");
        rejestrator.Czysc();
        auto drukarka = std::make_shared<sim::PersonaDrukarkiVelmira>();
        drukarka->ciszaNaEnq = true;
        peer.UstawPersone(drukarka);
        peer.CzyscOdebrane();
        StatusUrzadzenia.Wyczysc();
        std::optional<testy::Escape> escape;
        // The predicate fires once byte 0x05 has reached the peer, that is, inside the ENQ wait;
        // its int argument is ignored.
        if (zEscape) escape.emplace([this](int) { return peer.Odebrane().find('\x05') != std::string::npos; });

        EXPECT_EQ(Wykryj(), WynikWykrycia::DrukarkaVelmira);

        std::vector<std::string> rozkazy;
        // The persona's command list is read under the peer's lock, because the persona fills it
        // on the peer's side.
        peer.podBlokada([&] {
            for (const auto& r : drukarka->rozkazy) rozkazy.push_back(r.parametry + r.mnemonik);
        });
        // Silence to ENQ leaves every ENQ text at its "-----" placeholder in both rounds.
        for (const auto& t : TekstyENQ.pola) EXPECT_EQ(t, "-----");
        if (zEscape) {
            // Escape fired exactly once, the printer received no command, and the only message is
            // the interruption text.
            EXPECT_EQ(escape->Przerwane(), 1);
            EXPECT_EQ(rozkazy, std::vector<std::string>{});
            EXPECT_EQ(rejestrator.Teksty(), std::vector<std::string>{kv::kKomunikatPrzerwano});
        } else {
            // Each entry joins the parameters with the mnemonic, so "3#e" and then "#v" are the
            // two commands sent after the silent ENQ.
            EXPECT_EQ(rozkazy, (std::vector<std::string>{"3#e", "#v"}));
            EXPECT_EQ(StatusUrzadzenia[0], drukarka->model);
            EXPECT_TRUE(Bledy().empty());
        }
    }
}

TEST_F(Wykrywanie, UnknownVelmiraModelDoesNotInheritTheKorvanProtocol) {
    // A KORVAN identity left from before; a Velmira with an unknown model must overwrite the name
    // and empty the family entry rather than keep "KORVAN".
    StatusUrzadzenia[0] = "KRATO DF FV";
    StatusUrzadzenia[1] = "2.03";
    StatusUrzadzenia[30] = "KORVAN";
    auto drukarka = std::make_shared<sim::PersonaDrukarkiVelmira>();
    drukarka->model = "Nowy model";
    drukarka->wersja = "9.99";
    peer.UstawPersone(drukarka);

    EXPECT_EQ(Wykryj(), WynikWykrycia::DrukarkaVelmira);
    EXPECT_EQ(StatusUrzadzenia[0], "Nowy model");
    EXPECT_EQ(StatusUrzadzenia[30], "");
}

// A printer connected after another inherits none of what the printer queries read from that
// one: the earlier printer's mode, totals, rates and counts are gone whichever family answers.
TEST_F(Wykrywanie, APrinterInheritsNoneOfTheReadsOfTheDeviceBefore) {
    for (const bool korvan : {false, true}) {
        SCOPED_TRACE(korvan ? "KORVAN" : "VELMIRA");
        // Every field is filled again in each round. Entries 0 and 1 receive the new device's name
        // and version, so only 2 to 29 are checked for emptiness.
        for (std::size_t i = 0; i < S_D_DEVICE_STATUS::LiczbaPol; ++i) StatusUrzadzenia[i] = "stare";
        StatusUrzadzeniaDf[0] = "T";
        StatusUrzadzeniaDf[4] = "ABC12345678";
        TotalizeryDf[16] = "345";
        StatusFiskalnyDf[2] = "145";
        StatusFiskalnyDf[4] = "23,00";
        ZapisFiskalizacjiDf[0] = "2023-01-15 10:20";
        if (korvan)
            peer.UstawPersone(sim::NowaPersonaKorvan());
        else
            peer.UstawPersone(std::make_shared<sim::PersonaDrukarkiVelmira>());
        ASSERT_EQ(Wykryj(), korvan ? WynikWykrycia::DrukarkaKorvan : WynikWykrycia::DrukarkaVelmira);
        for (std::size_t i = 2; i < 30; ++i) EXPECT_EQ(StatusUrzadzenia[i], "") << i;
        EXPECT_EQ(StatusUrzadzeniaDf[0], "");
        EXPECT_EQ(StatusUrzadzeniaDf[4], "");
        EXPECT_EQ(TotalizeryDf[16], "");
        EXPECT_EQ(StatusFiskalnyDf[2], "");
        EXPECT_EQ(StatusFiskalnyDf[4], "");
        EXPECT_EQ(ZapisFiskalizacjiDf[0], "");
        // Closes the port between rounds, as TearDown does after the last one.
        PortKomunikacyjny.Close();
    }
}

TEST_F(Wykrywanie, KorvanPrinterAnswersSidAfterTheSilentDle) {
    auto drukarka = sim::NowaPersonaKorvan();
    peer.UstawPersone(drukarka);
    // A stale frame counter and a Velmira object; a KORVAN connection must reset the counter to 0
    // and swap in a KORVAN object.
    LicznikRamek = 41;
    PosDevice = new VlmraPrtoDev;

    EXPECT_EQ(Wykryj(), WynikWykrycia::DrukarkaKorvan);

    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 1);
    EXPECT_NE(dynamic_cast<KrvnPrtoDev*>(PosDevice), nullptr);
    EXPECT_EQ(LicznikRamek, 0);
    const std::string odebrane = peer.Odebrane();
    EXPECT_EQ(odebrane[0], kDle);
    EXPECT_EQ(Wystapienia(odebrane, kSid), 1u);
    EXPECT_EQ(Wystapienia(odebrane, kZegar), 0u);
    EXPECT_EQ(StatusUrzadzenia[0], "KRATO DF FV");
    EXPECT_EQ(StatusUrzadzenia[1], "2.03");
    EXPECT_EQ(StatusUrzadzenia[30], "KORVAN");
    EXPECT_TRUE(Bledy().empty());
}

// The values expected for one register type code.
struct ModelKasyOczekiwany {
    int kod;
    const char* nazwa;  // NazwaUrzadzenia after the read ("" where the type code has no name)
    int klawisze;
};

class WykrywanieKasy : public Wykrywanie, public ::testing::WithParamInterface<ModelKasyOczekiwany> {};

TEST_P(WykrywanieKasy, RegisterAnswersTheClockQueryAndItsModelIsRead) {
    const auto& p = GetParam();
    auto kasa = std::make_shared<sim::PersonaKasy>(p.kod);
    kasa->Stan().wersja = "2.05";
    peer.UstawPersone(kasa);
    // Unlike the printer cases, a register keeps the device object that was already there, which
    // is checked by pointer equality.
    CPosDevice* poprzednie = new KrvnPrtoDev;
    PosDevice = poprzednie;

    EXPECT_EQ(Wykryj(), WynikWykrycia::Kasa);

    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 2);
    EXPECT_EQ(PosDevice, poprzednie);
    const std::string odebrane = peer.Odebrane();
    EXPECT_EQ(odebrane[0], kDle);
    EXPECT_EQ(Wystapienia(odebrane, kSid), 1u);
    EXPECT_EQ(Wystapienia(odebrane, kZegar), 1u);
    // The register path sends the sid, clock and information queries once each.
    EXPECT_EQ(Wystapienia(odebrane, kInformacje), 1u);
    EXPECT_EQ(ModelKasy.TypKasy, p.kod);
    EXPECT_EQ(ModelKasy.LiczbaKlawiszySkrotu, p.klawisze);
    EXPECT_EQ(StatusKasy.NazwaUrzadzenia(), p.nazwa);
    EXPECT_EQ(StatusKasy.WersjaUrzadzenia(), "2.05");
    EXPECT_EQ(StatusKasy.TrybKasy(), "FISKALNY");
    EXPECT_EQ(ZegarKasy[0], "24");
    EXPECT_TRUE(Bledy().empty());
}

// Cases are named "Model1" to "Model7"; type 3 has no name, so the expected name is "".
INSTANTIATE_TEST_SUITE_P(KazdyModel, WykrywanieKasy,
                         ::testing::Values(ModelKasyOczekiwany{1, "QRT", 60}, ModelKasyOczekiwany{2, "Lirso Plus", 20},
                                           ModelKasyOczekiwany{3, "", 60}, ModelKasyOczekiwany{4, "Volo", 0},
                                           ModelKasyOczekiwany{5, "Lirso Plus+ 2.01", 20},
                                           ModelKasyOczekiwany{6, "Kestra 1.01", 10},
                                           ModelKasyOczekiwany{7, "Lirso 3.01", 10}),
                         [](const auto& i) { return "Model" + std::to_string(i.param.kod); });

TEST_F(Wykrywanie, RegisterThatAnswersTheClockButNotTheInformationDoesNotHoldTheProgram) {
    kv::UstawSkaleTerminow(0.2);  // the clock's answer still has 1.5 s
    // The handler for "$z" below does nothing, so the register stays silent to the information
    // query only.
    kv::UstawTerminyKlas(60000);  // a wait without a bound of its own would last a minute
    auto kasa = std::make_shared<sim::PersonaKasy>(5);
    kasa->DodajObsluge("$z", [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer&) {});
    peer.UstawPersone(kasa);
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(Wykryj(), WynikWykrycia::Kasa);

    // The limited wait (500 polls) rather than the bound of a command without a limit.
    EXPECT_LT(MsOd(start), kv::TerminKlasy(kv::Klasa::Krotka) / 2);
    kv::UstawTerminyKlas(0);
    // The model is never read, so the type code stays at its cleared 0 and one "not answering"
    // message is recorded.
    EXPECT_EQ(ModelKasy.TypKasy, 0);
    const auto b = Bledy();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].komunikat, "Urządzenie nie odpowiada."_w);
}

enum class Rodzina { Velmira, Korvan, Kasa };

// Gives the parameterised cases readable suffixes; the final return covers values outside the
// three enumerators.
std::string NazwaRodziny(Rodzina r) {
    switch (r) {
        case Rodzina::Velmira: return "Velmira";
        case Rodzina::Korvan: return "Korvan";
        case Rodzina::Kasa: return "Kasa";
    }
    return "";
}

class DrugiPrzebieg : public Wykrywanie, public ::testing::WithParamInterface<Rodzina> {};

TEST_P(DrugiPrzebieg, DeviceThatWakesAfterThePauseIsFoundWithoutAMessage) {
    std::shared_ptr<sim::Persona> urzadzenie;
    // Value-initialised, then set by whichever case of the switch matches.
    WynikWykrycia oczekiwany{};
    switch (GetParam()) {
        case Rodzina::Velmira:
            urzadzenie = std::make_shared<sim::PersonaDrukarkiVelmira>();
            oczekiwany = WynikWykrycia::DrukarkaVelmira;
            break;
        case Rodzina::Korvan:
            urzadzenie = sim::NowaPersonaKorvan();
            oczekiwany = WynikWykrycia::DrukarkaKorvan;
            break;
        case Rodzina::Kasa:
            urzadzenie = std::make_shared<sim::PersonaKasy>(1);
            oczekiwany = WynikWykrycia::Kasa;
            break;
    }
    // The silent first pass and the pause on short deadlines; the device restores the real ones
    // when the second pass begins.
    kv::UstawSkaleTerminow(0.25);
    // Read after scaling to 0.25 and before the persona restores 1.0 on waking, so it is the
    // shortened pause the first pass actually waited.
    const int przerwa = kv::Termin(kv::kPrzerwaMiedzyPrzebiegamiMs);
    peer.UstawPersone(std::make_shared<PersonaOdDrugiegoPrzebiegu>(urzadzenie));
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(Wykryj(), oczekiwany);

    // Reaching the device at all proves the pause between the passes was waited.
    EXPECT_GE(MsOd(start), przerwa);
    const std::string odebrane = peer.Odebrane();
    // Exactly one DLE per pass. The sid and clock queries are sent in the silent first pass, so
    // each appears at least once whatever the family.
    EXPECT_EQ(Wystapienia(odebrane, std::string(1, kDle)), 2u);
    EXPECT_GE(Wystapienia(odebrane, kSid), 1u);
    EXPECT_GE(Wystapienia(odebrane, kZegar), 1u);
    EXPECT_TRUE(Bledy().empty());
}

INSTANTIATE_TEST_SUITE_P(KazdaRodzina, DrugiPrzebieg, ::testing::Values(Rodzina::Velmira, Rodzina::Korvan, Rodzina::Kasa),
                         [](const auto& i) { return NazwaRodziny(i.param); });

TEST_F(Wykrywanie, SilentPortIsProbedTwiceThenReported) {
    // A script with no steps never answers; the 0.05 scale keeps both silent passes short.
    kv::UstawSkaleTerminow(0.05);
    peer.UstawPersone(std::make_shared<sim::PersonaSkryptowa>(std::vector<sim::PersonaSkryptowa::Krok>{}));
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(Wykryj(), WynikWykrycia::BrakOdpowiedzi);

    EXPECT_GE(MsOd(start), kv::Termin(kv::kPrzerwaMiedzyPrzebiegamiMs));
    const std::string odebrane = peer.Odebrane();
    // Both passes send all three probes. The family field ends at 2 and the port stays open after
    // the failure.
    EXPECT_EQ(Wystapienia(odebrane, std::string(1, kDle)), 2u);
    EXPECT_EQ(Wystapienia(odebrane, kSid), 2u);
    EXPECT_EQ(Wystapienia(odebrane, kZegar), 2u);
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 2);
    EXPECT_TRUE(PortKomunikacyjny.IsOpen());
    const auto b = Bledy();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].komunikat, "Urządzenie nie odpowiada."_w);
    EXPECT_EQ(b[0].sposob, "Sprawdź połączenie urządzenia z komputerem."_w);
}

TEST_F(Wykrywanie, ZeroStatusByteIsNoAnswer) {
    kv::UstawSkaleTerminow(0.05);
    // A line that echoes a zero byte to each DLE: the status byte 0 means no printer.
    const std::string dle(1, kDle), zero(1, '\0');
    // Two steps, one for each pass's DLE, each answered with a single zero byte; the DLE texts
    // keep their "-----" placeholder.
    peer.UstawPersone(std::make_shared<sim::PersonaSkryptowa>(
        std::vector<sim::PersonaSkryptowa::Krok>{{dle, zero, {}}, {dle, zero, {}}}));

    EXPECT_EQ(Wykryj(), WynikWykrycia::BrakOdpowiedzi);
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 2);
    EXPECT_EQ(TekstyDLE[0], "-----");
}

TEST_F(Wykrywanie, PortThatCannotBeOpenedSendsNothing) {
    // Preset to 1 to show that a failed open leaves the family field untouched.
    PortKomunikacyjny.RodzinaUrzadzenia = 1;
    const std::string brak = dane.Sciezka() + "/nie-ma-takiego-portu";

    // A missing path and an empty path each fail the open and record one message, which is why two
    // messages are expected.
    EXPECT_EQ(WykryjUrzadzenie(0, brak, 9600), WynikWykrycia::BladOtwarcia);
    EXPECT_EQ(WykryjUrzadzenie(0, "", 9600), WynikWykrycia::BladOtwarcia);

    EXPECT_FALSE(PortKomunikacyjny.IsOpen());
    EXPECT_EQ(PortKomunikacyjny.RodzinaUrzadzenia, 1);
    const auto b = Bledy();
    ASSERT_EQ(b.size(), 2u);
    // The first message carries the open-error text and no remedy text.
    EXPECT_EQ(b[0].komunikat, "Open port error.");
    EXPECT_EQ(b[0].sposob, "");
}

TEST_F(Wykrywanie, SpeedThePortRefusesFailsTheOpen) {
    // A speed the pseudo-terminal refuses fails the open before anything is written.
    EXPECT_EQ(WykryjUrzadzenie(0, peer.Sciezka(), 12345), WynikWykrycia::BladOtwarcia);
    EXPECT_TRUE(peer.Odebrane().empty());
}

}  // namespace
