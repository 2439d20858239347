// The fare VAT-letter dialog of the VOLO model over the simulated register.
#include <gtest/gtest.h>

#include <QComboBox>

#include "register_fixture.h"
#include "register_ui/fare_vat_letters_dialog.h"
#include "register_ui/register_main_window.h"

namespace {

// The seven VAT-letter lists in payload order: the list at index i fills the i-th field of the
// "#k" payload.
const char* const kListy[7] = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"};
// The labels that show the letter the register reports for each field, in the same order as
// kListy.
const char* const kAktywne[7] = {"Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label24"};

class LiteryKursow : public testy::TestOknaKasy {
protected:
    // Opens the dialog from the main window's menu item and shows it. The ASSERT here only leaves
    // this helper, so a failed check does not stop the calling test.
    void Otworz() {
        Kliknij(Form2, "ProgramowaniestawekPTUdlakursw1");
        ASSERT_EQ(modalne.back(), "Form23");
        Pokaz(*Form23);
    }
    std::vector<QString> Aktywne() {
        std::vector<QString> t;
        for (const char* n : kAktywne) t.push_back(Tekst(Form23, n));
        return t;
    }
    // Returns the payload of the first "#k" command recorded since the last CzyscRozkazy, or an
    // empty string if none went out.
    std::string WyslaneK() {
        for (const auto& r : Rozkazy())
            if (r.mnemonik == "#k") return r.ladunek;
        return {};
    }
};

TEST_F(LiteryKursow, LettersGoAsDigitsAndTheLabelsShowWhatTheRegisterReportsBack) {
    Kasa(4);
    Otworz();
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$k"}));
    EXPECT_EQ(Aktywne(), (std::vector<QString>{"A", "B", "C", "D", "E", "F", "G"}));
    for (const char* l : kListy) {
        EXPECT_EQ(Tekst(Form23, l), "") << "the lists are not filled from the register";
        EXPECT_EQ(Znajdz<QComboBox>(Form23, l)->count(), 7);
    }
    const QString litery[7] = {"G", "F", "E", "D", "C", "B", "A"};
    for (int i = 0; i < 7; ++i) Wybierz(Form23, kListy[i], litery[i]);
    CzyscRozkazy();
    Kliknij(Form23, "BitBtn1");
    // Saving sends "#k" between a "$c" check and a "$k" read, and that read refreshes the labels.
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "#k", "$k"}));
    // Letters go as digits, with A as 0 and G as 6, each followed by the separator byte. So list 1
    // set to "G" gives "6" and list 7 set to "A" gives "0".
    EXPECT_EQ(WyslaneK(), "#k6\xFE" "5\xFE" "4\xFE" "3\xFE" "2\xFE" "1\xFE" "0\xFE");
    EXPECT_EQ(Aktywne(), (std::vector<QString>{"G", "F", "E", "D", "C", "B", "A"}));
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    Zdjecie(*Form23, "stawki-ptu-dla-kursow");

    // The next opening refreshes the labels only; the lists keep what was chosen.
    Otworz();
    EXPECT_EQ(Tekst(Form23, "ComboBox1"), "G");
}

TEST_F(LiteryKursow, AnotherLetterGoesAsAnEmptyFieldAndTheRegistersAnswerIsShown) {
    Kasa(4);
    Otworz();
    for (const char* l : kListy) Wybierz(Form23, l, "A");
    // Typing "XY" leaves only "X", since the list takes one character.
    Wpisz(Form23, "ComboBox2", "XY");  // one typed character in lists 2 to 7
    EXPECT_EQ(Tekst(Form23, "ComboBox2"), "X");
    BladNastepnego("3", "#k");
    CzyscRozkazy();
    Kliknij(Form23, "BitBtn1");
    // "X" is no letter from A to G, so field 2 goes empty, which gives two separators in a row.
    // The lists set to "A" each send "0".
    EXPECT_EQ(WyslaneK(), "#k0\xFE\xFE" "0\xFE" "0\xFE" "0\xFE" "0\xFE" "0\xFE");
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_NE(Komunikaty()[0].find("Kod błędu: 3"), std::string::npos) << Komunikaty()[0];

    // With the register silent, only the "$c" check goes out and no "#k" follows.
    Milcz();
    CzyscRozkazy();
    Kliknij(Form23, "BitBtn1");
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
}

}  // namespace
