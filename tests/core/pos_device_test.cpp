// Status texts of the device operations and the pattern search of the device objects.
#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include "core/cp1250.h"
#include "core/pos_device.h"

namespace {

// Each named code is paired with its text, and the unnamed codes next to them (4, -1, 15, 18, 33)
// are expected to give an empty string, so a code gets a text only when it is one of the seven
// listed.
TEST(StatusText, EveryNamedStatusAndNothingElse) {
    const struct {
        int status;
        std::string tekst;
    } przypadki[] = {
        {0, "STATUS_OK Operacja wykonana poprawnie."_w},
        {1, "STATUS_NOK Błąd wykonania (nieokreślony)."_w},
        {2, "STATUS_ANSWER_ERR Błędy sekwencji."_w},
        {3, "STATUS_REGEXPARSER_ERR Błąd paresera (składnia wyrażenia)."_w},
        {16, "STATUS_POS_CMD_ERR Niepoprawna sekwencja (lub błąd jej wykonania)"_w},
        {17, "STATUS_POS_PROTO_ERR Błędna ramka protokołu!"_w},
        {32, "STATUS_POS_RTCGET_ERR Błąd odczytu daty/czasu drukarki."_w},
        {4, ""}, {-1, ""}, {33, ""}, {15, ""}, {18, ""},
    };
    // The status goes into the failure message, so a mismatch names the code that broke.
    for (const auto& p : przypadki) EXPECT_EQ(OpisStatusu(p.status), p.tekst) << p.status;
}

TEST(PatternSearch, SkippedOptionalGroupsAddNothing) {
    const std::string wzorzec =
        R"(\x02(ERR)\t(?:@[0-9]{1,4}\t)?\?([0-9]{1,4})\t(?:cm([a-z]{1,24})\t)?(?:fd([a-z]{1,24})\t)?#([0-9A-Za-z]{4})\x03)";
    // The literal is split after "\x02" because a hex escape takes every hex digit that follows
    // it, and "\x02E" would read as one other byte.
    const std::string tekst = "\x02" "ERR\t?12\t#0A1B\x03";
    // The "@" group and the cm and fd groups are all absent here, and the expected list holds only
    // three entries: a group that did not take part adds no empty string.
    EXPECT_EQ(DopasowanieWyrazenia(tekst, wzorzec), (std::vector<std::string>{"ERR", "12", "0A1B"}));
    // With the optional groups present they keep their places.
    const std::string pelny = "\x02" "ERR\t@7\t?12\tcmabc\tfdxyz\t#0A1B\x03";
    EXPECT_EQ(DopasowanieWyrazenia(pelny, wzorzec),
              (std::vector<std::string>{"ERR", "12", "abc", "xyz", "0A1B"}));
}

TEST(PatternSearch, MatchMayStartInsideTheText) {
    const std::string wzorzec = R"(\x1BP\$E([0-9]{0,10})\x0D([0-9A-Za-z]{2})\x1B\x5C.*)";
    // The leading 0x7F comes before the ESC that opens the pattern, so the match has to begin at
    // offset 1, and the trailing ".*" matches nothing.
    const std::string tekst = "\x7F\x1BP$E1234\rA5\x1B\\";
    EXPECT_EQ(DopasowanieWyrazenia(tekst, wzorzec), (std::vector<std::string>{"1234", "A5"}));
}

TEST(PatternSearch, NoGroupsOrNoMatchGiveAnEmptyList) {
    // "b" matches but has no capture group, and "(a)?" matches the empty string with its one group
    // unused, so both give the same empty list as no match.
    EXPECT_TRUE(DopasowanieWyrazenia("abc", "b").empty());
    EXPECT_TRUE(DopasowanieWyrazenia("abc", "(x)").empty());
    EXPECT_TRUE(DopasowanieWyrazenia("", "(a)?").empty());
}

TEST(PatternSearch, APatternThatDoesNotCompileReachesTheCaller) {
    // The unbalanced parenthesis makes boost::regex fail to compile, and the test expects that
    // exception to leave the function unchanged.
    EXPECT_THROW(DopasowanieWyrazenia("abc", "(ab"), boost::regex_error);
}

}  // namespace
