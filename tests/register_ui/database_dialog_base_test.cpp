// The parts of the database dialog base that the package dialogs do not use, on small dialogs
// made here: reading and deleting by a typed number, and the list policies of other databases.
#include "register_ui/databases/database_dialog_base.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "register_fixture.h"
#include "register_ui/databases/cashier_delete_dialog.h"
#include "register_ui/databases/cashier_program_dialog.h"
#include "register_ui/databases/cashier_read_dialog.h"
#include "register_ui/databases/discount_delete_dialog.h"
#include "register_ui/databases/discount_program_dialog.h"
#include "register_ui/databases/discount_read_dialog.h"
#include "register_ui/databases/driver_delete_dialog.h"
#include "register_ui/databases/driver_program_dialog.h"
#include "register_ui/databases/driver_read_dialog.h"
#include "register_ui/databases/goods_delete_dialog.h"
#include "register_ui/databases/goods_group_delete_dialog.h"
#include "register_ui/databases/goods_group_program_dialog.h"
#include "register_ui/databases/goods_group_read_dialog.h"
#include "register_ui/databases/goods_read_dialog.h"
#include "register_ui/databases/key_delete_dialog.h"
#include "register_ui/databases/key_program_dialog.h"
#include "register_ui/databases/key_read_dialog.h"
#include "register_ui/databases/package_delete_dialog.h"
#include "register_ui/databases/package_program_dialog.h"
#include "register_ui/databases/package_read_dialog.h"
#include "register_ui/databases/parking_ticket_delete_dialog.h"
#include "register_ui/databases/parking_ticket_read_dialog.h"
#include "register_ui/databases/payment_form_delete_dialog.h"
#include "register_ui/databases/payment_form_program_dialog.h"
#include "register_ui/databases/payment_form_read_dialog.h"
#include "register_ui/databases/volo_discount_delete_dialog.h"
#include "register_ui/databases/volo_discount_program_dialog.h"
#include "register_ui/databases/volo_discount_read_dialog.h"
#include "register_ui/databases/volo_goods_delete_dialog.h"
#include "register_ui/databases/volo_goods_read_dialog.h"

namespace {

// A key read-and-delete dialog: the key typed, its goods number, quantity and status shown.
class KlawiszPoNumerze : public bazy::OknoNumeruBazy {
public:
    KlawiszPoNumerze() : OknoNumeruBazy({"Klawisz", "Klawisz", "KLAWISZ", {400, 300}}, {.numer = 1, .liczba = [] { return 10; }}) {
        Edit1 = formy::Pole(this, KV(Edit1), {150, 60, 40, 21}, 2);
        Label8 = formy::Etykieta(this, KV(Label8), 150, 100, "---", 100);
        Label9 = formy::Etykieta(this, KV(Label9), 150, 130, "---", 100);
        Label10 = formy::Etykieta(this, KV(Label10), 150, 160, "---", 160);
        BitBtn2 = formy::Przycisk(this, "BitBtn2", {20, 256, 100, 28}, "ODCZYT");
        Numer({.numer = Edit1,
               .czytaj = BitBtn2,
               .etykiety = {{Label8, 0}, {Label9, 1}, {Label10, 2, bazy::Kody({{"1", "Kończy paragon"}, {"0", "Nie kończy paragonu"}})}},
               .kasowanie = true});
    }
    QLineEdit* Edit1;
    QLabel *Label8, *Label9, *Label10;
    QPushButton* BitBtn2;
};

class BazaPoNumerze : public testy::TestOknaKasy {};

TEST_F(BazaPoNumerze, ReadsTheTypedNumberAndDeletesTheOneThatWasRead) {
    Kasa(5);
    Wstaw(1, 1, {"7", "1.000", "0"});
    Wstaw(1, 3, {"12", "2.500", "1"});
    KlawiszPoNumerze okno;
    Pokaz(okno);

    // Empty: key 1.
    Kliknij(&okno, "BitBtn2");
    EXPECT_EQ(Tekst(&okno, "Label8"), "7");
    EXPECT_EQ(Tekst(&okno, "Label10"), QString::fromUtf8("Nie kończy paragonu"));
    ASSERT_TRUE(Widoczny(&okno, "GroupBox1"));
    Kliknij(&okno, "BitBtn4");
    EXPECT_EQ(QApplication::focusWidget(), okno.Edit1);

    // A key the register does not have: its error is shown, the labels stay.
    Wpisz(&okno, "Edit1", "2");
    Kliknij(&okno, "BitBtn2");
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Tekst(&okno, "Label8"), "7");
    EXPECT_FALSE(Widoczny(&okno, "GroupBox1"));

    // Key 3 read, the number edited meanwhile: the key read is deleted.
    Wpisz(&okno, "Edit1", "3");
    Kliknij(&okno, "BitBtn2");
    EXPECT_EQ(Tekst(&okno, "Label9"), "2.500");
    EXPECT_EQ(Tekst(&okno, "Label10"), QString::fromUtf8("Kończy paragon"));
    okno.Edit1->setText("1");
    CzyscRozkazy();
    Kliknij(&okno, "BitBtn3");
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "#d", "$c"}));
    EXPECT_EQ(Odczytaj(1, 3), std::nullopt);
    EXPECT_NE(Odczytaj(1, 1), std::nullopt);
    for (const char* l : {"Label8", "Label9", "Label10"}) EXPECT_EQ(Tekst(&okno, l), "---") << l;
    EXPECT_FALSE(Widoczny(&okno, "GroupBox1"));

    // A number that is not one: the conversion error, nothing read.
    Wpisz(&okno, "Edit1", "a");
    CzyscRozkazy();
    Kliknij(&okno, "BitBtn2");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'a' is not a valid integer value"});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
}

// A list of payment forms with the cashier dialogs' policy: view reset on showing, the list
// text from element 1 after a scan, nothing moved after a delete.
std::array<S_K_DB_FORM_PLAT_LIRSO_OMRA, 8> g_lista;

class ListaForm : public bazy::OknoListyBazy {
public:
    ListaForm() : OknoListyBazy({"Lista", "Lista", "LISTA", {400, 300}}, {.numer = 3, .liczba = [] { return 8; }}) {
        ComboBox1 = formy::Lista(this, KV(ComboBox1), {20, 60, 200, 22}, true);
        Label7 = formy::Etykieta(this, KV(Label7), 150, 100, "---", 100);
        Label8 = formy::Etykieta(this, KV(Label8), 150, 130, "---", 100);
        BitBtn2 = formy::Przycisk(this, "BitBtn2", {20, 256, 100, 28}, "KASUJ");
        Lista({.lista = ComboBox1,
               .numer = Label7,
               .etykiety = {{Label7, 6}, {Label8, 1}},
               .element = [](int k) { return std::span<std::string>(g_lista.at(k - 1).pola); },
               .polityka = {.poPokazaniu = bazy::TekstListy::PierwszyElement,
                            .poKasowaniu = bazy::TekstListy::PierwszyElement,
                            .resetPrzyPokazaniu = true,
                            .pustyWyborOdrzucony = false,
                            .fokusPoKasowaniu = false,
                            .pustyTekstPoKasowaniu = false},
               .kasuj = BitBtn2});
    }
    formy::ListaRozwijana* ComboBox1;
    QLabel *Label7, *Label8;
    QPushButton* BitBtn2;
};

class BazaZListy : public testy::TestOknaKasy {
protected:
    void TearDown() override {
        for (auto& e : g_lista) e.Wyczysc();
        testy::TestOknaKasy::TearDown();
    }
};

TEST_F(BazaZListy, PolicyOfTheListTextAndAModelsOwnRecordType) {
    Kasa(6);
    Wstaw(3, 1, {"KARTA", "EUR", "1", "4.0000", "0.00", "0.00"});
    Wstaw(3, 2, {"BON", "PLN", "3", "1.0000", "0.00", "0.00"});
    ListaForm okno;
    okno.Label8->setText("stary");
    Pokaz(okno);
    EXPECT_EQ(Tekst(&okno, "ComboBox1"), "KARTA");
    EXPECT_EQ(Tekst(&okno, "Label8"), "---") << "reset, and nothing shown until picked";
    Wybierz(&okno, "ComboBox1", "BON");
    EXPECT_EQ(Tekst(&okno, "Label7"), "2");
    EXPECT_EQ(Tekst(&okno, "Label8"), "PLN");

    // Record 1 goes; after the delete of record 2 the list text is element 1's name: empty now,
    // since the scan empties what it did not read.
    NaKasie([](sim::PersonaKasy&, sim::BazaDanychKasy& b) { b.Obsluz("#d3\xFE" "1\t"); });
    Kliknij(&okno, "BitBtn2");
    Kliknij(&okno, "BitBtn3");
    EXPECT_EQ(Odczytaj(3, 2), std::nullopt);
    EXPECT_EQ(okno.ComboBox1->count(), 0);
    EXPECT_EQ(Tekst(&okno, "ComboBox1"), "");
    EXPECT_TRUE(g_lista[0].Nazwa().empty());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

class OtwarcieOkienBaz : public testy::TestOknaKasy {};

TEST_F(OtwarcieOkienBaz, ReadAndDeleteDialogsOpenWhereTheirShowingPutsTheFocusNeverOnTheCloseButton) {
    // The focus on the first showing: the control the dialog's showing focuses, or, where the
    // showing does not move it, the first field of the window (its close button comes last).
    struct Przypadek {
        int model;
        QWidget* (*okno)();
        const char* fokus;
    };
    const Przypadek przypadki[] = {
        {6, []() -> QWidget* { return Form29.get(); }, "Edit1"},      // goods read: the number
        {6, []() -> QWidget* { return Form27.get(); }, "Edit1"},      // goods delete: the number
        {6, []() -> QWidget* { return Form31.get(); }, "ComboBox1"},  // cashiers: the list
        {6, []() -> QWidget* { return Form32.get(); }, "ComboBox1"},
        {6, []() -> QWidget* { return Form34.get(); }, "ComboBox1"},  // discounts: the list
        {6, []() -> QWidget* { return Form35.get(); }, "ComboBox1"},
        {6, []() -> QWidget* { return Form37.get(); }, "ComboBox1"},  // packages: the list
        {6, []() -> QWidget* { return Form38.get(); }, "ComboBox1"},  // not moved
        {6, []() -> QWidget* { return Form40.get(); }, "ComboBox1"},  // payment forms: not moved
        {6, []() -> QWidget* { return Form41.get(); }, "ComboBox1"},
        {6, []() -> QWidget* { return Form43.get(); }, "Edit1"},      // keys: not moved
        {6, []() -> QWidget* { return Form44.get(); }, "Edit1"},
        {6, []() -> QWidget* { return Form61.get(); }, "ComboBox1"},  // goods groups: the list
        {6, []() -> QWidget* { return Form62.get(); }, "ComboBox1"},
        {6, []() -> QWidget* { return Form63.get(); }, "Edit1"},      // parking tickets: not moved
        {6, []() -> QWidget* { return Form64.get(); }, "Edit1"},
        {4, []() -> QWidget* { return Form46.get(); }, "ComboBox1"},  // drivers: not moved
        {4, []() -> QWidget* { return Form47.get(); }, "ComboBox1"},
        {4, []() -> QWidget* { return Form49.get(); }, "ComboBox1"},  // VOLO discounts: not moved
        {4, []() -> QWidget* { return Form50.get(); }, "ComboBox1"},
        {4, []() -> QWidget* { return Form52.get(); }, "Edit1"},      // VOLO goods read: not moved
        {4, []() -> QWidget* { return Form53.get(); }, "Edit1"},      // VOLO goods delete: the number
    };
    for (const auto& p : przypadki) {
        QWidget* okno = p.okno();
        SCOPED_TRACE(okno->objectName().toStdString());
        if (ModelKasy.TypKasy != p.model) {
            Kasa(p.model);
            // A goods record, so that the goods dialogs' first read succeeds.
            Wstaw(5, 3, p.model == 4 ? std::vector<std::string>{"Woda", "12", "A", "1.99", "1.000", "0.00", "0.000"}
                                     : std::vector<std::string>{"Woda", "590", "1.99", "1.000", "0.00", "0", "0",
                                                                "1", "24", "06", "30", "0", "A"});
        }
        Pokaz(*okno);
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QWidget* oczekiwany = Znajdz<QWidget>(okno, p.fokus);
        EXPECT_TRUE(f == oczekiwany || oczekiwany->isAncestorOf(f)) << f->objectName().toStdString();
        okno->hide();
    }
}

// A register silent in the middle of a read dialog's scan: the scan ends there with the message,
// the list holds the records read before it, and nothing after it is asked.
TEST_F(BazaZListy, SilenceInTheScanEndsItWithTheMessage) {
    struct Skan {
        const char* nazwa;
        int model;
        std::uint8_t baza;
        const char* rekord;  // the name of every record in the register
        int rekordow;
        formy::Formularz* okno;
        int cichy;  // the record whose read gets no answer
        std::function<void()> przed, po;  // what the database shows besides its list
    };
    const Skan skany[] = {
        {"packages", 7, 0, "Kosz", 5, Form37.get(), 3,
         [] { for (auto& e : ListaOpakowan) e.Nazwa() = "stare"; },
         [&] {
             // The list record of each number read, and nothing kept of the others.
             EXPECT_EQ(ListaOpakowan[1].NumerRekordu(), "2");
             for (int k = 3; k <= 15; ++k) EXPECT_TRUE(ListaOpakowan[k - 1].Nazwa().empty()) << k;
             // The program dialog's scan for a free number ends the same way; the number stays.
             komunikaty.Czysc();
             Form36->Edit1->setText("9");
             MilczNa("$r", 3);
             Pokaz(*Form36);
             EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
             EXPECT_EQ(Tekst(Form36, "Edit1"), "9");
             for (auto& e : ListaOpakowan) e.Wyczysc();
         }},
        {"goods groups", 7, 7, "Napoje", 5, Form61.get(), 3, [] {},
         [&] { EXPECT_EQ(Tekst(Form61, "ComboBox1"), "Napoje"); }},
        {"drivers", 4, 2, "Jan", 6, Form46.get(), 4, [] {}, [] {}},
    };
    for (const Skan& k : skany) {
        SCOPED_TRACE(k.nazwa);
        Kasa(k.model);
        for (int n = 1; n <= k.rekordow; ++n) Wstaw(k.baza, n, RekordBazy(k.baza, k.rekord));
        k.przed();
        komunikaty.Czysc();
        CzyscRozkazy();
        MilczNa("$r", k.cichy);
        Pokaz(*k.okno);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
        EXPECT_EQ(Pozycje(k.okno->findChild<QComboBox*>("ComboBox1")), QStringList(k.cichy - 1, QString::fromUtf8(k.rekord)));
        EXPECT_EQ(Dane("$r").size(), static_cast<std::size_t>(k.cichy)) << "no read after the silent one";
        k.po();
        k.okno->hide();
        Cisza(0);
    }
}

// A register that passes the check but stays silent on the record read when the number field is
// left: the silence is told once, and nothing typed is lost nor anything written. One row per
// kind of program dialog of the family (with the statistics question, zeroing without it, no
// question, the question in another box).
struct CichyOdczyt {
    const char* nazwa;
    int model;
    std::function<formy::Formularz*()> okno;
};

class CichyOdczytNumeru : public testy::TestOknaKasy, public ::testing::WithParamInterface<CichyOdczyt> {};

TEST_P(CichyOdczytNumeru, SilenceOnTheReadLeavesTheEditsAndIsTold) {
    Kasa(GetParam().model);
    formy::Formularz* okno = GetParam().okno();
    Pokaz(*okno);
    auto* numer = Znajdz<QLineEdit>(okno, "Edit1");
    ASSERT_NE(numer, nullptr);
    // What the technician typed into every other edit before choosing the number.
    std::map<QString, QString> wpisane;
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) {
        if (e == numer || !e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->objectName().isEmpty()) continue;
        e->setText(e->hasAcceptableInput() && !e->inputMask().isEmpty() ? e->text() : "7");
        wpisane[e->objectName()] = e->text();
    }
    ASSERT_FALSE(wpisane.empty());
    const QString inny = numer->text() == "2" ? "3" : "2";
    MilczNa("$r", inny.toInt());
    komunikaty.Czysc();
    CzyscRozkazy();
    Wpisz(okno, "Edit1", inny);
    Klawisz(okno, "Edit1", Qt::Key_Tab);  // leaving the number reads its record

    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
    for (const auto& [nazwa, tekst] : wpisane) EXPECT_EQ(Tekst(okno, nazwa.toUtf8().constData()), tekst) << nazwa.toStdString();
    EXPECT_EQ(Tekst(okno, "Edit1"), inny);
    const auto m = Mnemoniki();
    EXPECT_EQ(std::count(m.begin(), m.end(), "#p"), 0) << "nothing written";
    okno->hide();
}

INSTANTIATE_TEST_SUITE_P(
    KazdyRodzaj, CichyOdczytNumeru,
    ::testing::Values(CichyOdczyt{"Packages", 5, [] { return static_cast<formy::Formularz*>(Form36.get()); }},
                      CichyOdczyt{"Cashiers", 5, [] { return static_cast<formy::Formularz*>(Form30.get()); }},
                      CichyOdczyt{"Discounts", 5, [] { return static_cast<formy::Formularz*>(Form33.get()); }},
                      CichyOdczyt{"GoodsGroups", 5, [] { return static_cast<formy::Formularz*>(Form60.get()); }},
                      CichyOdczyt{"PaymentForms", 5, [] { return static_cast<formy::Formularz*>(Form39.get()); }},
                      CichyOdczyt{"Keys", 5, [] { return static_cast<formy::Formularz*>(Form42.get()); }},
                      CichyOdczyt{"Drivers", 4, [] { return static_cast<formy::Formularz*>(Form45.get()); }},
                      CichyOdczyt{"VoloDiscounts", 4, [] { return static_cast<formy::Formularz*>(Form48.get()); }}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
