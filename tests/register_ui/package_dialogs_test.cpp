// The package dialogs over the simulated register: the number proposed, the statistics question
// and what each answer sends, the list and the records it shows, deleting, and what a silent
// register, an error answer or a typed non-number does.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/deadlines.h"
#include "core/text.h"
#include "forms/drop_down_list.h"
#include "forms/question_box.h"
#include "register_fixture.h"
#include "register_ui/databases/package_delete_dialog.h"
#include "register_ui/databases/package_program_dialog.h"
#include "register_ui/databases/package_read_dialog.h"

namespace {

const std::string kNieWybrano = "Błąd interfejsu | Nie wybrano rekordu";

class Opakowania : public testy::TestOknaKasy {
protected:
    void TearDown() override {
        for (auto& e : ListaOpakowan) e.Wyczysc();
        testy::TestOknaKasy::TearDown();
    }

    // Package n as the program holds it: name (UTF-8 here), price, received, returned.
    void Opakowanie(int n, const char* nazwa, const char* cena = "1.50", const char* przyjete = "0.00",
                    const char* zwrocone = "0.00") {
        Wstaw(0, n, {Utf8DoCp1250(nazwa), cena, przyjete, zwrocone});
    }
    // The "#p" payload of a package: number, name in the register's letters, amounts in hundredths.
    static std::string Zapis(int n, const std::string& nazwaMazovia, const char* cena, const char* przyjete,
                             const char* zwrocone) {
        return "0" + kFE + "1" + kFE + std::to_string(n) + "\t" + nazwaMazovia + "\n" + cena + "\t" + przyjete + "\t" +
               zwrocone + "\t";
    }
    // Goes into the number edit and leaves it for the program button, as a person does.
    void OpuscNumer() { Opusc(Form36->Edit1, Form36->BitBtn2); }
};

// The check the dialog makes before it asks anything, answered with an error frame whose code is
// no number: told once as an answer that cannot be read, and no record is asked for.
TEST_F(Opakowania, UnreadableAnswerToTheChecksClockQueryIsToldOnceAndNothingMoreIsAsked) {
    Kasa(5);
    Zawiedz("$c", testy::Usterka::Nieczytelna);
    Pokaz(*Form36);
    PoUsterce();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{ZlaOdpowiedz()});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
}

class OpakowaniaModelu : public Opakowania, public ::testing::WithParamInterface<int> {};

TEST_P(OpakowaniaModelu, ProposesTheFirstFreeNumberAndOneWhenAllAreUsed) {
    Kasa(GetParam());
    Pokaz(*Form36);
    EXPECT_EQ(Tekst(Form36, "Edit1"), "1");
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$r"}));
    EXPECT_EQ(QApplication::focusWidget(), Form36->Edit1);

    Opakowanie(1, "Skrzynka");
    Opakowanie(2, "Butelka");
    CzyscRozkazy();
    PokazPonownie(*Form36);
    EXPECT_EQ(Tekst(Form36, "Edit1"), "3");
    EXPECT_EQ(Dane("$r"), (std::vector<std::string>{"0" + kFE + "1\t", "0" + kFE + "2\t", "0" + kFE + "3\t"}));

    for (int n = 3; n <= 15; ++n) Opakowanie(n, "Kosz");
    CzyscRozkazy();
    PokazPonownie(*Form36);
    EXPECT_EQ(Tekst(Form36, "Edit1"), "1");
    EXPECT_EQ(Dane("$r").size(), 15u);
    // Leaving the number loads record 1, and programming it asks first.
    OpuscNumer();
    EXPECT_EQ(Tekst(Form36, "Edit2"), "Skrzynka");
    EXPECT_EQ(Tekst(Form36, "Edit3"), "1.50");
    CzyscRozkazy();
    Kliknij(Form36, "BitBtn2");
    EXPECT_TRUE(Widoczny(Form36, "GroupBox1"));
    EXPECT_EQ(Tekst(Form36, "Label61"), Q("Czy wyzerować statystyki?"));
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{});
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    if (GetParam() == 5) Zdjecie(*Form36, "opakowania-programowanie-pytanie");
}

TEST_P(OpakowaniaModelu, StatisticsQuestionSendsZeroedOrShownAmountsAndCancelSendsNothing) {
    Kasa(GetParam());
    Opakowanie(1, "Skrzynka", "1.50", "12.34", "5.00");
    Pokaz(*Form36);
    ASSERT_EQ(Tekst(Form36, "Edit1"), "2");
    Wpisz(Form36, "Edit1", "1");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form36, "Edit4"), "12.34");
    EXPECT_EQ(Tekst(Form36, "Edit5"), "5.00");
    Wpisz(Form36, "Edit2", Q("Skrzynka ąę"));
    Wpisz(Form36, "Edit3", "2,50");

    struct Odpowiedz {
        const char* przycisk;
        std::vector<std::string> zapisy;
    };
    const std::string nazwa = Mazovia("Skrzynka ąę");
    const Odpowiedz odpowiedzi[] = {
        {"BitBtn5", {}},
        {"BitBtn4", {Zapis(1, nazwa, "250", "1234", "500")}},
        {"BitBtn3", {Zapis(1, nazwa, "250", "0", "0")}},
    };
    for (const auto& o : odpowiedzi) {
        SCOPED_TRACE(o.przycisk);
        CzyscRozkazy();
        Kliknij(Form36, "BitBtn2");
        ASSERT_TRUE(Widoczny(Form36, "GroupBox1"));
        Kliknij(Form36, o.przycisk);
        EXPECT_FALSE(Widoczny(Form36, "GroupBox1"));
        EXPECT_EQ(Dane("#p"), o.zapisy);
        if (o.zapisy.empty()) {
            EXPECT_EQ(Tekst(Form36, "Edit2"), Q("Skrzynka ąę")) << "cancel keeps the edits";
            continue;
        }
        // Written: the next free number, the edits emptied, and the register holds what was sent.
        EXPECT_EQ(Tekst(Form36, "Edit1"), "2");
        EXPECT_EQ(Tekst(Form36, "Edit2"), "");
        EXPECT_EQ(Tekst(Form36, "Edit4"), "00,00");
        // Back to record 1 for the next answer.
        Wpisz(Form36, "Edit1", "1");
        OpuscNumer();
        Wpisz(Form36, "Edit2", Q("Skrzynka ąę"));
        Wpisz(Form36, "Edit3", "2,50");
    }
    EXPECT_EQ(Odczytaj(0, 1), (std::vector<std::string>{Utf8DoCp1250("Skrzynka ąę"), "2.50", "0.00", "0.00", ""}));
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_P(OpakowaniaModelu, FreeNumberIsWrittenAtOnceThenReadBackAndDeleted) {
    Kasa(GetParam());
    Pokaz(*Form36);
    Wpisz(Form36, "Edit2", Q("Butelka żółta"));
    Wpisz(Form36, "Edit3", "0,50");
    CzyscRozkazy();
    Kliknij(Form36, "BitBtn2");
    EXPECT_FALSE(Widoczny(Form36, "GroupBox1"));
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(1, Mazovia("Butelka żółta"), "50", "0", "0")});
    EXPECT_EQ(Tekst(Form36, "Edit1"), "2");
    if (GetParam() == 5) Zdjecie(*Form36, "opakowania-programowanie");
    Form36->hide();

    Pokaz(*Form37);
    EXPECT_EQ(Pozycje(Form37->ComboBox1), QStringList{Q("Butelka żółta")});
    EXPECT_EQ(Tekst(Form37, "ComboBox1"), Q("Butelka żółta"));
    EXPECT_EQ(Tekst(Form37, "Label7"), "1");
    EXPECT_EQ(Tekst(Form37, "Label9"), "0.50");
    EXPECT_EQ(Tekst(Form37, "Label10"), "0.00");
    EXPECT_EQ(QApplication::focusWidget(), Form37->ComboBox1);
    if (GetParam() == 5) Zdjecie(*Form37, "opakowania-odczyt");
    Form37->hide();

    Pokaz(*Form38);
    Wybierz(Form38, "ComboBox1", Q("Butelka żółta"));
    CzyscRozkazy();
    Kliknij(Form38, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form38, "GroupBox1"));
    if (GetParam() == 5) Zdjecie(*Form38, "opakowania-kasowanie");
    Kliknij(Form38, "BitBtn3");
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"0" + kFE + "1\t"});
    EXPECT_EQ(Odczytaj(0, 1), std::nullopt);
    EXPECT_FALSE(Widoczny(Form38, "GroupBox1"));
    EXPECT_EQ(Form38->ComboBox1->count(), 0);
    EXPECT_EQ(Tekst(Form38, "ComboBox1"), "");
    EXPECT_EQ(Tekst(Form38, "Label7"), "---");
    EXPECT_EQ(Tekst(Form38, "Label8"), "---");
    Form38->hide();

    Pokaz(*Form37);
    EXPECT_EQ(Form37->ComboBox1->count(), 0);
    EXPECT_EQ(Tekst(Form37, "ComboBox1"), "");
    for (const char* l : {"Label7", "Label8", "Label9", "Label10", "Label11"}) EXPECT_EQ(Tekst(Form37, l), "---") << l;
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(Modele, OpakowaniaModelu, ::testing::Values(1, 2, 3, 5, 6, 7),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

// From the keyboard: a number typed and Enter takes the focus to PROGRAMUJ, leaving the number
// that way loads its record as any other way of leaving it does, and Enter there programs; a
// number in use asks first, with TAK focused, which Enter answers.
TEST_F(Opakowania, EnterInTheNumberGoesToProgramAndEnterThereProgramsTheRecord) {
    Kasa(5);
    Opakowanie(1, "Skrzynka", "1.50", "12.34", "5.00");
    Pokaz(*Form36);
    ASSERT_EQ(Tekst(Form36, "Edit1"), "2");
    Wpisz(Form36, "Edit1", "1");
    CzyscRozkazy();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form36->BitBtn2);
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$r"}));
    EXPECT_EQ(Tekst(Form36, "Edit2"), "Skrzynka") << "the exit loaded record 1";
    EXPECT_EQ(Tekst(Form36, "Edit4"), "12.34");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(Widoczny(Form36, "GroupBox1"));
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{});
    ASSERT_EQ(QApplication::focusWidget(), Form36->PytanieStatystyk()->Przycisk("BitBtn3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Widoczny(Form36, "GroupBox1"));
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(1, Mazovia("Skrzynka"), "150", "0", "0")});
    EXPECT_EQ(Tekst(Form36, "Edit1"), "2") << "the next free number";
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

// Keyboard only, keys sent to the window as the keyboard sends them. The number proposed after a
// write is selected when the focus comes back to it, so the number typed replaces it. Tab and
// Shift+Tab stay among the question's buttons while it shows; ANULUJ there hands the focus back
// to PROGRAMUJ, not on to the window's close button. After a delete the list's text is empty, and
// Down chooses the first name, not the one after it.
TEST_F(Opakowania, KeyboardOnlyProgramsAnswersAndChoosesWithTheArrows) {
    Kasa(5);
    Opakowanie(1, "Skrzynka");
    Pokaz(*Form36);
    ASSERT_EQ(QApplication::focusWidget(), Form36->Edit1);
    ASSERT_EQ(Tekst(Form36, "Edit1"), "2");
    Wpisz(Form36, "Edit2", "Kosz");
    KlawiszWOknie(*Form36, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), Form36->Edit1);
    KlawiszWOknie(*Form36, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Form36->BitBtn2);
    KlawiszWOknie(*Form36, Qt::Key_Return);
    ASSERT_EQ(Tekst(Form36, "Edit1"), "3") << "record 2 programmed";
    ASSERT_EQ(QApplication::focusWidget(), Form36->Edit1);
    KlawiszWOknie(*Form36, Qt::Key_1);
    EXPECT_EQ(Tekst(Form36, "Edit1"), "1") << "the typed number replaces the proposed one";

    KlawiszWOknie(*Form36, Qt::Key_Return);
    KlawiszWOknie(*Form36, Qt::Key_Return);
    formy::PolePytania* pytanie = Form36->PytanieStatystyk();
    ASSERT_TRUE(pytanie->isVisible());
    const std::vector<QWidget*> przyciski{pytanie->Przycisk("BitBtn3"), pytanie->Przycisk("BitBtn4"),
                                          pytanie->Przycisk("BitBtn5")};
    for (int i = 1; i <= 4; ++i) {
        KlawiszWOknie(*Form36, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), przyciski[static_cast<std::size_t>(i % 3)]) << "Tab " << i;
    }
    KlawiszWOknie(*Form36, Qt::Key_Backtab);
    KlawiszWOknie(*Form36, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), przyciski[2]);
    CzyscRozkazy();
    KlawiszWOknie(*Form36, Qt::Key_Return);
    EXPECT_FALSE(pytanie->isVisible());
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{});
    EXPECT_EQ(QApplication::focusWidget(), Form36->BitBtn2);
    Form36->hide();

    ASSERT_EQ(Odczytaj(0, 2)->at(0), "Kosz");
    Opakowanie(3, "Butelka");
    Pokaz(*Form38);
    Form38->ComboBox1->setFocus(Qt::TabFocusReason);
    KlawiszWOknie(*Form38, Qt::Key_Down);
    ASSERT_EQ(Tekst(Form38, "Label7"), "2");
    KlawiszWOknie(*Form38, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form38->BitBtn2);
    KlawiszWOknie(*Form38, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Form38->PytanieKasowania()->Przycisk("BitBtn3"));
    KlawiszWOknie(*Form38, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Form38->PytanieKasowania()->Przycisk("BitBtn4"));
    KlawiszWOknie(*Form38, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form38->PytanieKasowania()->Przycisk("BitBtn3"));
    KlawiszWOknie(*Form38, Qt::Key_Return);
    ASSERT_EQ(Odczytaj(0, 2), std::nullopt);
    ASSERT_EQ(QApplication::focusWidget(), Form38->ComboBox1);
    ASSERT_EQ(Tekst(Form38, "ComboBox1"), "");
    KlawiszWOknie(*Form38, Qt::Key_Down);
    EXPECT_EQ(Tekst(Form38, "ComboBox1"), "Skrzynka");
    EXPECT_EQ(Tekst(Form38, "Label7"), "1");
    KlawiszWOknie(*Form38, Qt::Key_Down);
    EXPECT_EQ(Tekst(Form38, "Label7"), "3");
    // A name typed over, then Up: the first name again.
    Wpisz(Form38, "ComboBox1", "Kos");
    KlawiszWOknie(*Form38, Qt::Key_Up);
    EXPECT_EQ(Tekst(Form38, "ComboBox1"), "Skrzynka");
    EXPECT_EQ(Tekst(Form38, "Label7"), "1");
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

TEST_F(Opakowania, EqualNamesShowTheRecordWithTheHigherNumber) {
    Kasa(5);
    Opakowanie(2, "Skrzynka", "1.00");
    Opakowanie(4, "Kosz", "3.00");
    Opakowanie(5, "Skrzynka", "2.00");
    Pokaz(*Form37);
    EXPECT_EQ(Pozycje(Form37->ComboBox1), (QStringList{"Skrzynka", "Kosz", "Skrzynka"}));
    EXPECT_EQ(Tekst(Form37, "Label7"), "2") << "the first record read is shown";
    Wybierz(Form37, "ComboBox1", "Kosz");
    EXPECT_EQ(Tekst(Form37, "Label7"), "4");
    Wpisz(Form37, "ComboBox1", "Skrzynka");
    EXPECT_EQ(Tekst(Form37, "Label7"), "5");
    EXPECT_EQ(Tekst(Form37, "Label9"), "2.00");
    // A text no record has leaves the labels.
    Wpisz(Form37, "ComboBox1", "Nic");
    EXPECT_EQ(Tekst(Form37, "Label7"), "5");
}

TEST_F(Opakowania, DeleteIsRefusedWhenNoRecordIsChosen) {
    Kasa(6);
    Opakowanie(1, "Skrzynka");
    Opakowanie(2, "Kosz");
    Pokaz(*Form38);
    // An empty list text.
    Form38->ComboBox1->setEditText("");
    CzyscRozkazy();
    Kliknij(Form38, "BitBtn2");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kNieWybrano});
    EXPECT_FALSE(Widoczny(Form38, "GroupBox1"));

    // After a delete the labels read "---": a typed name of no record names no number.
    Wybierz(Form38, "ComboBox1", "Kosz");
    Kliknij(Form38, "BitBtn2");
    Kliknij(Form38, "BitBtn3");
    ASSERT_EQ(Tekst(Form38, "Label7"), "---");
    komunikaty.Czysc();
    CzyscRozkazy();
    Wpisz(Form38, "ComboBox1", "Nic takiego");
    Kliknij(Form38, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form38, "GroupBox1"));
    Kliknij(Form38, "BitBtn3");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kNieWybrano});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "nothing is sent";
    EXPECT_FALSE(Widoczny(Form38, "GroupBox1"));
    EXPECT_EQ(Tekst(Form38, "ComboBox1"), "");
    EXPECT_NE(Odczytaj(0, 1), std::nullopt);
}

TEST_F(Opakowania, RecordDeletedSinceTheLastScanNoLongerShows) {
    Kasa(2);
    Opakowanie(1, "Skrzynka", "1.00");
    Opakowanie(2, "Kosz", "3.00");
    Pokaz(*Form37);
    Form37->hide();
    NaKasie([](sim::PersonaKasy&, sim::BazaDanychKasy& b) { b.Obsluz("#d0\xFE" "2\t"); });
    Pokaz(*Form37);
    EXPECT_EQ(Pozycje(Form37->ComboBox1), QStringList{"Skrzynka"});
    EXPECT_TRUE(ListaOpakowan[1].Nazwa().empty());
    Wpisz(Form37, "ComboBox1", "Kosz");
    EXPECT_EQ(Tekst(Form37, "Label7"), "1") << "the deleted record is not shown";
    EXPECT_EQ(Tekst(Form37, "Label9"), "1.00");
}

TEST_F(Opakowania, NumberThatIsNotANumberStopsAtTheConversionError) {
    Kasa(1);
    Opakowanie(1, "Skrzynka");
    Pokaz(*Form36);
    Wpisz(Form36, "Edit2", "Kosz");
    Wpisz(Form36, "Edit1", "x");
    CzyscRozkazy();
    OpuscNumer();
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid integer value"});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"}) << "nothing is read";
    EXPECT_EQ(Tekst(Form36, "Edit2"), "Kosz");
    wyjatki.clear();
    Kliknij(Form36, "BitBtn2");
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{});
    EXPECT_EQ(Odczytaj(0, 1)->at(0), "Skrzynka");
}

TEST_F(Opakowania, LeavingTheNumberWithThePortClosedClosesTheWindow) {
    Kasa(5);
    Opakowanie(1, "Skrzynka");
    Pokaz(*Form36);
    ASSERT_TRUE(Form36->isVisible());
    Wpisz(Form36, "Edit2", "Kosz");
    Wpisz(Form36, "Edit1", "1");  // another number: leaving it loads
    ZamknijPort();
    OpuscNumer();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Open port error. | "});
    EXPECT_FALSE(Form36->isVisible());
    EXPECT_EQ(Tekst(Form36, "Edit2"), "Kosz") << "nothing was read";
}

// The register refuses the write: the edits stay and the focus goes to the number. Enter there
// goes on to PROGRAMUJ without loading the number again, so what was typed stays, and Enter
// programs it.
TEST_F(Opakowania, ErrorAnswerToTheWriteKeepsTheEditsAndEnterTwiceProgramsThem) {
    Kasa(3);
    Pokaz(*Form36);
    Wpisz(Form36, "Edit2", "Kosz");
    Wpisz(Form36, "Edit3", "4,00");
    BladNastepnego("50", "#p");
    Kliknij(Form36, "BitBtn2");
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Komunikaty()[0].rfind("Id: 01", 0), 0u) << Komunikaty()[0];
    EXPECT_EQ(Tekst(Form36, "Edit1"), "1");
    EXPECT_EQ(Tekst(Form36, "Edit2"), "Kosz");
    EXPECT_EQ(Tekst(Form36, "Edit3"), "4,00");
    ASSERT_EQ(QApplication::focusWidget(), Form36->Edit1);
    EXPECT_EQ(Odczytaj(0, 1), std::nullopt);

    CzyscRozkazy();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form36->BitBtn2);
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "the number is not loaded again";
    EXPECT_EQ(Tekst(Form36, "Edit2"), "Kosz");
    EXPECT_EQ(Tekst(Form36, "Edit3"), "4,00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Widoczny(Form36, "GroupBox1")) << "still a free number: no question";
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(1, "Kosz", "400", "0", "0")});
    EXPECT_EQ(Odczytaj(0, 1)->at(0), "Kosz");
}

}  // namespace
