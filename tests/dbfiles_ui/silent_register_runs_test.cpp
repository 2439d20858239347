// A register that falls silent in the middle of a save, an archive, a programming run or a
// restore: the run ends there, says "Urządzenie nie odpowiada." once, keeps the old file and
// claims no end: the progress bar goes back to 0, as at the end of a finished run, and the end
// label stays hidden. Escape in the dialog while the worker waits for that silent step ends the
// run in the same way, at once, told as the end of a wait ("Przerwano oczekiwanie…"). So too at
// the clock query that closes a programming run or a restore.
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <functional>

#include "core/device_wait.h"
#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "register_dialog_fixture.h"
#include "support/file_contents.h"

namespace {

using testy::Czytaj;

class CichaKasaWTrakcie;

struct Przebieg {
    const char* nazwa;
    std::function<void(CichaKasaWTrakcie&)> uruchom;  // starts the run
    const char* milczy;  // the request the register leaves unanswered, and its record number
    int numer;
    std::function<bool()> trwa;
    std::function<DialogPracy*()> okno;
    const char* etykietaKonca;
};

void PrintTo(const Przebieg& p, std::ostream* os) { *os << p.nazwa; }

class CichaKasaWTrakcie : public DialogiBazTest, public ::testing::WithParamInterface<Przebieg> {
public:
    void Zapis() {
        Zaprogramuj(0, {1, 2, 3});
        Form55->Otworz(kv::baza::Baza::Opakowania, true);
        Pokaz(*Form55);
        WybierzPlik("stary");
        Kliknij(Form55, "BitBtn1");
    }
    void Archiwum() {
        Zaprogramuj(0, {1, 2, 3});
        PokazArchiwizacje();
        Archiwizuj("stary");
    }
    void Programowanie() {
        PokazProgramowaniePakietow("plik.txt", 3);
        Kliknij(Form56, "BitBtn1");
    }
    // The register's own archive (written by an archive run), restored into it.
    void Przywrocenie() {
        Zaprogramuj(0, {1, 2, 3});
        PokazArchiwizacje();
        Archiwizuj("archiwum");
        ASSERT_TRUE(Czekaj([] { return !Form59->Trwa(); }));
        ASSERT_EQ(Komunikaty(), std::vector<std::string>{});
        CzyscRozkazy();
        Przywroc("archiwum.txt");
    }

protected:
    // The register took the request of the mnemonic for record n.
    bool Wzial(const std::string& mnemonik, int n) {
        const auto r = Rozkazy();
        return std::any_of(r.begin(), r.end(), [&](const sim::RozkazKasy& k) {
            return k.mnemonik == mnemonik && sim::PersonaKasy::NumerRekordu(k) == n;
        });
    }

    // The run on a register silent at the run's step; with Escape, the silence lasts minutes
    // and Escape pressed in the dialog while the worker waits there ends it.
    void Sprawdz(bool escape) {
        const Przebieg& p = GetParam();
        Kasa(1);
        Utworz("stary.txt", "stara linia\t\r\n");
        nadpisz = true;
        DialogPracy* okno = p.okno();
        int najdalej = 0;
        QObject::connect(okno->ProgressBar1, &QProgressBar::valueChanged, okno->ProgressBar1,
                         [&](int v) { najdalej = std::max(najdalej, v); });
        MilczNa(p.milczy, p.numer);
        if (escape) {
            Cisza(0);
            kv::UstawTerminyKlas(10 * 60 * 1000);
        }
        const auto start = std::chrono::steady_clock::now();
        p.uruchom(*this);
        if (escape) {
            ASSERT_TRUE(Czekaj([&] { return Wzial(p.milczy, p.numer) && kv::CzekanieTrwa(); }));
            ASSERT_TRUE(p.trwa());
            KlawiszWOknie(*okno, Qt::Key_Escape);
        }
        ASSERT_TRUE(Czekaj([&] { return !p.trwa(); }));
        QApplication::processEvents();
        if (escape) {
            EXPECT_LT(testy::MsOd(start), 60000) << "the run waited out the silence";
        }
        EXPECT_TRUE(okno->isVisible());  // Escape is not ZAMKNIJ
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{escape ? kPrzerwano : kBrakOdpowiedzi});
        // The run ended at the silent step: nothing was sent after it.
        const auto r = Rozkazy();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.back().mnemonik, p.milczy);
        EXPECT_EQ(sim::PersonaKasy::NumerRekordu(r.back()), p.numer);
        EXPECT_EQ(Czytaj(Plik("stary.txt")), "stara linia\t\r\n");
        EXPECT_GT(najdalej, 0) << "the bar moved before the register fell silent";
        EXPECT_EQ(okno->ProgressBar1->value(), 0);
        EXPECT_FALSE(Widoczny(okno, p.etykietaKonca));
        EXPECT_EQ(wyjatki, std::vector<QString>{});
        okno->hide();
    }
};

TEST_P(CichaKasaWTrakcie, EndsThereSaysSoOnceAndKeepsTheOldFile) { Sprawdz(false); }

TEST_P(CichaKasaWTrakcie, EscapeInTheSilentStepEndsTheRunAsSilenceDoes) { Sprawdz(true); }

INSTANTIATE_TEST_SUITE_P(
    Przebiegi, CichaKasaWTrakcie,
    ::testing::Values(Przebieg{"Save", [](CichaKasaWTrakcie& t) { t.Zapis(); }, "$r", 3, [] { return Form55->Trwa(); },
                               [] { return static_cast<DialogPracy*>(Form55.get()); }, "Label3"},
                      Przebieg{"Archive", [](CichaKasaWTrakcie& t) { t.Archiwum(); }, "$r", 2, [] { return Form59->Trwa(); },
                               [] { return static_cast<DialogPracy*>(Form59.get()); }, "Label2"},
                      Przebieg{"Programming", [](CichaKasaWTrakcie& t) { t.Programowanie(); }, "#p", 2,
                               [] { return Form56->Trwa(); }, [] { return static_cast<DialogPracy*>(Form56.get()); }, "Label3"},
                      Przebieg{"Restore", [](CichaKasaWTrakcie& t) { t.Przywrocenie(); }, "#p", 2,
                               [] { return Form59->Trwa(); }, [] { return static_cast<DialogPracy*>(Form59.get()); }, "Label2"}),
    [](const ::testing::TestParamInfo<Przebieg>& i) { return std::string(i.param.nazwa); });

}  // namespace

namespace {

// A programming run or a restore ends with a clock query to the register. When that query gets
// no answer (the register silent, or Escape in its wait) the run claims no end: it is told once,
// the bar goes back to 0 and the end label stays hidden, as at a record.
class CichaKontrolaNaKoncu : public DialogiBazTest {};

TEST_F(CichaKontrolaNaKoncu, ClaimsNoEndOfAProgrammingRunOrARestore) {
    Kasa(1);
    Zaprogramuj(0, Od1Do(3));
    PokazArchiwizacje();
    Archiwizuj("archiwum");
    ASSERT_TRUE(Czekaj([] { return !Form59->Trwa(); }));
    Form59->hide();
    struct Przypadek {
        const char* nazwa;
        DialogPracy* okno;
        std::function<void()> start;  // the dialog shown, and its START
        const char* etykietaKonca;
    };
    const Przypadek przypadki[] = {
        {"programming", Form56.get(),
         [&] {
             PokazProgramowaniePakietow("pakiety.txt", 3);
             Kliknij(Form56, "BitBtn1");
         },
         "Label3"},
        {"restore", Form59.get(),
         [&] {
             PokazArchiwizacje();
             Przywroc("archiwum.txt");
         },
         "Label2"},
    };
    for (const auto& p : przypadki) {
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(std::string(p.nazwa) + (escape ? ", Escape" : ", silent"));
            // A clean run counts the clock queries: its last one is the closing query.
            CzyscRozkazy();
            komunikaty.Czysc();
            p.start();
            ASSERT_TRUE(Czekaj([&] { return !p.okno->Trwa(); }));
            ASSERT_TRUE(Widoczny(p.okno, p.etykietaKonca));
            ASSERT_EQ(Komunikaty(), std::vector<std::string>{});
            const std::size_t zapytania = Ile("$c");
            const std::size_t rekordy = Ile("#p");
            p.okno->hide();

            CzyscRozkazy();
            Zawiedz("$c", testy::Usterka::Cisza, static_cast<int>(zapytania));
            if (escape) Cisza(0);  // the real bound: only Escape ends this wait soon
            p.start();
            if (escape) {
                ASSERT_TRUE(Czekaj([&] { return Ile("$c") == zapytania && kv::CzekanieTrwa(); }));
                KlawiszWOknie(*p.okno, Qt::Key_Escape);
            }
            ASSERT_TRUE(Czekaj([&] { return !p.okno->Trwa(); }));
            QApplication::processEvents();
            EXPECT_EQ(Ile("#p"), rekordy);  // every record went out before it
            EXPECT_EQ(Mnemoniki().back(), "$c");
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{escape ? kPrzerwano : kBrakOdpowiedzi});
            EXPECT_EQ(p.okno->ProgressBar1->value(), 0);
            EXPECT_FALSE(Widoczny(p.okno, p.etykietaKonca));
            p.okno->hide();
            // The register never answers that query: the next run need not wait for it.
            PortKomunikacyjny.WezZalegla();
        }
    }
}

}  // namespace
