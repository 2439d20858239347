// The cash-register main window's items: which check each runs, which dialog each opens on
// every model, and what a closed port or an unrecognised register does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <utility>
#include <vector>

#include "register_fixture.h"
#include "register_ui/register_main_window.h"
#include "support/case_name.h"
#include "support/wait.h"

namespace {

enum class Sprawdzenie {
    Brak,       // the register is not asked
    Stop,       // no dialog when the check fails
    Zawsze,     // the dialog also after a failed check
    ZModelem,   // as Stop, and nothing at all on a register of no known model
};

struct Pozycja {
    const char* akcja;
    Sprawdzenie sprawdzenie;
    const char* okno;       // the dialog on models other than the one below
    int model = 0;          // the model with a dialog of its own
    const char* oknoModelu = nullptr;

    QString Okno(int typ) const { return QString::fromUtf8(typ == model && oknoModelu ? oknoModelu : okno); }
};

// Every item of the window but "Wybór urządzenia", "Wyjście" and the three file items.
const Pozycja kPozycje[] = {
    {"Informacjeokasie1", Sprawdzenie::Zawsze, "Form19"},
    {"Programowanienagwka1", Sprawdzenie::Zawsze, "Form20"},
    {"ProgramowaniestawekPTU1", Sprawdzenie::Zawsze, "Form21"},
    {"Programowaniezegara1", Sprawdzenie::Zawsze, "Form22"},
    {"ProgramowaniestawekPTUdlakursw1", Sprawdzenie::Zawsze, "Form23"},
    {"Programowaniedatyprzeglduserwisowego1", Sprawdzenie::Zawsze, "Form65"},
    {"Programowanie1", Sprawdzenie::ZModelem, "Form28", 4, "Form51"},
    {"Odczyt1", Sprawdzenie::ZModelem, "Form29", 4, "Form52"},
    {"Kasowanie1", Sprawdzenie::ZModelem, "Form27", 4, "Form53"},
    {"Programowanie2", Sprawdzenie::ZModelem, "Form30"},
    {"Odczyt2", Sprawdzenie::ZModelem, "Form31"},
    {"Kasowanie2", Sprawdzenie::ZModelem, "Form32"},
    {"Programowanie3", Sprawdzenie::ZModelem, "Form45"},
    {"Odczyt3", Sprawdzenie::ZModelem, "Form46"},
    {"Kasowanie3", Sprawdzenie::ZModelem, "Form47"},
    {"Programowanie4", Sprawdzenie::ZModelem, "Form33", 4, "Form48"},
    {"Odczyt4", Sprawdzenie::ZModelem, "Form34", 4, "Form49"},
    {"Kasowanie4", Sprawdzenie::ZModelem, "Form35", 4, "Form50"},
    {"Programowanie5", Sprawdzenie::Stop, "Form36"},
    {"Odczyt5", Sprawdzenie::Stop, "Form37"},
    {"Kasowanie5", Sprawdzenie::Stop, "Form38"},
    {"Programowanie6", Sprawdzenie::ZModelem, "Form39"},
    {"Odczyt6", Sprawdzenie::ZModelem, "Form40"},
    {"Kasowanie6", Sprawdzenie::ZModelem, "Form41"},
    {"Programowanie7", Sprawdzenie::ZModelem, "Form42", 7, "Form42_jx"},
    {"Odczyt7", Sprawdzenie::ZModelem, "Form43"},
    {"Kasowanie7", Sprawdzenie::ZModelem, "Form44"},
    {"Programowanie8", Sprawdzenie::Stop, "Form60"},
    {"Odczyt8", Sprawdzenie::Stop, "Form61"},
    {"Kasowanie8", Sprawdzenie::Stop, "Form62"},
    {"Odczyt9", Sprawdzenie::Stop, "Form63"},
    {"Kasowanie9", Sprawdzenie::Stop, "Form64"},
    {"Wykazbdw1", Sprawdzenie::Stop, "Form24", 7, "Form24_jx"},
    {"Schematy1", Sprawdzenie::Brak, "Form25"},
    {"Oprogramie1", Sprawdzenie::Brak, "Form26"},
};

const std::string kPortZamkniety = "Open port error. | ";
const std::string kNieRozpoznane = "Nie rozpoznane urządzenie. | Sprawdź numer unikatowy urządzenia.";

class OknoGlowneKasy : public testy::TestOknaKasy, public ::testing::WithParamInterface<int> {};

TEST_P(OknoGlowneKasy, EachItemChecksTheRegisterItsWayAndOpensTheDialogOfTheModel) {
    const int typ = GetParam();
    Kasa(typ);
    ASSERT_EQ(ModelKasy.TypKasy, typ);
    for (const Pozycja& p : kPozycje) {
        SCOPED_TRACE(p.akcja);
        modalne.clear();
        CzyscRozkazy();
        Kliknij(Form2, p.akcja);
        EXPECT_EQ(modalne, std::vector<QString>{p.Okno(typ)});
        const auto m = Mnemoniki();
        ASSERT_FALSE(p.sprawdzenie != Sprawdzenie::Brak && m.empty()) << "the register was not asked";
        if (p.sprawdzenie == Sprawdzenie::Brak) {
            EXPECT_TRUE(m.empty());
        } else {
            EXPECT_EQ(m.front(), "$c");
        }
    }
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(Modele, OknoGlowneKasy, ::testing::Range(1, 8),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

class OknoGlowneKasyBezLinii : public testy::TestOknaKasy {};

TEST_F(OknoGlowneKasyBezLinii, ClosedPortStopsTheCheckedItemsAndStillShowsTheOthers) {
    Kasa(5);
    ZamknijPort();
    for (const Pozycja& p : kPozycje) {
        SCOPED_TRACE(p.akcja);
        modalne.clear();
        komunikaty.Czysc();
        Kliknij(Form2, p.akcja);
        switch (p.sprawdzenie) {
            case Sprawdzenie::Brak:
                EXPECT_EQ(modalne, std::vector<QString>{p.Okno(5)});
                EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
                break;
            case Sprawdzenie::Zawsze:
                EXPECT_EQ(modalne, std::vector<QString>{p.Okno(5)});
                EXPECT_EQ(Komunikaty(), std::vector<std::string>{kPortZamkniety});
                break;
            default:
                EXPECT_EQ(modalne, std::vector<QString>{});
                EXPECT_EQ(Komunikaty(), std::vector<std::string>{kPortZamkniety});
        }
    }
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

// A silent register under every item: each checked item says so once and reads nothing more;
// the items that show their dialog anyway show it unread, the others show nothing.
TEST_F(OknoGlowneKasyBezLinii, SilentRegisterFailsTheCheckAndIsToldOncePerItem) {
    Kasa(5);
    Milcz();
    for (const Pozycja& p : kPozycje) {
        SCOPED_TRACE(p.akcja);
        modalne.clear();
        CzyscRozkazy();
        komunikaty.Czysc();
        Kliknij(Form2, p.akcja);
        if (p.sprawdzenie == Sprawdzenie::Brak) {
            EXPECT_EQ(modalne, std::vector<QString>{p.Okno(5)});
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
            EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(modalne, p.sprawdzenie == Sprawdzenie::Zawsze ? std::vector<QString>{p.Okno(5)}
                                                                 : std::vector<QString>{});
        // The wait for the silent register may end before the simulator has taken the command.
        EXPECT_TRUE(testy::CzekajAz([&] { return !Mnemoniki().empty(); }, "the check reaching the register"));
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
    }
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

// The setting dialogs of the register (header, VAT rates, clock): OK on a register that fails
// the check sends nothing after it and says so once; the register's error answer to the setting
// is shown with its code, and what the dialog shows of the register stays.
struct Ustawienie {
    const char* nazwa;
    int model;
    const char* pozycja;  // the main window's item
    const char* okno;
    std::pair<const char*, const char*> wpisane;  // typed before OK (name empty: nothing)
    const char* kod;                              // the register's error code
    const char* polecenie;                        // of the setting command
    std::vector<std::string> poBledzie;           // the commands OK sent (empty: not looked at)
    std::pair<const char*, const char*> pokazane;  // a label that keeps what was read (name empty: none)
};

TEST_F(OknoGlowneKasyBezLinii, SettingDialogsSendNothingAfterAFailedCheckAndShowAnErrorAnswer) {
    const Ustawienie ustawienia[] = {
        {"header", 3, "Programowanienagwka1", "Form20", {"", ""}, "5", "#n", {}, {"", ""}},
        {"VAT rates", 6, "ProgramowaniestawekPTU1", "Form21", {"Edit1", "22"}, "7", "#s",
         {"$c", "$s", "#s", "$s"},  // the rates are read back after the refusal as well
         {"Label22", "23.00"}},
        {"clock", 3, "Programowaniezegara1", "Form22", {"Edit2", "13"}, "20", "#c", {}, {"Label5", "24-05-07 09:03:00"}},
    };
    for (const Ustawienie& u : ustawienia) {
        SCOPED_TRACE(u.nazwa);
        const auto okno = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == u.okno) return w;
            return static_cast<QWidget*>(nullptr);
        };
        const auto otworz = [&] {
            Kasa(u.model);
            Kliknij(Form2, u.pozycja);
            ASSERT_EQ(modalne.back(), u.okno);
            ASSERT_NE(okno(), nullptr);
            Pokaz(*okno());
            if (*u.wpisane.first) Wpisz(okno(), u.wpisane.first, QString::fromUtf8(u.wpisane.second));
        };

        otworz();
        Milcz();
        CzyscRozkazy();
        komunikaty.Czysc();
        Kliknij(okno(), "BitBtn1");
        EXPECT_TRUE(testy::CzekajAz([&] { return !Mnemoniki().empty(); }, "the check reaching the register"));
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
        kv::UstawCisze(0);

        otworz();
        BladNastepnego(u.kod, u.polecenie);
        CzyscRozkazy();
        komunikaty.Czysc();
        Kliknij(okno(), "BitBtn1");
        if (!u.poBledzie.empty()) {
            EXPECT_EQ(Mnemoniki(), u.poBledzie);
        }
        ASSERT_EQ(Komunikaty().size(), 1u);
        EXPECT_NE(Komunikaty()[0].find(std::string("Kod błędu: ") + u.kod), std::string::npos) << Komunikaty()[0];
        if (*u.pokazane.first) {
            EXPECT_EQ(Tekst(okno(), u.pokazane.first), QString::fromUtf8(u.pokazane.second));
        }
        okno()->hide();
    }
}

TEST_F(OknoGlowneKasyBezLinii, UnrecognisedRegisterOpensNoDatabaseWhoseRecordsDependOnTheModel) {
    Kasa(0);
    ASSERT_EQ(ModelKasy.TypKasy, 0);
    for (const Pozycja& p : kPozycje) {
        SCOPED_TRACE(p.akcja);
        modalne.clear();
        komunikaty.Czysc();
        CzyscRozkazy();
        Kliknij(Form2, p.akcja);
        if (p.sprawdzenie == Sprawdzenie::ZModelem) {
            EXPECT_EQ(modalne, std::vector<QString>{});
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{kNieRozpoznane});
            EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "nothing is asked";
        } else {
            // The other items take their branch for the other models. The information window
            // reads "$z" afresh, which says again that the model is not known.
            EXPECT_EQ(modalne, std::vector<QString>{p.Okno(0)});
            const bool informacje = std::string(p.akcja) == "Informacjeokasie1";
            EXPECT_EQ(Komunikaty(), informacje ? std::vector<std::string>{kNieRozpoznane} : std::vector<std::string>{});
        }
    }
}

TEST_F(OknoGlowneKasyBezLinii, WindowShowsItsLabelsOnThePicture) {
    Kasa(1);
    Pokaz(*Form2);
    EXPECT_EQ(Tekst(Form2, "Label2"), QString::fromUtf8("Program do obsługi urządzeń \"nowej\" homologacji (po 1 lipca 2001r.)"));
    EXPECT_TRUE(Widoczny(Form2, "Label1"));
    // Every item of the bar within the window's width.
    auto* pasek = Znajdz<QMenuBar>(Form2, "MainMenu1");
    for (QAction* a : pasek->actions())
        EXPECT_LE(pasek->actionGeometry(a).right(), Form2->width()) << a->objectName().toStdString();
    Zdjecie(*Form2, "kasa-okno-glowne");
}

}  // namespace
