// The rules a window's worker keeps toward the rest of the program: the focus of a control it
// disables goes nowhere harmful, main-window items wait for it, and the end of the program
// waits for it.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <atomic>

#include "core/cp1250.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/handlers.h"
#include "forms/menus.h"
#include "forms/worker.h"
#include "support/bounded_wait.h"
#include "support/gui_fixture.h"

namespace {

class Praca : public testy::TestOkien {
protected:
    // A worker that runs until it is told to stop.
    static bool DoZatrzymania(formy::OperacjaOkna& o) {
        return o.Uruchom(testy::PracujDoZatrzymania);
    }
    static bool Czekaj(const std::function<bool()>& warunek) { return QTest::qWaitFor(warunek, 20000); }
    std::vector<std::string> Komunikaty() {
        std::vector<std::string> t;
        for (const auto& k : komunikaty.Komunikaty()) t.push_back(Cp1250DoUtf8(k.komunikat + " | " + k.sposob));
        return t;
    }
};

// A window of a start, a stop and a clear button (in that order of the focus chain) and an edit.
struct OknoZPrzyciskami {
    formy::Formularz okno{"Form99", "x", {300, 120}};
    QPushButton* start = formy::Przycisk(&okno, "BitBtn1", {10, 10, 80, 25}, "START");
    QPushButton* stop = formy::Przycisk(&okno, "BitBtn2", {100, 10, 80, 25}, "ZAMKNIJ");
    QPushButton* czysc = formy::Przycisk(&okno, "BitBtn3", {190, 10, 80, 25}, "Wyczyść");
    QLineEdit* pole = formy::Pole(&okno, "Edit1", {10, 50, 80, 22});
    int zatrzymania = 0, czyszczenia = 0;
    formy::OperacjaOkna operacja;

    OknoZPrzyciskami() {
        formy::Obsluz(stop, [this] {
            ++zatrzymania;
            operacja.PrzerwijICzekaj();
        });
        formy::Obsluz(czysc, [this] { ++czyszczenia; });
        operacja.Blokuj({start});
    }
};

TEST_F(Praca, DisablingTheFocusedButtonHandsTheFocusToNoNeighbour) {
    const struct {
        const char* nazwa;
        bool startMaFokus;
    } przypadki[] = {{"start focused", true}, {"edit focused", false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        OknoZPrzyciskami o;
        Pokaz(o.okno);
        QWidget* fokus = p.startMaFokus ? static_cast<QWidget*>(o.start) : o.pole;
        fokus->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(DoZatrzymania(o.operacja));
        EXPECT_FALSE(o.start->isEnabled());
        // The focus left the disabled start for the window itself; elsewhere it stays.
        EXPECT_EQ(QApplication::focusWidget(), p.startMaFokus ? static_cast<QWidget*>(&o.okno) : o.pole);
        if (p.startMaFokus) {
            for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) KlawiszWOknie(o.okno, k);
            EXPECT_EQ(o.zatrzymania, 0);
            EXPECT_EQ(o.czyszczenia, 0);
            EXPECT_TRUE(o.operacja.Trwa());
        }
        o.operacja.PrzerwijICzekaj();
        EXPECT_TRUE(o.start->isEnabled());
    }
}

TEST_F(Praca, GuardedMenuItemsWaitForTheWorker) {
    formy::Formularz glowne("Form98", "x", {300, 100});
    QAction* urzadzenie = formy::Akcja(glowne.Menu(), "Pozycja1", "Urządzenie");
    QAction* wolna = formy::Akcja(glowne.Menu(), "Pozycja2", "Schematy");
    formy::Formularz inne("Form97", "x", {300, 100});
    QAction* obca = formy::Akcja(inne.Menu(), "Pozycja3", "Inna");
    int wUrzadzeniu = 0, wWolnej = 0, wObcej = 0;
    formy::Obsluz(urzadzenie, [&] { ++wUrzadzeniu; });
    formy::Obsluz(wolna, [&] { ++wWolnej; });
    formy::Obsluz(obca, [&] { ++wObcej; });
    formy::StrzezMenu(&glowne, {wolna});

    formy::OperacjaOkna o;
    ASSERT_TRUE(DoZatrzymania(o));
    for (QAction* a : {urzadzenie, wolna, obca}) a->trigger();
    EXPECT_EQ(wUrzadzeniu, 0);
    EXPECT_EQ(wWolnej, 1);
    EXPECT_EQ(wObcej, 1);  // a window whose menu is not guarded
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Trwa operacja na bazie danych. | Zaczekaj na jej zakończenie."});
    EXPECT_TRUE(o.Trwa());  // the refusal left the worker alone

    o.PrzerwijICzekaj();
    komunikaty.Czysc();
    urzadzenie->trigger();
    EXPECT_EQ(wUrzadzeniu, 1);
    EXPECT_TRUE(Komunikaty().empty());
}

// A menu built from a description is guarded as one built item by item: a submenu's items too.
TEST_F(Praca, DescribedMenuItemsWaitForTheWorkerToo) {
    formy::Formularz glowne("Form98", "x", {300, 100});
    int wUrzadzeniu = 0, wWolnej = 0;
    QAction* wolna = nullptr;
    formy::DodajMenu(glowne.Menu(), {
        {"Raporty1", "Raporty", {{"Raportdobowy1", "Raport dobowy", [&] { ++wUrzadzeniu; }}}},
        {KV(wolna), "Schematy", [&] { ++wWolnej; }},
    });
    formy::StrzezMenu(&glowne, {wolna});

    formy::OperacjaOkna o;
    ASSERT_TRUE(DoZatrzymania(o));
    Kliknij(&glowne, "Raportdobowy1");
    Kliknij(&glowne, "wolna");
    EXPECT_EQ(wUrzadzeniu, 0);
    EXPECT_EQ(wWolnej, 1);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Trwa operacja na bazie danych. | Zaczekaj na jej zakończenie."});
    o.PrzerwijICzekaj();
    Kliknij(&glowne, "Raportdobowy1");
    EXPECT_EQ(wUrzadzeniu, 1);
}

TEST_F(Praca, ProgramEndStopsTheWorkerAndWaitsForIt) {
    std::atomic<bool> zakonczony{false};
    std::atomic<bool> komunikatPokazany{false};
    formy::OperacjaOkna o;
    ASSERT_TRUE(o.Uruchom([&] {
        testy::CzekajNaZatrzymanie();
        // What a worker says on its way out reaches the window thread while the end waits.
        formy::NaWatkuOkienCzekaj([&] { komunikatPokazany = true; });
        zakonczony = true;
    }));
    formy::ZatrzymajPraceBazy();
    EXPECT_TRUE(zakonczony);
    EXPECT_TRUE(komunikatPokazany);
    EXPECT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
    EXPECT_EQ(komunikaty.Zajety(), 0);
    // With nothing running it returns at once and leaves the stop flag alone.
    PrzerwijOperacje.store(false);
    formy::ZatrzymajPraceBazy();
    EXPECT_FALSE(PrzerwijOperacje.load());
}

}  // namespace
