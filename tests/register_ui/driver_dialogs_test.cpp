// The driver dialogs of the VOLO model over the simulated register: the number proposed among
// sixteen, every write zeroing the driver's totals without a question, the list and the
// seventeen labels of a driver, deleting, and a register falling silent in a scan.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cashier_fixture.h"
#include "core/deadlines.h"
#include "register_ui/databases/driver_delete_dialog.h"
#include "register_ui/databases/driver_program_dialog.h"
#include "register_ui/databases/driver_read_dialog.h"
#include "register_ui/register_main_window.h"

namespace {

using testy::kFE;


// The "#p2" payload of a driver: the number, name and password, fourteen zeroed totals.
std::string Zapis(int n, const std::string& nazwaMazovia, const std::string& haslo) {
    std::string p = "2" + kFE + "0" + kFE + std::to_string(n) + "\t" + nazwaMazovia + "\n" + haslo + "\n";
    for (int i = 0; i < 14; ++i) p += "0\t";
    return p;
}

class Kierowcy : public testy::TestKasjerow {
protected:
    void SetUp() override {
        TestKasjerow::SetUp();
        Kasa(4);
    }
    void OpuscNumer() { Opusc(Form45->Edit1, Form45->BitBtn2); }
};

TEST_F(Kierowcy, ProgrammingProposesAmongSixteenAndAlwaysZeroesTheTotals) {
    for (int n = 1; n <= 11; ++n) Wstaw(2, n, Wzor("Jan"));
    Kliknij(Form2, "Programowanie3");
    EXPECT_EQ(modalne, std::vector<QString>{"Form45"});
    Pokaz(*Form45);
    EXPECT_EQ(Tekst(Form45, "Edit1"), "12");
    Wpisz(Form45, "Edit1", "12");
    EXPECT_EQ(Tekst(Form45, "Edit1"), "12") << "numbers to 16 take two digits";

    // A used driver is reprogrammed at once, its totals zeroed; a short password goes as typed.
    Wpisz(Form45, "Edit1", "3");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form45, "Edit2"), "Jan");
    EXPECT_EQ(Tekst(Form45, "Edit3"), "1234");
    Wpisz(Form45, "Edit2", Q("Jan Łoś"));
    Wpisz(Form45, "Edit3", "12");
    CzyscRozkazy();
    Kliknij(Form45, "BitBtn2");
    EXPECT_EQ(Form45->findChild<QWidget*>("GroupBox1"), nullptr) << "no question";
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(3, Mazovia("Jan Łoś"), "12")});
    EXPECT_EQ(Odczytaj(2, 3)->at(13), "0.00");
    EXPECT_EQ(Tekst(Form45, "Edit1"), "12");
    EXPECT_EQ(Tekst(Form45, "Edit2"), "");
    EXPECT_EQ(Tekst(Form45, "Edit3"), "");
    EXPECT_EQ(QApplication::focusWidget(), Form45->Edit1);
    Zdjecie(*Form45, "kierowcy-programowanie");

    for (int n = 12; n <= 16; ++n) Wstaw(2, n, Wzor("Ewa"));
    CzyscRozkazy();
    PokazPonownie(*Form45);
    EXPECT_EQ(Tekst(Form45, "Edit1"), "1") << "all sixteen used";
    EXPECT_EQ(Dane("$r").size(), 16u);
    // A free number empties the edits; an error answer keeps them.
    Wpisz(Form45, "Edit2", "X");
    Wpisz(Form45, "Edit1", "9");
    NaKasie([](sim::PersonaKasy&, sim::BazaDanychKasy& b) { b.Obsluz("#d2\xFE" "9\t"); });
    OpuscNumer();
    EXPECT_EQ(Tekst(Form45, "Edit2"), "");
    Wpisz(Form45, "Edit2", "Ola");
    BladNastepnego("50", "#p");
    Kliknij(Form45, "BitBtn2");
    EXPECT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Tekst(Form45, "Edit2"), "Ola");
    EXPECT_EQ(QApplication::focusWidget(), Form45->Edit1);
}

TEST_F(Kierowcy, ReadDialogListsTheDriversAndShowsAllSeventeenFields) {
    Wstaw(2, 1, Wzor("Adam"));
    Wstaw(2, 4, Wzor("Basia"));
    Pokaz(*Form46);
    EXPECT_EQ(Pozycje(Form46->ComboBox1), (QStringList{"Adam", "Basia"}));
    EXPECT_EQ(Tekst(Form46, "ComboBox1"), "Adam");
    EXPECT_EQ(Tekst(Form46, "Label60"), "---");
    Wybierz(Form46, "ComboBox1", "Basia");
    // Label and field: amounts "<field>.25", the other fields "<100 + field>".
    const std::pair<const char*, const char*> etykiety[] = {
        {"Label60", "4"},      {"Label6", "Basia"},   {"Label4", "1234"},    {"Label33", "2.25"},
        {"Label34", "3.25"},   {"Label35", "4.25"},   {"Label36", "5.25"},   {"Label37", "6.25"},
        {"Label38", "107"},    {"Label39", "108"},    {"Label40", "109"},    {"Label41", "110"},
        {"Label42", "11.25"},  {"Label43", "12.25"},  {"Label44", "13.25"},  {"Label45", "14.25"},
        {"Label46", "115"},
    };
    for (const auto& [l, w] : etykiety) EXPECT_EQ(Tekst(Form46, l), w) << l;
    Zdjecie(*Form46, "kierowcy-odczyt");
    // Shown again: every label "---", the text the name of driver 1, the focus not taken.
    Form46->hide();
    Form46->BitBtn1->setFocus();
    Pokaz(*Form46);
    for (const auto& [l, w] : etykiety) EXPECT_EQ(Tekst(Form46, l), "---") << l;
    EXPECT_EQ(Tekst(Form46, "ComboBox1"), "Adam");
    EXPECT_NE(QApplication::focusWidget(), Form46->ComboBox1);
}

TEST_F(Kierowcy, DeletingDriverOneLeavesAnEmptyText) {
    Wstaw(2, 1, Wzor("Adam"));
    Wstaw(2, 2, Wzor("Basia"));
    Kliknij(Form2, "Kasowanie3");
    Pokaz(*Form47);
    Wybierz(Form47, "ComboBox1", "Adam");
    CzyscRozkazy();
    Kliknij(Form47, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form47, "GroupBox1"));
    Zdjecie(*Form47, "kierowcy-kasowanie");
    Kliknij(Form47, "BitBtn3");
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"2" + kFE + "1\t"});
    EXPECT_EQ(Pozycje(Form47->ComboBox1), QStringList{"Basia"});
    EXPECT_EQ(Tekst(Form47, "ComboBox1"), "") << "the deleted driver's element is empty";
    EXPECT_EQ(Tekst(Form47, "Label60"), "---");
    // Nothing shown since: the delete names no driver.
    komunikaty.Czysc();
    CzyscRozkazy();
    Kliknij(Form47, "BitBtn2");
    Kliknij(Form47, "BitBtn3");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd interfejsu | Nie wybrano rekordu"});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});
}

}  // namespace
