// The discount and markup dialogs over the simulated register, on every model that has them:
// the radio pairs and what they send, the turnover of models 5 to 7 and its question, the list
// with its type and kind texts, and deleting.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/text.h"
#include "forms/colours.h"
#include "forms/drop_down_list.h"
#include "register_fixture.h"
#include "register_ui/databases/discount_delete_dialog.h"
#include "register_ui/databases/discount_program_dialog.h"
#include "register_ui/databases/discount_read_dialog.h"

namespace {


// In this suite, the models that carry a turnover field are 5, 6 and 7; model 4 is not
// instantiated.
bool ZObrotem(int model) { return model >= 5; }

// TearDown empties all three discount lists before the base teardown, so records written by one
// test are not seen by the next.
class Rabaty : public testy::TestOknaKasy {
protected:
    void TearDown() override {
        for (auto& e : ListaRabatow) e.Wyczysc();
        for (auto& e : ListaRabatowLirsoOmra) e.Wyczysc();
        for (auto& e : ListaRabatowLirsoJx) e.Wyczysc();
        testy::TestOknaKasy::TearDown();
    }

    // Discount n as the program holds it on the current model: name (UTF-8 here), value, type,
    // kind and, on models 5 to 7, the turnover.
    void Rabat(int n, const char* nazwa, const char* wartosc, const char* typ, const char* rodzaj,
               const char* obrot = "0.00") {
        // Appending the turnover only on turnover models keeps the record's field count matching
        // the current model.
        std::vector<std::string> pola{Utf8DoCp1250(nazwa), wartosc, typ, rodzaj};
        if (ZObrotem(ModelKasy.TypKasy)) pola.push_back(obrot);
        Wstaw(4, n, pola);
    }
    // The "#p" payload: number, name, value in hundredths, type, kind and (models 5 to 7) the
    // turnover in hundredths.
    static std::string Zapis(int n, const std::string& nazwa, const char* wartosc, const char* typ, const char* rodzaj,
                             const char* obrot = nullptr) {
        // For example, Zapis(2, nazwa, "250", "1", "2") gives "4", kFE, "1", kFE, "2\t", the name,
        // "\n250\t1", kFE, "2", kFE. With a turnover "0", the string ends in "0\t".
        std::string p = "4" + kFE + "1" + kFE + std::to_string(n) + "\t" + nazwa + "\n" + wartosc + "\t" + typ + kFE +
                        rodzaj + kFE;
        if (obrot) p += std::string(obrot) + "\t";
        return p;
    }
    // Moves focus from the number field to BitBtn2, so the dialog's leave handling loads that
    // number's record, radio pairs and turnover.
    void OpuscNumer() { Opusc(Form33->Edit1, Form33->BitBtn2); }
};

// Each test of this fixture runs once per model given at instantiation.
class RabatyModelu : public Rabaty, public ::testing::WithParamInterface<int> {};

// With record 1 present, the first free number 2 is proposed. "2,50" is sent as 250 hundredths;
// RadioButton2 and RadioButton4 send type 1 and kind 2. After the write, the number advances to 3
// and the edits empty. The turnover field reads "00,00" on models without a turnover and empty on
// models with one.
TEST_P(RabatyModelu, FreeNumberIsWrittenReadBackWithEveryLabelAndDeleted) {
    const int model = GetParam();
    Kasa(model);
    Rabat(1, "Stały", "5.00", "0", "0", "12.00");
    Pokaz(*Form33);
    EXPECT_EQ(Tekst(Form33, "Edit1"), "2");
    OpuscNumer();
    Wpisz(Form33, "Edit2", Q("Narzut świąt"));
    Wpisz(Form33, "Edit3", "2,50");
    Kliknij(Form33, "RadioButton2");
    Kliknij(Form33, "RadioButton4");
    CzyscRozkazy();
    Kliknij(Form33, "BitBtn2");
    EXPECT_FALSE(Widoczny(Form33, "GroupBox3"));
    // The payload carries the name in Mazovia encoding, not CP1250 as the held record does.
    const std::string nazwa = Mazovia("Narzut świąt");
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{ZObrotem(model) ? Zapis(2, nazwa, "250", "1", "2", "0")
                                                                    : Zapis(2, nazwa, "250", "1", "2")});
    EXPECT_EQ(Tekst(Form33, "Edit1"), "3");
    EXPECT_EQ(Tekst(Form33, "Edit2"), "");
    EXPECT_EQ(Tekst(Form33, "Edit3"), "");
    EXPECT_EQ(Tekst(Form33, "Edit4"), ZObrotem(model) ? "" : "00,00");
    if (model == 5) Zdjecie(*Form33, "rabaty-programowanie");
    Form33->hide();

    // The read dialog lists names in record order, opens with nothing chosen (number "---") and
    // gives focus to the list. Choosing a name fills every label: type 1 shows "NARZUT", kind 2
    // shows "KWOTOWY", and the turnover label shows "---" on models without one.
    Pokaz(*Form34);
    EXPECT_EQ(Pozycje(Form34->ComboBox1), (QStringList{Q("Stały"), Q("Narzut świąt")}));
    EXPECT_EQ(Tekst(Form34, "ComboBox1"), "");
    EXPECT_EQ(Tekst(Form34, "Label7"), "---");
    EXPECT_EQ(QApplication::focusWidget(), Form34->ComboBox1);
    Wybierz(Form34, "ComboBox1", Q("Narzut świąt"));
    EXPECT_EQ(Tekst(Form34, "Label7"), "2");
    EXPECT_EQ(Tekst(Form34, "Label8"), Q("Narzut świąt"));
    EXPECT_EQ(Tekst(Form34, "Label9"), "2.50");
    EXPECT_EQ(Tekst(Form34, "Label10"), "NARZUT");
    EXPECT_EQ(Tekst(Form34, "Label11"), "KWOTOWY");
    EXPECT_EQ(Tekst(Form34, "Label13"), ZObrotem(model) ? "0.00" : "---");
    Wybierz(Form34, "ComboBox1", Q("Stały"));
    EXPECT_EQ(Tekst(Form34, "Label10"), "RABAT");
    EXPECT_EQ(Tekst(Form34, "Label11"), "PROCENTOWY");
    EXPECT_EQ(Tekst(Form34, "Label13"), ZObrotem(model) ? "12.00" : "---");
    if (model == 5) Zdjecie(*Form34, "rabaty-odczyt");
    Form34->hide();

    // Deleting needs two clicks: BitBtn2 shows the GroupBox1 confirmation and BitBtn3 sends "#d"
    // for database 4, record 1. The record then disappears from the list and the selection is
    // emptied.
    Pokaz(*Form35);
    Wybierz(Form35, "ComboBox1", Q("Stały"));
    CzyscRozkazy();
    Kliknij(Form35, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form35, "GroupBox1"));
    if (model == 5) Zdjecie(*Form35, "rabaty-kasowanie");
    Kliknij(Form35, "BitBtn3");
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"4" + kFE + "1\t"});
    EXPECT_EQ(Odczytaj(4, 1), std::nullopt);
    EXPECT_EQ(Pozycje(Form35->ComboBox1), QStringList{Q("Narzut świąt")});
    EXPECT_EQ(Tekst(Form35, "ComboBox1"), "") << "record 1 was deleted: no name";
    EXPECT_EQ(Tekst(Form35, "Label7"), "---");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

// Models 5 to 7 ask before a used number is overwritten; 1 to 3 write at once, without turnover.
TEST_P(RabatyModelu, UsedNumberAsksOnlyWhereTheRegisterCountsATurnover) {
    const int model = GetParam();
    Kasa(model);
    // With all eight numbers used, the dialog proposes 1 and loads that record, including its 3.50
    // turnover on turnover models.
    for (int k = 1; k <= 8; ++k) Rabat(k, "Rabat", "1.00", "0", "0", "3.50");
    Pokaz(*Form33);
    ASSERT_EQ(Tekst(Form33, "Edit1"), "1");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form33, "Edit4"), ZObrotem(model) ? "3.50" : "00,00");
    CzyscRozkazy();
    Kliknij(Form33, "BitBtn2");
    if (!ZObrotem(model)) {
        EXPECT_FALSE(Widoczny(Form33, "GroupBox3"));
        EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(1, "Rabat", "100", "0", "0")});
        return;
    }
    // On turnover models the question appears and nothing is sent until it is answered.
    ASSERT_TRUE(Widoczny(Form33, "GroupBox3"));
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{});
    if (model == 6) Zdjecie(*Form33, "rabaty-programowanie-pytanie");
    struct Odpowiedz {
        const char* przycisk;
        std::vector<std::string> zapisy;
    };
    // BitBtn5 cancels and keeps the edits, BitBtn4 writes while keeping the turnover (350
    // hundredths), and BitBtn3 writes with the turnover zeroed. BitBtn3 runs last, so the stored
    // record ends with 0.00.
    const Odpowiedz odpowiedzi[] = {
        {"BitBtn5", {}},
        {"BitBtn4", {Zapis(1, "Rabat", "100", "0", "0", "350")}},
        {"BitBtn3", {Zapis(1, "Rabat", "100", "0", "0", "0")}},
    };
    // Closes the first question with cancel, so every loop pass starts from a hidden question box.
    Kliknij(Form33, "BitBtn5");
    for (const auto& o : odpowiedzi) {
        SCOPED_TRACE(o.przycisk);
        Wpisz(Form33, "Edit1", "1");
        OpuscNumer();
        CzyscRozkazy();
        Kliknij(Form33, "BitBtn2");
        ASSERT_TRUE(Widoczny(Form33, "GroupBox3"));
        Kliknij(Form33, o.przycisk);
        EXPECT_FALSE(Widoczny(Form33, "GroupBox3"));
        EXPECT_EQ(Dane("#p"), o.zapisy);
        if (o.zapisy.empty()) {
            EXPECT_EQ(Tekst(Form33, "Edit2"), "Rabat") << "cancel keeps the edits";
        }
    }
    EXPECT_EQ(Odczytaj(4, 1)->at(4), "0.00");
}

INSTANTIATE_TEST_SUITE_P(Modele, RabatyModelu, ::testing::Values(1, 2, 3, 5, 6, 7),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

// A record read sets the type and kind radio pairs, and they stay set for later numbers. Record 1
// (type 1, kind 2) checks RadioButton2 and RadioButton4; record 2's unknown type 7 leaves the type
// pair, while its kind 0 checks RadioButton3.
TEST_F(Rabaty, TypeAndKindReadStayForTheNextFreeNumberAndAnUnknownDigitLeavesItsPair) {
    Kasa(6);
    Rabat(1, "Narzut", "3.00", "1", "2");
    Rabat(2, "Dziwny", "1.00", "7", "0");
    Pokaz(*Form33);
    ASSERT_TRUE(Form33->RadioButton1->isChecked());
    Wpisz(Form33, "Edit1", "1");
    OpuscNumer();
    EXPECT_TRUE(Form33->RadioButton2->isChecked());
    EXPECT_TRUE(Form33->RadioButton4->isChecked());
    // A type digit of no pair: the type stays "Narzut", the kind follows the record.
    Wpisz(Form33, "Edit1", "2");
    OpuscNumer();
    EXPECT_TRUE(Form33->RadioButton2->isChecked());
    EXPECT_TRUE(Form33->RadioButton3->isChecked());
    Kliknij(Form33, "RadioButton4");
    // A free number empties the edits and keeps the pairs; the record's name is emptied.
    Wpisz(Form33, "Edit1", "3");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form33, "Edit2"), "");
    EXPECT_EQ(Tekst(Form33, "Edit4"), "00,00");
    EXPECT_TRUE(Form33->RadioButton2->isChecked());
    EXPECT_TRUE(Form33->RadioButton4->isChecked());
    Wpisz(Form33, "Edit2", "Nowy");
    Wpisz(Form33, "Edit3", "1,00");
    CzyscRozkazy();
    Kliknij(Form33, "BitBtn2");
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(3, "Nowy", "100", "1", "2", "0")});
    // Showing again empties the edits but keeps the pairs.
    PokazPonownie(*Form33);
    EXPECT_TRUE(Form33->RadioButton2->isChecked());
    EXPECT_TRUE(Form33->RadioButton4->isChecked());
}

// The focused radio's caption takes the colour checked here and goes back to clWhite once focus
// moves to the next radio.
TEST_F(Rabaty, RadioCaptionIsAquaWhileFocused) {
    Kasa(1);
    Pokaz(*Form33);
    Form33->RadioButton3->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(formy::Kolor(Form33->RadioButton3), 0xFFFF00);
    Form33->RadioButton4->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(formy::Kolor(Form33->RadioButton3), formy::clWhite);
    EXPECT_EQ(formy::Kolor(Form33->RadioButton4), 0xFFFF00);
}

// Two records share the name "Rabat", and choosing it shows the higher number, 5. A delete click
// with nothing chosen shows an interface error, opens no confirmation and sends nothing.
TEST_F(Rabaty, ListShowsTheHigherOfEqualNamesAndDeleteNeedsAChoice) {
    Kasa(7);
    Rabat(2, "Rabat", "1.00", "0", "0");
    Rabat(5, "Rabat", "2.00", "1", "9");
    Pokaz(*Form35);
    EXPECT_EQ(Tekst(Form35, "ComboBox1"), "");
    CzyscRozkazy();
    Kliknij(Form35, "BitBtn2");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd interfejsu | Nie wybrano rekordu"});
    EXPECT_FALSE(Widoczny(Form35, "GroupBox1"));
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{});

    Wybierz(Form35, "ComboBox1", "Rabat");
    EXPECT_EQ(Tekst(Form35, "Label7"), "5");
    EXPECT_EQ(Tekst(Form35, "Label10"), "NARZUT");
    EXPECT_EQ(Tekst(Form35, "Label11"), "PROCENTOWY") << "a kind digit of no text leaves what record 2 showed";
}

}  // namespace
