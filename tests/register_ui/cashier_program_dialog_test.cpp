// The cashier program dialog over the simulated register of each model: what the opening
// enables, the record each layout sends (permission codes and discount flags where it has them,
// the statistics zeroed or sent back), the permission slots chosen or loaded, and the answers to
// the statistics question.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "cashier_fixture.h"
#include "forms/max_length.h"
#include "register_ui/databases/cashier_delete_dialog.h"
#include "register_ui/databases/cashier_program_dialog.h"
#include "register_ui/databases/cashier_read_dialog.h"
#include "register_ui/register_main_window.h"

namespace {

using testy::kFE;

// What each model's cashier record holds besides name and password, as sent after them.
struct Model {
    // The register model number passed to Kasa.
    int typ;
    int sloty;       // permission codes sent (each ended by 0xFE)
    bool flagi;      // the two discount flags (each ended by 0xFE)
    int statystyki;  // statistics fields sent after them (each ended by TAB)
    int haslo;       // password length
};
// Each row drives one instance of the parameterised suite. For example, model 5 sends ten codes
// and two flags, each ended by 0xFE, then 30 TAB-ended statistics, and keeps a six-character
// password.
constexpr Model kModele[] = {
    {1, 0, false, 24, 4}, {2, 0, false, 24, 4}, {3, 0, true, 26, 4},
    {5, 10, true, 30, 6}, {6, 1, true, 32, 6},  {7, 10, true, 30, 6},
};

// A "#p2" payload: the number, name and password, the codes and flags given, then the statistics.
std::string Zapis(int n, const std::string& nazwaMazovia, const std::string& haslo, const std::vector<int>& kody,
                  const std::vector<std::string>& flagi, const std::vector<std::string>& statystyki) {
    // Builds the header, then the number and a TAB, the name and a newline, and the password and a
    // newline. For example, Zapis(1, "Ola", "1234", {}, {}, {}) gives "2", kFE, "1", kFE,
    // "1\tOla\n1234\n".
    std::string p = "2" + kFE + "1" + kFE + std::to_string(n) + "\t" + nazwaMazovia + "\n" + haslo + "\n";
    for (int k : kody) p += std::to_string(k) + kFE;
    for (const auto& f : flagi) p += f + kFE;
    for (const auto& s : statystyki) p += s + "\t";
    return p;
}
// n statistics fields of "0", the form a zeroed record sends.
std::vector<std::string> Zera(int n) { return std::vector<std::string>(static_cast<std::size_t>(n), "0"); }

class ProgramowanieKasjerow : public testy::TestKasjerow {
protected:
    // Leaves the number edit towards BitBtn2; the tests rely on this step to load the record
    // stored under the typed number.
    void OpuscNumer() { Opusc(Form30->Edit1, Form30->BitBtn2); }
};

// Runs the same test once for each row of kModele.
class ProgramowanieKasjerowModelu : public ProgramowanieKasjerow, public ::testing::WithParamInterface<Model> {};

TEST_P(ProgramowanieKasjerowModelu, FreeNumberIsWrittenWithZeroedStatisticsThenReadAndDeleted) {
    const Model m = GetParam();
    Kasa(m.typ);
    Kliknij(Form2, "Programowanie2");
    EXPECT_EQ(modalne, std::vector<QString>{"Form30"});
    // The opening enables the flags only on models that have them, the kind list when there is any
    // slot, and the slot list only with more than one slot (models 5 and 7).
    EXPECT_EQ(Form30->CheckBox1->isEnabled(), m.flagi);
    EXPECT_EQ(Form30->CheckBox2->isEnabled(), m.flagi);
    EXPECT_EQ(Form30->ComboBox1->isEnabled(), m.sloty > 0);
    EXPECT_EQ(Form30->ComboBox2->isEnabled(), m.sloty > 1);
    EXPECT_EQ(formy::DlugoscMaks(Form30->Edit3), m.haslo);

    Pokaz(*Form30);
    // The database is empty, so the first free number, 1, is proposed.
    EXPECT_EQ(Tekst(Form30, "Edit1"), "1");
    Wpisz(Form30, "Edit2", Q("Ala żółw"));
    // Six characters are typed; the edit's limit keeps four on models 1–3, which is why the
    // expected password is cut to m.haslo.
    Wpisz(Form30, "Edit3", "123456");
    if (m.flagi) Kliknij(Form30, "CheckBox1");
    // The slot is chosen before the kind, so on ten-slot models code 16 lands in slot 2 (kody[1]);
    // model 6's single slot takes it as kody[0].
    if (m.sloty > 1) Wybierz(Form30, "ComboBox2", "2");
    if (m.sloty > 0) Wybierz(Form30, "ComboBox1", Q("16 - raport czytający kasjerów"));
    CzyscRozkazy();
    Kliknij(Form30, "BitBtn2");
    // The question box is GroupBox1; a free number skips it.
    EXPECT_FALSE(Widoczny(Form30, "GroupBox1")) << "a free number is written at once";

    const std::string haslo = std::string("123456").substr(0, static_cast<std::size_t>(m.haslo));
    std::vector<int> kody(static_cast<std::size_t>(m.sloty), 0);
    if (m.sloty == 10) kody[1] = 16;
    if (m.sloty == 1) kody[0] = 16;
    // CheckBox1 was ticked and CheckBox2 was not, so the flags are sent as "1" then "0".
    const std::vector<std::string> flagi = m.flagi ? std::vector<std::string>{"1", "0"} : std::vector<std::string>{};
    // The name goes out converted by Mazovia; the statistics of a new record are all zero.
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(1, Mazovia("Ala żółw"), haslo, kody, flagi, Zera(m.statystyki))});
    // Written: the next number, the edits, flags and lists reset, the chosen kind still shown.
    EXPECT_EQ(Tekst(Form30, "Edit1"), "2");
    EXPECT_EQ(Tekst(Form30, "Edit2"), "");
    EXPECT_EQ(Tekst(Form30, "Edit3"), "");
    EXPECT_FALSE(Form30->CheckBox1->isChecked());
    EXPECT_EQ(Tekst(Form30, "ComboBox1"), "0 - brak");
    EXPECT_EQ(Tekst(Form30, "ComboBox2"), "1");
    // Slot labels run Label10 for slot 1, Label11 for slot 2 and so on, so the chosen kind stays
    // shown under its slot.
    if (m.sloty > 0) {
        EXPECT_EQ(Tekst(Form30, m.sloty > 1 ? "Label11" : "Label10"), Q("16 - raport czytający kasjerów"));
    }
    // Screenshots are taken for model 5 only, so each dialog gets one picture.
    if (m.typ == 5) Zdjecie(*Form30, "kasjerzy-programowanie");
    Form30->hide();

    // Read back: listed under its name, shown when picked.
    Pokaz(*Form31);
    EXPECT_EQ(Pozycje(Form31->ComboBox1), QStringList{Q("Ala żółw")});
    EXPECT_EQ(Tekst(Form31, "ComboBox1"), Q("Ala żółw"));
    // Label60 shows "---" until a cashier is picked, then its number.
    EXPECT_EQ(Tekst(Form31, "Label60"), "---");
    Wybierz(Form31, "ComboBox1", Q("Ala żółw"));
    EXPECT_EQ(Tekst(Form31, "Label60"), "1");
    EXPECT_EQ(Tekst(Form31, "Label6"), Q("Ala żółw"));
    EXPECT_EQ(Tekst(Form31, "Label4"), QString::fromStdString(haslo));
    EXPECT_EQ(Tekst(Form31, "Label63"), m.flagi ? "Tak" : "---");
    EXPECT_EQ(Tekst(Form31, "Label64"), m.flagi ? "Nie" : "---");
    if (m.sloty > 0) {
        // The read dialog shortens "raport" to "r." and writes an en dash, unlike the programming
        // list's hyphen.
        EXPECT_EQ(Tekst(Form31, m.sloty > 1 ? "Label76" : "Label75"), Q("16 – r. czytający kasjerów"));
    }
    EXPECT_EQ(Tekst(Form31, "Label33"), "0");
    EXPECT_EQ(Tekst(Form31, "Label35"), "0.00");
    if (m.typ == 5) Zdjecie(*Form31, "kasjerzy-odczyt");
    Form31->hide();

    // Deleted: gone from the register and from the list.
    Pokaz(*Form32);
    Wybierz(Form32, "ComboBox1", Q("Ala żółw"));
    CzyscRozkazy();
    Kliknij(Form32, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form32, "GroupBox1"));
    if (m.typ == 5) Zdjecie(*Form32, "kasjerzy-kasowanie");
    // BitBtn3 confirms the deletion question; the "#d" payload carries database 2 and the number
    // ended by a TAB.
    Kliknij(Form32, "BitBtn3");
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"2" + kFE + "1\t"});
    EXPECT_EQ(Odczytaj(2, 1), std::nullopt);
    EXPECT_FALSE(Widoczny(Form32, "GroupBox1"));
    EXPECT_EQ(Form32->ComboBox1->count(), 0);
    EXPECT_EQ(Tekst(Form32, "ComboBox1"), "");
    EXPECT_EQ(Tekst(Form32, "Label60"), "---");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

// Names each instance "Model<typ>", e.g. "Model5".
INSTANTIATE_TEST_SUITE_P(Modele, ProgramowanieKasjerowModelu, ::testing::ValuesIn(kModele),
                         [](const auto& i) { return "Model" + std::to_string(i.param.typ); });

TEST_F(ProgramowanieKasjerow, UsedNumberAsksAndSendsTheStatisticsBackZeroedOrNotAtAll) {
    Kasa(5);
    // Fills numbers 1–8, number 1 as "Ola", with codes in fields 2–11 and flags in fields 12 and
    // 13.
    for (int n = 1; n <= 8; ++n) {
        std::vector<std::string> r = Wzor(n == 1 ? "Ola" : "Jan");
        const int kody[] = {1, 27, 0, 0, 5, 6, 7, 8, 9, 10};
        for (int i = 0; i < 10; ++i) r[static_cast<std::size_t>(2 + i)] = std::to_string(kody[i]);
        r[12] = "1";
        r[13] = "0";
        Wstaw(2, n, r);
    }
    Pokaz(*Form30);
    // With every number taken, the opening still proposes 1.
    EXPECT_EQ(Tekst(Form30, "Edit1"), "1") << "all eight used";
    OpuscNumer();
    EXPECT_EQ(Tekst(Form30, "Edit2"), "Ola");
    EXPECT_EQ(Tekst(Form30, "Edit3"), "1234");
    EXPECT_TRUE(Form30->CheckBox1->isChecked());
    EXPECT_FALSE(Form30->CheckBox2->isChecked());
    // A loaded kind reads with an en dash up to code 26, the parking kinds with a hyphen.
    EXPECT_EQ(Tekst(Form30, "Label10"), Q("1 – raport dobowy"));
    EXPECT_EQ(Tekst(Form30, "Label11"), Q("27 - raport czytający parking PLU"));
    EXPECT_EQ(Tekst(Form30, "Label12"), Q("0 – brak"));
    EXPECT_EQ(Tekst(Form30, "Label14"), Q("5 – raport zerujący form płatności"));

    // Statistics as the register counts them: amounts back in hundredths, the rest as read.
    std::vector<std::string> czytane;
    // Fields 14–43 are model 5's 30 statistics. Amounts (16–41) come from Wzor as "<field>.25" and
    // go back in hundredths, e.g. field 16 "16.25" → "1625"; the others are "<100+field>", e.g.
    // field 14 → "114".
    for (int f = 14; f <= 43; ++f) czytane.push_back(f >= 16 && f <= 41 ? std::to_string(f * 100 + 25) : std::to_string(100 + f));
    const std::vector<int> kody{1, 27, 0, 0, 5, 6, 7, 8, 9, 10};
    struct Odpowiedz {
        const char* przycisk;
        std::vector<std::string> zapisy;
    };
    // BitBtn5 sends nothing, BitBtn4 sends the statistics as read, and BitBtn3 sends them zeroed.
    const Odpowiedz odpowiedzi[] = {
        {"BitBtn5", {}},
        {"BitBtn4", {Zapis(1, "Ola", "1234", kody, {"1", "0"}, czytane)}},
        {"BitBtn3", {Zapis(1, "Ola", "1234", kody, {"1", "0"}, Zera(30))}},
    };
    for (const auto& o : odpowiedzi) {
        SCOPED_TRACE(o.przycisk);
        // The number is loaded again before each answer, so every answer starts from the
        // register's current record.
        Wpisz(Form30, "Edit1", "1");
        OpuscNumer();
        CzyscRozkazy();
        Kliknij(Form30, "BitBtn2");
        ASSERT_TRUE(Widoczny(Form30, "GroupBox1"));
        EXPECT_EQ(Tekst(Form30, "Label61"), "Czy wyzerowac statystyki?");
        EXPECT_EQ(Form30->findChild<QPlainTextEdit*>("Memo1")->toPlainText(),
                  "Zerowanie statystyk spowoduje zaprogramowanie\nrekordu z zerowymi wartosciami.");
        if (o.zapisy.empty()) Zdjecie(*Form30, "kasjerzy-programowanie-pytanie");
        Kliknij(Form30, o.przycisk);
        EXPECT_FALSE(Widoczny(Form30, "GroupBox1"));
        EXPECT_EQ(Dane("#p"), o.zapisy);
    }
    // The last answer zeroed the statistics, so the stored amount field 16 now reads "0.00".
    EXPECT_EQ(Odczytaj(2, 1)->at(16), "0.00");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(ProgramowanieKasjerow, ChosenKindsGoToTheirSlotsAndAFreeNumberForgetsTheLoadedOnes) {
    Kasa(7);
    std::vector<std::string> r = Wzor("Ola");
    for (int i = 0; i < 10; ++i) r[static_cast<std::size_t>(2 + i)] = std::to_string(20 + i);
    r[12] = r[13] = "0";
    Wstaw(2, 1, r);
    Pokaz(*Form30);
    // Number 1 is used, so the opening proposes 2.
    ASSERT_EQ(Tekst(Form30, "Edit1"), "2");
    Wpisz(Form30, "Edit1", "1");
    OpuscNumer();
    // Leaving a used number loads its ten codes into the shared RaportyKasjera array.
    EXPECT_EQ(RaportyKasjera, (std::array<int, 10>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    Wpisz(Form30, "Edit1", "2");
    OpuscNumer();
    // Leaving a free number clears the array and sets every slot label to "---".
    EXPECT_EQ(RaportyKasjera, (std::array<int, 10>{}));
    for (const char* l : {"Label10", "Label11", "Label12", "Label13", "Label14"}) EXPECT_EQ(Tekst(Form30, l), "---") << l;

    Wpisz(Form30, "Edit2", "Ewa");
    Wybierz(Form30, "ComboBox2", "3");
    Wybierz(Form30, "ComboBox1", Q("16 - raport czytający kasjerów"));
    EXPECT_EQ(Tekst(Form30, "Label12"), Q("16 - raport czytający kasjerów"));
    // A typed list text acts as a choice; a text of no kind changes nothing.
    Wybierz(Form30, "ComboBox2", "4");
    Wpisz(Form30, "ComboBox1", Q("7 - raport zerujący rabatów"));
    EXPECT_EQ(Tekst(Form30, "Label13"), Q("7 - raport zerujący rabatów"));
    Wpisz(Form30, "ComboBox1", Q("7 - raport"));
    EXPECT_EQ(Tekst(Form30, "Label13"), Q("7 - raport zerujący rabatów"));
    EXPECT_EQ(RaportyKasjera[3], 7);

    CzyscRozkazy();
    Kliknij(Form30, "BitBtn2");
    // The free number sends the chosen codes in their slots (slot 3 gets 16, slot 4 gets 7), an
    // empty password and both flags "0".
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(2, "Ewa", "", {0, 0, 16, 7, 0, 0, 0, 0, 0, 0}, {"0", "0"}, Zera(30))});
    EXPECT_EQ(Tekst(Form30, "Label12"), Q("16 - raport czytający kasjerów")) << "kept until the number is left";

    // Reprogramming the loaded cashier sends back all ten codes it holds.
    Wpisz(Form30, "Edit1", "1");
    OpuscNumer();
    CzyscRozkazy();
    Kliknij(Form30, "BitBtn2");
    Kliknij(Form30, "BitBtn3");
    EXPECT_EQ(Dane("#p"),
              std::vector<std::string>{Zapis(1, "Ola", "1234", {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, {"0", "0"}, Zera(30))});
}

TEST_F(ProgramowanieKasjerow, Model6EditsOneSlotAndLoadsItAlsoForAnEmptyName) {
    Kasa(6);
    // Model 6's record is the name, the password, one code in field 2, then the flags in fields 3
    // and 4. An empty name with CheckBox2's flag set shows up in the payload as flags "0", "1".
    std::vector<std::string> r = Wzor("");
    r[0] = "";
    r[2] = "5";
    r[3] = "0";
    r[4] = "1";
    Wstaw(2, 1, r);
    Kliknij(Form2, "Programowanie2");
    EXPECT_FALSE(Form30->ComboBox2->isEnabled());
    Pokaz(*Form30);
    ASSERT_EQ(Tekst(Form30, "Edit1"), "2");
    Wpisz(Form30, "Edit1", "1");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form30, "Label10"), Q("5 – raport zerujący form płatności"));
    // Model 6 has no second slot, so Label11 stays "---".
    EXPECT_EQ(Tekst(Form30, "Label11"), "---");
    EXPECT_TRUE(Form30->CheckBox2->isChecked());
    // No name: the number counts as free and is written at once, its permission kept.
    CzyscRozkazy();
    Kliknij(Form30, "BitBtn2");
    EXPECT_FALSE(Widoczny(Form30, "GroupBox1"));
    // Model 6 has one code and 32 statistics, all zeroed.
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{Zapis(1, "", "1234", {5}, {"0", "1"}, Zera(32))});
}

TEST_F(ProgramowanieKasjerow, ErrorAnswerKeepsTheEditsAndANonNumberStopsAtTheConversionError) {
    Kasa(3);
    Pokaz(*Form30);
    Wpisz(Form30, "Edit2", "Kasia");
    Wpisz(Form30, "Edit3", "12");
    // The register answers the next "#p" with error 50. The dialog shows one message, keeps every
    // edit, returns focus to the number, and nothing is stored.
    BladNastepnego("50", "#p");
    Kliknij(Form30, "BitBtn2");
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Tekst(Form30, "Edit1"), "1");
    EXPECT_EQ(Tekst(Form30, "Edit2"), "Kasia");
    EXPECT_EQ(Tekst(Form30, "Edit3"), "12");
    EXPECT_EQ(QApplication::focusWidget(), Form30->Edit1);
    EXPECT_EQ(Odczytaj(2, 1), std::nullopt);

    // A number that is not an integer throws at the conversion. Nothing is read, only "$c" goes
    // out, and Edit2 keeps "Kasia".
    Wpisz(Form30, "Edit1", "x");
    CzyscRozkazy();
    OpuscNumer();
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid integer value"});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"}) << "nothing is read";
    EXPECT_EQ(Tekst(Form30, "Edit2"), "Kasia");
}

TEST_F(ProgramowanieKasjerow, ReportCodeThatIsNotANumberStopsTheLoadThere) {
    Kasa(5);
    // As the register would hold it: the third permission code is not a number.
    sim::BazaDanychKasy::Rekord r;
    r.wartosci = {"Ola", "1234", "1", "2", "x", "0", "0", "0", "0", "0", "0", "0", "1", "0"};
    // The field endings: a newline after name and password, 0xFE after each of the ten codes and
    // two flags, then a TAB after each statistic.
    r.konce = "\n\n" + std::string(12, '\xFE');
    for (int f = 14; f <= 43; ++f) {
        r.wartosci.push_back("0");
        r.konce += '\t';
    }
    // The record goes straight into the simulated database, so its unconvertible code reaches the
    // dialogs as stored.
    NaKasie([&](sim::PersonaKasy&, sim::BazaDanychKasy& b) { b.Wstaw(2, 1, r); });
    Pokaz(*Form30);
    Wpisz(Form30, "Edit1", "1");
    OpuscNumer();
    // The load stops at the third code: the first two slots are filled, the third and later stay
    // "---".
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid integer value"});
    EXPECT_EQ(Tekst(Form30, "Edit2"), "Ola");
    EXPECT_EQ(Tekst(Form30, "Label10"), Q("1 – raport dobowy"));
    EXPECT_EQ(Tekst(Form30, "Label11"), Q("2 – raport zerujący sprzedaży"));
    EXPECT_EQ(Tekst(Form30, "Label12"), "---");

    wyjatki.clear();
    // The read dialog stops at the same code, so the statistics labels after it keep "---".
    Pokaz(*Form31);
    Wybierz(Form31, "ComboBox1", "Ola");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid integer value"});
    EXPECT_EQ(Tekst(Form31, "Label75"), Q("1 – r. dobowy"));
    EXPECT_EQ(Tekst(Form31, "Label76"), Q("2 – r. zerujący sprzedaży"));
    EXPECT_EQ(Tekst(Form31, "Label77"), "---");
    EXPECT_EQ(Tekst(Form31, "Label33"), "---") << "the labels after it are not set";
}

}  // namespace
