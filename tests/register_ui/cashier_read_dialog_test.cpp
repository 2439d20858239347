// The cashier read and delete dialogs over the simulated register: every value label beside
// its field on each record layout, the report kinds' short texts of the two dialogs, the list
// text after a scan, and a deleted cashier no longer shown.
#include <gtest/gtest.h>

#include <QLabel>

#include "cashier_fixture.h"
#include "register_ui/databases/cashier_delete_dialog.h"
#include "register_ui/databases/cashier_read_dialog.h"

namespace {

constexpr int X = -1;  // the layout has no such field: the label stays "---"

// Value labels of the read dialog and their fields on the layouts of models 1-2, 3, 5-7, 6.
struct Etykieta {
    const char* nazwa;
    std::array<int, 4> pola;
};
constexpr Etykieta kEtykiety[] = {
    {"Label60", {26, 30, 44, 37}}, {"Label6", {0, 0, 0, 0}},      {"Label4", {1, 1, 1, 1}},
    {"Label33", {2, 4, 14, 5}},    {"Label34", {3, 5, 15, 6}},    {"Label35", {4, 6, 16, 7}},
    {"Label36", {5, 7, 17, 8}},    {"Label37", {6, 8, 18, 9}},    {"Label38", {7, 9, 19, 10}},
    {"Label39", {8, 10, 20, 11}},  {"Label40", {9, 11, 21, 12}},  {"Label41", {10, 12, 22, 13}},
    {"Label86", {X, X, 23, 14}},   {"Label42", {11, 13, 24, 15}}, {"Label43", {12, 14, 25, 16}},
    {"Label44", {13, 15, 26, 17}}, {"Label45", {14, 16, 27, 18}}, {"Label91", {X, X, 28, 19}},
    {"Label92", {X, X, 29, 20}},   {"Label93", {X, X, 30, 21}},   {"Label94", {X, X, 31, 22}},
    {"Label46", {15, 17, X, X}},   {"Label47", {X, 18, 32, 23}},  {"Label48", {X, 19, 33, 24}},
    {"Label49", {16, 20, 34, 25}}, {"Label50", {17, 21, 35, 26}}, {"Label51", {18, 22, 36, 27}},
    {"Label52", {19, 23, 37, 28}}, {"Label53", {20, 24, 38, 29}}, {"Label54", {21, 25, 39, 30}},
    {"Label55", {22, 26, 40, 31}}, {"Label56", {23, 27, 41, 32}}, {"Label96", {X, X, X, 33}},
    {"Label57", {24, 28, 42, 34}}, {"Label58", {25, 29, 43, 35}}, {"Label98", {X, X, X, 36}},
};

struct Uklad {
    int typ;
    int kolumna;                 // in kEtykiety
    int flagaZBazy, flagaZReki;  // X: none
    std::vector<int> sloty;      // fields of the permission slots 1..5 the dialogs show
};
const Uklad kUklady[] = {
    {1, 0, X, X, {}},
    {3, 1, 2, 3, {}},
    {5, 2, 12, 13, {2, 3, 4, 5, 6}},
    {6, 3, 3, 4, {2}},
};

// Report codes put into the slots and their short texts, cut to 32 characters.
const int kKody[] = {26, 22, 23, 24, 25};
const char* const kKrotkie[] = {"26 – zestaw raportów", "22 – r. okresowy wg dat pełny", "23 – r. okresowy wg dat podsumow",
                                "24 – r. okresowy wg numerów pełn", "25 – r. okresowy wg numerów pods"};

class OdczytKasjerow : public testy::TestKasjerow, public ::testing::WithParamInterface<Uklad> {};

TEST_P(OdczytKasjerow, EveryLabelShowsItsFieldOfTheModelsRecord) {
    const Uklad u = GetParam();
    Kasa(u.typ);
    std::vector<std::string> r = Wzor("Ola");
    if (u.flagaZBazy != X) r[static_cast<std::size_t>(u.flagaZBazy)] = "1";
    if (u.flagaZReki != X) r[static_cast<std::size_t>(u.flagaZReki)] = "0";
    for (std::size_t k = 0; k < u.sloty.size(); ++k) r[static_cast<std::size_t>(u.sloty[k])] = std::to_string(kKody[k]);
    Wstaw(2, 3, r);
    Pokaz(*Form31);
    EXPECT_EQ(Tekst(Form31, "ComboBox1"), "") << "no record 1";
    Wybierz(Form31, "ComboBox1", "Ola");
    for (const Etykieta& e : kEtykiety) {
        const int f = e.pola[static_cast<std::size_t>(u.kolumna)];
        const std::string w = f == X ? "---" : e.nazwa == std::string("Label60") ? "3" : r[static_cast<std::size_t>(f)];
        EXPECT_EQ(Tekst(Form31, e.nazwa), QString::fromStdString(w)) << e.nazwa;
    }
    // The discount flags; models 1 and 2 have none and show "---" beside them.
    EXPECT_EQ(Tekst(Form31, "Label63"), u.flagaZBazy == X ? "---" : "Tak");
    EXPECT_EQ(Tekst(Form31, "Label64"), u.flagaZReki == X ? "---" : "Nie");
    for (int k = 0; k < 5; ++k) {
        const QString l = formy::Nr("Label", 75 + k);
        const QString w = k < static_cast<int>(u.sloty.size()) ? Q(kKrotkie[k]) : QString("---");
        EXPECT_EQ(Tekst(Form31, l.toUtf8().constData()), w) << l.toStdString();
    }

    // The delete dialog: its own names of the flag labels and its own text of code 26.
    Pokaz(*Form32);
    Wybierz(Form32, "ComboBox1", "Ola");
    EXPECT_EQ(Tekst(Form32, "Label64"), u.flagaZBazy == X ? "---" : "Tak");
    EXPECT_EQ(Tekst(Form32, "Label65"), u.flagaZReki == X ? "---" : "Nie");
    if (!u.sloty.empty()) {
        EXPECT_EQ(Tekst(Form32, "Label75"), Q("26 – z. raportów"));
    }
}

INSTANTIATE_TEST_SUITE_P(Uklady, OdczytKasjerow, ::testing::ValuesIn(kUklady),
                         [](const auto& i) { return "Model" + std::to_string(i.param.typ); });

class ListaKasjerowTest : public testy::TestKasjerow {};

TEST_F(ListaKasjerowTest, ScanListsInNumberOrderAndTheTextIsRecordOnesName) {
    Kasa(1);
    Wstaw(2, 1, Wzor("Ala"));
    Wstaw(2, 2, Wzor("Bob"));
    Wstaw(2, 5, Wzor("Cyryl"));
    Pokaz(*Form31);
    EXPECT_EQ(Pozycje(Form31->ComboBox1), (QStringList{"Ala", "Bob", "Cyryl"}));
    EXPECT_EQ(Tekst(Form31, "ComboBox1"), "Ala");
    for (const Etykieta& e : kEtykiety) EXPECT_EQ(Tekst(Form31, e.nazwa), "---") << e.nazwa;
    Wybierz(Form31, "ComboBox1", "Cyryl");
    EXPECT_EQ(Tekst(Form31, "Label46"), "15.25") << "UTARG";
    Form31->hide();

    // Record 1 deleted since: its element is emptied, the text stays empty.
    NaKasie([](sim::PersonaKasy&, sim::BazaDanychKasy& b) { b.Obsluz("#d2\xFE" "1\t"); });
    Pokaz(*Form31);
    EXPECT_EQ(Pozycje(Form31->ComboBox1), (QStringList{"Bob", "Cyryl"}));
    EXPECT_EQ(Tekst(Form31, "ComboBox1"), "");
    Wpisz(Form31, "ComboBox1", "Ala");
    EXPECT_EQ(Tekst(Form31, "Label60"), "---") << "the deleted cashier is not shown";
}

TEST_F(ListaKasjerowTest, AFlagOfNeitherValueLeavesItsLabel) {
    Kasa(3);
    std::vector<std::string> r = Wzor("Ola");
    r[2] = "7";
    r[3] = "1";
    Wstaw(2, 1, r);
    Pokaz(*Form31);
    Wybierz(Form31, "ComboBox1", "Ola");
    EXPECT_EQ(Tekst(Form31, "Label63"), "---");
    EXPECT_EQ(Tekst(Form31, "Label64"), "Tak");
}

}  // namespace
