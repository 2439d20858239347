// The device object's answer check: error answers by pattern, statuses 16 and 17.
#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "core/pos_device.h"
#include "korvan/answer_check.h"
#include "support/recorder.h"

namespace {

// Written as a raw string, so the regex engine reads each backslash escape as written. The pattern
// is STX, "currget", an optional "@" token of one to four digits, the "cu" item of three capital
// letters and the "#" item of four hex digits, then ETX. Its two groups are the list that a normal
// answer yields.
const std::string kOczekiwany = R"(\x02currget\t(?:@[0-9]{1,4}\t)?cu([A-Z]{3})\t#([0-9A-F]{4})\x03)";

// One case: the answer bytes, the PosStatus the check must leave, the list it must return, and the
// one message with its remedy. An empty komunikat means no message may be recorded at all.
struct P {
    const char* nazwa;
    std::string odpowiedz;
    int status;
    std::vector<std::string> lista;
    std::string komunikat;  // empty: no message
    std::string sposob;
};

// Error answers are not matched by kOczekiwany, so their list comes from the error patterns. A
// command error gives command, "?", code and CRC. A frame error gives ERR, code and CRC, with the
// cm and fd values between when present. A five-digit code fits no pattern, so the result is an
// empty list, STATUS_OK and no message. Stray bytes around a normal frame are passed over.
TEST(CheckKrvnAnswer, Outcomes) {
    const P przypadki[] = {
        {"normal", "\x02" "currget\t@3\tcuPLN\t#12AB\x03", STATUS_OK, {"PLN", "12AB"}, "", ""},
        {"empty", "", STATUS_OK, {}, "", ""},
        {"command error", "\x02" "currset\t?12\t#ABCD\x03", STATUS_POS_CMD_ERR, {"currset", "?", "12", "ABCD"},
         "Błąd (kod błędu: 12)"_w, ""},
        {"command error with token", "\x02" "currset\t@4\t?2035\t#ABCD\x03", STATUS_POS_CMD_ERR,
         {"currset", "?", "2035", "ABCD"}, "Błąd (kod błędu: 2035)"_w, "Niezerowe totalizery."_w},
        {"frame error, five", "\x02" "ERR\t?3\tcmcurrset\tfdna\t#ABCD\x03", STATUS_POS_PROTO_ERR,
         {"ERR", "3", "currset", "na", "ABCD"}, "Błąd ramki (kod błędu: #3)\r\npolecenie: currset,\tpole: na"_w,
         "Błąd konwersji pola (np.: przesłana została wartość z przecinkiem w polu którego wartość przesyła się w "
         "częściach setnych np.: 12,34 zamiast 1234, lub przekroczony zakres danych)."_w},
        {"frame error, three", "\x02" "ERR\t@7\t?1\t#ABCD\x03", STATUS_POS_PROTO_ERR, {"ERR", "1", "ABCD"},
         "Błąd ramki (kod błędu: #1)"_w, "Nierozpoznana komenda."_w},
        {"frame error, cm only", "\x02" "ERR\t?4\tcmcurrget\t#ABCD\x03", STATUS_POS_PROTO_ERR,
         {"ERR", "4", "currget", "ABCD"}, "Błąd ramki (kod błędu: #4)\r\npolecenie: currget"_w, "Błędny token."_w},
        {"frame error, fd only", "\x02" "ERR\t?2\tfdna\t#ABCD\x03", STATUS_POS_PROTO_ERR, {"ERR", "2", "na", "ABCD"},
         "Błąd ramki (kod błędu: #2)\r\npole: na"_w, "Brak obowiązkowego pola."_w},
        {"unknown command error code", "\x02" "currset\t?9999\t#ABCD\x03", STATUS_POS_CMD_ERR,
         {"currset", "?", "9999", "ABCD"}, "Błąd (kod błędu: 9999)"_w, ""},
        {"five-digit code", "\x02" "currset\t?12345\t#ABCD\x03", STATUS_OK, {}, "", ""},
        {"stray bytes", "\x55\x02" "currget\tcuEUR\t#00FF\x03\x99", STATUS_OK, {"EUR", "00FF"}, "", ""},
    };
    for (const P& p : przypadki) {
        RejestratorPowiadomien rej;
        // PosStatus is set to 99 first, so each case proves the check writes its own status rather
        // than leaving the last case's.
        PosStatus = 99;
        EXPECT_EQ(CheckKrvnAnswer(p.odpowiedz, kOczekiwany), p.lista) << p.nazwa;
        EXPECT_EQ(PosStatus, p.status) << p.nazwa;
        const auto k = rej.Komunikaty();
        // A recorder is made per case, so the message count here belongs to this answer alone.
        if (p.komunikat.empty()) {
            EXPECT_TRUE(k.empty()) << p.nazwa;
        } else {
            // ASSERT ends this case before k[0] is read when no message, or more than one, was
            // recorded.
            ASSERT_EQ(k.size(), 1u) << p.nazwa;
            EXPECT_EQ(k[0].komunikat, p.komunikat) << p.nazwa;
            EXPECT_EQ(k[0].sposob, p.sposob) << p.nazwa;
        }
    }
}

// The pattern cannot be compiled, so the answer is never examined: the list is empty, the status
// stays STATUS_OK and one fatal message is recorded.
TEST(CheckKrvnAnswer, BrokenPatternIsReportedAndGivesAnEmptyList) {
    RejestratorPowiadomien rej;
    EXPECT_TRUE(CheckKrvnAnswer("\x02" "currget\tcuPLN\t#12AB\x03", "(unclosed").empty());
    EXPECT_EQ(PosStatus, STATUS_OK);
    const auto k = rej.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Fatal internal program error");
    // rfind with position 0 only finds a match that starts at the beginning, so this is a prefix
    // test on the remedy.
    EXPECT_EQ(k[0].sposob.rfind("Regex parser error. ", 0), 0u);
}

// The error patterns are searched as plain text. One must still hold the escaped question mark
// group, and the other the optional tab before "?" with its one-to-four-digit code, so a lost
// backslash fails here.
TEST(CheckKrvnAnswer, PatternsKeepTheirBackslashes) {
    EXPECT_NE(std::string(kWzorzecBleduPoleceniaDf).find(R"((\?))"), std::string::npos);
    EXPECT_NE(std::string(kWzorzecBleduRamkiDf).find(R"(\t)?\?([0-9]{1,4}))"), std::string::npos);
}

}  // namespace
