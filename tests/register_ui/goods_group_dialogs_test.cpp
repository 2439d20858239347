// The goods-group dialogs over the simulated register of models 5 to 7: the group programmed,
// the sales-value question, the list text of group 1, deleting, and a silent register.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/deadlines.h"
#include "core/text.h"
#include "forms/drop_down_list.h"
#include "register_fixture.h"
#include "register_ui/databases/goods_group_delete_dialog.h"
#include "register_ui/databases/goods_group_program_dialog.h"
#include "register_ui/databases/goods_group_read_dialog.h"

namespace {


// Fixture for the group program (Form60), read (Form61) and delete (Form62) dialogs over database
// 7.
class Grupy : public testy::TestOknaKasy {
protected:
    // ListaGrupTowarowych outlives a single test, so each of its entries is cleared before the
    // base TearDown.
    void TearDown() override {
        for (auto& e : ListaGrupTowarowych) e.Wyczysc();
        testy::TestOknaKasy::TearDown();
    }
    // Puts group n into database 7. The name is converted to CP-1250 and the sales value defaults
    // to "0.00".
    void Grupa(int n, const char* nazwa, const char* wartosc = "0.00") { Wstaw(7, n, {Utf8DoCp1250(nazwa), wartosc}); }
    // Builds the expected "#p" payload: "7", separator, "1", separator, then number, tab, name,
    // newline, value, tab.
    static std::string Zapis(int n, const std::string& nazwa, const char* wartosc) {
        return "7" + kFE + "1" + kFE + std::to_string(n) + "\t" + nazwa + "\n" + wartosc + "\t";
    }
    // Types into the number edit and leaves it for the program button, which loads that slot into
    // the form.
    void OpuscNumer() { Opusc(Form60->Edit1, Form60->BitBtn2); }
};

// The parameter is the register model, instantiated below for 5, 6 and 7.
class GrupyModelu : public Grupy, public ::testing::WithParamInterface<int> {};

TEST_P(GrupyModelu, FreeNumberIsWrittenReadBackAndDeleted) {
    Kasa(GetParam());
    Grupa(1, "Napoje", "100.00");
    Pokaz(*Form60);
    // Group 1 is in use, so 2 is proposed as the first free number.
    EXPECT_EQ(Tekst(Form60, "Edit1"), "2");
    EXPECT_EQ(Tekst(Form60, "Edit3"), "");
    OpuscNumer();
    // The value edit fills with "00,00" only once leaving the number has loaded the free slot.
    EXPECT_EQ(Tekst(Form60, "Edit3"), "00,00");
    Wpisz(Form60, "Edit2", Q("Pieczywo żytnie"));
    CzyscRozkazy();
    Kliknij(Form60, "BitBtn2");
    EXPECT_FALSE(Widoczny(Form60, "GroupBox1"));
    // The value "00,00" from the form is sent as "0".
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(2, Mazovia("Pieczywo żytnie"), "0")});
    EXPECT_EQ(Tekst(Form60, "Edit1"), "3");
    EXPECT_EQ(Tekst(Form60, "Edit2"), "");
    EXPECT_EQ(Tekst(Form60, "Edit3"), "00,00");
    if (GetParam() == 5) Zdjecie(*Form60, "grupy-programowanie");
    Form60->hide();

    Pokaz(*Form61);
    EXPECT_EQ(Pozycje(Form61->ComboBox1), (QStringList{"Napoje", Q("Pieczywo żytnie")}));
    // The combo text holds group 1's name, while Label7 still shows "---" until a pick.
    EXPECT_EQ(Tekst(Form61, "ComboBox1"), "Napoje") << "group 1's name, not shown";
    EXPECT_EQ(Tekst(Form61, "Label7"), "---");
    EXPECT_EQ(QApplication::focusWidget(), Form61->ComboBox1);
    Wybierz(Form61, "ComboBox1", Q("Pieczywo żytnie"));
    EXPECT_EQ(Tekst(Form61, "Label7"), "2");
    EXPECT_EQ(Tekst(Form61, "Label8"), Q("Pieczywo żytnie"));
    EXPECT_EQ(Tekst(Form61, "Label9"), "0.00");
    EXPECT_EQ(Tekst(Form61, "Label4"), Q("WARTOŚĆ SPRZ."));
    if (GetParam() == 5) Zdjecie(*Form61, "grupy-odczyt");
    Form61->hide();

    Pokaz(*Form62);
    EXPECT_EQ(Tekst(Form62, "Label4"), Q("WARTOŚĆ"));
    Wybierz(Form62, "ComboBox1", "Napoje");
    EXPECT_EQ(Tekst(Form62, "Label9"), "100.00");
    CzyscRozkazy();
    Kliknij(Form62, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form62, "GroupBox1"));
    if (GetParam() == 5) Zdjecie(*Form62, "grupy-kasowanie");
    Kliknij(Form62, "BitBtn3");
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"7" + kFE + "1\t"});
    EXPECT_EQ(Pozycje(Form62->ComboBox1), QStringList{Q("Pieczywo żytnie")});
    EXPECT_EQ(Tekst(Form62, "ComboBox1"), "") << "group 1 was deleted: its name does not come back";
    EXPECT_EQ(Tekst(Form62, "Label7"), "---");
    EXPECT_EQ(QApplication::focusWidget(), Form62->ComboBox1);
    EXPECT_EQ(Odczytaj(7, 1), std::nullopt);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

// All sixteen numbers are in use, so programming number 1 always raises the question.
TEST_P(GrupyModelu, UsedNumberAsksAndTheAnswersSendZeroedOrShownValue) {
    Kasa(GetParam());
    for (int k = 1; k <= 16; ++k) Grupa(k, "Napoje", "12.50");
    Pokaz(*Form60);
    ASSERT_EQ(Tekst(Form60, "Edit1"), "1");
    struct Odpowiedz {
        const char* przycisk;
        std::vector<std::string> zapisy;
    };
    // BitBtn5 sends nothing. BitBtn4 keeps the stored "12.50", which is sent as "1250". BitBtn3
    // zeroes the value and sends "0".
    const Odpowiedz odpowiedzi[] = {
        {"BitBtn5", {}},
        {"BitBtn4", {Zapis(1, "Napoje", "1250")}},
        {"BitBtn3", {Zapis(1, "Napoje", "0")}},
    };
    for (const auto& o : odpowiedzi) {
        SCOPED_TRACE(o.przycisk);
        // Each round reloads number 1 before PROGRAMUJ, so the question comes up again.
        Wpisz(Form60, "Edit1", "1");
        OpuscNumer();
        CzyscRozkazy();
        Kliknij(Form60, "BitBtn2");
        ASSERT_TRUE(Widoczny(Form60, "GroupBox1"));
        Kliknij(Form60, o.przycisk);
        EXPECT_FALSE(Widoczny(Form60, "GroupBox1"));
        EXPECT_EQ(Dane("#p"), o.zapisy);
    }
}

// Test names become "Model5", "Model6" and "Model7".
INSTANTIATE_TEST_SUITE_P(Modele, GrupyModelu, ::testing::Values(5, 6, 7),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

TEST_F(Grupy, DeleteWithAnEmptyTextAsksAndAnErrorAnswerKeepsTheList) {
    Kasa(6);
    Grupa(2, "Napoje");
    Pokaz(*Form62);
    // Only group 2 exists, so the delete dialog's combo text starts empty.
    EXPECT_EQ(Tekst(Form62, "ComboBox1"), "") << "group 1 was never read";
    Kliknij(Form62, "BitBtn2");
    EXPECT_TRUE(Widoczny(Form62, "GroupBox1")) << "no empty-selection check";
    Kliknij(Form62, "BitBtn4");

    Wybierz(Form62, "ComboBox1", "Napoje");
    Kliknij(Form62, "BitBtn2");
    // Error "50" answers the next "#d". The list keeps "Napoje", Label7 still shows 2, and the
    // focus returns to the combo.
    BladNastepnego("50", "#d");
    Kliknij(Form62, "BitBtn3");
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Pozycje(Form62->ComboBox1), QStringList{"Napoje"});
    EXPECT_EQ(Tekst(Form62, "Label7"), "2");
    EXPECT_EQ(QApplication::focusWidget(), Form62->ComboBox1);
}

}  // namespace
