// The goods program dialog over the simulated register of every model it serves: the number
// proposed, the controls each model enables, a free slot programmed and read back, the
// statistics question on a number in use and what each answer sends, and refusals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/cp1250.h"
#include "forms/drop_down_list.h"
#include "forms/question_box.h"
#include "register_fixture.h"
#include "register_ui/databases/goods_members.h"
#include "register_ui/databases/goods_program_dialog.h"
#include "register_ui/register_main_window.h"

namespace {

using towary::Czlon;

class TowaryProgramowanie : public testy::TestOknaKasy {
protected:
    // Goes into the number edit and leaves it for the program button, as a person does.
    void OpuscNumer() { Opusc(Form28->Edit1, Form28->BitBtn2); }
    void Otworz() {
        Form28->Otworz();
        Pokaz(*Form28);
    }
    std::string Czlonek(const std::vector<std::string>& r, Czlon c) {
        const int f = towary::Pole(c);
        return f == towary::kBrak ? "-" : r[static_cast<std::size_t>(f)];
    }
    std::vector<std::string> Zapisy() {
        std::vector<std::string> d;
        for (const auto& r : Rozkazy())
            if (r.mnemonik == "#p") d.push_back(r.dane);
        return d;
    }
    // A record in use at number 4 with statistics, on the current model.
    void Zajety() {
        Wstaw(5, 4, Towar({{Czlon::Nazwa, "Mleko"}, {Czlon::KodKreskowy, "5900000000001"}, {Czlon::Cena, "2.50"},
                           {Czlon::Ilosc, "3.000"}, {Czlon::Wartosc, "7.50"}, {Czlon::Sztywna, "1"},
                           {Czlon::Calkowita, "0"}, {Czlon::Grupa, "2"}, {Czlon::Rok, "24"}, {Czlon::Miesiac, "05"},
                           {Czlon::Dzien, "07"}, {Czlon::Opakowanie, "0"}, {Czlon::Stawka, "B"}}));
    }
};

class TowaryModelu : public TowaryProgramowanie, public ::testing::WithParamInterface<int> {};

TEST_P(TowaryModelu, EnablesTheControlsOfTheModelAndProposesTheFirstFreeNumber) {
    Kasa(GetParam());
    Otworz();
    const int m = GetParam();
    // The two flags and the group, each with its caption: greyed where the model lacks them.
    for (const char* n : {"CheckBox1", "CheckBox2", "Label6", "Label7"})
        EXPECT_EQ(Znajdz<QWidget>(Form28, n)->isEnabled(), m >= 3) << n;
    for (const char* n : {"ComboBox3", "Label13"}) EXPECT_EQ(Znajdz<QWidget>(Form28, n)->isEnabled(), m >= 5) << n;
    if (m == 2) Zdjecie(*Form28, "towary-programowanie-bez-flag");
    EXPECT_EQ(Tekst(Form28, "Edit1"), "1");
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$w"}));
    // The form as every showing starts it.
    EXPECT_EQ(Tekst(Form28, "ComboBox2"), "A");
    EXPECT_EQ(Tekst(Form28, "ComboBox3"), "1");
    EXPECT_EQ(Tekst(Form28, "Label16"), "--/--/--");
    Zajety();
    Wstaw(5, 1, Towar({{Czlon::Nazwa, "A"}, {Czlon::Stawka, "A"}, {Czlon::Opakowanie, "0"}}));
    Form28->hide();
    Pokaz(*Form28);
    EXPECT_EQ(Tekst(Form28, "Edit1"), "2");
}

TEST_P(TowaryModelu, ProgramsAFreeSlotAsTypedAndProposesTheNextFreeNumber) {
    Kasa(GetParam());
    Wstaw(0, 3, {"Skrzynka", "1.50", "0.00", "0.00"});
    if (towary::ZDataIGrupa(GetParam())) Wstaw(7, 2, {Utf8DoCp1250("Nabiał"), "0.00"});
    Otworz();
    OpuscNumer();
    EXPECT_EQ(Tekst(Form28, "Edit3"), "0000000000000");
    EXPECT_EQ(Tekst(Form28, "Label16"), towary::ZDataIGrupa(GetParam()) ? "2000/01/01" : "--/--/--");
    Wpisz(Form28, "Edit2", "Chleb żytni");
    Wpisz(Form28, "Edit3", "5901234567890");
    Wpisz(Form28, "Edit4", "3,20");
    if (GetParam() >= 3) Form28->CheckBox2->setChecked(true);
    Wybierz(Form28, "ComboBox1", "3");
    EXPECT_EQ(Tekst(Form28, "Label12"), "Skrzynka");
    Wybierz(Form28, "ComboBox2", "C");
    if (towary::ZDataIGrupa(GetParam())) {
        Wybierz(Form28, "ComboBox3", "2");
        EXPECT_EQ(Tekst(Form28, "Label15"), "Nabiał");
        Wybierz(Form28, "ComboBox3", "5");
        EXPECT_EQ(Tekst(Form28, "Label15"), "Brak grupy towarowej");
    }
    CzyscRozkazy();
    Kliknij(Form28, "BitBtn2");
    ASSERT_EQ(Zapisy().size(), 1u) << ::testing::PrintToString(Komunikaty());
    EXPECT_EQ(Zapisy()[0].substr(0, 6), "5\xFE" "1\xFE" "1\t");
    const auto r = Odczytaj(5, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(Utf8(Czlonek(*r, Czlon::Nazwa)), "Chleb żytni");
    EXPECT_EQ(Czlonek(*r, Czlon::KodKreskowy), "5901234567890");
    EXPECT_EQ(Czlonek(*r, Czlon::Cena), "3.20");
    EXPECT_EQ(Czlonek(*r, Czlon::Opakowanie), "3");
    EXPECT_EQ(Czlonek(*r, Czlon::Stawka), "C");
    EXPECT_EQ(Czlonek(*r, Czlon::Ilosc), "0.000");
    EXPECT_EQ(Czlonek(*r, Czlon::Calkowita), GetParam() >= 3 ? "1" : "-");
    EXPECT_EQ(Czlonek(*r, Czlon::Sztywna), GetParam() >= 3 ? "0" : "-");
    EXPECT_EQ(Czlonek(*r, Czlon::Grupa), towary::ZDataIGrupa(GetParam()) ? "5" : "-");
    EXPECT_EQ(Czlonek(*r, Czlon::Rok), towary::ZDataIGrupa(GetParam()) ? "00" : "-");
    // After the write: the next free number, an empty form, the VAT and group lists empty.
    EXPECT_EQ(Tekst(Form28, "Edit1"), "2");
    EXPECT_EQ(Tekst(Form28, "Edit2"), "");
    EXPECT_EQ(Tekst(Form28, "ComboBox2"), "");
    EXPECT_EQ(Tekst(Form28, "ComboBox3"), "");
    EXPECT_EQ(Tekst(Form28, "Edit3"), "0000000000000");
    EXPECT_FALSE(Form28->CheckBox2->isChecked());
    EXPECT_EQ(Tekst(Form28, "Label12"), "-");
    EXPECT_EQ(Tekst(Form28, "Label16"), "--/--/--");
    EXPECT_EQ(QApplication::focusWidget(), Form28->Edit1);
    if (GetParam() == 5) Zdjecie(*Form28, "towary-programowanie");
}

// Opened from the register window's menu as the program opens it (the register check, the
// opening steps, the modal run, the focus in the number), a number typed over the one proposed
// and Return, then keypad Enter, without leaving the field: the opening's exchange is all the
// register gets, nothing shows, the dialog stays, the number stays as typed, the focus in it.
TEST_P(TowaryModelu, EnterInTheNumberOfTheDialogTheMenuOpensSendsNothing) {
    Kasa(GetParam());
    bool uruchomiony = false;
    odpowiedzModalna = [&](QDialog& okno) {
        uruchomiony = true;
        Pokaz(okno);
        EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c", "$w"})) << "the item's check and the opening";
        CzyscRozkazy();
        EXPECT_EQ(QApplication::focusWidget(), Form28->Edit1);
        Form28->Edit1->selectAll();
        QTest::keyClicks(Form28->Edit1, "6");
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(k == Qt::Key_Return ? "Return" : "keypad Enter");
            QTest::keyClick(QApplication::focusWidget(), k, k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QApplication::processEvents();
            EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});
            EXPECT_EQ(Peer().Odebrane(), "");
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
            EXPECT_EQ(formy::PokazaneKomunikaty().size(), 0u);
            EXPECT_TRUE(okno.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Form28->Edit1);
            EXPECT_EQ(Tekst(Form28, "Edit1"), "6");
        }
        return int(QDialog::Rejected);
    };
    Kliknij(Form2, "Programowanie1");
    EXPECT_TRUE(uruchomiony);
    EXPECT_EQ(modalne, std::vector<QString>{"Form28"});
}

INSTANTIATE_TEST_SUITE_P(Modele, TowaryModelu, ::testing::Values(1, 2, 3, 5, 6, 7));

// The statistics question on a number in use: what each answer sends, by model.
struct Odpowiedz {
    int model;
    const char* przycisk;
    bool wyslane;
    const char* ilosc;
    const char* wartosc;  // "-": the model has none
    const char* rok;
};

class PytanieStatystyk : public TowaryProgramowanie, public ::testing::WithParamInterface<Odpowiedz> {};

TEST_P(PytanieStatystyk, SendsWhatTheAnswerSays) {
    const Odpowiedz& o = GetParam();
    Kasa(o.model);
    Zajety();
    Otworz();
    Wpisz(Form28, "Edit1", "4");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form28, "Edit2"), "Mleko");
    EXPECT_EQ(Tekst(Form28, "Label12"), "Brak opakowania");
    if (towary::ZDataIGrupa(o.model)) {
        EXPECT_EQ(Tekst(Form28, "Label16"), "2024/05/07");
    }
    if (o.model >= 3) {
        EXPECT_TRUE(Form28->CheckBox1->isChecked());
    }
    CzyscRozkazy();
    Kliknij(Form28, "BitBtn2");
    ASSERT_TRUE(Form28->GroupBox1->isVisible());
    EXPECT_TRUE(Zapisy().empty());
    Kliknij(Form28, o.przycisk);
    EXPECT_FALSE(Form28->GroupBox1->isVisible());
    ASSERT_EQ(Zapisy().size(), o.wyslane ? 1u : 0u);
    const auto r = Odczytaj(5, 4);
    ASSERT_TRUE(r);
    EXPECT_EQ(Czlonek(*r, Czlon::Ilosc), o.ilosc);
    EXPECT_EQ(Czlonek(*r, Czlon::Wartosc), o.wartosc);
    EXPECT_EQ(Czlonek(*r, Czlon::Rok), o.rok);
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, PytanieStatystyk,
                         ::testing::Values(Odpowiedz{1, "BitBtn3", true, "0.000", "-", "-"},
                                           Odpowiedz{2, "BitBtn3", true, "0.000", "0.00", "-"},
                                           Odpowiedz{5, "BitBtn3", true, "0.000", "0.00", "00"},
                                           Odpowiedz{7, "BitBtn3", true, "0.000", "0.00", "00"},
                                           Odpowiedz{5, "BitBtn4", true, "3.000", "7.50", "24"},
                                           Odpowiedz{3, "BitBtn4", true, "3.000", "7.50", "-"},
                                           Odpowiedz{5, "BitBtn5", false, "3.000", "7.50", "24"}));

TEST_F(TowaryProgramowanie, RefusesAVatTextOutsideAToGAndANonNumberSendingNothing) {
    Kasa(5);
    Otworz();
    OpuscNumer();
    // Exactly one letter A..G, as the record builder takes it: no blanks, no lower case.
    for (const char* stawka : {"", "X", "Z", "BB", "a", " A", "A "}) {
        SCOPED_TRACE(std::string("\"") + stawka + "\"");
        Form28->ComboBox2->setEditText(stawka);
        komunikaty.Czysc();
        CzyscRozkazy();
        Kliknij(Form28, "BitBtn2");
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Nie wybrano stawki PTU. | Wybierz stawkę od A do G."});
    }
    Wybierz(Form28, "ComboBox2", "A");
    Wpisz(Form28, "Edit1", "x");
    CzyscRozkazy();
    OpuscNumer();
    Kliknij(Form28, "BitBtn2");
    // Leaving the edit and the button each stop at the conversion; only the checks went out.
    ASSERT_FALSE(wyjatki.empty());
    for (const QString& w : wyjatki) EXPECT_EQ(w, "'x' is not a valid integer value");
    for (const std::string& m : Mnemoniki()) EXPECT_EQ(m, "$c");
}

TEST_F(TowaryProgramowanie, AnErrorAnswerKeepsTheInputAndFocusesTheNumber) {
    Kasa(2);
    Otworz();
    OpuscNumer();
    Wpisz(Form28, "Edit2", "Cukier");
    BladNastepnego("3", "#p");
    Kliknij(Form28, "BitBtn2");
    EXPECT_EQ(Tekst(Form28, "Edit2"), "Cukier");
    EXPECT_EQ(Tekst(Form28, "Edit1"), "1");
    EXPECT_EQ(QApplication::focusWidget(), Form28->Edit1);
    EXPECT_FALSE(Odczytaj(5, 1));
}

// A write that does not go through puts the focus on the number; the technician clicks into the
// price to correct it. Leaving the number then keeps what was typed (its number is the one loaded),
// and the corrected record is what the next PROGRAMUJ sends, at once, as for the free slot it is.
struct Poprawka {
    const char* nazwa;
    const char* cena;      // typed before the first PROGRAMUJ
    const char* blad;      // the register's error answer to that write; nullptr: the program refuses
};

class PoprawkaPoNieudanymZapisie : public TowaryProgramowanie, public ::testing::WithParamInterface<Poprawka> {};

TEST_P(PoprawkaPoNieudanymZapisie, KeepsTheTypedFieldsAndProgramsTheCorrectedRecord) {
    const Poprawka& p = GetParam();
    Kasa(5);
    Otworz();
    OpuscNumer();
    Wpisz(Form28, "Edit2", "Chleb");
    Wpisz(Form28, "Edit3", "5901234567890");
    Wpisz(Form28, "Edit4", p.cena);
    Wybierz(Form28, "ComboBox2", "C");
    if (p.blad) BladNastepnego(p.blad, "#p");
    CzyscRozkazy();
    Kliknij(Form28, "BitBtn2");
    ASSERT_EQ(Komunikaty().size(), 1u) << "the refusal or the register's error is told";
    EXPECT_FALSE(Odczytaj(5, 1));
    ASSERT_EQ(QApplication::focusWidget(), Form28->Edit1);

    CzyscRozkazy();
    Kliknij(Form28, "Edit4");
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "the slot is not loaded again";
    EXPECT_EQ(Tekst(Form28, "Edit2"), "Chleb");
    EXPECT_EQ(Tekst(Form28, "Edit3"), "5901234567890");
    EXPECT_EQ(Tekst(Form28, "ComboBox2"), "C");
    Wpisz(Form28, "Edit4", "3,20");
    Kliknij(Form28, "BitBtn2");
    EXPECT_FALSE(Form28->GroupBox1->isVisible()) << "a free slot is written without the question";
    ASSERT_EQ(Zapisy().size(), 1u);
    const auto r = Odczytaj(5, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(Czlonek(*r, Czlon::Nazwa), "Chleb");
    EXPECT_EQ(Czlonek(*r, Czlon::KodKreskowy), "5901234567890");
    EXPECT_EQ(Czlonek(*r, Czlon::Cena), "3.20");
    EXPECT_EQ(Czlonek(*r, Czlon::Stawka), "C");
    EXPECT_EQ(Komunikaty().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sekwencje, PoprawkaPoNieudanymZapisie,
                         ::testing::Values(Poprawka{"RefusedPrice", "abc", nullptr},
                                           Poprawka{"ErrorAnswer", "3,00", "50"}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// The same on a record in use: the question is asked again after the failed write, and keeping
// the statistics sends them (and the date of the last sale) as loaded, not as the failed zeroing
// left them.
TEST_F(TowaryProgramowanie, FailedZeroingThenKeepSendsTheLoadedStatistics) {
    Kasa(5);
    Zajety();
    Otworz();
    Wpisz(Form28, "Edit1", "4");
    OpuscNumer();
    ASSERT_EQ(Tekst(Form28, "Edit2"), "Mleko");
    Wpisz(Form28, "Edit2", "Mleko 2%");
    BladNastepnego("50", "#p");
    Kliknij(Form28, "BitBtn2");
    ASSERT_TRUE(Form28->GroupBox1->isVisible());
    Kliknij(Form28, "BitBtn3");  // zero the statistics: refused by the register
    ASSERT_EQ(QApplication::focusWidget(), Form28->Edit1);
    CzyscRozkazy();
    Kliknij(Form28, "Edit4");
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});
    EXPECT_EQ(Tekst(Form28, "Edit2"), "Mleko 2%");
    Kliknij(Form28, "BitBtn2");
    ASSERT_TRUE(Form28->GroupBox1->isVisible()) << "the number is still in use";
    Kliknij(Form28, "BitBtn4");
    ASSERT_EQ(Zapisy().size(), 1u);
    const auto r = Odczytaj(5, 4);
    ASSERT_TRUE(r);
    EXPECT_EQ(Czlonek(*r, Czlon::Nazwa), "Mleko 2%");
    EXPECT_EQ(Czlonek(*r, Czlon::Ilosc), "3.000");
    EXPECT_EQ(Czlonek(*r, Czlon::Wartosc), "7.50");
    EXPECT_EQ(Czlonek(*r, Czlon::Rok), "24");
    EXPECT_EQ(Czlonek(*r, Czlon::Dzien), "07");
}

// Another number typed after the fields still loads that number, wiping them, as leaving the
// number does before anything is typed.
TEST_F(TowaryProgramowanie, AnotherNumberLoadsItsSlot) {
    Kasa(5);
    Zajety();
    Otworz();
    OpuscNumer();
    Wpisz(Form28, "Edit2", "Chleb");
    Wpisz(Form28, "Edit1", "4");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form28, "Edit2"), "Mleko");
    Wpisz(Form28, "Edit1", "1");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form28, "Edit2"), "");
}

// Leaving the number again with nothing changed reads its record again; a pick in a list alone
// counts as a change, which leaving the same number keeps instead of loading the record over it.
TEST_F(TowaryProgramowanie, LeavingTheSameNumberAgainKeepsAPickInAList) {
    Kasa(5);
    Zajety();
    Otworz();
    Wpisz(Form28, "Edit1", "4");
    CzyscRozkazy();
    OpuscNumer();
    ASSERT_EQ(Tekst(Form28, "ComboBox2"), "B");
    const auto wczytanie = Mnemoniki();
    ASSERT_FALSE(wczytanie.empty());
    CzyscRozkazy();
    OpuscNumer();
    EXPECT_EQ(Mnemoniki(), wczytanie) << "nothing changed: the record is read again";
    Wybierz(Form28, "ComboBox2", "C");
    CzyscRozkazy();
    OpuscNumer();
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "the slot is not loaded again";
    EXPECT_EQ(Tekst(Form28, "ComboBox2"), "C");
}

TEST_F(TowaryProgramowanie, ARegisterSilentToTheNameLookupsIsNotSaidToLackThePackageOrGroup) {
    // Record 4 names package 3 and group 2, both in the register; it stops answering at the
    // package name when the record is loaded, and at a group name when the list picks one.
    Kasa(5);
    Wstaw(0, 3, {"Skrzynka", "1.50", "0.00", "0.00"});
    Wstaw(7, 2, {"Napoje", "0.00"});
    Wstaw(5, 4, Towar({{Czlon::Nazwa, "Mleko"}, {Czlon::Grupa, "2"}, {Czlon::Opakowanie, "3"}, {Czlon::Stawka, "B"}}));
    Otworz();
    Wpisz(Form28, "Edit1", "4");
    komunikaty.Czysc();
    MilczNa("$r", 3);
    OpuscNumer();
    EXPECT_EQ(Tekst(Form28, "Edit2"), "Mleko");
    EXPECT_EQ(Tekst(Form28, "Label12"), "-");
    EXPECT_EQ(Tekst(Form28, "Label15"), "-");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
    komunikaty.Czysc();
    MilczNa("$r", 5);
    Wybierz(Form28, "ComboBox3", "5");
    EXPECT_EQ(Tekst(Form28, "Label15"), "-");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
    Wybierz(Form28, "ComboBox1", "3");
    EXPECT_EQ(Tekst(Form28, "Label12"), "Skrzynka");
}

TEST_F(TowaryProgramowanie, ASilentRegisterFailsTheCheckAndLeavingTheNumberClosesTheWindow) {
    Kasa(5);
    Otworz();
    Milcz();
    CzyscRozkazy();
    OpuscNumer();
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
    EXPECT_FALSE(Form28->isVisible());

    // A click on PROGRAMUJ whose press left the number and whose release reaches the closed
    // window: the number was never read, so nothing is sent.
    komunikaty.Czysc();
    CzyscRozkazy();
    Form28->BitBtn2->click();
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kNieznanyNumer});
}

}  // namespace
