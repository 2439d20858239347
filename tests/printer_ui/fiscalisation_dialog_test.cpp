// Fiscalisation dialog (TForm5): the number text, the two panels, and both routes over the
// simulated printers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/cp1250.h"
#include "forms/question_box.h"
#include "printer_ui/fiscalisation_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"
#include "velmira/printer_records.h"

namespace {

// The only message expected when the simulated VELMIRA printer leaves the status query unanswered.
// komunikaty.Teksty() returns byte strings, so the non-ASCII letter is written as a single byte.
const std::string kCisza = "Urz\xB9" "dzenie nie odpowiada.";

// Every test starts on the input panel of a freshly opened Form5, with an empty S_D_NIP record and
// the prefixed choice (RadioButton1) checked.
class Fiskalizacja : public testy::TestDrukarki {
protected:
    // The base SetUp runs first. The record is then emptied so that no number from an earlier test
    // can satisfy a check. RadioButton1 is checked before the window opens, so the "NIP " prefix
    // is in force from the first showing.
    void SetUp() override {
        TestDrukarki::SetUp();
        Rekord<S_D_NIP> = S_D_NIP{};
        Form5->RadioButton1->setChecked(true);
        formy::OtworzOkno(*Form5);
        Pokaz(*Form5);
    }
    // This is true only when GroupBox1 (confirmation) is visible and GroupBox2 (input) is hidden.
    // WeWprowadzaniu is the mirror case, so both helpers are false if both panels, or neither, are
    // showing.
    bool WPotwierdzeniu() const { return Form5->GroupBox1->isVisible() && !Form5->GroupBox2->isVisible(); }
    bool WeWprowadzaniu() const { return !Form5->GroupBox1->isVisible() && Form5->GroupBox2->isVisible(); }
    // The payloads of the VELMIRA frames received from the n-th on.
    std::vector<std::string> Payloady(std::size_t od) {
        std::vector<std::string> p;
        const auto r = RozkazyVelmira();
        for (std::size_t i = od; i < r.size(); ++i) p.push_back(r[i].payload);
        return p;
    }
};

TEST_F(Fiskalizacja, VelmiraOkChecksTheLinkAndTakSendsTheNumberThenAsksForTheErrorStatus) {
    auto drukarka = DrukarkaVelmira();
    Wpisz(Form5, "Edit2", "123");
    // Clears the peer's received bytes so the next comparison sees only what OK sent.
    Peer().CzyscOdebrane();
    Kliknij(Form5, "BitBtn1");
    // OK sends exactly the two link-check bytes and no frame: the number is not sent until TAK.
    EXPECT_EQ(Peer().Odebrane(), "\x10\x05");
    EXPECT_TRUE(WPotwierdzeniu());
    EXPECT_EQ(Tekst(Form5, "Label3"), "NIP 123");
    EXPECT_EQ(Rekord<S_D_NIP>.Nip(), "NIP 123");
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Form5->BitBtn3));
    // Equal geometry means the confirmation panel takes the input panel's place rather than
    // appearing beside it.
    EXPECT_EQ(Form5->GroupBox1->geometry(), Form5->GroupBox2->geometry());
    Zdjecie(*Form5, "fiskalizacja-potwierdzenie");

    // The frame count before TAK, so Payloady(przed) returns only the frames TAK caused.
    const std::size_t przed = RozkazyVelmira().size();
    Peer().CzyscOdebrane();
    Kliknij(Form5, "BitBtn3");
    // Only the first two bytes are compared, because frames follow the link check.
    EXPECT_EQ(Peer().Odebrane().substr(0, 2), "\x10\x05");
    // TAK sends two frames in order: the prefixed number, then "3#e", the error-status query named
    // in the test.
    EXPECT_EQ(Payloady(przed), (std::vector<std::string>{"1$fNIP 123\xFF", "3#e"}));
    // The simulator's stored NIP shows the printer took the number, not just that a frame was
    // sent.
    StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) { EXPECT_EQ(d.stan->nip, "NIP 123"); });
    EXPECT_TRUE(WeWprowadzaniu());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// From the keyboard alone: Enter in the number field does nothing, however often; Enter on the
// focused OK goes on to the confirmation with TAK focused, and Enter on TAK fiscalises.
TEST_F(Fiskalizacja, KeyboardFiscalisesOnlyByEnterOnTheFocusedTak) {
    auto drukarka = DrukarkaVelmira();
    Wpisz(Form5, "Edit2", "123");
    Peer().CzyscOdebrane();
    // Return, then keypad Enter (which needs KeypadModifier to arrive as the keypad key), then
    // Return again. All go to the focused number field, so no number of presses may send anything.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), k, k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // Flushes any events the keys queued before the check that nothing went out.
    QApplication::processEvents();
    EXPECT_EQ(Peer().Odebrane(), "");
    EXPECT_TRUE(WeWprowadzaniu());
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Form5->Edit2));

    // TabFocusReason moves focus as the Tab key would, so OK is focused the way a keyboard user
    // reaches it.
    Form5->BitBtn1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(WPotwierdzeniu());
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Form5->BitBtn3));
    const std::size_t przed = RozkazyVelmira().size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Payloady(przed), (std::vector<std::string>{"1$fNIP 123\xFF", "3#e"}));
    StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) { EXPECT_EQ(d.stan->nip, "NIP 123"); });
    EXPECT_TRUE(WeWprowadzaniu());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(Fiskalizacja, NumberTextDropsLeadingBlanksAndTakesThePrefixOfTheChoice) {
    // wpisany is the field text, zeSkrotem picks RadioButton1 (prefix) or RadioButton2, and
    // wyslany is the text expected in both Label3 and the frame. For example, "  123-45 " with the
    // prefix loses its leading blanks but keeps the trailing one, giving "NIP 123-45 ". An empty
    // field with the prefix still sends "NIP ". A leading tab, space and control character are all
    // dropped, so only "9" follows the prefix.
    const struct {
        QString wpisany;
        bool zeSkrotem;
        const char* wyslany;
    } przypadki[] = {
        {"  123-45 ", true, "NIP 123-45 "}, {"  123-45 ", false, "123-45 "}, {"", true, "NIP "},
        {"", false, ""}, {"\t \x01" "9", true, "NIP 9"}, {"PL 5", false, "PL 5"},
    };
    auto drukarka = DrukarkaVelmira();
    // The same dialog serves every case: each TAK returns it to the input panel, so the next OK
    // starts from input.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wyslany);
        Kliknij(Form5, p.zeSkrotem ? "RadioButton1" : "RadioButton2");
        // setText places the exact text, tab and control character included.
        Form5->Edit2->setText(p.wpisany);
        const std::size_t przed = RozkazyVelmira().size();
        Kliknij(Form5, "BitBtn1");
        EXPECT_EQ(Tekst(Form5, "Label3").toStdString(), p.wyslany);
        Kliknij(Form5, "BitBtn3");
        // The frame is "1$f", the expected text and the trailing byte, then the error-status
        // query.
        EXPECT_EQ(Payloady(przed), (std::vector<std::string>{std::string("1$f") + p.wyslany + "\xFF", "3#e"}));
    }
}

TEST_F(Fiskalizacja, SilentVelmiraPrinterKeepsTheInputPanel) {
    auto drukarka = DrukarkaVelmira();
    // ciszaNaStatus leaves the link check at OK unanswered; Cisza() keeps the wait for that answer
    // short.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = true; });
    Cisza();
    Wpisz(Form5, "Edit2", "123");
    Kliknij(Form5, "BitBtn1");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kCisza});
    EXPECT_TRUE(WeWprowadzaniu());
    // A failed link check fills neither Label3, which keeps "---", nor the record.
    EXPECT_EQ(Tekst(Form5, "Label3"), "---");
    EXPECT_EQ(Rekord<S_D_NIP>.Nip(), "");
}

TEST_F(Fiskalizacja, PrinterSilentAtTakGetsNothingAndTheInputPanelReturns) {
    auto drukarka = DrukarkaVelmira();
    Wpisz(Form5, "Edit2", "77");
    Kliknij(Form5, "BitBtn1");
    const std::size_t przed = RozkazyVelmira().size();
    // Silence is set only after OK has succeeded, so the failure comes from the link check made at
    // TAK.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.ciszaNaStatus = true; });
    Cisza();
    Kliknij(Form5, "BitBtn3");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kCisza});
    // An unchanged frame count means the number was never sent after the failed check.
    EXPECT_EQ(RozkazyVelmira().size(), przed);
    EXPECT_TRUE(WeWprowadzaniu());
}

// NIE (BitBtn4) returns to input without sending a byte or a frame.
TEST_F(Fiskalizacja, NieReturnsToInputWithoutSending) {
    auto drukarka = DrukarkaVelmira();
    Wpisz(Form5, "Edit2", "1");
    Kliknij(Form5, "BitBtn1");
    const std::size_t przed = RozkazyVelmira().size();
    Peer().CzyscOdebrane();
    Kliknij(Form5, "BitBtn4");
    EXPECT_TRUE(WeWprowadzaniu());
    EXPECT_EQ(Peer().Odebrane(), "");
    EXPECT_EQ(RozkazyVelmira().size(), przed);
}

// Closing the window from the window system while the number waits for confirmation is a NIE:
// the next showing starts on the empty input panel, not on TAK for the number typed before.
TEST_F(Fiskalizacja, CloseRequestDuringConfirmationSendsNothingAndTheNextShowingStartsInInput) {
    auto drukarka = DrukarkaVelmira();
    Wpisz(Form5, "Edit2", "123");
    Kliknij(Form5, "BitBtn1");
    ASSERT_TRUE(WPotwierdzeniu());
    const std::size_t przed = RozkazyVelmira().size();
    Peer().CzyscOdebrane();
    // Closing from the window system here acts like NIE: the window hides and nothing is sent.
    ZamknijZSystemu(*Form5);
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(Peer().Odebrane(), "");
    EXPECT_EQ(RozkazyVelmira().size(), przed);

    bool wejscie = false;
    // The callback runs while the menu item Fiskalizacja1 shows Form5 again. wejscie is captured
    // by reference so the result can be checked after the click.
    PrzyOknie("Form5", [&](QDialog&) {
        wejscie = WeWprowadzaniu();
        EXPECT_EQ(Tekst(Form5, "Edit2"), "");
    });
    Kliknij(Form1, "Fiskalizacja1");
    EXPECT_TRUE(wejscie);
    EXPECT_EQ(RozkazyVelmira().size(), przed);
}

// The arrow keys move the choice as a click does, and the focus goes on to the number.
TEST_F(Fiskalizacja, ArrowKeyOnTheChoiceSwitchesThePrefixAndFocusesTheNumber) {
    // TabFocusReason puts keyboard focus on the radio button so the arrow key acts on the choice.
    Form5->RadioButton1->setFocus(Qt::TabFocusReason);
    KlawiszWOknie(*Form5, Qt::Key_Down);
    EXPECT_TRUE(Form5->RadioButton2->isChecked());
    // Edit1 shows the prefix; it is hidden when the plain-number choice is made.
    EXPECT_FALSE(Widoczny(Form5, "Edit1"));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Form5->Edit2));
    Form5->RadioButton2->setFocus(Qt::TabFocusReason);
    KlawiszWOknie(*Form5, Qt::Key_Up);
    EXPECT_TRUE(Form5->RadioButton1->isChecked());
    EXPECT_TRUE(Widoczny(Form5, "Edit1"));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Form5->Edit2));
}

TEST_F(Fiskalizacja, KorvanRouteSendsThePrefixedNumberWithoutALinkCheck) {
    DrukarkaKorvan("KORVAN Velmira FV EJ", "5.01");
    // The leading blank is dropped, as on the VELMIRA route.
    Wpisz(Form5, "Edit2", " 123");
    Peer().CzyscOdebrane();
    Kliknij(Form5, "BitBtn1");
    // On this route OK sends nothing at all, yet the confirmation panel still appears.
    EXPECT_EQ(Peer().Odebrane(), "");
    EXPECT_TRUE(WPotwierdzeniu());
    EXPECT_EQ(Tekst(Form5, "Label3"), "NIP 123");
    EXPECT_EQ(Rekord<S_D_NIP>.Nip(), "");  // only the VELMIRA route fills the record
    Kliknij(Form5, "BitBtn3");
    // No link-check byte appears anywhere in what was received, so nothing went out by the VELMIRA
    // protocol.
    EXPECT_EQ(Peer().Odebrane().find('\x10'), std::string::npos);
    const auto z = ZapytaniaKorvan();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back().komenda, "fiscalize");
    // The "ni" value of the last fiscalize query holds the prefixed number.
    EXPECT_EQ(z.back().Wartosc("ni"), "NIP 123");
    EXPECT_TRUE(WeWprowadzaniu());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// A refused fiscalisation: the command's error answer, then the error status the printer
// reports; the dialog goes back to input all the same.
TEST_F(Fiskalizacja, VelmiraRefusalShowsTheAnswerAndThenTheErrorStatus) {
    auto drukarka = DrukarkaVelmira();
    Wpisz(Form5, "Edit2", "123");
    Kliknij(Form5, "BitBtn1");
    // Queues error answer "85" for the next command and makes the status query report '4'.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) {
        d.bledy.push_back("85");
        d.kod3e = '4';
    });
    Kliknij(Form5, "BitBtn3");
    const auto k = komunikaty.Komunikaty();
    // Exactly two messages, in order: the command's error (id 01, code 85) with its cause text,
    // then the status the printer returned.
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].komunikat, "Id: 01           Kod b\xB3\xEA" "du: 85");
    EXPECT_EQ(k[0].sposob, "Nie zaprogramowano stawek VAT.");
    EXPECT_EQ(k[1].komunikat, "4");
    // The last frame is the status query, so the status is still asked for after a refused
    // command.
    EXPECT_EQ(RozkazyVelmira().back().payload, "3#e");
    EXPECT_TRUE(WeWprowadzaniu());
}

TEST_F(Fiskalizacja, KorvanRefusalIsShownAndTheDialogGoesBackToInput) {
    DrukarkaKorvan("KORVAN Velmira FV EJ", "5.01");
    // The plain-number choice, so "ni" below carries "526" without a prefix.
    Kliknij(Form5, "RadioButton2");
    Wpisz(Form5, "Edit2", "526");
    Kliknij(Form5, "BitBtn1");
    // The simulator refuses only the fiscalize command, with code 2035.
    StanKorvan([](sim::PersonaKorvan& p) { p.bledyPolecen["fiscalize"] = 2035; });
    Kliknij(Form5, "BitBtn3");
    const auto k = komunikaty.Komunikaty();
    // A single message: this route asks for no status after the refusal.
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Błąd (kod błędu: 2035)"_w);
    EXPECT_EQ(k[0].sposob, "Niezerowe totalizery.");
    EXPECT_EQ(ZapytaniaKorvan().back().Wartosc("ni"), "526");
    EXPECT_TRUE(WeWprowadzaniu());
}

TEST_F(Fiskalizacja, RadioChoiceShowsThePrefixAndLastsAcrossShowings) {
    Kliknij(Form5, "RadioButton2");
    EXPECT_FALSE(Widoczny(Form5, "Edit1"));
    // Choosing the plain number moves focus straight to the number field.
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Form5->Edit2));
    Kliknij(Form5, "RadioButton1");
    EXPECT_TRUE(Widoczny(Form5, "Edit1"));
    EXPECT_EQ(Tekst(Form5, "Edit1"), "NIP ");
    // Edit1 shows the prefix but cannot be edited.
    EXPECT_FALSE(Form5->Edit1->isEnabled());
    Wpisz(Form5, "Edit2", "123");
    Zdjecie(*Form5, "fiskalizacja");

    Kliknij(Form5, "RadioButton2");
    // 25 nines are typed but only 20 are kept, so the number field holds at most 20 characters.
    Wpisz(Form5, "Edit2", QString(25, '9'));
    EXPECT_EQ(Tekst(Form5, "Edit2"), QString(20, '9'));
    Kliknij(Form5, "BitBtn2");
    EXPECT_FALSE(Form5->isVisible());
    bool bezSkrotu = false;
    // When the menu shows the dialog again, the number is empty but the plain-number choice has
    // lasted.
    PrzyOknie("Form5", [&](QDialog& d) {
        EXPECT_EQ(Tekst(&d, "Edit2"), "");
        EXPECT_FALSE(Widoczny(&d, "Edit1"));
        bezSkrotu = Form5->RadioButton2->isChecked();
    });
    Kliknij(Form1, "Fiskalizacja1");
    EXPECT_TRUE(bezSkrotu);
}

}  // namespace
