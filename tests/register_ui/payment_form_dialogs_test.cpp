// The payment-form dialogs over the simulated register, on every model that has them: the slot
// proposed, the kinds and the currency fields by model, what programming sends, the list and the
// record it shows, deleting, and the kind a form must have.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/text.h"
#include "forms/drop_down_list.h"
#include "register_fixture.h"
#include "register_ui/databases/payment_form_delete_dialog.h"
#include "register_ui/databases/payment_form_program_dialog.h"
#include "register_ui/databases/payment_form_read_dialog.h"

namespace {


// Models 5 and above have the currency kind and the symbol, rate and turnover fields; of the
// models tested here, that means 5, 6 and 7.
bool Waluty(int model) { return model >= 5; }

class FormyPlatnosci : public testy::TestOknaKasy {
protected:
    // All three payment-form lists are emptied before the base TearDown, so entries read in one
    // test do not appear in the next.
    void TearDown() override {
        for (auto& e : ListaFormPlatnosci) e.Wyczysc();
        for (auto& e : ListaFormPlatnosciLirsoOmra) e.Wyczysc();
        for (auto& e : ListaFormPlatnosciLirsoJx) e.Wyczysc();
        testy::TestOknaKasy::TearDown();
    }

    // Payment form n as the program holds it, on the current model: name (UTF-8 here), kind
    // code, amount taken; on models 5 to 7 also symbol, rate and turnover.
    void Forma(int n, const char* nazwa, const char* kod, const char* kwota = "0.00", const char* symbol = "",
               const char* kurs = "0.0000", const char* obrot = "0.00") {
        // Models with currencies store six fields in this order and the others store three; for
        // example, Forma(1, "Gotówka EUR", "1", "12.34") on model 5 stores the name, "", "1",
        // "0.0000", "12.34", "0.00".
        if (Waluty(ModelKasy.TypKasy))
            Wstaw(3, n, {Utf8DoCp1250(nazwa), symbol, kod, kurs, kwota, obrot});
        else
            Wstaw(3, n, {Utf8DoCp1250(nazwa), kod, kwota});
    }
    // Opens the program dialog as the main window does.
    void OtworzProgramowanie() {
        Form39->Otworz();
        // Otworz may leave the window shown, so it is hidden first and Pokaz shows it anew, as
        // PokazPonownie does for the modal run.
        Form39->hide();
        Pokaz(*Form39);
    }
    // Leaving Edit1 for BitBtn2 reads the record of the typed slot into the fields, as the later
    // checks on Edit2 and ComboBox1 show.
    void OpuscNumer() { Opusc(Form39->Edit1, Form39->BitBtn2); }
};

// Each TEST_P runs once for each model listed in INSTANTIATE_TEST_SUITE_P below.
class FormyModelu : public FormyPlatnosci, public ::testing::WithParamInterface<int> {};

// Program a free slot, read it back with every label, delete it, and the list no longer has it.
TEST_P(FormyModelu, FreeSlotIsWrittenReadBackAndDeleted) {
    const int model = GetParam();
    Kasa(model);
    Forma(1, "Gotówka EUR", "1", "12.34");
    OtworzProgramowanie();
    EXPECT_EQ(Tekst(Form39, "Edit1"), "2");
    // Slot 1 is in use, so slot 2 is proposed; the kind list has a fifth item, WALUTA, only on
    // models with currencies.
    EXPECT_EQ(Pozycje(Form39->ComboBox1).size(), Waluty(model) ? 5 : 4);
    OpuscNumer();
    Wpisz(Form39, "Edit2", Q("Bon żółty"));
    if (Waluty(model)) {
        Wybierz(Form39, "ComboBox1", "WALUTA");
        Wpisz(Form39, "Edit4", "EUR");
        // The rate is typed with a decimal comma; in the payload it appears without separator as
        // 43210.
        Wpisz(Form39, "Edit5", "4,3210");
    } else {
        Wybierz(Form39, "ComboBox1", "BON");
    }
    CzyscRozkazy();
    Kliknij(Form39, "BitBtn2");
    EXPECT_FALSE(Widoczny(Form39, "GroupBox1")) << "a free slot is written without the question";
    const std::string nazwa = Mazovia("Bon żółty");
    // A kind is sent as its place in the list counting from 1 (BON 3, WALUTA 5); the name goes in
    // Mazovia. With currencies the symbol, kind, rate 43210, amount 0 and turnover 0 follow;
    // without currencies, the kind and amount 0 follow.
    const std::string zapis =
        Waluty(model) ? "3" + kFE + "1" + kFE + "2\t" + nazwa + "\nEUR\n5" + kFE + "43210\t0\t0\t"
                      : "3" + kFE + "1" + kFE + "2\t" + nazwa + "\n3" + kFE + "0\t";
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{zapis});
    // After a write the next slot, 3, is proposed and the fields are emptied; the amount shows as
    // "00,00".
    EXPECT_EQ(Tekst(Form39, "Edit1"), "3");
    EXPECT_EQ(Tekst(Form39, "Edit2"), "");
    EXPECT_EQ(Tekst(Form39, "ComboBox1"), "");
    EXPECT_EQ(Tekst(Form39, "Edit3"), "00,00");
    if (model == 1) Zdjecie(*Form39, "formy-platnosci-programowanie-1");
    if (model == 5) Zdjecie(*Form39, "formy-platnosci-programowanie");
    Form39->hide();

    Pokaz(*Form40);
    EXPECT_EQ(Pozycje(Form40->ComboBox1), (QStringList{Q("Gotówka EUR"), Q("Bon żółty")}));
    EXPECT_EQ(Tekst(Form40, "ComboBox1"), "") << "nothing is shown until a form is picked";
    EXPECT_EQ(Tekst(Form40, "Label7"), "---");
    Wybierz(Form40, "ComboBox1", Q("Bon żółty"));
    EXPECT_EQ(Tekst(Form40, "Label7"), "2");
    EXPECT_EQ(Tekst(Form40, "Label8"), Q("Bon żółty"));
    // On models without currencies the symbol, rate and turnover labels show "---".
    EXPECT_EQ(Tekst(Form40, "Label9"), Waluty(model) ? "WALUTA" : "BON");
    EXPECT_EQ(Tekst(Form40, "Label10"), "0.00");
    EXPECT_EQ(Tekst(Form40, "Label13"), Waluty(model) ? "EUR" : "---");
    EXPECT_EQ(Tekst(Form40, "Label14"), Waluty(model) ? "4.3210" : "---");
    EXPECT_EQ(Tekst(Form40, "Label15"), Waluty(model) ? "0.00" : "---");
    Wybierz(Form40, "ComboBox1", Q("Gotówka EUR"));
    // Slot 1 was stored with kind code 1 and amount 12.34, so it reads back as KARTA with 12.34.
    EXPECT_EQ(Tekst(Form40, "Label9"), "KARTA");
    EXPECT_EQ(Tekst(Form40, "Label10"), "12.34");
    if (model == 5) Zdjecie(*Form40, "formy-platnosci-odczyt");
    Form40->hide();

    Pokaz(*Form41);
    EXPECT_EQ(QApplication::focusWidget(), Form41->ComboBox1);
    Wybierz(Form41, "ComboBox1", Q("Bon żółty"));
    CzyscRozkazy();
    // BitBtn2 only opens the question; BitBtn3 answers yes and sends #d for database 3, slot 2.
    // The name then leaves the list and the selection and labels are cleared.
    Kliknij(Form41, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form41, "GroupBox1"));
    if (model == 5) Zdjecie(*Form41, "formy-platnosci-kasowanie");
    Kliknij(Form41, "BitBtn3");
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"3" + kFE + "2\t"});
    EXPECT_EQ(Odczytaj(3, 2), std::nullopt);
    EXPECT_EQ(Pozycje(Form41->ComboBox1), QStringList{Q("Gotówka EUR")});
    EXPECT_EQ(Tekst(Form41, "ComboBox1"), "");
    EXPECT_EQ(Tekst(Form41, "Label7"), "---");
    EXPECT_EQ(QApplication::focusWidget(), Form41->ComboBox1);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

// A slot in use asks; yes zeroes the amount (and the turnover), no sends them as shown.
TEST_P(FormyModelu, SlotInUseAsksAndTheAnswersSendZeroedOrShownStatistics) {
    const int model = GetParam();
    Kasa(model);
    // Every slot of the model is filled (8 with currencies, 4 without), so no slot is free and
    // slot 1 is proposed.
    const int n = Waluty(model) ? 8 : 4;
    for (int k = 1; k <= n; ++k) Forma(k, "Karta", "1", "5.00", "USD", "3.9876", "7.25");
    OtworzProgramowanie();
    ASSERT_EQ(Tekst(Form39, "Edit1"), "1");
    OpuscNumer();
    EXPECT_EQ(Tekst(Form39, "Edit2"), "Karta");
    EXPECT_EQ(Tekst(Form39, "ComboBox1"), "KARTA");
    EXPECT_EQ(Tekst(Form39, "Edit3"), "5.00");
    if (Waluty(model)) {
        EXPECT_EQ(Tekst(Form39, "Edit4"), "USD");
        EXPECT_EQ(Tekst(Form39, "Edit5"), "3.9876");
        EXPECT_EQ(Tekst(Form39, "Edit6"), "7.25");
        // On a currency model the currency fields stay enabled for a record of kind KARTA.
        EXPECT_TRUE(Form39->Edit4->isEnabled()) << "enabled whatever the kind";
    } else {
        EXPECT_FALSE(Form39->Edit4->isEnabled());
    }
    const std::string poczatek = "3" + kFE + "1" + kFE + "1\tKarta\n";
    struct Odpowiedz {
        const char* przycisk;
        std::vector<std::string> zapisy;
    };
    // BitBtn5 closes the question and sends nothing. BitBtn4 sends the statistics as shown: amount
    // 5.00 as 500 and turnover 7.25 as 725. BitBtn3 sends both as 0. In every payload the rate
    // 3.9876 appears as 39876.
    const Odpowiedz odpowiedzi[] = {
        {"BitBtn5", {}},
        {"BitBtn4", {Waluty(model) ? poczatek + "USD\n1" + kFE + "39876\t500\t725\t" : poczatek + "1" + kFE + "500\t"}},
        {"BitBtn3", {Waluty(model) ? poczatek + "USD\n1" + kFE + "39876\t0\t0\t" : poczatek + "1" + kFE + "0\t"}},
    };
    for (const auto& o : odpowiedzi) {
        SCOPED_TRACE(o.przycisk);
        // Each round types slot 1 again and leaves the field, so the record is read afresh before
        // the question is asked.
        Wpisz(Form39, "Edit1", "1");
        OpuscNumer();
        CzyscRozkazy();
        Kliknij(Form39, "BitBtn2");
        ASSERT_TRUE(Widoczny(Form39, "GroupBox1"));
        Kliknij(Form39, o.przycisk);
        EXPECT_FALSE(Widoczny(Form39, "GroupBox1"));
        EXPECT_EQ(Dane("#p"), o.zapisy);
    }
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modele, FormyModelu, ::testing::Values(1, 2, 3, 5, 6, 7),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

TEST_F(FormyPlatnosci, ProposesTheFirstFreeSlotOfTheModelsSlots) {
    struct Przypadek {
        int model;
        int uzyte;
        const char* propozycja;
    };
    // Each case is model, slots in use, slot proposed: model 1 with 2 used proposes 3; model 1
    // with all 4 used falls back to 1; model 6 with 5 used proposes 6; model 7 with all 8 used
    // proposes 1.
    for (const Przypadek p : {Przypadek{1, 2, "3"}, {1, 4, "1"}, {6, 5, "6"}, {7, 8, "1"}}) {
        SCOPED_TRACE(p.model);
        SCOPED_TRACE(p.uzyte);
        Kasa(p.model);
        for (int k = 1; k <= p.uzyte; ++k) Forma(k, "Karta", "1");
        OtworzProgramowanie();
        EXPECT_EQ(Tekst(Form39, "Edit1"), p.propozycja);
        // One read per slot up to the first free one, capped at the model's slot count: 3 reads
        // for model 1 with 2 used, and 8 for model 7 with 8 used.
        EXPECT_EQ(Dane("$r").size(), static_cast<size_t>(std::min(p.uzyte + 1, p.model >= 5 ? 8 : 4)));
    }
}

TEST_F(FormyPlatnosci, KindListFollowsTheModelAndCurrencyFieldsFollowTheKind) {
    Kasa(5);
    OtworzProgramowanie();
    EXPECT_EQ(Pozycje(Form39->ComboBox1), (QStringList{"KARTA", "CZEK", "BON", "KREDYT", "WALUTA"}));
    OpuscNumer();
    ASSERT_TRUE(Form39->Edit4->isEnabled());
    Wpisz(Form39, "Edit4", "EUR");
    Wpisz(Form39, "Edit5", "4,5");
    // Choosing a kind other than WALUTA empties and disables the currency fields; the rate goes
    // back to "00,0000".
    Wybierz(Form39, "ComboBox1", "CZEK");
    EXPECT_EQ(Tekst(Form39, "Edit4"), "");
    EXPECT_EQ(Tekst(Form39, "Edit5"), "00,0000");
    EXPECT_FALSE(Form39->Edit4->isEnabled());
    EXPECT_FALSE(Form39->Edit5->isEnabled());
    Wybierz(Form39, "ComboBox1", "WALUTA");
    EXPECT_TRUE(Form39->Edit4->isEnabled());
    EXPECT_TRUE(Form39->Edit5->isEnabled());
    Form39->hide();

    // A register of model 1 after one of model 5: the four kinds again.
    Kasa(1);
    OtworzProgramowanie();
    EXPECT_EQ(Pozycje(Form39->ComboBox1), (QStringList{"KARTA", "CZEK", "BON", "KREDYT"}));
}

TEST_F(FormyPlatnosci, FormWithoutAKindIsRefused) {
    Kasa(2);
    Forma(1, "Karta", "1");
    OtworzProgramowanie();
    // The kind read for slot 1 stays in the record; a free slot with no kind chosen is refused.
    Wpisz(Form39, "Edit1", "1");
    OpuscNumer();
    Wpisz(Form39, "Edit1", "2");
    OpuscNumer();
    Wpisz(Form39, "Edit2", "Czek");
    ASSERT_EQ(Tekst(Form39, "ComboBox1"), "");
    CzyscRozkazy();
    Kliknij(Form39, "BitBtn2");
    // Text typed into the combo box that is not one of this model's items counts as no kind
    // chosen.
    Wpisz(Form39, "ComboBox1", "WALUTA");  // names no kind on this model
    Kliknij(Form39, "BitBtn2");
    const std::string odmowa = "Nie wybrano typu formy płatności. | Wybierz typ z listy.";
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{odmowa, odmowa}));
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{});
    // Both refusals send nothing and keep the name that was typed, so a kind picked next is
    // written with it.
    EXPECT_EQ(Tekst(Form39, "Edit2"), "Czek");
    Wybierz(Form39, "ComboBox1", "CZEK");
    Kliknij(Form39, "BitBtn2");
    // On model 2, CZEK is sent as kind 2 with amount 0, into slot 1, the slot read first.
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{"3" + kFE + "1" + kFE + "2\tCzek\n2" + kFE + "0\t"});
}

TEST_F(FormyPlatnosci, NameLeftInTheRecordOfAnotherModelDoesNotMakeAFreeSlotAsk) {
    Kasa(1);
    Rekord<S_K_DB_FORM_PLAT_LIRSO_OMRA>.Nazwa() = "Karta";  // read from a register of model 5 earlier
    Rekord<S_K_DB_FORM_PLAT_LIRSO_JX>.Nazwa() = "Czek";     // and of model 7
    OtworzProgramowanie();
    OpuscNumer();  // slot 1 is free: the name of every payment-form record is emptied
    EXPECT_TRUE(Rekord<S_K_DB_FORM_PLAT_LIRSO_OMRA>.Nazwa().empty());
    EXPECT_TRUE(Rekord<S_K_DB_FORM_PLAT_LIRSO_JX>.Nazwa().empty());
    Wybierz(Form39, "ComboBox1", "KARTA");
    CzyscRozkazy();
    Kliknij(Form39, "BitBtn2");
    // With every record's name emptied, the free slot is written at once: no question, and one #p.
    EXPECT_FALSE(Widoczny(Form39, "GroupBox1"));
    EXPECT_EQ(Dane("#p").size(), 1u);
}

TEST_F(FormyPlatnosci, ListShowsTheHigherOfEqualNamesAndLeavesTheKindOfAnUnknownCode) {
    Kasa(6);
    Forma(1, "Karta", "1", "1.00");
    Forma(2, "Karta", "2", "2.00");
    Forma(3, "Dziwna", "9", "3.00");
    Pokaz(*Form40);
    // Two records are named Karta; the list shows slot 2, whose kind code 2 is CZEK.
    Wybierz(Form40, "ComboBox1", "Karta");
    EXPECT_EQ(Tekst(Form40, "Label7"), "2");
    EXPECT_EQ(Tekst(Form40, "Label9"), "CZEK");
    Wpisz(Form40, "ComboBox1", "Dziwna");
    EXPECT_EQ(Tekst(Form40, "Label7"), "3");
    EXPECT_EQ(Tekst(Form40, "Label10"), "3.00");
    // Code 9 matches no kind, so Label9 keeps CZEK from the previous pick while the slot and
    // amount labels change.
    EXPECT_EQ(Tekst(Form40, "Label9"), "CZEK") << "a code of no kind leaves the label";
}

TEST_F(FormyPlatnosci, DeleteWithNothingChosenIsRefusedAndAnErrorAnswerKeepsTheList) {
    Kasa(3);
    Forma(1, "Karta", "1");
    Forma(2, "Czek", "2");
    Pokaz(*Form41);
    CzyscRozkazy();
    // With nothing chosen, the delete shows an interface message and opens no question.
    Kliknij(Form41, "BitBtn2");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd interfejsu | Nie wybrano rekordu"});
    EXPECT_FALSE(Widoczny(Form41, "GroupBox1"));

    komunikaty.Czysc();
    Wybierz(Form41, "ComboBox1", "Czek");
    Kliknij(Form41, "BitBtn2");
    // Error code 50 answers the #d, so the list, the shown slot and the stored record all stay.
    BladNastepnego("50", "#d");
    Kliknij(Form41, "BitBtn3");
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Pozycje(Form41->ComboBox1), (QStringList{"Karta", "Czek"}));
    EXPECT_EQ(Tekst(Form41, "Label7"), "2");
    EXPECT_NE(Odczytaj(3, 2), std::nullopt);
}

}  // namespace
