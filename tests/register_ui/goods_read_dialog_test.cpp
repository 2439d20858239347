// The goods read and delete dialogs (models 1-3 and 5-7) over the simulated register: the
// labels of each model, the walk through the database, failed and silent reads, deleting the
// record read, deleting the last record, and the pause after a delete that Escape does not end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "forms/question_box.h"
#include "register_fixture.h"
#include "register_ui/databases/goods_delete_dialog.h"
#include "register_ui/databases/goods_members.h"
#include "register_ui/databases/goods_read_dialog.h"
#include "register_ui/databases/volo_goods_delete_dialog.h"
#include "register_ui/databases/volo_goods_read_dialog.h"

namespace {

using towary::Czlon;


class TowaryOdczyt : public testy::TestOknaKasy {
protected:
    void SetUp() override {
        testy::TestOknaKasy::SetUp();
    }
    // Goods 3 and 7 of the current model; package 2 and group 4 named.
    void Baza() {
        Wstaw(0, 2, {Utf8DoCp1250("Butelka"), "0.50", "0.00", "0.00"});
        if (towary::ZDataIGrupa(ModelKasy.TypKasy)) Wstaw(7, 4, {Utf8DoCp1250("Napoje"), "0.00"});
        Wstaw(5, 3, Towar({{Czlon::Nazwa, Utf8DoCp1250("Woda źródlana")}, {Czlon::KodKreskowy, "5900000000003"},
                           {Czlon::Cena, "1.99"}, {Czlon::Ilosc, "12.000"}, {Czlon::Wartosc, "23.88"},
                           {Czlon::Sztywna, "1"}, {Czlon::Calkowita, "0"}, {Czlon::Grupa, "4"},
                           {Czlon::Rok, "24"}, {Czlon::Miesiac, "06"}, {Czlon::Dzien, "30"},
                           {Czlon::Opakowanie, "2"}, {Czlon::Stawka, "A"}}));
        Wstaw(5, 7, Towar({{Czlon::Nazwa, "Sok"}, {Czlon::KodKreskowy, "5900000000007"}, {Czlon::Cena, "4.00"},
                           {Czlon::Ilosc, "1.000"}, {Czlon::Wartosc, "4.00"}, {Czlon::Sztywna, "0"},
                           {Czlon::Calkowita, "1"}, {Czlon::Grupa, "9"}, {Czlon::Rok, "25"},
                           {Czlon::Miesiac, "01"}, {Czlon::Dzien, "02"}, {Czlon::Opakowanie, "5"},
                           {Czlon::Stawka, "G"}}));
    }
    // A register of the model on the line with goods 3 and 7 (the VOLO's in its own layout), the
    // window shown, proposing 3, and record 3 read.
    void TrzeciPrzeczytany(int model, QWidget* okno) {
        Kasa(model);
        if (model == 4) {
            Wstaw(5, 3, {"Woda", "12", "A", "1.99", "1.000", "0.00", "0.000"});
            Wstaw(5, 7, {"Sok", "12", "A", "4.00", "1.000", "0.00", "0.000"});
        } else {
            Baza();
        }
        Pokaz(*okno);
        ASSERT_EQ(Tekst(okno, "Edit1"), "3");
        Kliknij(okno, "BitBtn2");
    }
};

struct Etykiety {
    int model;
    const char* wartosc;
    const char* sztywna;
    const char* grupa;
    const char* data;
};

class OdczytTowaruModelu : public TowaryOdczyt, public ::testing::WithParamInterface<Etykiety> {};

TEST_P(OdczytTowaruModelu, ShowsTheRecordInTheModelsLabelsAndWalksTheDatabase) {
    const Etykiety& p = GetParam();
    Kasa(p.model);
    Baza();
    Pokaz(*Form29);
    EXPECT_EQ(Tekst(Form29, "Edit1"), "3");
    EXPECT_EQ(Tekst(Form29, "Label12"), "---");
    Kliknij(Form29, "BitBtn2");
    EXPECT_EQ(Tekst(Form29, "Label12"), "Woda źródlana");
    EXPECT_EQ(Tekst(Form29, "Label13"), "5900000000003");
    EXPECT_EQ(Tekst(Form29, "Label14"), "1.99");
    EXPECT_EQ(Tekst(Form29, "Label19"), "12.000");
    EXPECT_EQ(Tekst(Form29, "Label20"), p.wartosc);
    EXPECT_EQ(Tekst(Form29, "Label15"), p.sztywna);
    EXPECT_EQ(Tekst(Form29, "Label17"), "2 - Butelka");
    EXPECT_EQ(Tekst(Form29, "Label18"), "A");
    EXPECT_EQ(Tekst(Form29, "Label25"), p.grupa);
    EXPECT_EQ(Tekst(Form29, "Label26"), p.data);
    EXPECT_EQ(Tekst(Form29, "Label22"), "3");
    // The walk: the next record, then the first one again after the last.
    EXPECT_EQ(Tekst(Form29, "Edit1"), "7");
    Kliknij(Form29, "BitBtn2");
    EXPECT_EQ(Tekst(Form29, "Label17"), "5 - Brak opakowania.");
    if (towary::ZDataIGrupa(p.model)) {
        EXPECT_EQ(Tekst(Form29, "Label25"), "9 - Brak grupy towarowej.");
    }
    EXPECT_EQ(Tekst(Form29, "Edit1"), "3");
    EXPECT_EQ(QApplication::focusWidget(), Form29->Edit1);
    if (p.model == 5) Zdjecie(*Form29, "towary-odczyt");
}

INSTANTIATE_TEST_SUITE_P(Modele, OdczytTowaruModelu,
                         ::testing::Values(Etykiety{1, "---", "---", "---", "---"},
                                           Etykiety{2, "23.88", "---", "---", "---"},
                                           Etykiety{3, "23.88", "TAK", "---", "---"},
                                           Etykiety{5, "23.88", "TAK", "4 - Napoje", "2024/06/30"},
                                           Etykiety{6, "23.88", "TAK", "4 - Napoje", "2024/06/30"},
                                           Etykiety{7, "23.88", "TAK", "4 - Napoje", "2024/06/30"}));

TEST_F(TowaryOdczyt, AnEmptyNumberReadsRecordOneAndAFailedReadShowsDashesEverywhere) {
    Kasa(5);
    Baza();
    Wstaw(5, 1, Towar({{Czlon::Nazwa, "Jeden"}, {Czlon::Opakowanie, "0"}, {Czlon::Stawka, "B"}}));
    Pokaz(*Form29);
    Wpisz(Form29, "Edit1", "");
    Kliknij(Form29, "BitBtn2");
    EXPECT_EQ(Tekst(Form29, "Label12"), "Jeden");
    EXPECT_EQ(Tekst(Form29, "Label22"), "1");
    Wpisz(Form29, "Edit1", "5");
    Kliknij(Form29, "BitBtn2");
    for (const char* l : {"Label12", "Label17", "Label22", "Label25", "Label26"}) EXPECT_EQ(Tekst(Form29, l), "---") << l;
    EXPECT_EQ(QApplication::focusWidget(), Form29->BitBtn1);
    ASSERT_EQ(Komunikaty().size(), 1u);
    // Silence to the read: told, and the labels "---".
    Wpisz(Form29, "Edit1", "3");
    Kliknij(Form29, "BitBtn2");
    komunikaty.Czysc();
    MilczNa("$b", 7);
    Wpisz(Form29, "Edit1", "7");
    Kliknij(Form29, "BitBtn2");
    EXPECT_EQ(Tekst(Form29, "Label12"), "---");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
}

// A goods answer with a byte of the name turned into a separator on the line holds one field
// more than the record: read, every later field would show the one before it and the walk would
// go on from the record's own number. The read windows tell that the register's answer cannot be
// read (not silence, not a field that is no number) and take nothing from it: the record and the
// number to read stay, and the labels show nothing read, as after any failed read.
TEST_F(TowaryOdczyt, AnAnswerWithASeparatorTooManyIsToldAndTakesNothing) {
    struct Przypadek {
        const char* opis;
        int model;
        QWidget* (*okno)();
        char bajt;
        std::vector<const char*> etykiety;  // the labels of the record's values
    };
    const Przypadek przypadki[] = {
        {"TForm29", 5, []() -> QWidget* { return Form29.get(); }, '\n',
         {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label22",
          "Label25", "Label26"}},
        {"TForm52", 4, []() -> QWidget* { return Form52.get(); }, '\xFE',
         {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label22"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QWidget* okno = p.okno();
        ASSERT_NO_FATAL_FAILURE(TrzeciPrzeczytany(p.model, okno));
        ASSERT_EQ(Tekst(okno, "Label22"), "3");
        ASSERT_EQ(Tekst(okno, "Edit1"), "7");
        const std::vector<std::string> rekord(towary::Rekord().begin(), towary::Rekord().end());
        NaKasie([&](sim::PersonaKasy&, sim::BazaDanychKasy& d) {
            d.Uszkadzaj(5, 7, -1, sim::BazaDanychKasy::Uszkodzenie::BajtNazwy, p.bajt);
        });
        komunikaty.Czysc();
        Kliknij(okno, "BitBtn2");
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{ZlaOdpowiedz()});
        EXPECT_EQ(std::vector<std::string>(towary::Rekord().begin(), towary::Rekord().end()), rekord);
        EXPECT_EQ(Tekst(okno, "Edit1"), "7");
        for (const char* l : p.etykiety) EXPECT_EQ(Tekst(okno, l), "---") << l;
        okno->hide();
    }
}

TEST_F(TowaryOdczyt, ARegisterFallingSilentAtThePackageLookupIsNotSaidToLackThePackageOrGroup) {
    // The goods record is read, then the register says nothing to the package name: the label
    // tells nothing known rather than "no such package", the group is not asked and not denied,
    // and the silence is told once.
    Kasa(5);
    Baza();
    Pokaz(*Form29);
    komunikaty.Czysc();
    MilczNa("$r", 2);
    CzyscRozkazy();
    Kliknij(Form29, "BitBtn2");
    EXPECT_EQ(Tekst(Form29, "Label12"), "Woda źródlana");
    EXPECT_EQ(Tekst(Form29, "Label17"), "---");
    EXPECT_EQ(Tekst(Form29, "Label25"), "---");
    EXPECT_EQ(Tekst(Form29, "Label26"), "2024/06/30");
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$b", "$r"}));
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
    Zdjecie(*Form29, "towary-odczyt-cisza-przy-nazwie");
    // Answering again: the same record names its package and group.
    Wpisz(Form29, "Edit1", "3");
    Kliknij(Form29, "BitBtn2");
    EXPECT_EQ(Tekst(Form29, "Label17"), "2 - Butelka");
    EXPECT_EQ(Tekst(Form29, "Label25"), "4 - Napoje");
    // The delete dialog shows the record it would delete the same way.
    Pokaz(*Form27);
    komunikaty.Czysc();
    MilczNa("$r", 2);
    Kliknij(Form27, "BitBtn2");
    EXPECT_EQ(Tekst(Form27, "Label12"), "Woda źródlana");
    EXPECT_EQ(Tekst(Form27, "Label17"), "---");
    EXPECT_EQ(Tekst(Form27, "Label24"), "---");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
}

TEST_F(TowaryOdczyt, AnEmptyDatabaseLeavesTheNumberAndFocusesClose) {
    Kasa(3);
    Pokaz(*Form29);
    EXPECT_EQ(Tekst(Form29, "Edit1"), "1");
    EXPECT_EQ(QApplication::focusWidget(), Form29->BitBtn1);
    Pokaz(*Form27);
    EXPECT_EQ(Tekst(Form27, "Edit1"), "1");
}

TEST_F(TowaryOdczyt, DeletesTheRecordReadEvenWhenTheNumberWasEmptiedMeanwhile) {
    Kasa(7);
    Baza();
    Pokaz(*Form27);
    EXPECT_EQ(Tekst(Form27, "Edit1"), "3");
    Wpisz(Form27, "Edit1", "0");
    Kliknij(Form27, "BitBtn2");
    ASSERT_TRUE(Form27->PytanieKasowania()->isVisible());
    EXPECT_EQ(Form27->PytanieKasowania()->size(), Form27->Klient()->size());
    EXPECT_EQ(Tekst(Form27, "Edit1"), "3");
    EXPECT_EQ(Tekst(Form27, "Label24"), "4 - Napoje");
    EXPECT_EQ(Tekst(Form27, "Label25"), "2024/06/30");
    Zdjecie(*Form27, "towary-kasowanie");
    Wpisz(Form27, "Edit1", "");
    CzyscRozkazy();
    Kliknij(Form27, "BitBtn3");
    EXPECT_FALSE(Odczytaj(5, 3));
    EXPECT_TRUE(Odczytaj(5, 7));
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "#d", "$z", "$c", "$b"}));
    EXPECT_EQ(Tekst(Form27, "Edit1"), "7");
    EXPECT_EQ(Tekst(Form27, "Label12"), "---");
    EXPECT_FALSE(Form27->PytanieKasowania()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Form27->Edit1);
}

TEST_F(TowaryOdczyt, DeletingTheLastRecordSaysSoAndCloses) {
    Kasa(2);
    Wstaw(5, 4, Towar({{Czlon::Nazwa, "Ostatni"}, {Czlon::Opakowanie, "0"}, {Czlon::Stawka, "C"}}));
    Pokaz(*Form27);
    Kliknij(Form27, "BitBtn2");
    Kliknij(Form27, "BitBtn3");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"\nBrak rekordów w bazie towarowej. | "});
    EXPECT_FALSE(Form27->isVisible());
    EXPECT_FALSE(Odczytaj(5, 4));
    PokazPonownie(*Form27);
    EXPECT_FALSE(Form27->PytanieKasowania()->isVisible());
    // No: the box goes, nothing is deleted.
    Wstaw(5, 4, Towar({{Czlon::Nazwa, "Ostatni"}, {Czlon::Opakowanie, "0"}, {Czlon::Stawka, "C"}}));
    Kliknij(Form27, "BitBtn2");
    Kliknij(Form27, "BitBtn4");
    EXPECT_FALSE(Form27->PytanieKasowania()->isVisible());
    EXPECT_TRUE(Odczytaj(5, 4));
    EXPECT_EQ(QApplication::focusWidget(), Form27->Edit1);
}

// Presses Escape on the window once a device wait on the window thread serves the windows and
// the test's condition holds: it asks each time the windows are served, and posts the key there.
class EscapeWCzekaniu : public QObject {
public:
    EscapeWCzekaniu(QWidget* okno, std::function<bool()> kiedy) : okno_(okno), kiedy_(std::move(kiedy)) { Zapytaj(); }
    bool Nacisniete() const { return nacisniete_; }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (kv::CzekanieNaWatkuOkien() && kiedy_()) {
            nacisniete_ = true;
            QCoreApplication::postEvent(okno_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        } else {
            Zapytaj();
        }
        return true;
    }

private:
    void Zapytaj() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    QWidget* okno_;
    std::function<bool()> kiedy_;
    bool nacisniete_ = false;
};

// Both goods delete dialogs pause after a delete before they read record 0 quietly. The register
// needs the whole pause: Escape in it is dropped with the rest of the input, nothing is told, and
// record 0 is read when the pause is over (the first record left is 7).
TEST_F(TowaryOdczyt, EscapeInThePauseAfterADeleteIsDroppedAndRecordZeroIsRead) {
    struct Przypadek {
        const char* opis;
        int model;
        QWidget* (*okno)();
        std::vector<std::string> przedPauza;  // what the register receives up to the pause
    };
    const Przypadek przypadki[] = {
        {"TForm27", 7, []() -> QWidget* { return Form27.get(); }, {"$c", "#d", "$z", "$c"}},
        {"TForm53", 4, []() -> QWidget* { return Form53.get(); }, {"$c", "#d"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QWidget* okno = p.okno();
        ASSERT_NO_FATAL_FAILURE(TrzeciPrzeczytany(p.model, okno));
        ASSERT_NE(Tekst(okno, "Label12"), "---");
        CzyscRozkazy();
        {
            EscapeWCzekaniu escape(okno, [&] { return Mnemoniki() == p.przedPauza; });
            Kliknij(okno, "BitBtn3");
            EXPECT_TRUE(escape.Nacisniete());
        }
        auto poPauzie = p.przedPauza;
        poPauzie.push_back("$b");
        EXPECT_EQ(Mnemoniki(), poPauzie);
        EXPECT_EQ(Dane("$b"), std::vector<std::string>{"0\t"});
        EXPECT_FALSE(Odczytaj(5, 3));
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
        EXPECT_EQ(Tekst(okno, "Edit1"), "7");
        EXPECT_EQ(Tekst(okno, "Label12"), "---");
        okno->hide();
    }
}

TEST_F(TowaryOdczyt, ASilentRegisterFailsTheCheckWithNoDialogTraffic) {
    Kasa(5);
    Baza();
    Milcz();
    CzyscRozkazy();
    Pokaz(*Form29);
    Pokaz(*Form27);
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c"}));
    EXPECT_EQ(Tekst(Form29, "Label12"), "---");
}

TEST_F(TowaryOdczyt, AFailedCheckInTheReadButtonOrEnterChangesNothing) {
    // The read and delete dialogs of both goods families, the read button and TForm29's Enter:
    // after a record was shown, a register that refuses the check leaves every label and the
    // focus as they were and sends nothing more.
    struct Przypadek {
        const char* opis;
        int model;
        QWidget* (*okno)();
        bool enter;
    };
    const Przypadek przypadki[] = {
        {"TForm29 button", 5, []() -> QWidget* { return Form29.get(); }, false},
        {"TForm29 Enter", 5, []() -> QWidget* { return Form29.get(); }, true},
        {"TForm27", 5, []() -> QWidget* { return Form27.get(); }, false},
        {"TForm52", 4, []() -> QWidget* { return Form52.get(); }, false},
        {"TForm53", 4, []() -> QWidget* { return Form53.get(); }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kasa(p.model);
        Wstaw(5, 3, p.model == 4 ? std::vector<std::string>{"Woda", "12", "A", "1.99", "1.000", "0.00", "0.000"}
                                 : Towar({{Czlon::Nazwa, "Woda"}, {Czlon::Cena, "1.99"}, {Czlon::Opakowanie, "0"},
                                          {Czlon::Stawka, "A"}}));
        QWidget* okno = p.okno();
        Pokaz(*okno);
        Kliknij(okno, "BitBtn2");
        QWidget* pytanie = okno->findChild<QWidget*>("GroupBox1");  // the delete dialogs ask
        if (pytanie && pytanie->isVisible()) Kliknij(okno, "BitBtn4");
        ASSERT_EQ(Tekst(okno, "Label12"), "Woda");
        Wpisz(okno, "Edit1", "3");
        komunikaty.Czysc();
        BladNastepnego("50", "$c");
        CzyscRozkazy();
        if (p.enter)
            Klawisz(okno, "Edit1", Qt::Key_Return);
        else
            Kliknij(okno, "BitBtn2");
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
        EXPECT_EQ(Komunikaty().size(), 1u);  // the check's own message
        EXPECT_EQ(Tekst(okno, "Label12"), "Woda");
        EXPECT_EQ(Tekst(okno, "Edit1"), "3");
        EXPECT_TRUE(!pytanie || !pytanie->isVisible());
        // The focus stays where the person's key or click left it.
        EXPECT_EQ(QApplication::focusWidget(), Znajdz(okno, p.enter ? "Edit1" : "BitBtn2"));
        okno->hide();
    }
    // TForm29's showing still clears its labels first, whatever the check then says.
    Kasa(5);
    Wstaw(5, 3, Towar({{Czlon::Nazwa, "Woda"}, {Czlon::Opakowanie, "0"}, {Czlon::Stawka, "A"}}));
    Pokaz(*Form29);
    Kliknij(Form29, "BitBtn2");
    ASSERT_EQ(Tekst(Form29, "Label12"), "Woda");
    Form29->hide();
    BladNastepnego("50", "$c");
    Pokaz(*Form29);
    EXPECT_EQ(Tekst(Form29, "Label12"), "---");
}

}  // namespace
