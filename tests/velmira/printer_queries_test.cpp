// Printer status and identification queries against the simulated printer.
#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "velmira/answer_readers.h"
#include "velmira/printer_queries.h"
#include "velmira_fixture.h"
#include "support/last_item.h"

namespace {

using Drk = sim::PersonaDrukarkiVelmira;

// Model and firmware go to fields 0 and 1; field 30 is set from the pair. Where a pair gives no
// value, an empty field stays empty and a value already there is kept, as the two "2.01" cases
// show. The last frame must match the fixed identification query exactly.
TEST_F(VelmiraTest, IdentificationFillsModelFirmwareAndProtocol) {
    struct Przypadek {
        std::string model, wersja, przed, protokol;
    };
    const Przypadek przypadki[] = {
        {"KORVAN Velmira-A", "4.01", "", "VELMIRA"},
        {"KORVAN Velmira FV", "3.02", "", "VELMIRA"},
        {"KORVAN Velmira JX FV EJ", "6.01", "", "VELMIRA"},
        {"KORVAN Velmira-A", "2.01", "", ""},
        {"KORVAN Velmira-A", "2.01", "KORVAN", "KORVAN"},
        {"KORVAN Velmira FV", "4.01", "", ""},
    };
    for (const auto& p : przypadki) {
        Drukarka([&](Drk& d) { d.model = p.model; d.wersja = p.wersja; });
        StatusUrzadzenia[30] = p.przed;
        IdentyfikacjaDrukarki();
        EXPECT_EQ(StatusUrzadzenia[0], p.model);
        EXPECT_EQ(StatusUrzadzenia[1], p.wersja);
        EXPECT_EQ(StatusUrzadzenia[30], p.protokol) << p.model << " " << p.wersja;
    }
    EXPECT_EQ(testy::Ostatni(Rozkazy()).ramka, "\x1BP#vAA\x1B\\");
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
}

// A good reading writes 24 fields starting at index 6, so fields 6 to 29, and leaves field 0
// alone.
TEST_F(VelmiraTest, InformationFillsFieldsWithRewrites) {
    OdczytajInformacjeDrukarki();
    const std::vector<std::string> oczekiwane = {
        "1", "Fiskalny", "0", "0", "0", "3", "07-03-09", "23.00", "8.00", "5.00", "0.00", "100", "101",
        "101", "12", "12.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "150.00", "ABC12345678"};
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) EXPECT_EQ(StatusUrzadzenia[6 + i], oczekiwane[i]) << 6 + i;
    EXPECT_EQ(StatusUrzadzenia[0], "");
}

// Worked: counter "007" is stored as "7"; mode "0" gives "Niefiskalny", "1" gives "Fiskalny", and
// "2" leaves the "Fiskalny" from the round before.
TEST_F(VelmiraTest, InformationWorkingModeAndCounter) {
    struct Przypadek {
        std::string licznik, tryb, pole6, pole7;
    };
    const Przypadek przypadki[] = {
        {"007", "0", "7", "Niefiskalny"}, {"12", "1", "12", "Fiskalny"}, {"5", "2", "5", "Fiskalny"}};
    for (const auto& p : przypadki) {
        Drukarka([&](Drk& d) { d.info23[0] = p.licznik; d.info23[1] = p.tryb; });
        OdczytajInformacjeDrukarki();
        EXPECT_EQ(StatusUrzadzenia[6], p.pole6);
        EXPECT_EQ(StatusUrzadzenia[7], p.pole7);  // "2" keeps what the previous reading left
    }
}

// A counter that is not a number rejects the whole answer: even the later field 28 keeps "stare",
// and one bad-answer message is given instead of an exception.
TEST_F(VelmiraTest, InformationWithNonNumericCounterChangesNothing) {
    Drukarka([](Drk& d) { d.info23[0] = "x1"; d.info23[28 - 4] = "999.99"; });
    StatusUrzadzenia[28] = "stare";
    EXPECT_NO_THROW(OdczytajInformacjeDrukarki());
    EXPECT_EQ(StatusUrzadzenia[28], "stare");
    EXPECT_EQ(StatusUrzadzenia[6], "");
    ASSERT_EQ(rejestrator.Komunikaty().size(), 1u);
    EXPECT_EQ(rejestrator.Komunikaty()[0].komunikat, kKomunikatZlaOdpowiedzDrukarki);
}

// Worked: with the three date fields at "0" the stored date is "00-01-01", not "00-00-00".
TEST_F(VelmiraTest, DatesAndZeroDate) {
    OdczytajDatyDrukarki();
    EXPECT_EQ(StatusUrzadzenia[2], "07-03-09");
    EXPECT_EQ(StatusUrzadzenia[5], "42");
    Drukarka([](Drk& d) { d.daty24[0] = d.daty24[1] = d.daty24[2] = "0"; });
    OdczytajDatyDrukarki();
    EXPECT_EQ(StatusUrzadzenia[2], "00-01-01");
}

// SprawdzTotalizery reads field 3, so order matters: before OdczytajStanDrukarki28 fills it,
// totals are judged "Niezerowe"; with "0" they are "Zerowe", with "5" again "Niezerowe".
TEST_F(VelmiraTest, State28AndTotalsTest) {
    Drukarka([](Drk& d) { d.info23[17] = "0.00"; });
    OdczytajInformacjeDrukarki();
    SprawdzTotalizery();  // field 3 not read yet
    EXPECT_EQ(StatusUrzadzenia[4], "Niezerowe");
    OdczytajStanDrukarki28();
    EXPECT_EQ(StatusUrzadzenia[3], "0");
    SprawdzTotalizery();
    EXPECT_EQ(StatusUrzadzenia[4], "Zerowe");
    Drukarka([](Drk& d) { d.stan28[7] = "5"; });
    OdczytajStanDrukarki28();
    EXPECT_EQ(StatusUrzadzenia[3], "5");
    SprawdzTotalizery();
    EXPECT_EQ(StatusUrzadzenia[4], "Niezerowe");
}

// An error answer leaves the field as it was and gives one message that joins the id with the
// code, with a description as its second text.
TEST_F(VelmiraTest, QueryErrorIsShownOnceAndFieldsStay) {
    Drukarka([](Drk& d) { d.bledy.push_back("85"); });
    StatusUrzadzenia[0] = "stary";
    IdentyfikacjaDrukarki();
    EXPECT_EQ(StatusUrzadzenia[0], "stary");
    auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Id: 01           Kod błędu: 85"_w);
    EXPECT_EQ(k[0].sposob, "Nie zaprogramowano stawek VAT.");
}

// After a good identification, field 0 is set to "po" so any later parse would show. The first two
// queries get silence, the third a data frame with no closing frame, the fourth a closing frame
// alone; none may change fields 0 or 6.
TEST_F(VelmiraTest, QueriesNeverParseAStaleAnswer) {
    IdentyfikacjaDrukarki();
    ASSERT_EQ(StatusUrzadzenia[0], "KORVAN Velmira-A");
    StatusUrzadzenia[0] = "po";
    // None of the answers below may be parsed, so their waits may run out early; still long
    // enough that a late frame cannot slip past the next command's emptying of the input.
    Cisza(1500);
    // Silence, a data frame without its closing frame, and a bare closing frame: nothing parsed.
    peer.UstawZachowanie({0, 1, 0, true, ""});
    IdentyfikacjaDrukarki();
    OdczytajInformacjeDrukarki();
    peer.UstawZachowanie({});
    Drukarka([](Drk& d) { d.bezZamkniecia = true; d.model = "Inny"; });
    IdentyfikacjaDrukarki();
    Drukarka([](Drk& d) { d.bezZamkniecia = false; d.UstawObsluge("#v", [](Drk& x, const sim::RozkazVelmira&) { return x.Zamkniecie(); }); });
    IdentyfikacjaDrukarki();
    EXPECT_EQ(StatusUrzadzenia[0], "po");
    EXPECT_EQ(StatusUrzadzenia[6], "");
    // The two silent queries are told as silence; the answers that came but could not be taken
    // are told as such, not as silence.
    EXPECT_EQ(rejestrator.Teksty(), (std::vector<std::string>{kv::kKomunikatCisza, kv::kKomunikatCisza,
                                                               kKomunikatZlaOdpowiedzDrukarki,
                                                               kKomunikatZlaOdpowiedzDrukarki}));
}

// The answer comes late, in four pieces and after stray bytes, yet both queries still fill their
// fields.
TEST_F(VelmiraTest, AnswerLateInPiecesAfterGarbage) {
    peer.UstawZachowanie({100, 4, 30, false, "\x01zz"});
    OdczytajInformacjeDrukarki();
    EXPECT_EQ(StatusUrzadzenia[29], "ABC12345678");
    IdentyfikacjaDrukarki();
    EXPECT_EQ(StatusUrzadzenia[30], "VELMIRA");
}

// Code "0" is stored without a message; any other code is shown once, with the code as text and
// the joined descriptions as second text, after a "3#e" query.
TEST_F(VelmiraTest, PendingErrorCharacter) {
    OdczytajKodBledu();
    EXPECT_EQ(BladUrzadzenia.KodBledu(), "0");
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
    Drukarka([](Drk& d) { d.kod3e = '7'; });
    BladUrzadzenia.OpisyBleduRazem() = "opis";
    OdczytajKodBledu();
    EXPECT_EQ(BladUrzadzenia.KodBledu(), "7");
    auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "7");
    EXPECT_EQ(k[0].sposob, "opis");
    EXPECT_EQ(testy::Ostatni(Rozkazy()).payload, "3#e");
}

// An answer with only the frame end or only the frame start neither changes the stored code nor
// adds a message; silence keeps the code "9" and gives one silence message.
TEST_F(VelmiraTest, PendingErrorShortOrNoAnswerChangesNothing) {
    Cisza();  // no answer here changes anything, however late it comes
    BladUrzadzenia.KodBledu() = "9";
    for (std::string odp : {std::string("\x1B\\"), std::string("\x1BP")}) {
        Drukarka([&](Drk& d) { d.UstawObsluge("3#e", [odp](Drk&, const sim::RozkazVelmira&) { return odp; }); });
        EXPECT_NO_THROW(OdczytajKodBledu());
    }
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
    peer.UstawZachowanie({0, 1, 0, true, ""});
    OdczytajKodBledu();
    EXPECT_EQ(BladUrzadzenia.KodBledu(), "9");
    const auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
}

}  // namespace
