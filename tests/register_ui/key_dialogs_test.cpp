// The shortcut-key dialogs over the simulated register: a key programmed on every model that has
// keys, read back with its goods name and payment form, deleted; the free-key search; the
// payment forms of model 7; the payment-form line by model; errors, silence and non-numbers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/deadlines.h"
#include "core/text.h"
#include "forms/drop_down_list.h"
#include "forms/question_box.h"
#include "register_fixture.h"
#include "register_ui/databases/key_delete_dialog.h"
#include "register_ui/databases/key_program_dialog.h"
#include "register_ui/databases/key_program_dialog_jx.h"
#include "register_ui/databases/key_read_dialog.h"
#include "register_ui/register_main_window.h"

namespace {

using testy::kFE;

// Fixture for the shortcut-key tests. The helpers below read ModelKasy to pick the record layout
// and the dialog, so a test calls Kasa before it fills the simulated register or shows a window.
class Klawisze : public testy::TestOknaKasy {
protected:
    // NazwyFormPlatnosci outlives a test: showing the model 7 program dialog leaves the
    // payment-form names there (checked at 705). Clearing every entry keeps one test's names from
    // reaching the next.
    void TearDown() override {
        for (auto& n : NazwyFormPlatnosci) n.clear();
        testy::TestOknaKasy::TearDown();
    }

    // The program dialog of the model, as the main window chooses it.
    static OknoProgramowaniaKlawiszy* Program() {
        // Only model 7 gets Form42_jx; models 1, 2, 3, 5 and 6 all use Form42.
        if (ModelKasy.TypKasy == 7) return Form42_jx.get();
        return Form42.get();
    }
    // A click with the mouse (press and release), as a person gives it.
    static void Mysza(QWidget* w) {
        // processEvents lets whatever the click queued run before the test checks the list's
        // enabled state or the focus.
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Goods n with its name (UTF-8), VAT rate A, other fields empty.
    void Towar(int n, const char* nazwa) {
        // The goods record's length and field order depend on the model, so the layout is looked
        // up rather than fixed. The name always goes in field 0, converted to Cp1250.
        const kv::baza::UkladRekordu* u = kv::baza::UkladDla(5, ModelKasy.TypKasy);
        std::vector<std::string> pola(u->LiczbaPol());
        pola[0] = Utf8DoCp1250(nazwa);
        // Any field named "StawkaPTU" gets "A". Every other field stays an empty string.
        for (std::size_t i = 0; i < pola.size(); ++i)
            if (std::string(u->nazwy[i]) == "StawkaPTU") pola[i] = "A";
        Wstaw(5, n, pola);
    }
    // Key n: goods, quantity as read ("1.000"), status and, on model 7, payment form.
    void Skrot(int n, const char* towar, const char* ilosc, const char* status, const char* forma = "0") {
        // A model 7 key record has five fields: goods, quantity, status, an empty fourth and the
        // payment form. Other models get three, so forma is ignored there.
        if (ModelKasy.TypKasy == 7)
            Wstaw(1, n, {towar, ilosc, status, "", forma});
        else
            Wstaw(1, n, {towar, ilosc, status});
    }
    // Payment form n sits in database 3: the converted name, then fixed values for its other five
    // fields.
    void Forma(int n, const char* nazwa) { Wstaw(3, n, {Utf8DoCp1250(nazwa), "", "0", "1.0000", "0.00", "0.00"}); }
    // The "#p" payload of a key: number, goods, quantity in thousandths, status (and form on 7).
    static std::string Zapis(int n, const char* towar, const char* tysieczne, const char* status,
                             const char* forma = nullptr) {
        // Example: Zapis(1, "4", "2500", "1") gives "1", kFE, "1", kFE, "1\t4\t2500\t1", then kFE.
        // With forma "0", a "0" and one more kFE follow.
        std::string p = "1" + kFE + "1" + kFE + std::to_string(n) + "\t" + towar + "\t" + tysieczne + "\t" + status + kFE;
        if (forma) p += std::string(forma) + kFE;
        return p;
    }
    // The read dialogs' six value labels in display order: key number, goods name, goods number,
    // quantity, status, payment form. Compare the klawisz vector at 583.
    static std::vector<QString> SzescEtykiet(const QWidget* okno) {
        std::vector<QString> t;
        for (const char* l : {"Label7", "Label11", "Label8", "Label9", "Label10", "Label13"}) t.push_back(Tekst(okno, l));
        return t;
    }
    // What all six labels show when nothing has been read.
    static std::vector<QString> Kreski() { return std::vector<QString>(6, "---"); }
};

class KlawiszeModelu : public Klawisze, public ::testing::WithParamInterface<int> {};

// Runs once per model with keys. It programs key 1 with goods 4, reads it back in Form43, and
// deletes it in Form44.
TEST_P(KlawiszeModelu, KeyProgrammedIsReadBackWithItsGoodsAndDeleted) {
    const int typ = GetParam();
    Kasa(typ);
    Towar(4, "Cukier ą");
    OknoProgramowaniaKlawiszy* p = Program();
    Pokaz(*p);
    EXPECT_EQ(Tekst(p, "Edit1"), "1");
    EXPECT_EQ(QApplication::focusWidget(), p->Edit1);
    // Leaving Edit1 with Edit2 still empty finds no goods, so the name label reads "---".
    Opusc(p->Edit1, p->Edit2);
    EXPECT_EQ(Tekst(p, "Label7"), "---");
    Wpisz(p, "Edit2", "4");
    // Leaving Edit2 looks up goods 4 and shows its name in Label7.
    Opusc(p->Edit2, p->Edit3);
    EXPECT_EQ(Tekst(p, "Label7"), Q("Cukier ą"));
    // A comma quantity "2,5" goes out as 2500 thousandths; see the Zapis call at 568.
    Wpisz(p, "Edit3", "2,5");
    // RadioButton1 is the receipt-ending status. It is written as status "1" and read back as
    // "Kończy paragon".
    Kliknij(p, "RadioButton1");
    CzyscRozkazy();
    Kliknij(p, "BitBtn2");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    // Only the first two commands are pinned. The write must come right after a single check;
    // whatever follows is not compared.
    const auto wyslane = Mnemoniki();
    ASSERT_GE(wyslane.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(wyslane.begin(), wyslane.begin() + 2), (std::vector<std::string>{"$c", "#p"}))
        << "one check before the write";
    // Model 7 adds payment form "0" to the payload.
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{typ == 7 ? Zapis(1, "4", "2500", "1", "0") : Zapis(1, "4", "2500", "1")});
    // The next free key is proposed and the key's controls start afresh.
    EXPECT_EQ(Tekst(p, "Edit1"), "2");
    EXPECT_EQ(Tekst(p, "Edit2"), "");
    // "01,000" is the quantity the field is reset to after a write.
    EXPECT_EQ(Tekst(p, "Edit3"), "01,000");
    EXPECT_EQ(Tekst(p, "Label7"), "---");
    EXPECT_TRUE(p->RadioButton2->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), p->Edit1);

    Form43->Otworz();
    Pokaz(*Form43);
    // The read dialog starts with an empty number, while the delete dialog at 589 proposes "1".
    EXPECT_EQ(Tekst(Form43, "Edit1"), "");
    // The payment-form line is enabled only on model 7.
    EXPECT_EQ(Form43->Label13->isEnabled(), typ == 7);
    EXPECT_EQ(Form43->Label12->isEnabled(), typ == 7);
    Kliknij(Form43, "BitBtn2");
    // Form 0 reads as GOTÓWKA on model 7. On other models the form label stays "---".
    const std::vector<QString> klawisz{"1", Q("Cukier ą"), "4", "2.500", Q("Kończy paragon"), typ == 7 ? Q("GOTÓWKA") : "---"};
    EXPECT_EQ(SzescEtykiet(Form43.get()), klawisz);
    EXPECT_EQ(QApplication::focusWidget(), Form43->Edit1);

    Form44->Otworz();
    Pokaz(*Form44);
    EXPECT_EQ(Tekst(Form44, "Edit1"), "1");
    EXPECT_EQ(Form44->Label13->isEnabled(), typ == 7);
    Kliknij(Form44, "BitBtn2");
    ASSERT_TRUE(Widoczny(Form44, "GroupBox1"));
    EXPECT_EQ(SzescEtykiet(Form44.get()), klawisz);
    CzyscRozkazy();
    Kliknij(Form44, "BitBtn3");
    // A delete is a check, the delete itself, then another check.
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "#d", "$c"}));
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{"1" + kFE + "1\t"});
    EXPECT_EQ(Odczytaj(1, 1), std::nullopt);
    EXPECT_FALSE(Widoczny(Form44, "GroupBox1"));
    EXPECT_EQ(QApplication::focusWidget(), Form44->Edit1);

    // Gone: the register's error, the labels stay "---".
    Kliknij(Form43, "BitBtn2");
    EXPECT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(SzescEtykiet(Form43.get()), klawisz) << "a failed read keeps what was shown";
    // Showing again clears the labels, so the same failed read now leaves "---" everywhere.
    PokazPonownie(*Form43);
    Kliknij(Form43, "BitBtn2");
    EXPECT_EQ(SzescEtykiet(Form43.get()), Kreski());
    // wyjatki gathers the conversion errors raised during the test; none are expected here.
    EXPECT_EQ(wyjatki, std::vector<QString>{});
    if (typ == 5) {
        Zdjecie(*Form42, "klawisze-programowanie");
        Zdjecie(*Form43, "klawisze-odczyt");
    }
}

// The name generator gives test names like Model5. Model 4 is not among the values.
INSTANTIATE_TEST_SUITE_P(Modele, KlawiszeModelu, ::testing::Values(1, 2, 3, 5, 6, 7),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

TEST_F(Klawisze, SearchProposesTheFirstFreeKeyOfTheModelsKeysAndOneWhenAllAreUsed) {
    Kasa(5);
    ASSERT_EQ(ModelKasy.LiczbaKlawiszySkrotu, 20);
    // With all 20 of model 5's keys in use, the search proposes key 1 after reading every key
    // once.
    for (int n = 1; n <= 20; ++n) Skrot(n, "1", "1.000", "0");
    Pokaz(*Form42);
    EXPECT_EQ(Tekst(Form42, "Edit1"), "1");
    EXPECT_EQ(Dane("$r").size(), 20u);
    // Key 7 is deleted straight on the simulated register. The next search therefore stops at 7
    // after seven reads.
    NaKasie([](sim::PersonaKasy&, sim::BazaDanychKasy& b) { b.Obsluz("#d1" + kFE + "7\t"); });
    CzyscRozkazy();
    PokazPonownie(*Form42);
    EXPECT_EQ(Tekst(Form42, "Edit1"), "7");
    EXPECT_EQ(Dane("$r").size(), 7u);

    // Model 7 walks keys 1..8 only: with those in use key 1 is proposed, not the free key 9.
    Kasa(7);
    for (int n = 1; n <= 8; ++n) Skrot(n, "2", "1.000", "1", "0");
    Pokaz(*Form42_jx);
    EXPECT_EQ(Tekst(Form42_jx, "Edit1"), "1");
    std::vector<std::string> odczyty;
    // Each expected read is the database number, kFE, the record number and a tab: first the keys
    // in database 1, then the payment forms in database 3.
    for (int n = 1; n <= 8; ++n) odczyty.push_back("1" + kFE + std::to_string(n) + "\t");
    for (int n = 1; n <= 8; ++n) odczyty.push_back("3" + kFE + std::to_string(n) + "\t");
    EXPECT_EQ(Dane("$r"), odczyty) << "eight keys, then the eight payment forms";
    // The proposed key loads on leaving the number: the technician sees it is in use.
    Opusc(Form42_jx->Edit1, Form42_jx->Edit2);
    EXPECT_EQ(Tekst(Form42_jx, "Edit2"), "2");
    EXPECT_TRUE(Form42_jx->RadioButton1->isChecked());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(Klawisze, AfterProgrammingWithEveryKeyInUseTheGoodsNameAndStatusStay) {
    Kasa(1);
    ASSERT_EQ(ModelKasy.LiczbaKlawiszySkrotu, 60);
    Towar(3, "Mleko");
    // All 60 of model 1's keys are in use, so after the write the search falls back to key 1
    // (672).
    for (int n = 1; n <= 60; ++n) Skrot(n, "3", "1.000", "1");
    Pokaz(*Form42);
    Wpisz(Form42, "Edit1", "5");
    Opusc(Form42->Edit1, Form42->Edit2);
    EXPECT_EQ(Tekst(Form42, "Edit2"), "3");
    EXPECT_EQ(Tekst(Form42, "Edit3"), "1.000");
    EXPECT_EQ(Tekst(Form42, "Label7"), "Mleko");
    EXPECT_TRUE(Form42->RadioButton1->isChecked());
    // An empty goods number looks up goods 1, which the register does not have.
    Wpisz(Form42, "Edit2", "");
    CzyscRozkazy();
    Opusc(Form42->Edit2, Form42->Edit3);
    EXPECT_EQ(Tekst(Form42, "Label7"), "---");
    // Leaving the emptied field sends exactly one goods read, with data "1\t".
    ASSERT_EQ(Rozkazy().size(), 1u);
    EXPECT_EQ(Rozkazy()[0].mnemonik, "$b");
    EXPECT_EQ(Rozkazy()[0].dane, "1\t");
    Wpisz(Form42, "Edit2", "3");
    Opusc(Form42->Edit2, Form42->Edit3);
    Kliknij(Form42, "BitBtn2");
    // The stored record reads back with a fourth, empty field, even though Skrot wrote three.
    EXPECT_EQ(Odczytaj(1, 5), (std::vector<std::string>{"3", "1.000", "1", ""}));
    EXPECT_EQ(Tekst(Form42, "Edit1"), "1");
    EXPECT_EQ(Tekst(Form42, "Edit2"), "");
    EXPECT_EQ(Tekst(Form42, "Edit3"), "01,000");
    // Edit2 is cleared, yet the goods name and status of the key just written stay shown.
    EXPECT_EQ(Tekst(Form42, "Label7"), "Mleko");
    EXPECT_TRUE(Form42->RadioButton1->isChecked());
}

TEST_F(Klawisze, EnterMovesOnInTheModelDialogsButNotOnModelSeven) {
    Kasa(3);
    Pokaz(*Form42);
    // On model 3, Enter moves from Edit1 to Edit2 and from Edit2 to the write button. On model 7,
    // Enter in Edit1 leaves the focus where it is.
    Klawisz(Form42, "Edit1", Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form42->Edit2);
    Klawisz(Form42, "Edit2", Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form42->BitBtn2);

    Kasa(7);
    Pokaz(*Form42_jx);
    Klawisz(Form42_jx, "Edit1", Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form42_jx->Edit1);
}

TEST_F(Klawisze, PaymentFormOfAModelSevenKeyByTheNameChosen) {
    Kasa(7);
    // Forms 1, 2 and 4 get names, two of them the same, and form 3 none. This checks both the
    // skipping and the choice between equal names.
    Forma(1, "KARTA");
    Forma(2, "BON");
    Forma(4, "KARTA");
    Pokaz(*Form42_jx);
    formy::ListaRozwijana* lista = Form42_jx->ComboBox1;
    QStringList pozycje;
    for (int i = 0; i < lista->count(); ++i) pozycje << lista->itemText(i);
    // Cash comes first, then each named form in number order. Unnamed form 3 is left out.
    EXPECT_EQ(pozycje, (QStringList{Q("GOTÓWKA"), "KARTA", "BON", "KARTA"}));
    EXPECT_EQ(Tekst(Form42_jx, "ComboBox1"), Q("GOTÓWKA"));
    EXPECT_FALSE(lista->isEnabled()) << "nie kończy paragonu at first";
    EXPECT_EQ(NazwyFormPlatnosci, (std::array<std::string, 8>{"KARTA", "BON", "", "KARTA", "", "", "", ""}));
    Zdjecie(*Form42_jx, "klawisze-programowanie-model7");

    struct Przypadek {
        bool konczy;
        const char* nazwa;  // chosen, or typed when not in the list
        const char* status;
        const char* forma;
    };
    const Przypadek przypadki[] = {
        {false, "BON", "0", "0"},      // a key that does not end the receipt has no form
        {true, "GOTÓWKA", "1", "0"},   // cash
        {true, "BON", "1", "2"},
        {true, "KARTA", "1", "4"},     // forms named alike: the higher number
        {true, "CZEK", "1", "0"},      // no form of that name
    };
    // Each case rewrites key 3 and compares the stored record.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        Wpisz(Form42_jx, "Edit1", "3");
        // Choosing the receipt-ending status enables the list. A name the list lacks, like CZEK,
        // is typed into it instead.
        Mysza(Form42_jx->RadioButton1);
        EXPECT_TRUE(lista->isEnabled());
        if (lista->findText(Q(c.nazwa)) >= 0)
            Wybierz(Form42_jx, "ComboBox1", Q(c.nazwa));
        else
            Wpisz(Form42_jx, "ComboBox1", Q(c.nazwa));
        if (!c.konczy) {
            Mysza(Form42_jx->RadioButton2);
            EXPECT_FALSE(lista->isEnabled());
        }
        CzyscRozkazy();
        Kliknij(Form42_jx, "BitBtn2");
        // Goods stay empty and the quantity stays at its default, read back as "1.000". Only the
        // status and the form vary.
        EXPECT_EQ(Odczytaj(1, 3), (std::vector<std::string>{"", "1.000", c.status, "", c.forma}));
    }

    // A key loaded shows its form: by name, or cash; the list follows the status.
    Skrot(5, "7", "2.000", "1", "2");
    Skrot(6, "7", "2.000", "0", "0");
    Wpisz(Form42_jx, "Edit1", "5");
    Opusc(Form42_jx->Edit1, Form42_jx->Edit2);
    EXPECT_EQ(Tekst(Form42_jx, "ComboBox1"), "BON");
    EXPECT_TRUE(lista->isEnabled());
    Wpisz(Form42_jx, "Edit1", "6");
    Opusc(Form42_jx->Edit1, Form42_jx->Edit2);
    EXPECT_EQ(Tekst(Form42_jx, "ComboBox1"), Q("GOTÓWKA"));
    EXPECT_FALSE(lista->isEnabled());
    // Keys switch the list too: the arrow moves the choice to the other status.
    // (The release goes to the control the press moved the focus to.)
    Form42_jx->RadioButton2->setFocus(Qt::TabFocusReason);
    // The press moves both the check and the focus to RadioButton1, which must then receive the
    // release.
    QTest::keyPress(Form42_jx->RadioButton2, Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), Form42_jx->RadioButton1);
    QTest::keyRelease(Form42_jx->RadioButton1, Qt::Key_Up);
    EXPECT_TRUE(Form42_jx->RadioButton1->isChecked());
    EXPECT_TRUE(lista->isEnabled());
    // Down goes back to RadioButton2, which disables the list again.
    QTest::keyPress(Form42_jx->RadioButton1, Qt::Key_Down);
    QTest::keyRelease(Form42_jx->RadioButton2, Qt::Key_Down);
    EXPECT_TRUE(Form42_jx->RadioButton2->isChecked());
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(Klawisze, PaymentFormLabelOfModelSevenKeys) {
    Kasa(7);
    Forma(3, "PRZELEW");
    struct Przypadek {
        const char* status;
        const char* forma;
        const char* etykieta;
    };
    // Form 0 shows GOTÓWKA only when the key ends the receipt. A named form shows its name
    // whatever the status. Unnamed form 5 shows "---".
    const Przypadek przypadki[] = {
        {"1", "0", "GOTÓWKA"}, {"0", "0", "---"}, {"1", "3", "PRZELEW"}, {"0", "3", "PRZELEW"}, {"1", "5", "---"},
    };
    Form43->Otworz();
    Pokaz(*Form43);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.status) + "/" + c.forma);
        Skrot(2, "1", "1.000", c.status, c.forma);
        // Label13 is overwritten first, so each case proves the read sets it rather than leaves
        // it.
        Form43->Label13->setText("stary");
        Wpisz(Form43, "Edit1", "2");
        Kliknij(Form43, "BitBtn2");
        EXPECT_EQ(Tekst(Form43, "Label13"), Q(c.etykieta));
    }
}

TEST_F(Klawisze, PaymentFormLineFollowsTheModelOfTheRegisterConnected) {
    Kasa(7);
    // The main window's buttons open both dialogs modally (modalne records them). The payment-form
    // line follows the model connected at that moment.
    Kliknij(Form2, "Odczyt7");
    Kliknij(Form2, "Kasowanie7");
    EXPECT_EQ(modalne, (std::vector<QString>{"Form43", "Form44"}));
    for (auto* o : {static_cast<OknoOdczytuKlawiszy*>(Form43.get()), static_cast<OknoOdczytuKlawiszy*>(Form44.get())}) {
        EXPECT_TRUE(o->Label12->isEnabled());
        EXPECT_TRUE(o->Label13->isEnabled());
    }
    Kasa(1);
    // After switching to model 1, the same buttons leave both lines disabled.
    Kliknij(Form2, "Odczyt7");
    Kliknij(Form2, "Kasowanie7");
    for (auto* o : {static_cast<OknoOdczytuKlawiszy*>(Form43.get()), static_cast<OknoOdczytuKlawiszy*>(Form44.get())}) {
        EXPECT_FALSE(o->Label12->isEnabled());
        EXPECT_FALSE(o->Label13->isEnabled());
    }
}

TEST_F(Klawisze, EmptyNumberReadsKeyOneAndTheKeyShownIsDeletedWhateverTheFieldHolds) {
    Kasa(6);
    Skrot(1, "8", "3.000", "0");
    Skrot(2, "9", "1.000", "0");
    Form44->Otworz();
    Pokaz(*Form44);
    // Showing the delete dialog sends no command at all.
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "showing asks nothing";
    EXPECT_EQ(QApplication::focusWidget(), Form44->Edit1);
    Wpisz(Form44, "Edit1", "");
    // Enter with an empty number moves the focus to the read button. The read then takes key 1.
    Klawisz(Form44, "Edit1", Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form44->BitBtn2);
    Kliknij(Form44, "BitBtn2");
    EXPECT_EQ(Tekst(Form44, "Label7"), "1");
    EXPECT_EQ(Tekst(Form44, "Label10"), Q("Nie kończy paragonu"));
    // After a read, the question box's yes button takes the focus.
    EXPECT_EQ(QApplication::focusWidget(), Form44->PytanieKasowania()->Przycisk("BitBtn3"));
    Zdjecie(*Form44, "klawisze-kasowanie");
    // No: nothing sent, the box goes.
    CzyscRozkazy();
    Kliknij(Form44, "BitBtn4");
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});
    EXPECT_FALSE(Widoczny(Form44, "GroupBox1"));
    EXPECT_EQ(QApplication::focusWidget(), Form44->Edit1);
    // Yes after the field was retyped: the key shown goes.
    Kliknij(Form44, "BitBtn2");
    Wpisz(Form44, "Edit1", "2");
    // The field now says 2, but key 1, the one shown, is deleted.
    Kliknij(Form44, "BitBtn3");
    EXPECT_EQ(Odczytaj(1, 1), std::nullopt);
    EXPECT_NE(Odczytaj(1, 2), std::nullopt);
}

TEST_F(Klawisze, RefusedWriteKeepsTheFieldsAndSilenceEndsTheSearch) {
    Kasa(2);
    Skrot(1, "1", "1.000", "0");
    Skrot(2, "1", "1.000", "0");
    Pokaz(*Form42);
    // Keys 1 and 2 are in use, so the search proposes 3.
    ASSERT_EQ(Tekst(Form42, "Edit1"), "3");
    Wpisz(Form42, "Edit2", "12");
    Wpisz(Form42, "Edit3", "4");
    // The register refuses the next "#p" with the error given. The test then expects one message,
    // all fields kept and nothing stored.
    BladNastepnego("6", "#p");
    Kliknij(Form42, "BitBtn2");
    EXPECT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Tekst(Form42, "Edit1"), "3");
    EXPECT_EQ(Tekst(Form42, "Edit2"), "12");
    EXPECT_EQ(Tekst(Form42, "Edit3"), "4");
    EXPECT_EQ(QApplication::focusWidget(), Form42->Edit1);
    EXPECT_EQ(Odczytaj(1, 3), std::nullopt);

    // Silent at key 3: the search ends with the message, the number stays as it was.
    komunikaty.Czysc();
    Wpisz(Form42, "Edit1", "9");
    // The third key read goes unanswered. The search stops with the silence message and leaves
    // Edit1 unchanged.
    MilczNa("$r", 3);
    PokazPonownie(*Form42);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
    EXPECT_EQ(Tekst(Form42, "Edit1"), "9");

    // Not a number: the conversion error, nothing read.
    komunikaty.Czysc();
    Wpisz(Form42, "Edit1", "x");
    CzyscRozkazy();
    Opusc(Form42->Edit1, Form42->Edit2);
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid integer value"});
    // Only the check goes out; the conversion fails before any read.
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
    wyjatki.clear();
    Pokaz(*Form43);
    Wpisz(Form43, "Edit1", "x");
    CzyscRozkazy();
    Kliknij(Form43, "BitBtn2");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid integer value"});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
}

TEST_F(Klawisze, ClosedPortClearsTheReadLabelsAndClosesTheProgramDialogOnLeavingTheNumber) {
    Kasa(5);
    Skrot(1, "1", "1.000", "1");
    Pokaz(*Form43);
    Kliknij(Form43, "BitBtn2");
    ASSERT_EQ(Tekst(Form43, "Label7"), "1");
    // Once the port is closed, a read clears all six labels and puts the focus on Edit1, and
    // leaving the program dialog's number closes that dialog.
    ZamknijPort();
    Kliknij(Form43, "BitBtn2");
    EXPECT_EQ(SzescEtykiet(Form43.get()), Kreski());
    EXPECT_EQ(QApplication::focusWidget(), Form43->Edit1);
    Pokaz(*Form42);
    Opusc(Form42->Edit1, Form42->Edit2);
    EXPECT_FALSE(Form42->isVisible());
}

}  // namespace
