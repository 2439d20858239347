// The cash-register clock dialog over the simulated register, with a fixed PC clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <ctime>

#include "core/pc_clock.h"
#include "register_fixture.h"
#include "register_ui/register_clock_dialog.h"
#include "register_ui/register_main_window.h"
#include "support/wait.h"

namespace {

// The register-clock dialog (Form22) is opened through the main window's menu item while the PC
// clock is held still; the tests check both clocks it shows, what setting the time sends, the
// one-second refresh and the handling of an unreadable answer.
class ZegarKasyOkno : public testy::TestOknaKasy {
protected:
    void SetUp() override {
        TestOknaKasy::SetUp();
        // The PC clock is stopped at 2025-03-04 05:06:07, which Label3 and the new-time fields
        // show on opening.
        ZegarStoi(testy::Chwila(2025, 3, 4, 5, 6, 7));
    }
    void Otworz() {
        Kliknij(Form2, "Programowaniezegara1");
        // The menu item must have run Form22 modally; Pokaz then runs its show code as that modal
        // run would.
        ASSERT_EQ(modalne.back(), "Form22");
        Pokaz(*Form22);
    }
    // The six new-time fields, year first and second last.
    std::vector<QString> Pola() {
        std::vector<QString> t;
        for (const char* n : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) t.push_back(Tekst(Form22, n));
        return t;
    }
};

TEST_F(ZegarKasyOkno, OpeningShowsBothClocksAndStartsTheNewTimeAtThePcMoment) {
    Kasa(1);
    Otworz();
    // The register's clock is asked twice, once by the check before the window and once by the
    // window's own query.
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c"}));
    EXPECT_EQ(Tekst(Form22, "Label3"), "25-03-04 05:06:07");
    EXPECT_EQ(Tekst(Form22, "Label5"), "24-05-07 09:03:00");
    EXPECT_EQ(Pola(), (std::vector<QString>{"25", "03", "04", "05", "06", "07"}));
    Zdjecie(*Form22, "zegar-kasy");
}

TEST_F(ZegarKasyOkno, FieldsAreSentAsTypedAndTheRegistersAnswerShownPadded) {
    Kasa(6);
    Otworz();
    const QString pola[6] = {"24", "1", "5", "9", "3", "0"};
    // Fields are typed without padding, for example "1" for January.
    for (int i = 0; i < 6; ++i) Wpisz(Form22, ("Edit" + std::to_string(i + 1)).c_str(), pola[i]);
    CzyscRozkazy();
    Kliknij(Form22, "BitBtn1");
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "#c", "$c"}));
    // #c carries each field as typed, each followed by the separator. The register's answer in
    // Label5 is zero-padded (24-01-05), while the fields keep the typed text.
    EXPECT_EQ(Rozkazy()[1].ladunek, "#c24\xFE" "1\xFE" "5\xFE" "9\xFE" "3\xFE" "0\xFE");
    EXPECT_EQ(Tekst(Form22, "Label5"), "24-01-05 09:03:00");
    EXPECT_EQ(Pola(), (std::vector<QString>{"24", "1", "5", "9", "3", "0"}));
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(ZegarKasyOkno, ThePcClockRunsOnlyWhileTheWindowIsShown) {
    Kasa(2);
    // The timer is found before the window is shown, to prove it only starts with the showing.
    auto* zegar = Znajdz<QTimer>(Form22, "Timer1");
    EXPECT_FALSE(zegar->isActive());
    Otworz();
    EXPECT_TRUE(zegar->isActive());
    EXPECT_EQ(zegar->interval(), 1000);
    // Moving the PC clock while the window is shown: the one-second timer must bring the new time
    // into Label3 within the wait.
    ZegarStoi(testy::Chwila(2026, 12, 31, 23, 59, 58));
    EXPECT_TRUE(testy::CzekajAz([] { return Form22->findChild<QLabel*>("Label3")->text() == "26-12-31 23:59:58"; },
                                "the clock shown"));
    Kliknij(Form22, "BitBtn2");
    EXPECT_FALSE(Form22->isVisible());
    EXPECT_FALSE(zegar->isActive());
}

// The register's clock answered with an error frame whose code is no number, either to the check
// before the window or to the window's own query: "Nieprawidłowa odpowiedź kasy." is told once,
// nothing more is asked, and the label shows no time of an earlier reading.
class ZegarNieczytelny : public ZegarKasyOkno, public ::testing::WithParamInterface<int> {};

TEST_P(ZegarNieczytelny, IsToldOnceAndTheLabelShowsNoTime) {
    Kasa(5);
    Otworz();
    ASSERT_EQ(Tekst(Form22, "Label5"), "24-05-07 09:03:00");
    Form22->hide();
    CzyscRozkazy();
    komunikaty.Czysc();
    // With parameter 1 the check's $c fails, with 2 the window's own query; the $c count then
    // equals the parameter, because nothing is asked after the failure.
    Zawiedz("$c", testy::Usterka::Nieczytelna, GetParam());

    Otworz();
    // The abandoned answer is drained before anything is checked or sent again.
    PoUsterce();

    EXPECT_EQ(Komunikaty(), std::vector<std::string>{ZlaOdpowiedz()});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>(static_cast<std::size_t>(GetParam()), "$c"));
    // The label shows zeros instead of the time the earlier opening read.
    EXPECT_EQ(Tekst(Form22, "Label5"), "0000-00-00 00:00:00");
}

INSTANTIATE_TEST_SUITE_P(KtoreZapytanie, ZegarNieczytelny, ::testing::Values(1, 2),
                         [](const auto& i) { return i.param == 1 ? "TheCheck" : "TheWindowsOwnQuery"; });

}  // namespace
