// Header and VAT-rate frame files: the exact bytes, equal to what the commands send the register,
// and reading them back.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/cp1250.h"
#include "core/records.h"
#include "dbfiles/frame_files.h"
#include "platform/whole_file.h"
#include "velmira/frame.h"
#include "velmira/register_header.h"
#include "velmira/register_info.h"
#include "velmira/register_line.h"
#include "velmira/register_settings.h"

namespace {

// The escape byte that opens every frame spelled out by hand below; followed by a backslash, it
// also closes them.
const std::string ESC = "\x1B";

// Builds a header record from five lines. The second array fills Pogrubienie and the third fills
// Centrowanie; both default to all zeros, so a call with lines only gives no flags set.
S_K_HDR Naglowek(std::array<std::string, 5> linie, std::array<std::int32_t, 5> atrybuty = {},
                 std::array<std::int32_t, 5> centrowanie = {}) {
    S_K_HDR h;
    h.Linia = linie;
    h.Pogrubienie = atrybuty;
    h.Centrowanie = centrowanie;
    return h;
}

// The fixture uses dane, rej and peer from KasaNaLinii. Its helpers reset the records the frame
// builders read, write test files into the data directory, and drain the message register.
class PlikiRamek : public KasaNaLinii {
protected:
    // Empties the device error, rates, header record and model, so that a test which sets nothing
    // gets the fixed bytes checked in EmptyRecordsGiveTheKnownBytes.
    void WyczyscRekordy() override {
        BladUrzadzenia.Wyczysc();
        StawkiPTU.Wyczysc();
        Rekord<S_K_HDR> = {};
        ModelKasy = {};
    }
    // A failed write is only a non-fatal expectation failure, and the path is returned anyway, so
    // the read that follows reports its own error.
    std::string Plik(const std::string& nazwa, const std::string& bajty) {
        const std::string sciezka = dane.Sciezka() + "/" + nazwa;
        EXPECT_TRUE(ZapiszPlikCaly(sciezka, bajty));
        return sciezka;
    }
    // Clears the register after copying the texts, so each call sees only the messages logged
    // since the previous call.
    std::vector<std::string> Komunikaty() {
        std::vector<std::string> w;
        for (const auto& k : rej.Komunikaty()) w.push_back(k.komunikat);
        rej.Czysc();
        return w;
    }
};

TEST_F(PlikiRamek, EmptyRecordsGiveTheKnownBytes) {
    EXPECT_EQ(*RamkaNaglowkaCentrowana(), "\x1B\x52\x23\x6E\x0D\x0D\x0D\x0D\xFF\x34\x44\x1B\x5C");
    // Five empty lines each end in LF, then five "0" attributes each end in 0xFE, before the two
    // trailing characters.
    EXPECT_EQ(*RamkaNaglowkaZAtrybutami(), ESC + "R#n\n\n\n\n\n0\xFE" "0\xFE" "0\xFE" "0\xFE" "0\xFE" "76" + ESC + "\\");
    StawkiPTU.pola = {"0", "0", "0", "0", "0", "0", "0"};
    // The seven rates travel TAB-separated, as given. A different set of rates changes the two
    // characters before the closing escape.
    EXPECT_EQ(*RamkaStawekPTU(), ESC + "R#s0\t0\t0\t0\t0\t0\t0\t96" + ESC + "\\");
    StawkiPTU.pola = {"2300", "800", "500", "0", "10000", "10100", "0"};
    EXPECT_EQ(*RamkaStawekPTU(), ESC + "R#s2300\t800\t500\t0\t10000\t10100\t0\tAB" + ESC + "\\");
    EXPECT_TRUE(rej.Komunikaty().empty());
}

// Each builder gives the very frame its command puts on the line.
TEST_F(PlikiRamek, FileHoldsWhatTheCommandSends) {
    // The third attribute is negative and the third line is empty, so the builders are checked on
    // values outside 0 and 1 and on a blank line.
    const S_K_HDR naglowek = Naglowek({"Sklep Żółw"_w, " ul. Źródlana 5"_w, "", "NIP 526-025-02-74", "ZAPRASZAMY ĄĘŚĆŃ"_w},
                                      {1, 0, -2, 1, 0}, {1, 0, 1, 1, 0});
    struct Przypadek {
        int typ;
        kv::WynikWymiany (*rozkaz)();
        std::optional<std::string> (*ramka)();
    };
    // The builder used depends on the type: 1 uses the centred form, 5 uses the attribute form,
    // and 2, 3 and 7 let the model choose. Type 5 also checks the rate command.
    const Przypadek przypadki[] = {
        {1, KasaSetHeader, RamkaNaglowkaCentrowana},   {2, KasaSetHeader, RamkaNaglowkaWgModelu},
        {3, KasaSetHeaderAttr, RamkaNaglowkaWgModelu}, {5, KasaSetHeaderAttr, RamkaNaglowkaZAtrybutami},
        {7, KasaSetHeaderAttr, RamkaNaglowkaWgModelu}, {5, KasaSetPtu, RamkaStawekPTU},
    };
    // For each case the records are set after Polacz. The frame is built before the command runs,
    // and the bytes the peer received must equal it exactly.
    for (const auto& p : przypadki) {
        Polacz(p.typ);
        Rekord<S_K_HDR> = naglowek;
        StawkiPTU.pola = {"2300", "800", "500", "0", "10000", "10100", "50500"};
        const auto ramka = p.ramka();
        ASSERT_TRUE(ramka) << p.typ;
        p.rozkaz();
        // The case's type is streamed into each failure, so a failing case can be identified.
        EXPECT_EQ(peer.Odebrane(), *ramka) << p.typ;
        EXPECT_TRUE(rej.Komunikaty().empty()) << p.typ;
    }
}

// Only lines with centring 1 are padded. "abc" gains eight leading spaces, while the 19- and
// 20-character lines pass unchanged. The 25-character line also goes through unchanged, but it
// raises one message. Lines are separated by CR, and the text ends with 0xFF.
TEST_F(PlikiRamek, CentredLinesAndOneMessageForLongOnes) {
    Rekord<S_K_HDR> = Naglowek({"abc", std::string(19, 's'), std::string(20, 't'), std::string(25, 'u'), "xyz"},
                               {}, {1, 1, 1, 1, 0});
    EXPECT_EQ(*RamkaNaglowkaCentrowana(),
              ZbudujRamke(kRamkaKasy, "#n        abc\r" + std::string(19, 's') + "\r" + std::string(20, 't') + "\r" +
                                          std::string(25, 'u') + "\rxyz\xFF"));
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kKomunikatZaDlugaLinia});

    // Two over-long lines still give a single message, so the builder reports once per frame and
    // not once per line.
    Rekord<S_K_HDR> = Naglowek({std::string(25, 'a'), std::string(25, 'b'), "", "", ""}, {}, {1, 1, 0, 0, 0});
    EXPECT_EQ(*RamkaNaglowkaCentrowana(),
              ZbudujRamke(kRamkaKasy, "#n" + std::string(25, 'a') + "\r" + std::string(25, 'b') + "\r\r\r\xFF"));
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kKomunikatZaDlugaLinia});
}

TEST_F(PlikiRamek, RecordsThatCannotTravelAreRefused) {
    // A CR inside a line would pass for a line separator, so both header builders refuse the
    // record and report a not-allowed character.
    Rekord<S_K_HDR> = Naglowek({"jeden\rdwa", "", "", "", ""});
    EXPECT_FALSE(RamkaNaglowkaCentrowana());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kKomunikatNiedozwolonyZnak});
    EXPECT_FALSE(RamkaNaglowkaZAtrybutami());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kKomunikatNiedozwolonyZnak});

    // Five lines the recoding takes whole, but a frame longer than the link carries.
    const std::string dluga(500, 'x');
    // Five lines of 500 characters each exceed what the link carries, so the attribute builder
    // refuses the frame.
    Rekord<S_K_HDR> = Naglowek({dluga, dluga, dluga, dluga, dluga});
    EXPECT_FALSE(RamkaNaglowkaZAtrybutami());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kKomunikatRamkaOdrzucona});
    // An escape followed by a backslash inside a line would close the frame early. This is
    // reported as a refused frame, not as a not-allowed character.
    Rekord<S_K_HDR> = Naglowek({"a" + ESC + "\\b", "", "", "", ""});
    EXPECT_FALSE(RamkaNaglowkaCentrowana());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kKomunikatRamkaOdrzucona});

    // A TAB inside a rate would look like a rate separator, so the rate builder refuses it.
    StawkiPTU.pola = {"2300", "8\t00", "0", "0", "0", "0", "0"};
    EXPECT_FALSE(RamkaStawekPTU());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kKomunikatNiedozwolonyZnak});
}

TEST_F(PlikiRamek, HeaderRoundTripKeepsPolishLetters) {
    const std::array<std::string, 5> linie = {"Sklep Żółw"_w, "ul. Źródlana 5"_w, "", "ąćęłńóśźż"_w, "ĄĆĘŁŃÓŚŹŻ"_w};
    for (int typ : {1, 2, 3, 5, 6, 7}) {
        // Each type writes its model-chosen frame to a file and reads it back.
        ModelKasy.TypKasy = static_cast<std::uint8_t>(typ);
        Rekord<S_K_HDR> = Naglowek(linie, {1, 0, 0, 7, 1}, {1, 1, 0, 1, 0});
        const std::string plik = Plik("naglowek.txt", *RamkaNaglowkaWgModelu());
        // The record is overwritten with values that differ everywhere, so a field left unread
        // would show up as a mismatch.
        Rekord<S_K_HDR> = Naglowek({"stare", "", "", "", ""}, {9, 9, 9, 9, 9}, {1, 1, 1, 1, 1});
        ASSERT_TRUE(WczytaniePlikuNaglowka(plik)) << typ;
        // Centring spaces are dropped and bold flags never come back; attributes only with them.
        const std::array<std::int32_t, 5> atrybuty =
            typ <= 2 ? std::array<std::int32_t, 5>{} : std::array<std::int32_t, 5>{1, 0, 0, 7, 1};
        EXPECT_EQ(Rekord<S_K_HDR>, Naglowek(linie, atrybuty)) << typ;
    }
    EXPECT_TRUE(rej.Komunikaty().empty());
}

TEST_F(PlikiRamek, HeaderReadingByModel) {
    // The leading space before "A" is dropped on reading, like the two centring spaces in the
    // CR-separated form below.
    const std::string zAtrybutami = ESC + "R#n A\nB\nC\nD\nE\n1\xFE" "0\xFE" "1\xFE" "0\xFE" "1\xFE" "00" + ESC + "\\";
    const std::string centrowany = ESC + "R#n  A\rB\rC\rD\rE\xFF" "00" + ESC + "\\";
    // This text is LF-separated only, with twelve pieces: type 7 takes five lines, then five
    // numbers, and ignores the rest.
    const std::string dwanascie = ESC + "R#nA\nB\nC\nD\nE\n1\n0\n1\n0\n1\n9\nx\nreszta";
    struct Przypadek {
        int typ;
        std::string bajty;
        bool wczytany;
        S_K_HDR wynik;
    };
    const S_K_HDR pusty{};
    const S_K_HDR stary = Naglowek({"stary", "", "", "", ""}, {3, 3, 3, 3, 3}, {1, 0, 0, 0, 0});
    // Type 1 reads the attribute layout but keeps zero attributes. Types 4 and 0 clear the record
    // and still report success.
    const Przypadek przypadki[] = {
        {5, zAtrybutami, true, Naglowek({"A", "B", "C", "D", "E"}, {1, 0, 1, 0, 1})},
        {1, zAtrybutami, true, Naglowek({"A", "B", "C", "D", "E"})},  // numbers dropped
        {2, centrowany, true, Naglowek({"A", "B", "C", "D", "E"})},
        {7, dwanascie, true, Naglowek({"A", "B", "C", "D", "E"}, {1, 0, 1, 0, 1})},  // extra pieces ignored
        {4, zAtrybutami, true, pusty},                                                 // no layout: cleared
        {0, centrowany, true, pusty},
        // The other layout, a bad attribute, an empty file: the record stays as it was.
        {3, centrowany, false, stary},
        {6, ESC + "R#nA\nB\nC\nD\nE\n1\xFEx\xFE" "0\xFE" "0\xFE" "0\xFE" "00" + ESC + "\\", false, stary},
        {5, "", false, stary},
    };
    for (const auto& p : przypadki) {
        ModelKasy.TypKasy = static_cast<std::uint8_t>(p.typ);
        // The record is reset before each case, so a refused read can be checked as leaving it
        // unchanged.
        Rekord<S_K_HDR> = stary;
        EXPECT_EQ(WczytaniePlikuNaglowka(Plik("n.txt", p.bajty)), p.wczytany) << p.typ << " " << p.bajty;
        EXPECT_EQ(Rekord<S_K_HDR>, p.wynik) << p.typ << " " << p.bajty;
        EXPECT_EQ(Komunikaty(), p.wczytany ? std::vector<std::string>{} : std::vector<std::string>{"Błąd odczytu z pliku."_w});
    }
    Rekord<S_K_HDR> = stary;
    // A missing file fails in the same way as a bad one: it returns false, leaves the record as it
    // was, and logs the read-error message.
    EXPECT_FALSE(WczytaniePlikuNaglowka(dane.Sciezka() + "/brak.txt"));
    EXPECT_EQ(Rekord<S_K_HDR>, stary);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd odczytu z pliku."_w});
}

TEST_F(PlikiRamek, RatesReadInDisplayForm) {
    struct Przypadek {
        std::string bajty;
        std::array<std::string, 7> wynik;  // empty: refused, rates unchanged
        std::string komunikat;
    };
    const std::array<std::string, 7> stare = {"1", "2", "3", "4", "5", "6", "7"};
    // Rates are shown as display text. For example, 800 becomes "08.00", 5 becomes "0.05", 10100
    // becomes "101" and 12345 becomes "123.45". Rates beyond the seventh are ignored.
    const Przypadek przypadki[] = {
        {ZbudujRamke(kRamkaKasy, "#s800\t5\t0\t10100\t60000\t2300\t50500\t"),
         {"08.00", "0.05", "00.00", "101", "600", "23.00", "505"}, ""},
        {ZbudujRamke(kRamkaKasy, "#s10000\t12345\t999\t0\t0\t0\t0\t1\t2\t"),  // extra rates ignored
         {"100", "123.45", "09.99", "00.00", "00.00", "00.00", "00.00"}, ""},
        {ZbudujRamke(kRamkaKasy, "#s800\t5\t"), stare, "'' is not a valid integer value"},
        {ZbudujRamke(kRamkaKasy, "#s800\tabc\t0\t0\t0\t0\t0\t"), stare, "'abc' is not a valid integer value"},
        {"", stare, "'' is not a valid integer value"},
    };
    for (const auto& p : przypadki) {
        // The old rates are restored before each case, so a refused read can be checked as leaving
        // them unchanged.
        StawkiPTU.pola = stare;
        const bool wczytany = WczytaniePlikuStawek(Plik("s.txt", p.bajty));
        EXPECT_EQ(wczytany, p.komunikat.empty()) << p.bajty;
        EXPECT_EQ(StawkiPTU.pola, p.wynik) << p.bajty;
        EXPECT_EQ(Komunikaty(), p.komunikat.empty() ? std::vector<std::string>{} : std::vector<std::string>{p.komunikat});
    }
    // A missing file gives the read-error message rather than a parse message.
    EXPECT_FALSE(WczytaniePlikuStawek(dane.Sciezka() + "/brak.txt"));
    EXPECT_EQ(StawkiPTU.pola, stare);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd odczytu z pliku."_w});
}

TEST_F(PlikiRamek, RatesRoundTripThroughTheSentForm) {
    StawkiPTU.pola = {"2300", "800", "500", "0", "10000", "10100", "50500"};
    const std::string plik = Plik("stawki.txt", *RamkaStawekPTU());
    ASSERT_TRUE(WczytaniePlikuStawek(plik));
    // Sending and then reading changes form: 2300 comes back as "23.00", 500 as "05.00" and 50500
    // as "505".
    EXPECT_EQ(StawkiPTU.pola, (std::array<std::string, 7>{"23.00", "08.00", "05.00", "00.00", "100", "101", "505"}));
}

}  // namespace
