// The request frame: CRC-16, token and layout, byte for byte.
#include <gtest/gtest.h>

#include "core/text.h"
#include "korvan/frame.h"
#include "sim/korvan_persona.h"

namespace {

// Builds a byte string from integer codes, each cut to a char, so that frames holding control
// bytes can be written out value by value.
std::string Bajty(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s += static_cast<char>(x);
    return s;
}

TEST(DfCrc16, KnownVectors) {
    struct P {
        std::string tekst, crc;
    };
    // Each pair is a text and its expected four-digit sum. The token vectors include the "@n\t"
    // token item, that is, all the text between the opening byte and "#".
    for (const P& p : {P{"123456789", "31C3"}, P{"", "0000"}, P{"sid\t@0\t", "A1A5"},
                       P{"scomm\t@0\t", "A93A"}, P{"dspcmd\tid0\tst1\t@12\t", "275B"},
                       P{"dailyrep\t@7\t", "4417"}, P{"A", "58E5"}}) {
        EXPECT_EQ(DfCrc16(p.tekst), p.crc) << p.tekst;
        // The buffer has no terminator beforehand, so the comparison below passes only if the
        // C-string form writes the four digits and a NUL at buf[4].
        char buf[5] = {'x', 'x', 'x', 'x', 'x'};
        DfCrc16(p.tekst.c_str(), buf);
        EXPECT_EQ(std::string(buf), p.crc);
        // The simulator computes its own sum, so agreement here means the simulator and the driver
        // judge frames by the same value.
        EXPECT_EQ(sim::PersonaKorvan::Crc(p.tekst), p.crc) << "simulator's own CRC";
    }
}

TEST(DfCrc16, StopsAtTheFirstNulAndIsAlwaysFourUpperCaseDigits) {
    // The string holds 13 bytes with a NUL after "123456789", and its sum must equal that of
    // "123456789" alone.
    EXPECT_EQ(DfCrc16(std::string("123456789\0abc", 13)), "31C3");
    for (int i = 0; i < 300; ++i) {
        const std::string c = DfCrc16("x" + std::to_string(i));
        ASSERT_EQ(c.size(), 4u);
        for (char z : c) EXPECT_TRUE((z >= '0' && z <= '9') || (z >= 'A' && z <= 'F')) << c;
    }
}

TEST(DfMakeFrame, ExampleFramesByteForByte) {
    struct P {
        std::string komenda, parametry, token, ramka;
    };
    const P przypadki[] = {
        {"sid", "", DfToken("0"), Bajty({0x02, 0x73, 0x69, 0x64, 0x09, 0x40, 0x30, 0x09, 0x23, 0x41, 0x31, 0x41, 0x35, 0x03})},
        {"scomm", "", DfToken("0"),
         Bajty({0x02, 0x73, 0x63, 0x6F, 0x6D, 0x6D, 0x09, 0x40, 0x30, 0x09, 0x23, 0x41, 0x39, 0x33, 0x41, 0x03})},
        {"dspcmd", "id0\tst1\t", DfToken("12"),
         Bajty({0x02, 0x64, 0x73, 0x70, 0x63, 0x6D, 0x64, 0x09, 0x69, 0x64, 0x30, 0x09, 0x73, 0x74, 0x31, 0x09, 0x40,
                0x31, 0x32, 0x09, 0x23, 0x32, 0x37, 0x35, 0x42, 0x03})},
        {"dailyrep", "", DfToken("7"),
         Bajty({0x02, 0x64, 0x61, 0x69, 0x6C, 0x79, 0x72, 0x65, 0x70, 0x09, 0x40, 0x37, 0x09, 0x23, 0x34, 0x34, 0x31,
                0x37, 0x03})},
    };
    for (const P& p : przypadki) {
        // Preset to -1 so that the test sees a successful build write the length.
        std::int32_t dlugosc = -1;
        std::string ramka;
        ASSERT_TRUE(DfMakeFrame(p.komenda, p.parametry, p.token, dlugosc, ramka));
        EXPECT_EQ(ramka, p.ramka) << p.komenda;
        EXPECT_EQ(dlugosc, static_cast<std::int32_t>(p.ramka.size()));
    }
}

TEST(DfMakeFrame, FrameOfTheDeviceObjectHasNoToken) {
    const std::string r = DfMakeFrameBezTokenu("currget", "");
    // A frame without a token is the opening byte, the command, TAB, the parameters, "#", the sum
    // over command, TAB and parameters, and the closing byte.
    EXPECT_EQ(r, "\x02" "currget\t#" + DfCrc16("currget\t") + "\x03");
    EXPECT_EQ(DfMakeFrameBezTokenu("currset", "cuPLN\t"), "\x02" "currset\tcuPLN\t#" + DfCrc16("currset\tcuPLN\t") + "\x03");
}

TEST(DfMakeFrame, RefusesWhatCannotBeSentWhole) {
    struct P {
        std::string komenda, parametry;
    };
    // The cases are an embedded NUL, the closing and opening frame bytes, XOFF, XON, and 2043
    // bytes of parameters that would make a 2060-byte frame.
    for (const P& p : {P{"hdrset", std::string("txAB\0C\t", 7)}, P{"hdrset", "tx\x03\t"}, P{"hdrset", "tx\x02\t"},
                       P{"hdrset", "txSer\x13\t"}, P{"hdrset", "txSer\x11\t"},
                       P{"hdrset", "tx" + std::string(2040, 'a') + "\t"}}) {
        // Preset to non-empty values so that the refusal is seen to clear both outputs.
        std::int32_t dlugosc = 5;
        std::string ramka = "stare";
        EXPECT_FALSE(DfMakeFrame(p.komenda, p.parametry, DfToken("1"), dlugosc, ramka));
        EXPECT_TRUE(ramka.empty());
        EXPECT_EQ(dlugosc, 0);
        EXPECT_FALSE(DfPowodOdmowyRamki(p.komenda, p.parametry, "@1").empty());
        // XON and XOFF are named as what stops the link.
        const bool przeplyw = p.parametry.find_first_of("\x11\x13") != std::string::npos;
        EXPECT_EQ(DfPowodOdmowyRamki(p.komenda, p.parametry, "@1") == kPowodZnakLacza, przeplyw);
        EXPECT_TRUE(DfMakeFrameBezTokenu(p.komenda, p.parametry).empty());
    }
    // The longest frame that fits is built.
    std::int32_t dlugosc = 0;
    std::string ramka;
    // 2027 letters give 1 + "hdrset\t" 7 + parameters 2030 + "@1\t" 3 + "#XXXX" 5 + closing byte 1
    // = 2047 bytes.
    const std::string parametry = "tx" + std::string(2047 - 9 - 6 - 2 - 3, 'a') + "\t";
    EXPECT_TRUE(DfMakeFrame("hdrset", parametry, "@1", dlugosc, ramka));
    EXPECT_EQ(dlugosc, 2047);
    // Without a token the same edge: 2047 bytes are sent, 2048 are not.
    const std::string bezTokenu = "tx" + std::string(2047 - 8 - 7 - 3, 'a') + "\t";
    // 2029 letters give 1 + "currset\t" 8 + 2032 + 5 + 1 = 2047 bytes. One more letter makes 2048,
    // which is refused with an empty result.
    EXPECT_EQ(DfMakeFrameBezTokenu("currset", bezTokenu).size(), 2047u);
    EXPECT_TRUE(DfMakeFrameBezTokenu("currset", bezTokenu + "a").empty());
}

TEST(LicznikRamek, TokensFollowTheCounterWithoutWrapping) {
    // The counter is a global. The next number is its current value, after which it goes up by
    // one: 9999 gives "@9999", then "@10000", and leaves 10001.
    LicznikRamek = 9999;
    EXPECT_EQ(DfToken(std::to_string(DfNastepnyNumerRamki())), "@9999");
    EXPECT_EQ(DfToken(std::to_string(DfNastepnyNumerRamki())), "@10000");
    EXPECT_EQ(LicznikRamek, 10001);
    // Put back to zero so that later tests start from a known count.
    LicznikRamek = 0;
}

}  // namespace
