// The parts of the database dialog base that the package dialogs do not use, on small dialogs
// made here: reading and deleting by a typed number, and the list policies of other databases.
#include "register_ui/databases/list_dialog_base.h"
#include "register_ui/databases/number_dialog_base.h"
#include "register_ui/databases/program_dialog_base.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "cashier_fixture.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/question_box.h"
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
#include "register_ui/databases/goods_members.h"
#include "register_ui/databases/goods_program_dialog.h"
#include "register_ui/databases/goods_read_dialog.h"
#include "register_ui/databases/key_delete_dialog.h"
#include "register_ui/databases/key_program_dialog.h"
#include "register_ui/databases/key_program_dialog_jx.h"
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
#include "register_ui/databases/volo_goods_program_dialog.h"
#include "register_ui/databases/volo_goods_read_dialog.h"

namespace {

// The pieces of a "$r" answer of database b on the current model with a letter in every number
// the program converts back (amounts, quantities, rates): what one changed byte on a noisy line
// leaves of a record in use.
std::string UszkodzonePola(std::uint8_t b) {
    const kv::baza::UkladRekordu* u = kv::baza::UkladDla(b, ModelKasy.TypKasy);
    std::string pola;
    bool liczba = false;
    for (std::size_t f = 0; u && f < u->NumerRekordu(); ++f) {
        const auto forma = kv::baza::FormaPola(*u, static_cast<std::uint8_t>(f));
        const bool zepsuta = forma == kv::baza::Forma::Kwota || forma == kv::baza::Forma::Ilosc || forma == kv::baza::Forma::Kurs;
        liczba = liczba || zepsuta;
        pola += zepsuta ? "1x5\t" : "1\t";
    }
    EXPECT_TRUE(liczba) << "database " << int(b) << " has no number the reading converts";
    return pola;
}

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

// A row's dialog, named by its global: the dialog as base B, and its opening steps run as the
// main window runs them before it shows the dialog.
template <class B>
struct DialogWiersza {
    template <class T>
    DialogWiersza(const formy::OknoGlobalne<T>& g) : okno_([&g]() -> B* { return g.get(); }), otworz_([&g] { formy::OtworzOkno(*g); }) {}
    B* operator()() const { return okno_(); }
    B* Otwarty() const {
        otworz_();
        return okno_();
    }

private:
    std::function<B*()> okno_;
    std::function<void()> otworz_;
};

class OtwarcieOkienBaz : public testy::TestOknaKasy {};

TEST_F(OtwarcieOkienBaz, ReadAndDeleteDialogsOpenWhereTheirShowingPutsTheFocusNeverOnTheCloseButton) {
    // The focus on the first showing: the control the dialog's showing focuses, or, where the
    // showing does not move it, the first field of the window (its close button comes last).
    struct Przypadek {
        int model;
        DialogWiersza<QWidget> okno;
        const char* fokus;
    };
    const Przypadek przypadki[] = {
        {6, Form29, "Edit1"},      // goods read: the number
        {6, Form27, "Edit1"},      // goods delete: the number
        {6, Form31, "ComboBox1"},  // cashiers: the list
        {6, Form32, "ComboBox1"},
        {6, Form34, "ComboBox1"},  // discounts: the list
        {6, Form35, "ComboBox1"},
        {6, Form37, "ComboBox1"},  // packages: the list
        {6, Form38, "ComboBox1"},  // not moved
        {6, Form40, "ComboBox1"},  // payment forms: not moved
        {6, Form41, "ComboBox1"},
        {6, Form43, "Edit1"},      // keys: not moved
        {6, Form44, "Edit1"},
        {6, Form61, "ComboBox1"},  // goods groups: the list
        {6, Form62, "ComboBox1"},
        {6, Form63, "Edit1"},      // parking tickets: not moved
        {6, Form64, "Edit1"},
        {4, Form46, "ComboBox1"},  // drivers: not moved
        {4, Form47, "ComboBox1"},
        {4, Form49, "ComboBox1"},  // VOLO discounts: not moved
        {4, Form50, "ComboBox1"},
        {4, Form52, "Edit1"},      // VOLO goods read: not moved
        {4, Form53, "Edit1"},      // VOLO goods delete: the number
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

// An answer that arrives but cannot be read says nothing of its slot: the scan ends there, told
// once with "Nieprawidłowa odpowiedź kasy.", as silence ends it; only the register's error marks
// a number free, and the scan goes on past it. One row per list policy.
TEST_F(BazaZListy, AnAnswerThatCannotBeReadEndsTheScanLikeSilence) {
    struct Skan {
        const char* nazwa;
        int model;
        std::uint8_t baza;
        formy::Formularz* okno;
    };
    const Skan skany[] = {
        {"first read shown (packages)", 5, 0, Form37.get()},
        {"empty until picked (payment forms)", 5, 3, Form40.get()},
        {"name of the first (drivers)", 4, 2, Form46.get()},
    };
    for (const Skan& k : skany) {
        SCOPED_TRACE(k.nazwa);
        Kasa(k.model);
        for (int n = 2; n <= 4; ++n) Wstaw(k.baza, n, RekordBazy(k.baza, "Kosz"));
        const std::string zepsute = UszkodzonePola(k.baza);
        NaKasie([&](sim::PersonaKasy& kasa, sim::BazaDanychKasy&) { kasa.PodmienNastepnaOdpowiedz(zepsute, "$r"); });
        komunikaty.Czysc();
        CzyscRozkazy();
        Pokaz(*k.okno);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{ZlaOdpowiedz()});
        EXPECT_EQ(k.okno->findChild<QComboBox*>("ComboBox1")->count(), 0);
        EXPECT_EQ(Dane("$r").size(), 2u) << "record 1 refused: free, read on; record 2 unreadable: the end";
        k.okno->hide();
    }
}

// A register that passes the check but stays silent on the record read when the number field is
// left: the silence is told once, and nothing typed is lost nor anything written. PROGRAMUJ then
// says that the register's answer for the number is not known, puts the focus on the number and
// sends nothing: the slot may hold a record the question would protect. One row per kind of
// program dialog of the family (with the statistics question, zeroing without it, no question,
// the question in another box, the register's own free-number answer).
struct CichyOdczyt {
    const char* nazwa;
    int model;
    DialogWiersza<formy::Formularz> okno;
    const char* odczyt = "$r";  // the record read the register is silent to
};

class CichyOdczytNumeru : public testy::TestOknaKasy, public ::testing::WithParamInterface<CichyOdczyt> {
protected:
    struct Nieprzeczytany {
        formy::Formularz* okno;
        std::map<QString, QString> wpisane;  // edit name -> the text typed into it
    };
    // The dialog of the row shown, text typed into every other edit, then another number typed
    // and left, whose read `zepsuj` spoils (it gets the dialog and the number): the message is
    // told once, nothing typed is lost, nothing written. Returns the dialog, still shown, and what
    // was typed.
    Nieprzeczytany NieprzeczytanyNumer(const std::function<void(formy::Formularz*, int)>& zepsuj, const std::string& komunikat) {
        Kasa(GetParam().model);
        formy::Formularz* okno = GetParam().okno();
        Pokaz(*okno);
        auto* numer = Znajdz<QLineEdit>(okno, "Edit1");
        EXPECT_NE(numer, nullptr);
        if (numer == nullptr) return {okno, {}};
        // What the technician typed into every other edit before choosing the number.
        std::map<QString, QString> wpisane;
        for (QLineEdit* e : okno->findChildren<QLineEdit*>()) {
            if (e == numer || !e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->objectName().isEmpty()) continue;
            e->setText(e->hasAcceptableInput() && !e->inputMask().isEmpty() ? e->text() : "7");
            wpisane[e->objectName()] = e->text();
        }
        EXPECT_FALSE(wpisane.empty());
        const QString inny = numer->text() == "2" ? "3" : "2";
        zepsuj(okno, inny.toInt());
        komunikaty.Czysc();
        CzyscRozkazy();
        Wpisz(okno, "Edit1", inny);
        Klawisz(okno, "Edit1", Qt::Key_Tab);  // leaving the number reads its record

        EXPECT_EQ(Komunikaty(), std::vector<std::string>{komunikat});
        for (const auto& [nazwa, tekst] : wpisane) EXPECT_EQ(Tekst(okno, nazwa.toUtf8().constData()), tekst) << nazwa.toStdString();
        EXPECT_EQ(Tekst(okno, "Edit1"), inny);
        const auto m = Mnemoniki();
        EXPECT_EQ(std::count(m.begin(), m.end(), "#p"), 0) << "nothing written";
        return {okno, wpisane};
    }
};

TEST_P(CichyOdczytNumeru, SilenceOnTheReadLeavesTheEditsAndIsTold) {
    const auto [okno, wpisane] =
        NieprzeczytanyNumer([this](formy::Formularz*, int n) { MilczNa(GetParam().odczyt, n); }, kBrakOdpowiedzi);
    auto* numer = Znajdz<QLineEdit>(okno, "Edit1");

    // PROGRAMUJ, the focus on it already (a field's exit may look a name up).
    auto* programuj = Znajdz<QPushButton>(okno, "BitBtn2");
    programuj->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    komunikaty.Czysc();
    CzyscRozkazy();
    Kliknij(okno, "BitBtn2");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kNieznanyNumer});
    EXPECT_EQ(QApplication::focusWidget(), numer);
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "nothing sent";
    for (const auto* p : okno->findChildren<formy::PolePytania*>()) EXPECT_FALSE(p->isVisible()) << "no question";
    for (const auto& [nazwa, tekst] : wpisane) EXPECT_EQ(Tekst(okno, nazwa.toUtf8().constData()), tekst) << nazwa.toStdString();

    // Read again with an answer, the number is programmed as usual.
    komunikaty.Czysc();
    Opusc(numer, programuj);
    Kliknij(okno, "BitBtn2");
    const auto k = Komunikaty();
    EXPECT_EQ(std::count(k.begin(), k.end(), kNieznanyNumer), 0);
    okno->hide();
}

// The same when the record's answer comes but cannot be read: the slot's state is not known, so
// the number is not taken as free.
TEST_P(CichyOdczytNumeru, AnAnswerThatCannotBeReadLeavesTheEditsAndIsTold) {
    NieprzeczytanyNumer(
        [this](formy::Formularz* okno, int) {
            // The register answers the read with a record whose numbers hold a letter.
            const std::string zepsute = UszkodzonePola(static_cast<bazy::OknoBazy*>(okno)->NumerBazy());
            NaKasie([&](sim::PersonaKasy& kasa, sim::BazaDanychKasy&) {
                kasa.DodajObsluge(GetParam().odczyt, [zepsute](sim::PersonaKasy& k, const sim::RozkazKasy& r, sim::PtyPeer& p) {
                    k.OdpowiedzPolami(p, r, zepsute);
                });
            });
        },
        ZlaOdpowiedz())
        .okno->hide();
}

// The register answers the read of a free number ("no such record") 2.2 s late; Escape ends its
// wait at 0.7 s, and the person leaves the number field again at once. The late answer is drained
// before the next check, not taken for its "$c" answer: no register error, the dialog stays and
// reads the number.
TEST_P(CichyOdczytNumeru, ALateRefusalOfAnEscapedReadIsNotTakenForTheNextCheck) {
    Kasa(GetParam().model);
    formy::Formularz* okno = GetParam().okno();
    Pokaz(*okno);
    const QString wolny = Tekst(okno, "Edit1") == "2" ? "3" : "2";
    const std::string odczyt = GetParam().odczyt;
    NaKasie([&](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.opoznienia[odczyt] = 2200; });
    komunikaty.Czysc();
    CzyscRozkazy();
    EscapePo(odczyt);
    Wpisz(okno, "Edit1", wolny);
    Klawisz(okno, "Edit1", Qt::Key_Tab);
    ASSERT_EQ(Komunikaty(), std::vector<std::string>{kPrzerwano});
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.opoznienia.clear(); });

    Wpisz(okno, "Edit1", wolny == "2" ? "4" : "2");
    Klawisz(okno, "Edit1", Qt::Key_Tab);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kPrzerwano});
    EXPECT_TRUE(okno->isVisible());
    // The Escaped read, then (after the key dialogs' look-up of the goods name, left meanwhile)
    // the check and the read of the number typed again.
    const auto m = Mnemoniki();
    ASSERT_GE(m.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(m.begin(), m.begin() + 2)), (std::vector<std::string>{"$c", odczyt}));
    EXPECT_EQ((std::vector<std::string>(m.end() - 2, m.end())), (std::vector<std::string>{"$c", odczyt}));
    okno->hide();
}

INSTANTIATE_TEST_SUITE_P(
    KazdyRodzaj, CichyOdczytNumeru,
    ::testing::Values(CichyOdczyt{"Packages", 5, Form36},
                      CichyOdczyt{"Cashiers", 5, Form30},
                      CichyOdczyt{"Discounts", 5, Form33},
                      CichyOdczyt{"GoodsGroups", 5, Form60},
                      CichyOdczyt{"PaymentForms", 5, Form39},
                      CichyOdczyt{"Keys", 5, Form42},
                      CichyOdczyt{"Drivers", 4, Form45},
                      CichyOdczyt{"VoloDiscounts", 4, Form48},
                      CichyOdczyt{"Goods", 5, Form28, "$b"},
                      CichyOdczyt{"VoloGoods", 4, Form51, "$b"},
                      CichyOdczyt{"KeysJx", 7, Form42_jx}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The program dialogs with the statistics question, each with a record of its own in use at
// number 2 on the current model.
struct ZPytaniem {
    const char* nazwa;
    std::uint8_t baza;
    DialogWiersza<bazy::OknoProgramowaniaBazy> okno;
    const char* rodzaj = nullptr;  // the kind a record needs to be written (payment forms)
};

class ProgramowanieZPytaniem : public testy::TestKasjerow, public ::testing::WithParamInterface<ZPytaniem> {
protected:
    bazy::OknoProgramowaniaBazy* Okno() const { return GetParam().okno(); }
    // Record 2 in use, named `nazwa`: a goods item of the model, or the database's record.
    void Zajmij(const char* nazwa) {
        if (GetParam().baza != 5) {
            std::vector<std::string> r = RekordBazy(GetParam().baza, nazwa);
            if (GetParam().rodzaj) r[static_cast<std::size_t>(kv::baza::Pole(*kv::baza::UkladDla(3, ModelKasy.TypKasy), "Typ"))] = "1";
            return Wstaw(GetParam().baza, 2, r);
        }
        using towary::Czlon;
        Wstaw(5, 2, Towar({{Czlon::Nazwa, nazwa}, {Czlon::Cena, "1.99"}, {Czlon::Ilosc, "1.000"}, {Czlon::Wartosc, "1.99"},
                           {Czlon::Opakowanie, "0"}, {Czlon::Stawka, "A"}, {Czlon::Grupa, "1"}}));
    }
    // Opens the dialog as the main window does and loads number 2.
    void OtworzNumer2() {
        Pokaz(*GetParam().okno.Otwarty());
        Wpisz(Okno(), "Edit1", "2");
        Opusc(Znajdz<QLineEdit>(Okno(), "Edit1"), Znajdz<QPushButton>(Okno(), "BitBtn2"));
    }
};

// A question left open when the dialog is closed with its own ANULUJ: the next showing starts
// without it, and its TAK (as a click held during a wait would press it) writes nothing.
TEST_P(ProgramowanieZPytaniem, ClosingTheDialogTakesTheQuestionDownUnanswered) {
    Kasa(5);
    Zajmij("Stary");
    OtworzNumer2();
    Kliknij(Okno(), "BitBtn2");
    formy::PolePytania* pytanie = Okno()->PytanieStatystyk();
    ASSERT_TRUE(pytanie->isVisible()) << "a number in use asks";
    Kliknij(Okno(), "BitBtn1");
    ASSERT_FALSE(Okno()->isVisible());
    EXPECT_TRUE(pytanie->isHidden());

    OtworzNumer2();  // the same number loaded again
    EXPECT_FALSE(pytanie->isVisible());
    const auto przed = Odczytaj(GetParam().baza, 2);
    CzyscRozkazy();
    pytanie->Przycisk("BitBtn3")->click();
    pytanie->Przycisk("BitBtn4")->click();
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{}) << "no answer is taken";
    EXPECT_EQ(Odczytaj(GetParam().baza, 2), przed);

    // Asked again in this showing, the question writes as usual.
    Kliknij(Okno(), "BitBtn2");
    ASSERT_TRUE(pytanie->isVisible());
    Kliknij(Okno(), "BitBtn4");
    EXPECT_EQ(Dane("#p").size(), 1u);
    Okno()->hide();
}

// The delete dialogs, each with two records of its database on its model: record 2 is chosen
// (from the list, or by its typed number) and its delete asked for.
struct Kasowanie {
    const char* nazwa;
    int model;
    DialogWiersza<bazy::OknoBazy> okno;
    std::uint8_t baza;
    bool zListy;  // chosen from the list (ComboBox1), else typed (Edit1) and read (BitBtn2)
};

class KasowanieZPytaniem : public testy::TestKasjerow, public ::testing::WithParamInterface<Kasowanie> {
protected:
    // Record n of the row's database, named `nazwa` where its record has a name.
    void Zajmij(int n, const char* nazwa) {
        const std::uint8_t b = GetParam().baza;
        if (b == 5 && GetParam().model == 4) return Wstaw(5, n, {nazwa, "12", "A", "1.99", "1.000", "0.00", "0.000"});
        if (b == 5) {
            using towary::Czlon;
            return Wstaw(5, n, Towar({{Czlon::Nazwa, nazwa}, {Czlon::Cena, "1.99"}, {Czlon::Ilosc, "1.000"},
                                      {Czlon::Wartosc, "1.99"}, {Czlon::Opakowanie, "0"}, {Czlon::Stawka, "A"},
                                      {Czlon::Grupa, "1"}}));
        }
        if (b == 1) return Wstaw(1, n, {"7", "1.000", "0"});
        if (b == 8) return Wstaw(8, n, {nazwa, "Fiat", "01", "01", "2025", "08", "30"});
        std::vector<std::string> r = RekordBazy(b, nazwa);
        if (b == 3) r[static_cast<std::size_t>(kv::baza::Pole(*kv::baza::UkladDla(3, ModelKasy.TypKasy), "Typ"))] = "1";
        Wstaw(b, n, r);
    }
    // Opens the dialog as the main window does and asks to delete record 2.
    void KasujDrugi() {
        bazy::OknoBazy* okno = GetParam().okno.Otwarty();
        Pokaz(*okno);
        if (GetParam().zListy) {
            Wybierz(okno, "ComboBox1", "SKRZYNKA");
        } else {
            Wpisz(okno, "Edit1", "2");
        }
        Kliknij(okno, "BitBtn2");
    }
};

// A delete question left up when the dialog is closed with its ANULUJ goes with that showing:
// the next showing (whose scan or number shows another record) starts without it, and its TAK
// deletes nothing. Asked again there, the delete goes to the record chosen then.
TEST_P(KasowanieZPytaniem, ClosingTheDialogTakesTheQuestionDownAndItsTakDeletesNothing) {
    Kasa(GetParam().model);
    Zajmij(1, "BUTELKA");
    Zajmij(2, "SKRZYNKA");
    bazy::OknoBazy* okno = GetParam().okno();
    KasujDrugi();
    auto* pytanie = okno->findChild<formy::PolePytania*>("GroupBox1");
    ASSERT_NE(pytanie, nullptr);
    ASSERT_TRUE(pytanie->isVisible()) << "KASUJ asks";
    Kliknij(okno, "BitBtn1");
    ASSERT_FALSE(okno->isVisible());

    Pokaz(*GetParam().okno.Otwarty());
    EXPECT_FALSE(pytanie->isVisible());
    CzyscRozkazy();
    pytanie->Przycisk("BitBtn3")->click();
    QApplication::processEvents();
    EXPECT_EQ(Dane("#d"), std::vector<std::string>{}) << "nothing deleted";
    EXPECT_TRUE(Odczytaj(GetParam().baza, 1));
    EXPECT_TRUE(Odczytaj(GetParam().baza, 2));

    okno->hide();
    KasujDrugi();
    ASSERT_TRUE(pytanie->isVisible());
    Kliknij(okno, "BitBtn3");
    EXPECT_EQ(Dane("#d").size(), 1u);
    EXPECT_TRUE(Odczytaj(GetParam().baza, 1));
    EXPECT_FALSE(Odczytaj(GetParam().baza, 2));
    okno->hide();
}

INSTANTIATE_TEST_SUITE_P(
    KazdyRodzaj, KasowanieZPytaniem,
    ::testing::Values(Kasowanie{"Packages", 6, Form38, 0, true},
                      Kasowanie{"Cashiers", 6, Form32, 2, true},
                      Kasowanie{"PaymentForms", 6, Form41, 3, true},
                      Kasowanie{"Discounts", 6, Form35, 4, true},
                      Kasowanie{"GoodsGroups", 6, Form62, 7, true},
                      Kasowanie{"Drivers", 4, Form47, 2, true},
                      Kasowanie{"VoloDiscounts", 4, Form50, 4, true},
                      Kasowanie{"Goods", 6, Form27, 5, false},
                      Kasowanie{"VoloGoods", 4, Form53, 5, false},
                      Kasowanie{"Keys", 6, Form44, 1, false},
                      Kasowanie{"ParkingTickets", 6, Form64, 8, false}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A record of model 7 loaded, then a fresh model 5 whose slot 2 is free: no name of the model-7
// record is left to make the free slot look used, so PROGRAMUJ writes at once.
TEST_P(ProgramowanieZPytaniem, AFreeSlotAfterAnotherModelsRecordAsksNothing) {
    Kasa(7);
    Zajmij("Siedem");
    OtworzNumer2();
    ASSERT_EQ(Tekst(Okno(), "Edit2"), "Siedem");
    Okno()->hide();

    Kasa(5);
    OtworzNumer2();
    Wpisz(Okno(), "Edit2", "Nowy");
    if (GetParam().rodzaj) Wybierz(Okno(), "ComboBox1", GetParam().rodzaj);
    CzyscRozkazy();
    Kliknij(Okno(), "BitBtn2");
    EXPECT_FALSE(Okno()->PytanieStatystyk()->isVisible()) << "a free slot is not asked about";
    EXPECT_EQ(Dane("#p").size(), 1u);
    Okno()->hide();
}

INSTANTIATE_TEST_SUITE_P(
    KazdeOkno, ProgramowanieZPytaniem,
    ::testing::Values(ZPytaniem{"Packages", 0, Form36},
                      ZPytaniem{"Cashiers", 2, Form30},
                      ZPytaniem{"PaymentForms", 3, Form39, "KARTA"},
                      ZPytaniem{"Discounts", 4, Form33},
                      ZPytaniem{"Goods", 5, Form28},
                      ZPytaniem{"GoodsGroups", 7, Form60}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// What the technician changes after a load counts as typed, as a pick in a list does (the goods
// dialog's test): leaving the same number again keeps it instead of loading the record over it.
// One row per kind of change.
struct Zmiana {
    const char* nazwa;
    DialogWiersza<formy::Formularz> okno;
    std::function<void(formy::Formularz*)> zmien;
    std::function<void(formy::Formularz*)> sprawdz;  // the change is still there
};

class ZmianaPoWczytaniu : public testy::TestOknaKasy, public ::testing::WithParamInterface<Zmiana> {};

TEST_P(ZmianaPoWczytaniu, LeavingTheSameNumberAgainKeepsTheChange) {
    Kasa(5);
    // Record 2: a goods item with both flags off; a discount, markdown by percent.
    Wstaw(5, 2, {"Woda", "590", "1.99", "1.000", "0.00", "0", "0", "1", "24", "06", "30", "0", "A"});
    Wstaw(4, 2, {"Rabat", "5.00", "0", "0", "0.00"});
    formy::Formularz* okno = GetParam().okno.Otwarty();
    Pokaz(*okno);
    auto* numer = Znajdz<QLineEdit>(okno, "Edit1");
    auto* programuj = Znajdz<QPushButton>(okno, "BitBtn2");
    Wpisz(okno, "Edit1", "2");
    Opusc(numer, programuj);
    GetParam().zmien(okno);
    CzyscRozkazy();
    Opusc(numer, programuj);
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "the number is not loaded again";
    GetParam().sprawdz(okno);
    okno->hide();
}

// A click on the box or circle, as a person gives it: the press takes the focus, the release
// clicks.
void Klik(QAbstractButton* b) {
    b->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QApplication::processEvents();
}
void Klucz(QWidget* w, Qt::Key k) {
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, k);
    QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(
    KazdyRodzaj, ZmianaPoWczytaniu,
    ::testing::Values(
        Zmiana{"CheckBoxClicked", Form28,
               [](formy::Formularz*) { Klik(Form28->CheckBox1); },
               [](formy::Formularz*) { EXPECT_TRUE(Form28->CheckBox1->isChecked()); }},
        Zmiana{"CheckBoxBySpace", Form28,
               [](formy::Formularz*) { Klucz(Form28->CheckBox2, Qt::Key_Space); },
               [](formy::Formularz*) { EXPECT_TRUE(Form28->CheckBox2->isChecked()); }},
        Zmiana{"RadioButtonClicked", Form33,
               [](formy::Formularz*) { Klik(Form33->RadioButton2); },
               [](formy::Formularz*) { EXPECT_TRUE(Form33->RadioButton2->isChecked()); }},
        Zmiana{"RadioButtonByArrow", Form33,
               [](formy::Formularz*) { Klucz(Form33->RadioButton3, Qt::Key_Down); },
               [](formy::Formularz*) { EXPECT_TRUE(Form33->RadioButton4->isChecked()); }}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// Typing into one record, then loading another: the load starts "typed since" afresh, so leaving
// the new number twice loads it twice, and nothing typed into the first record comes back.
class PamiecWczytaniaNumeru : public testy::TestOknaKasy {};

TEST_F(PamiecWczytaniaNumeru, TypedIntoOneRecordThenAnotherLoadedIsLoadedAgain) {
    const struct {
        DialogWiersza<formy::Formularz> dialog;
        std::uint8_t baza;
        const char* odczyt;
    } okna[] = {{Form36, 0, "$r"}, {Form28, 5, "$b"}};
    Kasa(5);
    Wstaw(0, 5, RekordBazy(0, "Piec"));
    Wstaw(0, 6, RekordBazy(0, "Szesc"));
    Wstaw(5, 5, {"Piec", "590", "1.99", "1.000", "0.00", "0", "0", "1", "24", "06", "30", "0", "A"});
    Wstaw(5, 6, {"Szesc", "590", "1.99", "1.000", "0.00", "0", "0", "1", "24", "06", "30", "0", "A"});
    for (const auto& o : okna) {
        formy::Formularz* okno = o.dialog.Otwarty();
        SCOPED_TRACE(okno->objectName().toStdString());
        Pokaz(*okno);
        auto* numer = Znajdz<QLineEdit>(okno, "Edit1");
        auto* programuj = Znajdz<QPushButton>(okno, "BitBtn2");
        Wpisz(okno, "Edit1", "5");
        Opusc(numer, programuj);
        ASSERT_EQ(Tekst(okno, "Edit2"), "Piec");
        Wpisz(okno, "Edit2", "Zmieniony");
        Wpisz(okno, "Edit1", "6");
        Opusc(numer, programuj);
        EXPECT_EQ(Tekst(okno, "Edit2"), "Szesc");
        for (int i = 0; i < 2; ++i) {
            CzyscRozkazy();
            Opusc(numer, programuj);
            EXPECT_EQ(Dane(o.odczyt).size(), 1u) << "leaving " << i + 1 << " loads record 6";
            EXPECT_EQ(Tekst(okno, "Edit2"), "Szesc");
        }
        okno->hide();
    }
}

}  // namespace
