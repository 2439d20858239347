// The VOLO goods dialogs over a simulated VOLO register: a free slot programmed and read back
// through the read dialog, the walk, a used slot overwritten with its statistics, refusals,
// and deleting the record read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "forms/drop_down_list.h"
#include "forms/question_box.h"
#include "register_fixture.h"
#include "register_ui/databases/volo_goods_delete_dialog.h"
#include "register_ui/databases/volo_goods_program_dialog.h"
#include "register_ui/databases/volo_goods_read_dialog.h"

namespace {

class TowaryVolo : public testy::TestOknaKasy {
protected:
    void SetUp() override {
        testy::TestOknaKasy::SetUp();
        Kasa(4);
    }
    void OpuscNumer() { Opusc(Form51->Edit1, Form51->BitBtn2); }
    std::vector<std::string> Zapisy() {
        std::vector<std::string> d;
        for (const auto& r : Rozkazy())
            if (r.mnemonik == "#p") d.push_back(r.dane);
        return d;
    }
    // Goods 2 and 5: name, number in the goods base, VAT, price, quantity, value, quantity sold.
    void Baza() {
        Wstaw(5, 2, {Utf8DoCp1250("Kawa ziarnista"), "12", "B", "39.90", "2.000", "79.80", "2.000"});
        Wstaw(5, 5, {"Herbata", "7", "A", "9.50", "1.000", "19.00", "2.000"});
    }
};

TEST_F(TowaryVolo, ProgramsAFreeSlotAndTheReadDialogShowsWhatWasTyped) {
    Baza();
    Pokaz(*Form51);
    EXPECT_EQ(Tekst(Form51, "Edit1"), "1");
    EXPECT_EQ(Tekst(Form51, "ComboBox2"), "");
    OpuscNumer();
    Wpisz(Form51, "Edit2", "Cukier trzcinowy ż");
    Wpisz(Form51, "Edit3", "31");
    Wybierz(Form51, "ComboBox2", "D");
    Wpisz(Form51, "Edit4", "7,25");
    Wpisz(Form51, "Edit5", "3,5");
    Zdjecie(*Form51, "towary-volo-programowanie");
    CzyscRozkazy();
    Kliknij(Form51, "BitBtn2");
    ASSERT_EQ(Zapisy().size(), 1u) << ::testing::PrintToString(Komunikaty());
    // Database 5, the VOLO flag "0", the number first; value and quantity sold zeroed (free slot).
    EXPECT_EQ(Zapisy()[0].substr(0, 6), "5\xFE" "0\xFE" "1\t");
    EXPECT_EQ(Tekst(Form51, "Edit1"), "3");
    EXPECT_EQ(Tekst(Form51, "Edit2"), "");
    EXPECT_EQ(Tekst(Form51, "Edit7"), "00,000");
    EXPECT_EQ(Tekst(Form51, "ComboBox2"), "");

    Pokaz(*Form52);
    EXPECT_EQ(Tekst(Form52, "Edit1"), "1");
    Kliknij(Form52, "BitBtn2");
    const std::vector<std::pair<const char*, const char*>> oczekiwane{
        {"Label12", "Cukier trzcinowy ż"}, {"Label13", "31"}, {"Label14", "D"}, {"Label15", "7.25"},
        {"Label16", "3.500"}, {"Label17", "0.00"}, {"Label18", "0.000"}, {"Label22", "1"}};
    for (const auto& [l, t] : oczekiwane) EXPECT_EQ(Tekst(Form52, l), t) << l;
    // The walk: 1 -> 2 -> 5 -> back to the first.
    EXPECT_EQ(Tekst(Form52, "Edit1"), "2");
    Kliknij(Form52, "BitBtn2");
    EXPECT_EQ(Tekst(Form52, "Label12"), "Kawa ziarnista");
    Kliknij(Form52, "BitBtn2");
    EXPECT_EQ(Tekst(Form52, "Edit1"), "1");
    Zdjecie(*Form52, "towary-volo-odczyt");
    // A failed read: dashes, the number field focused; an empty number reads record 1.
    Wpisz(Form52, "Edit1", "9");
    Kliknij(Form52, "BitBtn2");
    EXPECT_EQ(Tekst(Form52, "Label12"), "---");
    EXPECT_EQ(Tekst(Form52, "Label22"), "---");
    EXPECT_EQ(QApplication::focusWidget(), Form52->Edit1);
    Wpisz(Form52, "Edit1", "");
    Kliknij(Form52, "BitBtn2");
    EXPECT_EQ(Tekst(Form52, "Label22"), "1");
}

TEST_F(TowaryVolo, AUsedSlotIsOverwrittenAtOnceWithItsLoadedStatistics) {
    Baza();
    Pokaz(*Form51);
    Wpisz(Form51, "Edit1", "5");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form51, "Edit2"), "Herbata");
    EXPECT_EQ(Tekst(Form51, "Edit6"), "19.00");
    Wpisz(Form51, "Edit4", "10,00");
    CzyscRozkazy();
    Kliknij(Form51, "BitBtn2");
    EXPECT_EQ(Zapisy().size(), 1u);
    const auto r = Odczytaj(5, 5);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[3], "10.00");
    EXPECT_EQ((*r)[5], "19.00");
    EXPECT_EQ((*r)[6], "2.000");
}

TEST_F(TowaryVolo, RefusesAnEmptyOrUnknownVatAndANonNumber) {
    Pokaz(*Form51);
    OpuscNumer();
    // Exactly one letter A..G, as the record builder takes it: no blanks, no lower case.
    for (const char* stawka : {"", "X", "Z", "BB", "a", " A", "A "}) {
        SCOPED_TRACE(std::string("\"") + stawka + "\"");
        Form51->ComboBox2->setEditText(stawka);
        komunikaty.Czysc();
        CzyscRozkazy();
        Kliknij(Form51, "BitBtn2");
        EXPECT_TRUE(Zapisy().empty());
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Nie wybrano stawki PTU. | Wybierz stawkę od A do G."});
    }
    // A number that is not one: leaving it for PROGRAMUJ fails at the conversion, and the
    // number, never read, is not written.
    Wybierz(Form51, "ComboBox2", "A");
    Wpisz(Form51, "Edit1", "x");
    komunikaty.Czysc();
    CzyscRozkazy();
    Kliknij(Form51, "BitBtn2");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid integer value"});
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kNieznanyNumer});
    EXPECT_TRUE(Zapisy().empty());
}

TEST_F(TowaryVolo, DeletesTheRecordShownAndStaysOpenWhenTheDatabaseIsEmpty) {
    Baza();
    Pokaz(*Form53);
    EXPECT_EQ(Tekst(Form53, "Edit1"), "2");
    Wpisz(Form53, "Edit1", "0");
    Kliknij(Form53, "BitBtn2");
    ASSERT_TRUE(Form53->PytanieKasowania()->isVisible());
    EXPECT_EQ(Tekst(Form53, "Label22"), "2");
    EXPECT_EQ(Tekst(Form53, "Edit1"), "2");
    Zdjecie(*Form53, "towary-volo-kasowanie");
    Wpisz(Form53, "Edit1", "");
    CzyscRozkazy();
    Kliknij(Form53, "BitBtn3");
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "#d", "$b"}));
    EXPECT_FALSE(Odczytaj(5, 2));
    EXPECT_EQ(Tekst(Form53, "Edit1"), "5");
    EXPECT_EQ(Tekst(Form53, "Label12"), "---");
    // The last one: the dialog stays, the number keeps the deleted one.
    Kliknij(Form53, "BitBtn2");
    Kliknij(Form53, "BitBtn3");
    EXPECT_TRUE(Form53->isVisible());
    EXPECT_EQ(Tekst(Form53, "Edit1"), "5");
    EXPECT_FALSE(Form53->PytanieKasowania()->isVisible());
    // A failed read focuses the close button.
    Kliknij(Form53, "BitBtn2");
    EXPECT_EQ(Tekst(Form53, "Label12"), "---");
    EXPECT_EQ(QApplication::focusWidget(), Form53->BitBtn1);
}

}  // namespace
