// What the save, programming and archive dialogs share while their worker runs: a close request
// of the window system is the stop button, the worker alone on the link and owning the text it
// reads, a second key press on START landing nowhere, and the program's end waiting for it.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <functional>

#include "dbfiles/database_load.h"
#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "register_dialog_fixture.h"
#include "register_ui/register_main_window.h"
#include "support/file_contents.h"

namespace {

using testy::Czytaj;

using Zegar = std::chrono::steady_clock;

const std::string kZajety = "Trwa operacja na bazie danych. | Zaczekaj na jej zakończenie.";

// What a stopped save tells once its dialog has closed.
std::string ZapisPrzerwany(int zapisane, int liczba) {
    return "Zapis przerwany: plik zawiera tylko " + std::to_string(zapisane) + " z " + std::to_string(liczba) + " rekordów.";
}

class PracaOkna : public DialogiBazTest {
protected:
    // A save of the fifteen packages of the register over an old "opakowania.txt", started with
    // BitBtn1 (or, given a key, by that key on the focused BitBtn1).
    void StartZapisu(std::optional<Qt::Key> klawisz = {}) {
        Zaprogramuj(0, Od1Do(15));
        Utworz("opakowania.txt", "stary\r\n");
        nadpisz = true;
        Form55->Otworz(kv::baza::Baza::Opakowania, true);
        Pokaz(*Form55);
        CzyscRozkazy();
        WybierzPlik("opakowania");
        Start(*Form55, klawisz);
    }
    // Programming of the fifteen packages of "pakiety.txt", loaded as the main window loads it.
    void StartProgramowania() {
        PokazProgramowaniePakietow("pakiety.txt", 15);
        CzyscRozkazy();
        Start(*Form56, {});
    }
    // An archive of the register over an old "archiwum.txt".
    void StartArchiwum(std::optional<Qt::Key> klawisz = {}) {
        Zaprogramuj(0, Od1Do(15));
        Utworz("archiwum.txt", "stare\t\r\n");
        nadpisz = true;
        Form59->Otworz(true);
        Pokaz(*Form59);
        CzyscRozkazy();
        Form59->RadioButton1->setChecked(true);
        WybierzPlik("archiwum");
        Start(*Form59, klawisz);
    }
    // A fresh register of model 5 answering that much later, and no files.
    void OdNowa(int opoznienieMs) {
        Kasa(5);
        std::filesystem::remove_all(Bazy());
        Zwolnij(opoznienieMs);
    }
    void Start(DialogPracy& d, std::optional<Qt::Key> klawisz) {
        if (!klawisz) return Kliknij(&d, "BitBtn1");
        d.BitBtn1->setFocus(Qt::TabFocusReason);
        KlawiszWOknie(d, *klawisz);
    }

    // The register holds records 1..n of database b as the sample file gives them, and no more.
    void ZaprogramowaneDo(std::uint8_t b, int n) {
        for (int i = 1; i <= n; ++i) {
            auto oczekiwane = Probka(b, i);
            oczekiwane.back() = "";  // the record number is not read back
            EXPECT_EQ(Odczytaj(b, i), oczekiwane) << i;
        }
        EXPECT_EQ(Odczytaj(b, n + 1), std::nullopt) << n + 1;
    }

    // Nothing more reaches the register once the worker is said to have ended.
    void NicWiecej(const std::string& mnemonik) {
        const std::size_t n = Ile(mnemonik);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        QApplication::processEvents();
        EXPECT_EQ(Ile(mnemonik), n);
    }

    // The link is free: the main window's "Informacje o kasie" gets its own answers.
    void LaczeWolne() {
        Zwolnij(0);
        CzyscRozkazy();
        komunikaty.Czysc();
        modalne.clear();
        Kliknij(Form2, "Informacjeokasie1");
        EXPECT_EQ(modalne, std::vector<QString>{"Form19"});
        EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$z", "$t", "$s"}));
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
    }
};

// ZAMKNIJ during a run, and a close request of the window system, which does what ZAMKNIJ does:
// each returns once the worker has ended before its next record, and leaves what a stop leaves.
TEST_F(PracaOkna, StopButtonAndCloseRequestEndTheRunAlike) {
    struct Przypadek {
        const char* nazwa;
        DialogPracy* dialog;
        std::function<void()> start;
        const char* rekord;  // the command of one record
        bool doRekorduWTrakcie;  // the record in hand when the stop came is the last one sent
        // What the stop leaves, given the records the register took and the bar before the stop.
        std::function<void(int, int)> sprawdz;
        // What is told once the dialog has closed, given the records the register took.
        std::function<std::vector<std::string>(int)> powiedziane = [](int) { return std::vector<std::string>{}; };
    };
    const Przypadek przypadki[] = {
        {"save", Form55.get(), [&] { StartZapisu(); }, "$r", true,
         [&](int n, int) {
             // The header and the lines read replace the old file; no end label, the bar at 0.
             EXPECT_EQ(Czytaj(Plik("opakowania.txt")), Naglowek() + Linie(0, n));
             EXPECT_EQ(Pliki(), std::vector<std::string>{"opakowania.txt"});
             EXPECT_TRUE(Znajdz(Form55, "Label3")->isHidden());
             EXPECT_EQ(Form55->ProgressBar1->value(), 0);
         },
         [](int n) { return std::vector<std::string>{ZapisPrzerwany(n, 15)}; }},
        {"programming", Form56.get(), [&] { StartProgramowania(); }, "#p", true,
         [&](int n, int pasek) {
             ZaprogramowaneDo(0, n);
             EXPECT_EQ(Pliki(), std::vector<std::string>{"pakiety.txt"});
             EXPECT_EQ(Form56->focusWidget(), Form56->Edit1);  // as ZAMKNIJ leaves it
             // The bar keeps where the run got to, no end label; the next showing starts empty.
             EXPECT_GE(Form56->ProgressBar1->value(), pasek);
             EXPECT_GT(Form56->ProgressBar1->value(), 0);
             EXPECT_TRUE(Znajdz(Form56, "Label3")->isHidden());
             Pokaz(*Form56);
             EXPECT_EQ(Form56->ProgressBar1->value(), 0);
             Form56->hide();
         }},
        {"archive", Form59.get(), [&] { StartArchiwum(); }, "$r", false,
         [&](int, int) {
             // A partial archive would restore into the wrong databases: the old one stays.
             EXPECT_EQ(Czytaj(Plik("archiwum.txt")), "stare\t\r\n");
             EXPECT_EQ(Pliki(), std::vector<std::string>{"archiwum.txt"});
             EXPECT_EQ(Form59->ProgressBar1->value(), 0);
         }},
    };
    const std::pair<const char*, std::function<void(DialogPracy&)>> sposoby[] = {
        {"ZAMKNIJ", [&](DialogPracy& d) { Kliknij(&d, "BitBtn2"); }},
        {"close request", [&](DialogPracy& d) { ZamknijZSystemu(d); }},
    };
    for (const auto& [sposob, zatrzymaj] : sposoby) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(p.nazwa) + ", " + sposob);
            OdNowa(40);
            p.start();
            ASSERT_TRUE(p.dialog->Trwa());
            ASSERT_TRUE(Czekaj([&] { return Ile(p.rekord) >= 3; }));
            const int pasek = p.dialog->ProgressBar1->value();
            zatrzymaj(*p.dialog);
            // It returns once the worker has ended: the dialog closed, nothing runs, the
            // hourglass gone, the stop seen.
            EXPECT_FALSE(p.dialog->isVisible());
            EXPECT_FALSE(p.dialog->Trwa());
            EXPECT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
            EXPECT_EQ(komunikaty.Zajety(), 0);
            EXPECT_FALSE(PrzerwijOperacje.load());
            NicWiecej(p.rekord);
            const int n = static_cast<int>(Ile(p.rekord));
            EXPECT_LT(n, 15);
            if (p.doRekorduWTrakcie) {
                EXPECT_LE(n, 4) << "the record in hand is finished, no other";
            }
            p.sprawdz(n, pasek);
            EXPECT_EQ(Komunikaty(), p.powiedziane(n));  // a stop, not a silent register
            LaczeWolne();
        }
    }
}

// A register that never answers the request of record 4: the worker waits for it with the long
// deadline of the record commands (5 minutes). The close request ends that wait at once.
TEST_F(PracaOkna, CloseRequestEndsAWaitForAnAnswerThatDoesNotCome) {
    Kasa(5);
    MilczNa("$r", 4);
    Cisza(0);  // the real deadline: only the stop can end this wait soon
    StartZapisu();
    ASSERT_TRUE(Czekaj([&] { return Ile("$r") >= 4; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(Form55->Trwa());
    const auto start = Zegar::now();
    ZamknijZSystemu(*Form55);
    EXPECT_LT(Zegar::now() - start, std::chrono::seconds(60));  // not the 5 minutes of the deadline
    EXPECT_FALSE(Form55->Trwa());
    EXPECT_FALSE(Form55->isVisible());
    EXPECT_EQ(Czytaj(Plik("opakowania.txt")), Naglowek() + Linie(0, 3));
    EXPECT_EQ(Pliki(), std::vector<std::string>{"opakowania.txt"});
    QApplication::processEvents();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{ZapisPrzerwany(3, 15)});  // no "Urządzenie nie odpowiada."
    EXPECT_EQ(Ile("$c"), 2u);                             // the checks before it; no query after
    LaczeWolne();
}

// The main window's items while a worker runs (its dialog left open, as a close request once
// left it): every item that talks to the register or loads a file is refused with one message
// and sends nothing, the others open as always; once the worker has ended they all work.
TEST_F(PracaOkna, MainWindowItemsAreRefusedWhileAWorkerRuns) {
    Kasa(5);
    MilczNa("$r", 10);
    Cisza(0);  // the real deadline: the worker waits until it is stopped
    Utworz("inny.txt", Naglowek() + Linia(2, 1));
    BuforBazy[0] = "wczytany\t\r\n";
    ZawartoscBuforaBazy = ZawartoscBufora::DlaBazy(0);
    StartZapisu();
    ASSERT_TRUE(Czekaj([&] { return Ile("$r") >= 10; }));
    const std::vector<sim::RozkazKasy> przed = Rozkazy();
    const QAction* wolne[] = {Form2->Schematy1, Form2->Oprogramie1};
    int odmowy = 0;
    WybierzPlik("inny.txt");  // for the items that would load a file
    for (QAction* a : Form2->findChildren<QAction*>()) {
        // Submenus, and the items that leave this window (to the settings window, or the end).
        if (a->objectName().isEmpty() || a->menu() || a == Form2->Wybrurzdzenia1 || a == Form2->Wyjciezprogramu1 ||
            !a->isEnabled())
            continue;
        SCOPED_TRACE(a->objectName().toStdString());
        komunikaty.Czysc();
        modalne.clear();
        a->trigger();
        QApplication::processEvents();
        if (std::find(std::begin(wolne), std::end(wolne), a) != std::end(wolne)) {
            EXPECT_EQ(modalne.size(), 1u);
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
        } else {
            ++odmowy;
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{kZajety});
            EXPECT_EQ(modalne, std::vector<QString>{});
        }
        EXPECT_EQ(Rozkazy().size(), przed.size());
    }
    EXPECT_GE(odmowy, 50);  // every register and database item of the menu
    EXPECT_EQ(BuforBazy[0], "wczytany\t\r\n");  // nothing was loaded over it
    EXPECT_EQ(ZawartoscBuforaBazy, ZawartoscBufora::DlaBazy(0));
    EXPECT_TRUE(Form55->Trwa());

    Kliknij(Form55, "BitBtn2");
    EXPECT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
    LaczeWolne();
}

// Closing the programming dialog during its run, then "Programowanie Bazy z Pliku" with another
// file: the worker had ended before the load, and nothing of the new file reaches the register.
TEST_F(PracaOkna, CloseDuringProgrammingThenLoadingAnotherFile) {
    Kasa(5);
    Zwolnij(40);
    StartProgramowania();
    ASSERT_TRUE(Czekaj([&] { return Ile("#p") >= 3; }));
    ZamknijZSystemu(*Form56);
    const int n = static_cast<int>(Ile("#p"));
    Utworz("inny.txt", Naglowek() + "Inna\t9.99\t0.00\t0.00\t\r\n");
    WybierzPlik("inny.txt");
    Kliknij(Form2, "BazaOpakowa3");
    EXPECT_EQ(modalne, std::vector<QString>{"Form56"});
    EXPECT_EQ(Tekst(Form56, "Edit1"), "1");
    EXPECT_EQ(BuforBazy[0], "Inna\t9.99\t0.00\t0.00\t\r\n");
    NicWiecej("#p");
    EXPECT_EQ(static_cast<int>(Ile("#p")), n);
    ZaprogramowaneDo(0, n);
}

// A worker reads its own copy of the loaded text: a file loaded while it runs (past every guard,
// as a load from any other place would be) neither frees nor changes what it programs.
TEST_F(PracaOkna, AWorkerProgramsTheTextItStartedWith) {
    struct Przypadek {
        const char* nazwa;
        DialogPracy* dialog;
        std::function<void()> start;
    };
    const Przypadek przypadki[] = {
        {"programming", Form56.get(), [&] { StartProgramowania(); }},
        {"restore", Form59.get(),
         [&] {
             // The archive of a register with the fifteen packages, restored into an empty one.
             Zaprogramuj(0, Od1Do(15));
             PokazArchiwizacje();
             Archiwizuj("archiwum");
             ASSERT_TRUE(Czekaj([] { return !Form59->Trwa(); }));
             Kasa(5);
             Zwolnij(20);
             Form59->Otworz(true);
             CzyscRozkazy();
             Przywroc("archiwum.txt");
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        OdNowa(20);
        p.start();
        ASSERT_TRUE(p.dialog->Trwa());
        ASSERT_TRUE(Czekaj([&] { return Ile("#p") >= 2; }));
        // Another, longer file over BuforBazy: its old text is freed.
        std::string inny = Naglowek();
        for (int i = 0; i < 2000; ++i) inny += "Obca\t1.00\t0.00\t0.00\t\r\n";
        Utworz("inny.txt", inny);
        ASSERT_GT(WczytaniePlikuBazy(Plik("inny.txt"), ZawartoscBufora::DlaBazy(0)), 1000);
        ASSERT_TRUE(Czekaj([&] { return !p.dialog->Trwa(); }));
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
        ZaprogramowaneDo(0, 15);
        p.dialog->hide();
    }
}

// START pressed from the keyboard disables itself; a second press of the same key must not land
// on ZAMKNIJ (which stops the run and leaves a short file) or anywhere else.
TEST_F(PracaOkna, SecondKeyPressOnStartLandsNowhere) {
    struct Przypadek {
        const char* nazwa;
        DialogPracy* dialog;
        std::function<void(Qt::Key)> start;
        std::function<void()> sprawdz;  // the run went to its end: the end label, the whole file
    };
    const Przypadek przypadki[] = {
        {"save", Form55.get(), [&](Qt::Key k) { StartZapisu(k); },
         [&] {
             EXPECT_TRUE(Form55->Label3->isVisible());
             EXPECT_EQ(Czytaj(Plik("opakowania.txt")), Naglowek() + Linie(0, 15));
         }},
        {"archive", Form59.get(), [&](Qt::Key k) { StartArchiwum(k); },
         [&] {
             EXPECT_TRUE(Form59->Label2->isVisible());
             const std::string a = Czytaj(Plik("archiwum.txt"));
             EXPECT_NE(a.find(Linie(0, 15)), std::string::npos);  // the packages' section, whole
         }},
    };
    const std::pair<Qt::Key, const char*> klawisze[] = {
        {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}};
    for (const auto& p : przypadki) {
        for (const auto& [klawisz, nazwaKlawisza] : klawisze) {
            SCOPED_TRACE(std::string(p.nazwa) + ", " + nazwaKlawisza);
            OdNowa(20);
            p.start(klawisz);
            ASSERT_TRUE(p.dialog->Trwa());
            EXPECT_FALSE(p.dialog->BitBtn2->hasFocus());
            KlawiszWOknie(*p.dialog, klawisz);
            EXPECT_TRUE(p.dialog->Trwa());  // the run goes on
            EXPECT_TRUE(p.dialog->isVisible());
            ASSERT_TRUE(Czekaj([&] { return !p.dialog->Trwa(); }));
            p.sprawdz();
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
            // ZAMKNIJ is reached by Tab.
            for (int i = 0; i < 10 && !p.dialog->BitBtn2->hasFocus(); ++i) KlawiszWOknie(*p.dialog, Qt::Key_Tab);
            EXPECT_TRUE(p.dialog->BitBtn2->hasFocus());
            p.dialog->hide();
        }
    }
}

// Ending the program (its main window closed) while a worker waits for the register: the worker
// is stopped and has ended before the link closes, so it keeps what a stop keeps and meets no
// closed port.
TEST_F(PracaOkna, ProgramEndStopsTheWorkerBeforeTheLinkCloses) {
    Kasa(5);
    MilczNa("$r", 6);
    Cisza(0);  // the real deadline: the worker waits until it is stopped
    StartZapisu();
    ASSERT_TRUE(Czekaj([&] { return Ile("$r") >= 6; }));
    Pokaz(*Form2);
    ZamknijZSystemu(*Form2);
    EXPECT_EQ(konce, 1);
    EXPECT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
    EXPECT_FALSE(PortKomunikacyjny.IsOpen());
    EXPECT_EQ(Czytaj(Plik("opakowania.txt")), Naglowek() + Linie(0, 5));
    EXPECT_EQ(Pliki(), std::vector<std::string>{"opakowania.txt"});
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});  // no "Open port error."
}

}  // namespace
