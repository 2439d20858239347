// The database-file items of the cash-register main window: the database chosen, the register
// checked where it should be, the dialog prepared and shown.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <string>
#include <vector>

#include "dbfiles/database_load.h"
#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "dbfiles_ui/register_dialog_fixture.h"
#include "register_ui/register_main_window.h"

namespace {

class MenuPlikowBaz : public DialogiBazTest {
protected:
    // Clears the recorded modal dialogs and the recorded register commands before clicking the
    // named item on Form2, so each check sees only what that one click did.
    void Pozycja(const char* nazwa) {
        modalne.clear();
        CzyscRozkazy();
        Kliknij(Form2, nazwa);
    }
};

// Each file menu lists its databases in the window's own order, each item named and worded as its
// database's entry: the programming menu has the goods groups before the shortcut keys, the save
// menu after them.
TEST_F(MenuPlikowBaz, ItemsStandInTheWindowsOrderWithTheirDatabasesNames) {
    // Collects "objectName text" for every action of the named submenu. If the action is missing,
    // it records a failure carrying the submenu's name; if the action or its menu is missing, it
    // returns an empty list so the comparison below also fails.
    const auto pozycje = [](const char* podmenu) {
        std::vector<std::string> p;
        QAction* a = Form2->findChild<QAction*>(podmenu);
        EXPECT_NE(a, nullptr) << podmenu;
        if (!a || !a->menu()) return p;
        for (const QAction* b : a->menu()->actions()) p.push_back(b->objectName().toStdString() + " " + b->text().toStdString());
        return p;
    };
    // Object names are compared exactly, including their differing spellings ("Bazaklawiszyskrtu2"
    // here, "BazaKlawiszySkrtu3" in the programming menu), so renaming or reordering any action
    // breaks this test.
    EXPECT_EQ(pozycje("ZapisBazyDoPliku1"),
              (std::vector<std::string>{"BazaTowarw2 Baza Towarów", "BazaKasjerw2 Baza Kasjerów",
                                        "BazaKierowcw2 Baza Kierowców", "BazaRabatwNarzutw1 Baza Rabatów-Narzutów",
                                        "BazaOpakowa2 Baza Opakowań", "BazaFormPatnoci2 Baza Form Płatności",
                                        "Bazaklawiszyskrtu2 Baza Klawiszy Skrótu",
                                        "BazaGrupTowarowych2 Baza Grup Towarowych"}));
    EXPECT_EQ(pozycje("OdczytBazyzPliku1"),
              (std::vector<std::string>{"BazaTowarw3 Baza Towarów", "BazaKasjerw3 Baza Kasjerów",
                                        "BazaKierowcw3 Baza Kierowców", "BazaRabatwNarzutw2 Baza Rabatów-Narzutów",
                                        "BazaOpakowa3 Baza Opakowań", "BazaFormPatnoci3 Baza Form Płatności",
                                        "BazaGrupTowarowych3 Baza Grup Towarowych",
                                        "BazaKlawiszySkrtu3 Baza Klawiszy Skrótu"}));
}

// Table-driven: on each listed model, a save item sets RodzajBazy to its database's kind and
// presets Form55's count field, locked. A nullptr count means the item does nothing on that model.
TEST_F(MenuPlikowBaz, SaveItemsPresetTheirCountWhenTheRegisterAnswers) {
    const struct {
        const char* pozycja;
        int model;
        std::uint8_t rodzaj;
        const char* liczba;  // nullptr: the item does nothing on that model
    } przypadki[] = {
        {"BazaKasjerw2", 1, 2, "8"},           {"BazaKierowcw2", 4, 2, "16"},      {"BazaRabatwNarzutw1", 4, 4, "16"},
        {"BazaRabatwNarzutw1", 2, 4, "8"},     {"BazaOpakowa2", 3, 0, "15"},       {"BazaFormPatnoci2", 6, 3, "8"},
        {"BazaFormPatnoci2", 3, 3, "4"},       {"Bazaklawiszyskrtu2", 7, 1, "10"}, {"Bazaklawiszyskrtu2", 1, 1, "60"},
        {"BazaGrupTowarowych2", 5, 7, "16"},   {"BazaGrupTowarowych2", 2, 7, nullptr},
        {"BazaGrupTowarowych2", 4, 7, nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.pozycja) + " model " + std::to_string(p.model));
        // RodzajBazy 9 and an enabled "?" field are sentinels, so every check below shows whether
        // the click touched them.
        Kasa(p.model);
        RodzajBazy = 9;
        Form55->Edit1->setText("?");
        Form55->Edit1->setEnabled(true);
        Pozycja(p.pozycja);
        // A refused item leaves the dialog unshown, the sentinel kind intact and the register
        // unasked.
        if (!p.liczba) {
            EXPECT_TRUE(modalne.empty());
            EXPECT_EQ(RodzajBazy, 9);
            EXPECT_TRUE(Mnemoniki().empty());
            continue;
        }
        // A prepared item sends only "$c", and the field then holds the count listed for that item
        // and model, for example "16" for the goods groups on model 5 and "60" for the shortcut
        // keys on model 1.
        EXPECT_EQ(modalne, std::vector<QString>{"Form55"});
        EXPECT_EQ(RodzajBazy, p.rodzaj);
        EXPECT_EQ(Form55->Edit1->text(), p.liczba);
        EXPECT_FALSE(Form55->Edit1->isEnabled());
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
    }
}

// On model 5 the goods item asks "$c" and then "$z", takes the count from the register's answer
// and re-enables the field, even though it started disabled.
TEST_F(MenuPlikowBaz, GoodsCountFromTheRegisterOrFixedOnTheVoloWhoseFieldKeepsItsState) {
    Kasa(5);
    // Puts "1234" in the simulated register's state so that the count read back can be recognised
    // in Edit1.
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().liczby[5] = "1234"; });
    Form55->Edit1->setEnabled(false);
    Pozycja("BazaTowarw2");
    EXPECT_EQ(RodzajBazy, 5);
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$z"}));
    EXPECT_EQ(Form55->Edit1->text(), "1234");
    EXPECT_TRUE(Form55->Edit1->isEnabled());

    // The VOLO: 255 without asking the register; the field keeps its enabled state, whichever
    // the item before left.
    for (const bool wlaczone : {false, true}) {
        Kasa(4);
        Form55->Edit1->setEnabled(wlaczone);
        Pozycja("BazaTowarw2");
        EXPECT_TRUE(Mnemoniki().empty());
        EXPECT_EQ(Form55->Edit1->text(), "255");
        EXPECT_EQ(Form55->Edit1->isEnabled(), wlaczone);
        EXPECT_EQ(modalne, std::vector<QString>{"Form55"});
    }
}

// Milcz silences the simulated register. The dialog still opens and the kind is still set, but the
// field keeps the text and enabled state it had before.
TEST_F(MenuPlikowBaz, SilentRegisterStillShowsTheSaveDialogUnprepared) {
    Kasa(1);
    Form55->Edit1->setText("123");
    Form55->Edit1->setEnabled(true);
    Milcz();
    Pozycja("BazaKasjerw2");
    EXPECT_EQ(modalne, std::vector<QString>{"Form55"});
    EXPECT_EQ(RodzajBazy, 2);
    EXPECT_EQ(Form55->Edit1->text(), "123");
    EXPECT_TRUE(Form55->Edit1->isEnabled());
}

// The file has a header and three lines of database 0. Loading it through the programming item
// sets the count to 3 (one per line) and fills the buffer for database 0, without any register
// command.
TEST_F(MenuPlikowBaz, ProgramItemsLoadTheFileAndACancelKeepsOnlyACountOfTheSameDatabase) {
    Kasa(5);
    Utworz("opakowania.txt", Naglowek() + Linia(0, 1) + Linia(0, 2) + Linia(0, 3));
    Form56->Edit1->setText("?");
    WybierzPlik("opakowania.txt");
    Pozycja("BazaOpakowa3");
    EXPECT_EQ(modalne, std::vector<QString>{"Form56"});
    EXPECT_EQ(RodzajBazy, 0);
    EXPECT_EQ(Form56->Edit1->text(), "3");
    EXPECT_EQ(ZawartoscBuforaBazy, ZawartoscBufora::DlaBazy(0));
    EXPECT_TRUE(Mnemoniki().empty());  // no register check

    // Cancelled: the same database keeps its count and buffer.
    Form56->Edit1->setText("2");
    // An empty choice stands for a cancelled file dialog.
    WybierzPlik("");
    Pozycja("BazaOpakowa3");
    EXPECT_EQ(modalne, std::vector<QString>{"Form56"});
    EXPECT_EQ(Form56->Edit1->text(), "2");

    // Cancelled for another database: "0", and a start programs nothing.
    WybierzPlik("");
    Pozycja("BazaKasjerw3");
    EXPECT_EQ(modalne, std::vector<QString>{"Form56"});
    EXPECT_EQ(RodzajBazy, 2);
    EXPECT_EQ(Form56->Edit1->text(), "0");
    // With no file loaded for this database, starting the dialog sends nothing and shows the
    // message telling the user to choose a file first.
    Pokaz(*Form56);
    Wpisz(Form56, "Edit1", "3");
    Kliknij(Form56, "BitBtn1");
    EXPECT_FALSE(Form56->Trwa());
    EXPECT_TRUE(Mnemoniki().empty());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{
                                "Nie wczytano pliku tej bazy. | Wybierz plik w menu \"Programowanie Bazy z Pliku\"."});
    Form56->hide();

    // Goods groups only on models 5, 6, 7.
    Kasa(2);
    // The sentinel kind 9 shows that the refused goods-groups item on model 2 changed nothing.
    RodzajBazy = 9;
    Pozycja("BazaGrupTowarowych3");
    EXPECT_TRUE(modalne.empty());
    EXPECT_EQ(RodzajBazy, 9);
}

// A register whose model was not recognised: every file item of a database whose records differ
// by model refuses before anything is asked or chosen, and so does the archive; packages keep
// their items, goods groups have none on such a register.
TEST_F(MenuPlikowBaz, UnrecognisedRegisterRefusesTheItemsWhoseRecordsDependOnTheModel) {
    // Model 0 is the unrecognised register; the assertion stops the table from running against a
    // recognised one.
    Kasa(0);
    ASSERT_EQ(ModelKasy.TypKasy, 0);
    const struct {
        const char* pozycja;
        const char* okno;  // nullptr: refused
    } przypadki[] = {
        {"BazaTowarw2", nullptr},        {"BazaKasjerw2", nullptr},       {"BazaKierowcw2", nullptr},
        {"BazaRabatwNarzutw1", nullptr}, {"BazaFormPatnoci2", nullptr},   {"Bazaklawiszyskrtu2", nullptr},
        {"BazaTowarw3", nullptr},        {"BazaKasjerw3", nullptr},       {"BazaKierowcw3", nullptr},
        {"BazaRabatwNarzutw2", nullptr}, {"BazaFormPatnoci3", nullptr},   {"BazaKlawiszySkrtu3", nullptr},
        {"Archiwizacjastanukasy1", nullptr}, {"BazaOpakowa2", "Form55"},  {"BazaOpakowa3", "Form56"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pozycja);
        // Messages are cleared and an empty file choice is queued on each pass, so an item that
        // does open a file dialog gets a cancel rather than a file left over from an earlier pass.
        komunikaty.Czysc();
        WybierzPlik("");
        Pozycja(p.pozycja);
        if (p.okno) {
            EXPECT_EQ(modalne, std::vector<QString>{p.okno});
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(modalne, std::vector<QString>{});
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Nie rozpoznane urządzenie. | Sprawdź numer unikatowy urządzenia."});
            EXPECT_TRUE(Mnemoniki().empty());
        }
    }
}

// The archive item on model 5 asks "$c" and "$z", stores the register's goods count in StatusKasy
// and leaves RodzajBazy as it was. With the register silent, Form59 still opens after only "$c"
// was tried.
TEST_F(MenuPlikowBaz, ArchiveItemReadsTheRegisterWhenItAnswers) {
    Kasa(5);
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().liczby[5] = "77"; });
    RodzajBazy = 3;
    Pozycja("Archiwizacjastanukasy1");
    EXPECT_EQ(modalne, std::vector<QString>{"Form59"});
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$z"}));
    EXPECT_EQ(StatusKasy.LiczbaTowarowKasy(), "77");
    EXPECT_EQ(RodzajBazy, 3);
    Milcz();
    Pozycja("Archiwizacjastanukasy1");
    EXPECT_EQ(modalne, std::vector<QString>{"Form59"});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
}

}  // namespace
