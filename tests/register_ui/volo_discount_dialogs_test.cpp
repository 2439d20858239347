// The discount dialogs of the VOLO register over the simulated register: the service jumper
// question before every write, the amount granted sent as shown, the list text of record 1 and
// deleting.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/text.h"
#include "forms/drop_down_list.h"
#include "register_fixture.h"
#include "register_ui/databases/volo_discount_delete_dialog.h"
#include "register_ui/databases/volo_discount_program_dialog.h"
#include "register_ui/databases/volo_discount_read_dialog.h"

namespace {


class RabatyVolo : public testy::TestOknaKasy {
protected:
    void SetUp() override {
        testy::TestOknaKasy::SetUp();
        Kasa(4);
    }
    void TearDown() override {
        for (auto& e : ListaRabatowVolo) e.Wyczysc();
        testy::TestOknaKasy::TearDown();
    }
    void Rabat(int n, const char* nazwa, const char* wartosc = "1.00", const char* udzielone = "0.00") {
        Wstaw(4, n, {Utf8DoCp1250(nazwa), wartosc, udzielone});
    }
    // The "#p" payload of a VOLO discount: flag "0", number, name, value and amount in hundredths.
    static std::string Zapis(int n, const std::string& nazwa, const char* wartosc, const char* udzielone) {
        return "4" + kFE + "0" + kFE + std::to_string(n) + "\t" + nazwa + "\n" + wartosc + "\t" + udzielone + "\t";
    }
    void OpuscNumer() { Opusc(Form48->Edit1, Form48->BitBtn2); }
};

TEST_F(RabatyVolo, EveryWriteAsksForTheJumperAndSendsTheAmountAsShown) {
    Rabat(1, "Stały", "5.00", "12.34");
    Pokaz(*Form48);
    EXPECT_EQ(Tekst(Form48, "Edit1"), "2");
    // A free number asks too; cancel sends nothing.
    OpuscNumer();
    Wpisz(Form48, "Edit2", Q("Zniżka ąę"));
    Wpisz(Form48, "Edit3", "1,50");
    CzyscRozkazy();
    Kliknij(Form48, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form48, "GroupBox1"));
    EXPECT_EQ(Tekst(Form48, "Label61"), Q("Załóż zworę serwisową!"));
    EXPECT_EQ(Tekst(Form48, "Label6"), Q("Czy kontynuować programowanie rabatu?"));
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "the button checks nothing";
    Zdjecie(*Form48, "rabaty-volo-zwora");
    Kliknij(Form48, "BitBtn4");
    EXPECT_FALSE(Widoczny(Form48, "GroupBox1"));
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{});

    Kliknij(Form48, "BitBtn2");
    Kliknij(Form48, "BitBtn3");
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(2, Mazovia("Zniżka ąę"), "150", "0")});
    EXPECT_EQ(Tekst(Form48, "Edit1"), "3");
    EXPECT_EQ(Tekst(Form48, "Edit2"), "");
    EXPECT_EQ(Tekst(Form48, "Edit3"), "");
    EXPECT_EQ(Tekst(Form48, "Edit4"), "00,00");
    Zdjecie(*Form48, "rabaty-volo-programowanie");

    // A number in use: its amount granted goes as read, never zeroed.
    Wpisz(Form48, "Edit1", "1");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form48, "Edit4"), "12.34");
    CzyscRozkazy();
    Kliknij(Form48, "BitBtn2");
    Kliknij(Form48, "BitBtn3");
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(1, Mazovia("Stały"), "500", "1234")});
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(RabatyVolo, ProposesTwoDigitNumbersAndKeepsTheEditsOnShowing) {
    for (int k = 1; k <= 11; ++k) Rabat(k, "Rabat");
    Pokaz(*Form48);
    EXPECT_EQ(Tekst(Form48, "Edit1"), "12");
    Wpisz(Form48, "Edit2", "Zostaje");
    Form48->hide();
    Pokaz(*Form48);
    EXPECT_EQ(Tekst(Form48, "Edit2"), "Zostaje");
    // Enter in the number neither asks nor closes.
    Klawisz(Form48, "Edit1", Qt::Key_Return);
    EXPECT_TRUE(Form48->isVisible());
    EXPECT_FALSE(Widoczny(Form48, "GroupBox1"));
    EXPECT_EQ(QApplication::focusWidget(), Form48->Edit1);
}

TEST_F(RabatyVolo, ListTextIsRecordOnesNameUntilItIsDeleted) {
    Rabat(1, "Pierwszy", "1.00", "2.00");
    Rabat(3, "Trzeci", "3.00", "4.00");
    Pokaz(*Form49);
    EXPECT_EQ(Pozycje(Form49->ComboBox1), (QStringList{"Pierwszy", "Trzeci"}));
    EXPECT_EQ(Tekst(Form49, "ComboBox1"), "Pierwszy");
    for (const char* l : {"Label7", "Label8", "Label9", "Label10"}) EXPECT_EQ(Tekst(Form49, l), "---") << l;
    Wybierz(Form49, "ComboBox1", "Trzeci");
    EXPECT_EQ(Tekst(Form49, "Label7"), "3");
    EXPECT_EQ(Tekst(Form49, "Label8"), "Trzeci");
    EXPECT_EQ(Tekst(Form49, "Label9"), "3.00");
    EXPECT_EQ(Tekst(Form49, "Label10"), "4.00");
    Zdjecie(*Form49, "rabaty-volo-odczyt");
    Form49->hide();

    Pokaz(*Form50);
    EXPECT_EQ(Tekst(Form50, "ComboBox1"), "Pierwszy");
    Wybierz(Form50, "ComboBox1", "Pierwszy");
    CzyscRozkazy();
    Kliknij(Form50, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form50, "GroupBox1"));
    Zdjecie(*Form50, "rabaty-volo-kasowanie");
    Kliknij(Form50, "BitBtn3");
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"4" + kFE + "1\t"});
    EXPECT_EQ(Pozycje(Form50->ComboBox1), QStringList{"Trzeci"});
    EXPECT_EQ(Tekst(Form50, "ComboBox1"), "") << "record 1 is gone";
    EXPECT_EQ(Tekst(Form50, "Label7"), "---");

    // An empty list text asks like any other; the number label "---" names no record.
    CzyscRozkazy();
    Kliknij(Form50, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form50, "GroupBox1"));
    Kliknij(Form50, "BitBtn3");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd interfejsu | Nie wybrano rekordu"});
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{});
}

// Keyboard only: the window sets the list's text to record 1's name without showing it. With that
// the only record, Down or Up in the list shows it (there is no other item to step to), and the
// delete then takes it.
TEST_F(RabatyVolo, ArrowInAListOfOneShowsItsRecord) {
    Rabat(1, "Jedyny", "1.00", "2.00");
    for (const Qt::Key klawisz : {Qt::Key_Down, Qt::Key_Up}) {
        PokazPonownie(*Form50);
        ASSERT_EQ(Tekst(Form50, "ComboBox1"), "Jedyny");
        ASSERT_EQ(Tekst(Form50, "Label7"), "---");
        Form50->ComboBox1->setFocus(Qt::TabFocusReason);
        KlawiszWOknie(*Form50, klawisz);
        EXPECT_EQ(Tekst(Form50, "ComboBox1"), "Jedyny");
        EXPECT_EQ(Tekst(Form50, "Label7"), "1");
        EXPECT_EQ(Tekst(Form50, "Label10"), "2.00");
    }
    KlawiszWOknie(*Form50, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form50->BitBtn2);
    KlawiszWOknie(*Form50, Qt::Key_Return);
    CzyscRozkazy();
    KlawiszWOknie(*Form50, Qt::Key_Return);
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"4" + kFE + "1\t"});
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

}  // namespace
