// Device error texts: both code maps at their edges, the quoted texts and the part parser.
#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "core/error_texts.h"

namespace {

struct Mapa {
    int kod;
    unsigned char rodzaj;
    int id;
};

TEST(ErrorTexts, CodeMapsAtRangeEdges) {
    const Mapa przypadki[] = {
        {0, 'D', 0},     {9, 'D', 9},     {10, 'D', -1},   {11, 'D', 10},   {14, 'D', 13},
        {15, 'D', -1},   {16, 'D', 14},   {20, 'D', 18},   {51, 'D', 49},   {52, 'D', -1},
        {81, 'D', -1},   {82, 'D', 50},   {83, 'D', 237},  {84, 'D', 232},  {85, 'D', 238},
        {86, 'D', -1},   {89, 'D', -1},   {90, 'D', 51},   {98, 'D', 59},   {99, 'D', 233},
        {100, 'D', -1},  {110, 'D', 234}, {111, 'D', 235}, {112, 'D', 236}, {113, 'D', 239},
        {114, 'D', -1},  {254, 'D', -1},  {255, 'D', 231}, {256, 'D', -1},  {-1, 'D', -1},
        {0, 'K', -1},    {1, 'K', 60},    {6, 'K', 65},    {7, 'K', -1},    {8, 'K', 66},
        {9, 'K', -1},    {10, 'K', 67},   {13, 'K', 68},   {14, 'K', 69},   {19, 'K', -1},
        {20, 'K', 70},   {25, 'K', 75},   {26, 'K', -1},   {32, 'K', 76},   {34, 'K', 78},
        {43, 'K', 79},   {50, 'K', 80},   {58, 'K', 88},   {59, 'K', -1},   {60, 'K', 89},
        {64, 'K', 93},   {70, 'K', 94},   {80, 'K', 95},   {82, 'K', 97},   {90, 'K', 98},
        {95, 'K', 103},  {96, 'K', -1},   {98, 'K', 250},  {99, 'K', -1},   {100, 'K', 104},
        {125, 'K', 129}, {126, 'K', -1},  {127, 'K', 130}, {128, 'K', -1},  {255, 'K', 230},
        {1, 'X', -1},    {1, 'd', -1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(IdentyfikatorTekstuBledu(p.kod, p.rodzaj), p.id) << p.kod << " " << p.rodzaj;
}

// The loop runs from -1 to 400, past each end of the mapped sets, so a text outside them shows up
// as a failure.
TEST(ErrorTexts, EveryIdentifierOfTheMapsHasATextAndNoOtherHasOne) {
    for (int id = -1; id <= 400; ++id) {
        // The used set is 0..130, 230..239, 250, and 300..384 minus 307, 359 and 377. For example,
        // ids 306 and 308 must have text but 307 must be empty.
        const bool uzywany = (id >= 0 && id <= 130) || (id >= 230 && id <= 239) || id == 250 ||
                             (id >= 300 && id <= 384 && id != 307 && id != 359 && id != 377);
        EXPECT_EQ(!TekstBleduZTablicy(id).empty(), uzywany) << id;
    }
}

// Ids 300..384 are read by the Lirso 3.01 list, which splits once at the first "@": every text
// has that "@" and no closing backslash.
TEST(ErrorTexts, LirsoListTextsAreOneMessageAndOneRemedy) {
    const struct {
        int id;
        std::string tekst;
    } cytaty[] = {
        {300, "Operacja niedozwolona w trybie fiskalnym.@W trybie fiskalnym można dokonywać operacji tylko na bazie towarów i opakowań."_w},
        {334, "Próba sprzedaży w nieaktywnej stawce.@Wybrać inny numer PLU."_w},  // number 70
        {370, "Brak zwory serwisowej.@"},                                          // number 127
        {372, "Podniesiona dźwignia mechanizmu drukującego.@"_w},
        {384, "Błędny format kodu ważonego.@"_w},
    };
    // A text with no remedy still ends in "@", as ids 370, 372 and 384 show, so the split always
    // finds its separator.
    for (const auto& c : cytaty) EXPECT_EQ(TekstBleduZTablicy(c.id), c.tekst) << c.id;
    // Every non-empty text in the Lirso range is then checked. Empty ids are the three gaps, so
    // they are skipped rather than failed.
    for (int id = 300; id <= 384; ++id) {
        const std::string t = TekstBleduZTablicy(id);
        if (t.empty()) continue;
        EXPECT_NE(t.find('@'), std::string::npos) << id;
        EXPECT_EQ(t.find('\\'), std::string::npos) << id;
    }
    // Texts of our own for numbers the other registers lack name their number.
    for (auto [id, numer] : {std::pair{373, "12"}, std::pair{374, "40"}, std::pair{376, "42"},
                             std::pair{379, "49"}, std::pair{380, "59"}, std::pair{381, "75"},
                             std::pair{382, "96"}})
        EXPECT_NE(TekstBleduZTablicy(id).find(std::string("kodzie ") + numer + "."), std::string::npos) << id;
}

// OpisBledu fills the shared WyszukanyBlad, so each test reads its result from that global after
// the call and not from a return value.
TEST(ErrorTexts, PrinterErrorTwelveHoldsFourNumberedPairs) {
    OpisBledu(12, 'D');
    for (int i = 0; i < 4; ++i) {
        const std::string nr = std::to_string(i + 1) + ". ";
        // rfind(nr, 0) == 0 checks that the text starts with nr. Part i must begin with "i+1. ",
        // for example "1. " for the first pair.
        EXPECT_EQ(WyszukanyBlad.OpisyBledow[i].rfind(nr, 0), 0u) << i;
        EXPECT_EQ(WyszukanyBlad.SposobyUsuniecia[i].rfind(nr, 0), 0u) << i;
        // The remedy must be longer than its prefix, so a bare "3. " with nothing after it fails.
        EXPECT_GT(WyszukanyBlad.SposobyUsuniecia[i].size(), nr.size()) << i;
    }
    // Parts 4..9 must be empty, which shows the parser put nothing past the fourth pair.
    for (int i = 4; i < 10; ++i) {
        EXPECT_EQ(WyszukanyBlad.OpisyBledow[i], "") << i;
        EXPECT_EQ(WyszukanyBlad.SposobyUsuniecia[i], "") << i;
    }
}

// Codes 20 'D' and 98 'K' map to ids 18 and 250, whose texts must name the code and point to the
// device's own documentation.
TEST(ErrorTexts, UnquotedTextsNameTheDeviceCode) {
    OpisBledu(20, 'D');  // string 18
    EXPECT_NE(WyszukanyBlad.OpisyBledow[0].find("20"), std::string::npos);
    EXPECT_NE(WyszukanyBlad.SposobyUsuniecia[0].find("dokumentacja drukarki"_w), std::string::npos);
    OpisBledu(98, 'K');  // string 250
    EXPECT_NE(WyszukanyBlad.OpisyBledow[0].find("98"), std::string::npos);
    EXPECT_NE(WyszukanyBlad.SposobyUsuniecia[0].find("dokumentacja kasy"_w), std::string::npos);
}

struct Cytat {
    int kod;
    unsigned char rodzaj;
    std::string opis;
    std::string sposob;
};

TEST(ErrorTexts, QuotedTexts) {
    const Cytat cytaty[] = {
        {0, 'D', "Rozkaz nie rozpoznany.", "Korekcja sekwencji."},
        {1, 'D', "Nie zainicjalizowany zegar RTC.", ""},
        {255, 'D', "Nierozpoznana komenda.", ""},
        {85, 'D', "Nie zaprogramowano stawek VAT.", ""},
        {1, 'K', "Operacja niedozwolona w trybie fiskalnym.",
         "W trybie fiskalnym można dokonywać operacji tylko na bazie towarów i opakowań."_w},
        {70, 'K', "Próba sprzedaży w nieaktywnej stawce."_w, "Wybrać inny numer PLU."_w},
        {127, 'K', "Brak zwory serwisowej.", ""},
    };
    for (const auto& c : cytaty) {
        OpisBledu(c.kod, c.rodzaj);
        EXPECT_EQ(WyszukanyBlad.OpisyBledow[0], c.opis) << c.kod;
        if (c.kod != 1 || c.rodzaj != 'D') {  // the remedy of printer code 1 is ours
            EXPECT_EQ(WyszukanyBlad.SposobyUsuniecia[0], c.sposob) << c.kod;
        }
        // Each quoted text here is a single pair, so parts 1..9 must stay empty.
        for (int i = 1; i < 10; ++i) {
            EXPECT_EQ(WyszukanyBlad.OpisyBledow[i], "");
            EXPECT_EQ(WyszukanyBlad.SposobyUsuniecia[i], "");
        }
    }
}

// The remedy spans three parts while the description fills one. OpisyBledowRazem must then give
// only that description, with no remedy line in it.
TEST(ErrorTexts, MultiLineRemedyOfTheTaxNumberError) {
    OpisBledu(14, 'D');
    EXPECT_EQ(WyszukanyBlad.OpisyBledow[0], "Błędny format NIP przy próbie fiskalizacji."_w);
    EXPECT_EQ(WyszukanyBlad.SposobyUsuniecia[0], "Format: NIP_xxx-xxx-xx-xx lub NIP_xxx-xx-xx-xxx gdzie ");
    EXPECT_EQ(WyszukanyBlad.SposobyUsuniecia[1], "'_' - pusty znak (spacja). ");
    EXPECT_EQ(WyszukanyBlad.SposobyUsuniecia[2], "Fiskalizacji może dokonać tylko przeszkolony serwisant!"_w);
    EXPECT_EQ(WyszukanyBlad.OpisyBledow[1], "");
    EXPECT_EQ(WyszukanyBlad.OpisyBledow[2], "");
    EXPECT_EQ(OpisyBledowRazem(), "Błędny format NIP przy próbie fiskalizacji."_w);
}

// Each case first loads code 0 'D' and plants "stare" in the last remedy part. The checks then
// prove that a code with no text, or an unknown kind such as 'Q', empties all twenty parts instead
// of keeping old ones.
TEST(ErrorTexts, CodesWithoutTextClearAllTwentyParts) {
    for (auto [kod, rodzaj] : {std::pair{10, 'D'}, std::pair{0, 'K'}, std::pair{15, 'D'}, std::pair{5, 'Q'}}) {
        OpisBledu(0, 'D');
        WyszukanyBlad.SposobyUsuniecia[9] = "stare";
        OpisBledu(kod, static_cast<unsigned char>(rodzaj));
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(WyszukanyBlad.OpisyBledow[i], "") << kod;
            EXPECT_EQ(WyszukanyBlad.SposobyUsuniecia[i], "") << kod;
        }
    }
}

// The 22 pieces "0@".."21@" alternate description and remedy, so piece 0 fills OpisyBledow[0] and
// piece 19 fills SposobyUsuniecia[9]. Pieces 20 and 21 are dropped.
TEST(ErrorTexts, ParserTakesAtMostTwentyPartsAndDropsTheTail) {
    S_D_FIND_ERROR r;
    std::string t;
    for (int i = 0; i < 22; ++i) t += std::to_string(i) + "@";
    RozbierzTekstBledu(t, r);
    EXPECT_EQ(r.OpisyBledow[0], "0");
    EXPECT_EQ(r.SposobyUsuniecia[9], "19");
    // A backslash ends the text, so "ogon" is never parsed. OpisyBledow[1] must be empty, which
    // proves the "2" from the previous call was cleared.
    RozbierzTekstBledu("a@b\\ogon", r);
    EXPECT_EQ(r.OpisyBledow[0], "a");
    EXPECT_EQ(r.SposobyUsuniecia[0], "b");
    EXPECT_EQ(r.OpisyBledow[1], "");
    // A text with no "@" gives an empty first description, clearing the "a" left by the call
    // before.
    RozbierzTekstBledu("bez separatora", r);
    EXPECT_EQ(r.OpisyBledow[0], "");
}

}  // namespace
