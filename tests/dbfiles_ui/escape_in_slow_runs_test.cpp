// Escape during a run whose register answers every command late, but answers: the run ends at
// once, as Escape ends it on a silent register ("Przerwano oczekiwanie…" told once, the old file
// whole, no archive written, nothing programmed after it), wherever the key lands: in a wait for
// an answer or between two of them.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "core/device_wait.h"
#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "register_dialog_fixture.h"
#include "support/file_contents.h"

namespace {

using testy::Czytaj;

// Every answer of the register comes this much late.
constexpr int kOpoznienieMs = 300;
// Escape comes this long after START, one more step into the answer's cycle at each repetition,
// so that the key lands at every phase of it: early or late in a wait, and around its end.
constexpr int kEscapePoMs = 1200;
constexpr int kKrokEscapeMs = 60;
constexpr int kPowtorzen = 5;
// The run ends within one slice of the worker's wait (50 ms); a loaded machine may hold the
// worker thread or the window thread back a while, so the test allows a second. A run that went
// on would take several more seconds (a record every 300 ms).
constexpr int kKoniecPoEscapeMs = 1000;

class EscapeWWolnymPrzebiegu;

struct Przebieg {
    const char* nazwa;
    std::function<void(EscapeWWolnymPrzebiegu&)> przygotuj;  // the dialog shown, ready for START
    std::function<DialogPracy*()> okno;
    const char* rekord;        // the command of one record
    const char* etykietaKonca;
    bool plik;                 // the run writes "stary.txt"
};

void PrintTo(const Przebieg& p, std::ostream* os) { *os << p.nazwa; }

class EscapeWWolnymPrzebiegu : public DialogiBazTest, public ::testing::WithParamInterface<Przebieg> {
public:
    void Zapis() {
        Form55->Otworz(kv::baza::Baza::Opakowania, true);
        Pokaz(*Form55);
        WybierzPlik("stary");
    }
    void Archiwum() {
        PokazArchiwizacje();
        Form59->RadioButton1->setChecked(true);
        WybierzPlik("stary");
    }
    void Programowanie() {
        PokazProgramowaniePakietow("pakiety.txt", 15);
    }
    // The register's own archive, written at full speed, to be restored into it.
    void Przywrocenie() {
        PokazArchiwizacje();
        Archiwizuj("archiwum");
        ASSERT_TRUE(Czekaj([] { return !Form59->Trwa(); }));
        ASSERT_EQ(Komunikaty(), std::vector<std::string>{});
        Form59->RadioButton2->setChecked(true);
        WybierzPlik("archiwum.txt");
    }

protected:
    void SetUp() override {
        DialogiBazTest::SetUp();
        Kasa(1);
        Zaprogramuj(0, Od1Do(15));
        nadpisz = true;
    }

    // One run: START from the keyboard, Escape once the run has gone on for `poMs`.
    void Raz(int poMs) {
        const Przebieg& p = GetParam();
        Utworz("stary.txt", "stara linia\t\r\n");
        komunikaty.Czysc();
        p.przygotuj(*this);
        const std::vector<std::string> pliki = Pliki();
        DialogPracy* okno = p.okno();
        ASSERT_TRUE(okno->isVisible());
        // The register answers late from START on.
        Zwolnij(kOpoznienieMs);
        CzyscRozkazy();
        okno->BitBtn1->setFocus(Qt::TabFocusReason);
        const auto start = std::chrono::steady_clock::now();
        KlawiszWOknie(*okno, Qt::Key_Space);
        ASSERT_TRUE(okno->Trwa());
        ASSERT_TRUE(Czekaj([&] { return testy::MsOd(start) >= poMs; }));
        ASSERT_TRUE(okno->Trwa()) << "the run ended before Escape";
        const std::size_t przed = Ile(p.rekord);
        const auto escape = std::chrono::steady_clock::now();
        KlawiszWOknie(*okno, Qt::Key_Escape);
        ASSERT_TRUE(Czekaj([&] { return !okno->Trwa(); }));
        const long long ms = testy::MsOd(escape);
        najdluzej_ = std::max(najdluzej_, ms);
        QApplication::processEvents();
        EXPECT_LT(ms, kKoniecPoEscapeMs) << "the run went on after Escape";
        // The record in hand when the key came is the last one sent.
        EXPECT_LE(Ile(p.rekord), przed + 1);
        EXPECT_LT(Ile(p.rekord), 15u);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{kPrzerwano});
        EXPECT_TRUE(okno->isVisible());  // Escape is not ZAMKNIJ
        EXPECT_EQ(okno->ProgressBar1->value(), 0);
        EXPECT_FALSE(Widoczny(okno, p.etykietaKonca));
        EXPECT_EQ(Czytaj(Plik("stary.txt")), "stara linia\t\r\n");
        EXPECT_EQ(Pliki(), pliki);  // nothing written beside it either
        EXPECT_EQ(wyjatki, std::vector<QString>{});
        okno->hide();
        // The answer Escape abandoned has come before the next run.
        ASSERT_TRUE(Czekaj([&] { return Peer().WszystkoWyslane(); }));
        Zwolnij(0);
    }

    long long najdluzej_ = 0;
};

TEST_P(EscapeWWolnymPrzebiegu, EndsTheRunAtOnceAsOnASilentRegister) {
    for (int i = 0; i < kPowtorzen; ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        Raz(kEscapePoMs + i * kKrokEscapeMs);
    }
    std::printf("%s: the longest run after Escape %lld ms\n", GetParam().nazwa, najdluzej_);
}

INSTANTIATE_TEST_SUITE_P(
    Przebiegi, EscapeWWolnymPrzebiegu,
    ::testing::Values(
        Przebieg{"Save", [](EscapeWWolnymPrzebiegu& t) { t.Zapis(); }, [] { return static_cast<DialogPracy*>(Form55.get()); },
                 "$r", "Label3", true},
        Przebieg{"Programming", [](EscapeWWolnymPrzebiegu& t) { t.Programowanie(); },
                 [] { return static_cast<DialogPracy*>(Form56.get()); }, "#p", "Label3", false},
        Przebieg{"Archive", [](EscapeWWolnymPrzebiegu& t) { t.Archiwum(); }, [] { return static_cast<DialogPracy*>(Form59.get()); },
                 "$r", "Label2", true},
        Przebieg{"Restore", [](EscapeWWolnymPrzebiegu& t) { t.Przywrocenie(); },
                 [] { return static_cast<DialogPracy*>(Form59.get()); }, "#p", "Label2", false}),
    [](const ::testing::TestParamInfo<Przebieg>& i) { return std::string(i.param.nazwa); });

}  // namespace
