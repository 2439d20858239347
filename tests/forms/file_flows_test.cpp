// Saving to and opening from the data folder's folders, and long work on a worker with its
// progress on the window's bar.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <thread>

#include "core/cp1250.h"
#include "core/records.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/form.h"
#include "forms/worker.h"
#include "support/bounded_wait.h"
#include "support/file_contents.h"
#include "support/gui_fixture.h"

namespace fs = std::filesystem;

namespace {

using testy::Czytaj;

// Every test gets a data folder and a message recorder from the fixture, and the recorded messages
// are read back in the write test. SetUp and TearDown both clear the overwrite question, so a
// handler that captures one test's locals by reference never reaches the next test.
class FileFlows : public testy::TestOkien {
protected:
    void SetUp() override {
        TestOkien::SetUp();
        formy::UstawPytanieONadpisanie(nullptr);
    }
    void TearDown() override {
        formy::UstawPytanieONadpisanie(nullptr);
        TestOkien::TearDown();
    }
};

// A ".txt" suffix is added unless the name already ends in ".txt" written all lower or all upper
// case. So "x.Txt" becomes "x.Txt.txt", while ".txt" alone is kept as it is.
TEST_F(FileFlows, SuffixRule) {
    const struct {
        const char* wybrany;
        const char* plik;
    } przypadki[] = {{"x", "x.txt"}, {"x.txt", "x.txt"}, {"x.TXT", "x.TXT"}, {"x.Txt", "x.Txt.txt"},
                     {"x.tx", "x.tx.txt"}, {"txt", "txt.txt"}, {".txt", ".txt"}, {"cennik.dat", "cennik.dat.txt"}};
    // Streaming the chosen name tells which row of the table failed.
    for (const auto& p : przypadki) EXPECT_EQ(formy::NazwaZRozszerzeniemTxt(p.wybrany), p.plik) << p.wybrany;
}

// A folder is created by choosing a file to save, even when the choice is cancelled, but never by
// choosing a file to open.
TEST_F(FileFlows, SaveCreatesTheFolderOpenDoesNot) {
    const std::string stawki = dane.Sciezka() + "/STAWKI";
    formy::UstawNastepnyPlik("");  // cancelled
    // A cancelled open gives no path and leaves no folder behind.
    EXPECT_EQ(formy::PlikDoOtwarciaZ("STAWKI"), std::nullopt);
    EXPECT_FALSE(fs::exists(stawki));

    formy::UstawNastepnyPlik(QString::fromStdString(stawki + "/ptu"));
    // The chosen "ptu" goes through the suffix rule and comes back as "ptu.txt".
    EXPECT_EQ(formy::PlikDoZapisuW("STAWKI"), stawki + "/ptu.txt");
    EXPECT_TRUE(fs::is_directory(stawki));
    formy::UstawNastepnyPlik("");
    // The save was cancelled, yet the folder it was meant for now exists.
    EXPECT_EQ(formy::PlikDoZapisuW("NAGLOWEK"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(dane.Sciezka() + "/NAGLOWEK"));

    formy::UstawNastepnyPlik(QString::fromStdString(stawki + "/stare.txt"));
    EXPECT_EQ(formy::PlikDoOtwarciaZ("STAWKI"), stawki + "/stare.txt");  // opened as chosen
    // With false, the folder's path is returned without the folder being made.
    EXPECT_EQ(formy::KatalogPlikow("BAZY", false), dane.Sciezka() + "/BAZY");
    EXPECT_FALSE(fs::exists(dane.Sciezka() + "/BAZY"));
}

TEST_F(FileFlows, OverwriteQuestionOnlyForDatabaseFilesAndOnlyWhenTheFileExists) {
    // With true the folder is created, so the stream below can write into it.
    const std::string bazy = formy::KatalogPlikow("BAZY", true);
    std::ofstream(bazy + "/towary.txt") << "stary";
    std::vector<std::string> pytania;
    bool zgoda = false;
    // The handler records each path it is asked about and answers with zgoda. It is captured by
    // reference, so setting zgoda later changes the answer.
    formy::UstawPytanieONadpisanie([&](const std::string& p) {
        pytania.push_back(p);
        return zgoda;
    });
    // A new name: no question. An existing one (after the suffix rule): asked; no keeps it.
    formy::UstawNastepnyPlik(QString::fromStdString(bazy + "/nowy"));
    EXPECT_EQ(formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj), bazy + "/nowy.txt");
    formy::UstawNastepnyPlik(QString::fromStdString(bazy + "/towary"));
    // The file exists after the suffix rule and the answer is no, so no path is returned.
    EXPECT_EQ(formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj), std::nullopt);
    zgoda = true;
    formy::UstawNastepnyPlik(QString::fromStdString(bazy + "/towary"));
    EXPECT_EQ(formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj), bazy + "/towary.txt");
    // Both questions name the full path with the suffix, not the name as typed.
    EXPECT_EQ(pytania, (std::vector<std::string>{bazy + "/towary.txt", bazy + "/towary.txt"}));
    // Frame files are replaced without a question.
    formy::UstawNastepnyPlik(QString::fromStdString(bazy + "/towary.txt"));
    // Without Nadpisanie::Zapytaj no question is asked, which the unchanged count below confirms.
    EXPECT_EQ(formy::PlikDoZapisuW("BAZY"), bazy + "/towary.txt");
    EXPECT_EQ(pytania.size(), 2u);
    EXPECT_EQ(Czytaj(bazy + "/towary.txt"), "stary");  // choosing writes nothing

    // Without TForm58 a Yes/No message box asks.
    formy::UstawPytanieONadpisanie(nullptr);
    // The message box's answer is preset, so no real box waits for a click.
    formy::UstawNastepnaOdpowiedz(QMessageBox::No);
    formy::UstawNastepnyPlik(QString::fromStdString(bazy + "/towary"));
    EXPECT_EQ(formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj), std::nullopt);
}

// A failed write leaves the old contents and no leftover file, and it records one message.
TEST_F(FileFlows, WritesWholeOrSaysWhyAndKeepsTheOldFile) {
    const std::string plik = formy::KatalogPlikow("STAWKI", true) + "/stawki.txt";
    ASSERT_TRUE(formy::ZapiszPlik(plik, "stary dobry plik"));
    EXPECT_EQ(Czytaj(plik), "stary dobry plik");
    // The file-size limit makes the write fail part-way, as a full disk would.
    auto stary = std::signal(SIGXFSZ, SIG_IGN);
    rlimit przed{};
    getrlimit(RLIMIT_FSIZE, &przed);
    rlimit maly = przed;
    // An 8-byte limit stops the 100-byte write part-way through.
    maly.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
    const bool wynik = formy::ZapiszPlik(plik, std::string(100, 'n'));
    // The limit and the signal handler are restored before any expectation, so later writes in the
    // test run normally.
    setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, stary);
    EXPECT_FALSE(wynik);
    EXPECT_EQ(Czytaj(plik), "stary dobry plik");
    // Exactly one entry stays in the folder, the old stawki.txt, so a failed write leaves no
    // partial or spare file.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(plik).parent_path()), fs::directory_iterator{}), 1);

    // A path in folders that do not exist, and a path that is itself a folder, both fail.
    for (const std::string& p : {dane.Sciezka() + "/nie/ma/takiego.txt", dane.Sciezka()})
        EXPECT_FALSE(formy::ZapiszPlik(p, "x")) << p;
    const auto k = komunikaty.Komunikaty();
    // There are three messages: the size-limit failure and the two failures in the loop. Each has
    // the same text and an empty sposob.
    ASSERT_EQ(k.size(), 3u);
    for (const auto& m : k) {
        EXPECT_EQ(m.komunikat, "Błąd zapisu do pliku."_w);
        EXPECT_EQ(m.sposob, "");
    }
}

// Serves the window thread until the condition holds (generous time-out).
template <class F>
bool Czekaj(F warunek) {
    // Returning false on time-out lets an ASSERT fail instead of hanging the test run.
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!warunek()) {
        if (std::chrono::steady_clock::now() > koniec) return false;
        // Serving events lets the worker's calls to the window thread, including the finishing
        // callback, run here.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Progress calls made on the worker land on the bar, with the position kept between 0 and the
// maximum.
TEST_F(FileFlows, ProgressFromAWorkerReachesTheBarClamped) {
    formy::Formularz o("Form55", "x", {300, 100});
    QProgressBar* pasek = formy::PasekPostepu(&o, "ProgressBar1", {10, 10, 200, 16});
    QLabel* koniec = formy::Etykieta(&o, "Label3", 10, 40, "<< OPERACJA ZAKOŃCZONA >>");
    koniec->hide();
    formy::PostepPaska postep(pasek, koniec);
    formy::OperacjaOkna operacja;
    std::vector<int> widziane;
    // It starts as true, so only the worker's own call can make it false.
    std::atomic<bool> naWatku{true};
    bool skonczone = false;
    ASSERT_TRUE(operacja.Uruchom(
        [&] {
            naWatku = formy::NaWatkuOkien();
            postep.Maksimum(10);
            // Twelve steps against a maximum of 10 stop at 10.
            for (int i = 0; i < 12; ++i) postep.Krok();  // beyond the maximum: stays at 10
            widziane.push_back(postep.Poz());
            // A negative position is read back as 0, which gives the seen values {10, 0}.
            postep.Pozycja(-5);
            widziane.push_back(postep.Poz());
            postep.Pozycja(7);
            postep.Koniec();
        },
        [&] { skonczone = formy::NaWatkuOkien(); }));
    ASSERT_TRUE(Czekaj([&] { return skonczone; }));
    EXPECT_FALSE(naWatku);
    EXPECT_EQ(widziane, (std::vector<int>{10, 0}));
    EXPECT_EQ(pasek->maximum(), 10);
    EXPECT_EQ(pasek->value(), 7);
    // Koniec makes the end label visible.
    EXPECT_FALSE(koniec->isHidden());
    EXPECT_FALSE(operacja.Trwa());

    // A maximum of 0 is shown as (0, 1) at 0.
    postep.Maksimum(0);
    postep.Krok();
    // Pending events are served before the bar is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(pasek->minimum(), 0);
    EXPECT_EQ(pasek->maximum(), 1);
    EXPECT_EQ(pasek->value(), 0);
}

// Only one worker runs at a time across every OperacjaOkna. A start clears a stop flag left over
// from before; a refused start leaves the flag alone.
TEST_F(FileFlows, OneDatabaseWorkerAtATimeAndStopThroughTheFlag) {
    formy::Formularz o("Form55", "x", {300, 100});
    QPushButton* start = formy::Przycisk(&o, "BitBtn1", {10, 10, 80, 25}, "OK");
    formy::OperacjaOkna pierwsza, druga;
    // The listed buttons are disabled while the worker runs and enabled again when it ends.
    pierwsza.Blokuj({start});
    std::atomic<int> rekordy{0};
    std::atomic<bool> dzialaj{false};
    bool koniec = false;
    PrzerwijOperacje.store(true);  // a stale stop from an earlier run
    ASSERT_TRUE(pierwsza.Uruchom(
        [&] {
            dzialaj = true;
            // The worker's loop: the stop flag before each record; it clears the flag on a stop.
            testy::CzekajBezOkien([&] {
                if (PrzerwijOperacje.load()) return true;
                ++rekordy;
                return false;
            }, "the worker's stop");
            // The worker clears the flag itself, so the next start does not find a stop waiting.
            PrzerwijOperacje.store(false);
        },
        [&] { koniec = true; }));
    ASSERT_TRUE(Czekaj([&] { return dzialaj.load() && rekordy.load() > 0; }));  // the start cleared the stale stop
    EXPECT_TRUE(pierwsza.Trwa());
    // This is static, so it reports a worker started by any instance.
    EXPECT_TRUE(formy::OperacjaOkna::TrwaJakakolwiek());
    EXPECT_FALSE(start->isEnabled());
    // A second start, from this window or another, is refused.
    bool drugaRuszyla = false;
    // Both starts return false, and their callables never run, as drugaRuszyla shows later.
    EXPECT_FALSE(druga.Uruchom([&] { drugaRuszyla = true; }));
    EXPECT_FALSE(pierwsza.Uruchom([&] { drugaRuszyla = true; }));
    EXPECT_FALSE(PrzerwijOperacje.load());  // the refused start left the flag alone

    // After the stop, the flag reads false again only because the worker cleared it on its way
    // out.
    pierwsza.Przerwij();
    ASSERT_TRUE(Czekaj([&] { return koniec; }));
    EXPECT_FALSE(pierwsza.Trwa());
    EXPECT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(PrzerwijOperacje.load());
    EXPECT_FALSE(drugaRuszyla);

    // Free again: the other window may start now.
    bool drugaKoniec = false;
    // Once the first worker has ended, a different instance may start.
    ASSERT_TRUE(druga.Uruchom([] {}, [&] { drugaKoniec = true; }));
    ASSERT_TRUE(Czekaj([&] { return drugaKoniec; }));
}

// When an OperacjaOkna is destroyed, it stops its worker and waits for it before returning.
TEST_F(FileFlows, WindowGoingAwayStopsAndWaitsForItsWorker) {
    std::atomic<bool> zatrzymany{false};
    {
        formy::OperacjaOkna operacja;
        ASSERT_TRUE(operacja.Uruchom([&] {
            // The worker blocks here until it is told to stop.
            testy::CzekajNaZatrzymanie();
            // A message to the window thread while the window goes away is still served.
            formy::NaWatkuOkienCzekaj([] {});
            zatrzymany = true;
        }));
    }
    // Right after the scope ends, the worker has already finished, so the destructor waited for
    // it.
    EXPECT_TRUE(zatrzymany);
    EXPECT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
}

}  // namespace
