// Cash-register information, model detection, settings and header over the simulated register.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/port.h"
#include "core/records.h"
#include "sim/pty_peer.h"
#include "sim/register_persona.h"
#include "support/case_name.h"
#include "support/recorder.h"
#include "support/temp_dir.h"
#include "register_line.h"
#include "velmira/register_header.h"
#include "velmira/register_info.h"
#include "velmira/register_settings.h"

namespace {

const std::string kFE = "\xFE";

// Resets every global record these tests read or write, so no test sees values left by another.
class KasaTest : public KasaNaLinii {
protected:
    void WyczyscRekordy() override {
        BladUrzadzenia.Wyczysc();
        StatusKasy.Wyczysc();
        ZegarKasy.Wyczysc();
        SumyKasy.Wyczysc();
        StawkiPTU.Wyczysc();
        Rekord<S_K_PTU_COURSE>.Wyczysc();
        Rekord<S_K_KESTRASERVIS>.Wyczysc();
        Rekord<S_K_HDR> = {};
        ModelKasy = {};
    }
    // The persona is shared with the peer's serving side, so it is only touched under the peer's
    // lock.
    template <class F>
    void Kasa(F f) {
        peer.podBlokada([&] { f(*kasa); });
    }
    // The payload of the last command the register took.
    std::string OstatniLadunek() {
        std::string w;
        Kasa([&](sim::PersonaKasy& k) { w = k.Rozkazy().empty() ? "" : k.Rozkazy().back().ladunek; });
        return w;
    }
    // Asserts exactly one message and then clears the recorder, so the next step starts from none.
    void OczekujKomunikatu(const std::string& komunikat) {
        auto k = rej.Komunikaty();
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].komunikat, komunikat);
        rej.Czysc();
    }

};

// One clock query fills all six clock fields from the persona and leaves no message.
TEST_F(KasaTest, PingWysylaRamkeZegaraIWypelniaZegar) {
    EXPECT_EQ(PingKasy(), 0);
    EXPECT_EQ(peer.Odebrane(), "\x1BR$cB8\x1B\\");
    EXPECT_EQ(ZegarKasy.pola, (std::array<std::string, 6>{"24", "05", "07", "09", "03", "00"}));
    EXPECT_TRUE(rej.Komunikaty().empty());
    EXPECT_EQ(rej.Zajety(), 0);
}

// Each failure returns 1 with one message and leaves the clock field seeded with 99 unchanged.
TEST_F(KasaTest, PingCiszaIBladIZamknietyPort) {
    ZegarKasy[0] = "99";
    peer.UstawZachowanie({.cisza = true});
    kv::UstawCisze(300);  // nothing is answered: the limited read need not last its 7.8 s
    EXPECT_EQ(PingKasy(), 1);
    OczekujKomunikatu(kv::kKomunikatCisza);
    EXPECT_EQ(ZegarKasy[0], "99");

    // Silence and behaviour are reset before the error case, or the error answer would never
    // arrive.
    kv::UstawCisze(0);
    peer.UstawZachowanie({});
    Kasa([](sim::PersonaKasy& k) { k.BladNastepnego("70"); });
    EXPECT_EQ(PingKasy(), 1);
    OczekujKomunikatu("Id: 01           Kod błędu: 70"_w);
    EXPECT_EQ(ZegarKasy[0], "99");

    // A failed send ends at once: no wait for an answer.
    PortKomunikacyjny.Close();
    kv::UstawSkaleTerminow(1.0);
    // With full deadlines a wait for an answer would take seconds, so finishing three failed
    // commands in under 2 s shows none waited.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PingKasy(), 1);
    OdczytajInformacjeKasy();
    OdczytStawekPTU();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    auto k = rej.Komunikaty();
    ASSERT_EQ(k.size(), 3u);
    for (const auto& m : k) EXPECT_EQ(m.komunikat, "Open port error.");
}

TEST_F(KasaTest, OdpowiedzWKawalkachIPozna) {
    // An answer delayed 60 ms and sent in four pieces 15 ms apart is still put together as one.
    peer.UstawZachowanie({.opoznienieMs = 60, .kawalki = 4, .odstepMs = 15});
    EXPECT_EQ(PingKasy(), 0);
    EXPECT_EQ(ZegarKasy[5], "00");
}

// One detection row; kod and prefiks override what the persona for typ reports.
struct ModelPrzypadek {
    int typ;             // the simulated model
    std::string kod;     // type code reported ("" keeps the persona's)
    std::string prefiks; // unique-number prefix ("" keeps the persona's)
    std::string nazwa;
    int oczekiwanyTyp;   // 0: unchanged, message shown
    int klawisze;        // -1: unchanged
};

void PrintTo(const ModelPrzypadek& p, std::ostream* os) { *os << p.typ << "/" << p.kod << "/" << p.prefiks; }

class WykrywanieModelu : public KasaTest, public ::testing::WithParamInterface<ModelPrzypadek> {};

TEST_P(WykrywanieModelu, ZInformacjiKasy) {
    const auto& p = GetParam();
    Polacz(p.typ);
    // Zeroed so an unchanged model reads as 0, and the name is preset to show the read replaces it
    // even with an empty one.
    ModelKasy.TypKasy = 0;
    ModelKasy.LiczbaKlawiszySkrotu = 0;
    Kasa([&](sim::PersonaKasy& k) {
        if (!p.kod.empty()) k.Stan().kodTypu = p.kod;
        if (!p.prefiks.empty()) k.Stan().numerUnikatowy = p.prefiks + "0012345";
    });
    StatusKasy.NazwaUrzadzenia() = "Volo";  // left by a register read before
    OdczytajInformacjeKasy();
    EXPECT_EQ(peer.Odebrane(), "\x1BR$zA1\x1B\\");
    EXPECT_EQ(StatusKasy.NazwaUrzadzenia(), p.nazwa);
    EXPECT_EQ(StatusKasy.TrybKasy(), "FISKALNY");
    EXPECT_EQ(StatusKasy.DataFiskalizacji(), "09-01-15");
    EXPECT_EQ(StatusKasy.LiczbaTowarowKasy(), "3000");
    EXPECT_EQ(StatusKasy.LiczbaKwitowParkingowychKasy(), "6");
    EXPECT_EQ(ModelKasy.TypKasy, p.oczekiwanyTyp);
    EXPECT_EQ(ModelKasy.LiczbaKlawiszySkrotu, p.klawisze < 0 ? 0 : p.klawisze);
    if (p.oczekiwanyTyp == 0)
        OczekujKomunikatu("Nie rozpoznane urządzenie."_w);
    else
        EXPECT_TRUE(rej.Komunikaty().empty());
}

// Model 7 with code 77 still gets type 7 and 10 keys with an empty name, while model 2 with code
// 10 and model 1 with prefix ABC are refused.
INSTANTIATE_TEST_SUITE_P(
    KazdyModel, WykrywanieModelu,
    ::testing::Values(ModelPrzypadek{1, "", "", "QRT", 1, 60}, ModelPrzypadek{1, "1", "XMC", "Lirso Standard", 1, 10},
                      ModelPrzypadek{1, "2", "XMC", "Lirso Plus", 1, 20},
                      ModelPrzypadek{2, "", "", "Lirso Plus", 2, 20}, ModelPrzypadek{2, "1", "", "Lirso Standard", 2, 10},
                      ModelPrzypadek{3, "", "", "", 3, 60}, ModelPrzypadek{4, "", "", "Volo", 4, -1},
                      ModelPrzypadek{5, "", "", "Lirso Plus+ 2.01", 5, 20},
                      ModelPrzypadek{5, "10", "", "Lirso Plus 2.01", 5, 10},
                      ModelPrzypadek{6, "", "", "Kestra 1.01", 6, 10}, ModelPrzypadek{7, "", "", "Lirso 3.01", 7, 10},
                      // Names a prefix does not list, unknown prefix, unknown code.
                      ModelPrzypadek{2, "10", "", "Lirso Plus 2.01", 0, -1},
                      ModelPrzypadek{1, "0", "XMC", "QRT", 0, -1}, ModelPrzypadek{5, "13", "", "Lirso 3.01", 0, -1},
                      ModelPrzypadek{1, "", "ABC", "QRT", 0, -1}, ModelPrzypadek{7, "77", "", "", 7, 10}),
    [](const auto& i) {
        return testy::NazwaZIndeksem("Model" + std::to_string(i.param.typ) + "_" + i.param.kod + "_" + i.param.prefiks, i);
    });

// Fields ended by 0xFE come first, then those ended by LF, then by TAB: the split takes them
// kind by kind, so the record is the same.
TEST_F(KasaTest, InformacjaZMieszanymiSeparatorami) {
    // Traced: code 12 names Kestra 1.01, 0 reads as NIEFISKALNY, 1 as ZEROWE, date 24, 3, 1 gives
    // 24-03-01, and the XMK prefix gives type 6 with 10 keys.
    Polacz(6);
    Kasa([](sim::PersonaKasy& k) {
        k.PodmienNastepnaOdpowiedz("12\xFE" "0\xFE" "1\xFE" "24\xFE" "3\xFE" "1\xFE" "123\xFEXMK99\xFE" "1111\n2.05\n"
                                   "1\t2\t3\t4\t5\t6\t7\t8\t9\t");
    });
    OdczytajInformacjeKasy();
    EXPECT_TRUE(rej.Komunikaty().empty());
    EXPECT_EQ(StatusKasy.NazwaUrzadzenia(), "Kestra 1.01");
    EXPECT_EQ(StatusKasy.TrybKasy(), "NIEFISKALNY");
    EXPECT_EQ(StatusKasy.StanTotalizerow(), "ZEROWE");
    EXPECT_EQ(StatusKasy.DataFiskalizacji(), "24-03-01");
    EXPECT_EQ(StatusKasy.HasloKierownika(), "1111");
    EXPECT_EQ(StatusKasy.WersjaUrzadzenia(), "2.05");
    EXPECT_EQ(StatusKasy.LiczbaOpakowanKasy(), "1");
    EXPECT_EQ(StatusKasy.LiczbaKwitowParkingowychKasy(), "9");
    EXPECT_EQ(ModelKasy.TypKasy, 6);
    EXPECT_EQ(ModelKasy.LiczbaKlawiszySkrotu, 10);
}

// An error answer leaves the unique number and model as they were; later a silent register does
// the same.
TEST_F(KasaTest, InformacjaBladCiszaINiezmienionyRekord) {
    StatusKasy.NumerUnikatowy() = "XMB1";
    ModelKasy.TypKasy = 3;
    Kasa([](sim::PersonaKasy& k) { k.BladNastepnego("70", "$z"); });
    OdczytajInformacjeKasy();
    OczekujKomunikatu("Id: 01           Kod błędu: 70"_w);
    EXPECT_EQ(StatusKasy.NumerUnikatowy(), "XMB1");
    EXPECT_EQ(ModelKasy.TypKasy, 3);

    kv::UstawSkaleTerminow(0.002);
    peer.UstawZachowanie({.cisza = true});
    OdczytajInformacjeKasy();
    OczekujKomunikatu("Urządzenie nie odpowiada."_w);
    EXPECT_EQ(StatusKasy.NumerUnikatowy(), "XMB1");
    EXPECT_EQ(rej.Zajety(), 0);
}

// ---- Settings ----

TEST_F(KasaTest, ZegarProgramowanyIOdczytanyPonownie) {
    // Fields go out unpadded and the persona reports them back exactly, so the ping reads 1, not
    // 01.
    ZegarKasy.pola = {"25", "1", "2", "3", "04", "5"};
    KasaSetClock();
    EXPECT_EQ(OstatniLadunek(), "#c25\xFE" "1\xFE" "2\xFE" "3\xFE" "04\xFE" "5\xFE");
    ZegarKasy.Wyczysc();
    EXPECT_EQ(PingKasy(), 0);
    EXPECT_EQ(ZegarKasy.pola, (std::array<std::string, 6>{"25", "1", "2", "3", "04", "5"}));
    EXPECT_TRUE(rej.Komunikaty().empty());
}

// Reads give display texts while programming sends raw hundredths: 50 reads back as 0.50 and 52300
// as 523.
TEST_F(KasaTest, StawkiProgramowaneIOdczytane) {
    OdczytStawekPTU();
    EXPECT_EQ(OstatniLadunek(), "$s");
    EXPECT_EQ(StawkiPTU.pola, (std::array<std::string, 7>{"23.00", "08.00", "05.00", "00.00", "100", "101", "600"}));
    StawkiPTU.pola = {"2200", "700", "50", "0", "52300", "10100", "5"};
    KasaSetPtu();
    EXPECT_EQ(OstatniLadunek(), "#s2200\t700\t50\t0\t52300\t10100\t5\t");
    OdczytStawekPTU();
    EXPECT_EQ(StawkiPTU.pola, (std::array<std::string, 7>{"22.00", "07.00", "0.50", "00.00", "523", "101", "0.05"}));
    EXPECT_TRUE(rej.Komunikaty().empty());

    // A field that would shift the others is refused; nothing is sent.
    const auto n = LiczbaRozkazow();
    StawkiPTU[2] = "5\t0";
    KasaSetPtu();
    OczekujKomunikatu(kKomunikatNiedozwolonyZnak);
    EXPECT_EQ(LiczbaRozkazow(), n);
}

TEST_F(KasaTest, SumyKasy) {
    Kasa([](sim::PersonaKasy& k) { k.Stan().sumy[4] = ""; });  // an empty totalizer stays empty
    OdczytajSumyKasy();
    EXPECT_EQ(OstatniLadunek(), "$t");
    EXPECT_EQ(SumyKasy.pola, (std::array<std::string, 7>{"123.45", "1.00", "0.05", "0.00", "", "2.50", "0.07"}));
}

TEST_F(KasaTest, LiteryKursowVolo) {
    Polacz(4);
    // Volo takes letters as digits: B goes out as 1, G as 6.
    Rekord<S_K_PTU_COURSE>.pola = {"B", "A", "G", "F", "C", "D", "E"};
    KasaSetCoursePtu();
    EXPECT_EQ(OstatniLadunek(), "#k1\xFE" "0\xFE" "6\xFE" "5\xFE" "2\xFE" "3\xFE" "4\xFE");
    Rekord<S_K_PTU_COURSE>.Wyczysc();
    OdczytStawekPTUDlaKursow();
    EXPECT_EQ(OstatniLadunek(), "$k");
    EXPECT_EQ(Rekord<S_K_PTU_COURSE>.pola, (std::array<std::string, 7>{"B", "A", "G", "F", "C", "D", "E"}));
    // A digit outside 0..6 reads as no letter; a letter outside A..G goes out as an empty field.
    Kasa([](sim::PersonaKasy& k) { k.Stan().kursy[3] = "7"; });
    OdczytStawekPTUDlaKursow();
    EXPECT_EQ(Rekord<S_K_PTU_COURSE>[3], "");
    Rekord<S_K_PTU_COURSE>[0] = "a";
    KasaSetCoursePtu();
    EXPECT_EQ(OstatniLadunek().substr(0, 4), "#k\xFE" "0");
    EXPECT_TRUE(rej.Komunikaty().empty());
}

TEST_F(KasaTest, PrzegladSerwisowy) {
    Polacz(6);
    auto& s = Rekord<S_K_KESTRASERVIS>;
    s.pola = {"26", "03", "15", "+48 22 600"};
    // Success returns true, records an Ok. message and sets the device-error text to the
    // programmed notice.
    EXPECT_TRUE(KasaSetServiceDate());
    EXPECT_EQ(OstatniLadunek(), "$h26\xFE" "03\xFE" "15\xFE+48 22 600\n");
    OczekujKomunikatu("Ok.");
    EXPECT_EQ(BladUrzadzenia.OpisyBleduRazem(), "Data przeglądu serwisowego została zaprogramowana."_w);
    s.Wyczysc();
    OdczytPrzegladuSerwisowego();
    EXPECT_EQ(OstatniLadunek(), "$i");
    EXPECT_EQ(s.pola, (std::array<std::string, 4>{"26", "03", "15", "+48 22 600"}));

    s.Telefon() = "";
    EXPECT_TRUE(KasaSetServiceDate());
    EXPECT_EQ(OstatniLadunek(), "$h26\xFE" "03\xFE" "15\xFE\n");
    rej.Czysc();
    // An error answer makes the call return false with the code in the message.
    Kasa([](sim::PersonaKasy& k) { k.BladNastepnego("5"); });
    EXPECT_FALSE(KasaSetServiceDate());
    OczekujKomunikatu("Id: 01           Kod błędu: 5"_w);
}

// A malformed answer field leaves the record as it was and says so.
TEST_F(KasaTest, ZlaOdpowiedzNieZmieniaRekordu) {
    // Each case pairs a malformed answer with its query and a snapshot of the first two fields.
    struct Przypadek {
        std::string pola;
        kv::WynikWymiany (*zapytanie)();
        std::function<std::string()> stan;
    };
    // Markers seeded so that any change to a record would show in its snapshot.
    SumyKasy[0] = "s";
    StawkiPTU[0] = "p";
    Rekord<S_K_PTU_COURSE>[0] = "k";
    const Przypadek przypadki[] = {
        {"100\t200\tabc\t0\t0\t0\t0\t", OdczytajSumyKasy, [] { return SumyKasy[0] + SumyKasy[1]; }},
        {"2300\t800\t\t0\t0\t0\t0\t", OdczytStawekPTU, [] { return StawkiPTU[0] + StawkiPTU[1]; }},
        {"1\xFE" "2\xFEx\xFE" "0\xFE" "0\xFE" "0\xFE" "0\xFE", OdczytStawekPTUDlaKursow,
         [] { return Rekord<S_K_PTU_COURSE>[0] + Rekord<S_K_PTU_COURSE>[1]; }},
    };
    for (const auto& p : przypadki) {
        const std::string przed = p.stan();
        Kasa([&](sim::PersonaKasy& k) { k.PodmienNastepnaOdpowiedz(p.pola); });
        EXPECT_EQ(p.zapytanie(), kv::WynikWymiany::Nieczytelna) << p.pola;
        EXPECT_EQ(p.stan(), przed) << p.pola;
        OczekujKomunikatu(kKomunikatZlaOdpowiedzKasy);
    }
}

// ---- Receipt header ----

S_K_HDR Naglowek(std::array<std::string, 5> linie, std::array<int, 5> centr = {}, std::array<int, 5> pogr = {}) {
    // Converts each UTF-8 line to CP1250 before it goes into the record.
    S_K_HDR h;
    for (std::size_t i = 0; i < 5; ++i) h.Linia[i] = Utf8DoCp1250(linie[i]);
    h.Centrowanie = centr;
    h.Pogrubienie = pogr;
    return h;
}

// Picks the header command by model: 1 and 2 the CR layout, 4 the Volo layout, 3 and 5 upward the
// layout with bold flags.
void Programuj(int typ) {
    if (typ == 1 || typ == 2) KasaSetHeader();
    if (typ == 4) KasaSetHeaderVolo();
    if (typ == 3 || typ >= 5) KasaSetHeaderAttr();
}

class NaglowekModelu : public KasaTest, public ::testing::WithParamInterface<int> {};

TEST_P(NaglowekModelu, ProgramowanyIOdczytanyWUkladzieModelu) {
    const int typ = GetParam();
    Polacz(typ);
    Rekord<S_K_HDR> = Naglowek({"Sklep Żółw", "ul. Źródlana 5", "", "NIP 526-025-02-74", "Zapraszamy"},
                               {1, 0, 0, 1, 0}, {1, 0, 0, 0, 1});
    const S_K_HDR wyslany = Rekord<S_K_HDR>;
    Programuj(typ);
    EXPECT_TRUE(rej.Komunikaty().empty());
    const std::string ladunek = OstatniLadunek();
    // Polish letters go out in Mazovia: Ż 0xA1, ó 0xA2, ł 0x92, Ź 0xA0.
    EXPECT_NE(ladunek.find("Sklep \xA1\xA2\x92w"), std::string::npos);
    EXPECT_NE(ladunek.find("ul. \xA0r\xA2" "dlana 5"), std::string::npos);
    if (typ == 1 || typ == 2)
        EXPECT_EQ(ladunek, "#n     Sklep \xA1\xA2\x92w\rul. \xA0r\xA2" "dlana 5\r\r NIP 526-025-02-74\rZapraszamy\xFF");
    else if (typ == 4)
        EXPECT_EQ(ladunek, "#nSklep \xA1\xA2\x92w\nul. \xA0r\xA2" "dlana 5\n\nNIP 526-025-02-74\nZapraszamy\n");
    else
        EXPECT_EQ(ladunek.substr(ladunek.size() - 10), "1\xFE" "0\xFE" "0\xFE" "0\xFE" "1\xFE");

    Rekord<S_K_HDR> = {};
    // Centring preset to all 1 to show the read leaves it alone.
    Rekord<S_K_HDR>.Centrowanie = {1, 1, 1, 1, 1};
    OdczytajNaglowekKasy();
    EXPECT_EQ(OstatniLadunek(), "$n");
    EXPECT_TRUE(rej.Komunikaty().empty());
    // Centred lines come back without their leading spaces; centring is not reported.
    EXPECT_EQ(Rekord<S_K_HDR>.Linia, wyslany.Linia);
    EXPECT_EQ(Rekord<S_K_HDR>.Centrowanie, (std::array<std::int32_t, 5>{1, 1, 1, 1, 1}));
    const bool zPogrubieniem = typ == 3 || typ >= 5;
    // Models without bold flags keep the zero bold values reset above.
    const std::array<std::int32_t, 5> pogrubienie = zPogrubieniem ? wyslany.Pogrubienie : std::array<std::int32_t, 5>{};
    EXPECT_EQ(Rekord<S_K_HDR>.Pogrubienie, pogrubienie);
}

// Models 1 to 7; the range end is exclusive.
INSTANTIATE_TEST_SUITE_P(KazdyModel, NaglowekModelu, ::testing::Range(1, 8),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

TEST_F(KasaTest, NaglowekCentrowanieIZaDlugieLinie) {
    // In the default CR layout the centred 15, 18, 19 and 20-character lines get 2, 1, 0 and 0
    // spaces; the uncentred 25-character line is sent as it is.
    Rekord<S_K_HDR> = Naglowek({std::string(15, 'a'), std::string(18, 'b'), std::string(19, 'c'), std::string(20, 'd'),
                                std::string(25, 'e')},
                               {1, 1, 1, 1, 0});
    KasaSetHeader();
    EXPECT_TRUE(rej.Komunikaty().empty());
    EXPECT_EQ(OstatniLadunek(), "#n  " + std::string(15, 'a') + "\r " + std::string(18, 'b') + "\r" +
                                    std::string(19, 'c') + "\r" + std::string(20, 'd') + "\r" + std::string(25, 'e') +
                                    "\xFF");

    Polacz(2);
    // On model 2 centred lines of 22 and 25 characters give the bold-length message, yet the
    // header is still sent, unpadded.
    Rekord<S_K_HDR> = Naglowek({std::string(22, 'x'), std::string(25, 'y'), "", "", ""}, {1, 1, 0, 0, 0});
    KasaSetHeader();
    OczekujKomunikatu("Maksymalna długość pogrubionej linii to 20 znaków."_w);
    EXPECT_EQ(OstatniLadunek(), "#n" + std::string(22, 'x') + "\r" + std::string(25, 'y') + "\r\r\r\xFF");
}

TEST_F(KasaTest, NaglowekZlaOdpowiedzIBladIOdmowa) {
    Polacz(5);
    Rekord<S_K_HDR> = Naglowek({"a", "b", "c", "d", "e"}, {}, {1, 1, 1, 1, 1});
    const S_K_HDR przed = Rekord<S_K_HDR>;
    // A non-numeric bold flag in a model-5 answer gives the bad-answer message and leaves the
    // header record equal to its snapshot.
    Kasa([](sim::PersonaKasy& k) { k.PodmienNastepnaOdpowiedz("1\xFEx\xFE" "0\xFE" "0\xFE" "0\xFEL1\nL2\nL3\nL4\nL5\n"); });
    OdczytajNaglowekKasy();
    OczekujKomunikatu(kKomunikatZlaOdpowiedzKasy);
    EXPECT_EQ(Rekord<S_K_HDR>, przed);

    Kasa([](sim::PersonaKasy& k) { k.BladNastepnego("70"); });
    OdczytajNaglowekKasy();
    OczekujKomunikatu("Id: 01           Kod błędu: 70"_w);
    EXPECT_EQ(Rekord<S_K_HDR>, przed);

    const auto n = LiczbaRozkazow();
    // An LF in a line is refused before sending, so the command count stays the same.
    Rekord<S_K_HDR>.Linia[2] = "a\nb";
    KasaSetHeaderAttr();
    OczekujKomunikatu(kKomunikatNiedozwolonyZnak);
    EXPECT_EQ(LiczbaRozkazow(), n);
}

}  // namespace
