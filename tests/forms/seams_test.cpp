// Seams that tests replace, the window thread, worker threads and the end of the program.
#include <gtest/gtest.h>

#include <QDialog>
#include <QThread>
#include <atomic>
#include <chrono>

#include "core/pc_clock.h"
#include "core/records.h"
#include "forms/application.h"
#include "forms/seams.h"
#include "support/bounded_wait.h"
#include "support/moment.h"
#include "support/seams_fixture.h"
#include "support/temp_dir.h"

namespace {

using Seams = testy::TestSzwow;

TEST_F(Seams, MessageBoxGivesTheQueuedAnswersAndRecordsWhatItShowed) {
    // Answers are queued and taken in the order they were set, so the first box gets No and the
    // second Yes.
    formy::UstawNastepnaOdpowiedz(QMessageBox::No);
    formy::UstawNastepnaOdpowiedz(QMessageBox::Yes);
    using formy::RodzajKomunikatu;
    EXPECT_EQ(formy::Komunikat(nullptr, RodzajKomunikatu::Pytanie, "T", "Nadpisać?", QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(formy::Komunikat(nullptr, RodzajKomunikatu::Pytanie, "T", "Drugi", QMessageBox::Yes | QMessageBox::No),
              QMessageBox::Yes);
    // With no answer queued and windows off, the error box gives Ok.
    formy::BezOkien(true);
    EXPECT_EQ(formy::Komunikat(nullptr, RodzajKomunikatu::Blad, "T", "Trzeci"), QMessageBox::Ok);
    // Every call is recorded, whether answered from the queue or not, so three entries in call
    // order.
    auto k = formy::PokazaneKomunikaty();
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].tekst, QString::fromUtf8("Nadpisać?"));
    EXPECT_EQ(k[2].rodzaj, RodzajKomunikatu::Blad);
}

TEST_F(Seams, FileDialogsGiveTheQueuedNames) {
    formy::UstawNastepnyPlik("/tmp/a.txt");
    formy::UstawNastepnyPlik("");  // cancelled
    // Open and save dialogs take names from the one queue in turn.
    EXPECT_EQ(formy::PlikDoOtwarcia(nullptr, "", "", "Text (*.txt)"), "/tmp/a.txt");
    EXPECT_EQ(formy::PlikDoZapisu(nullptr, "", "", "Text (*.txt)"), "");
    // The queue is empty now, so the save dialog gives an empty name.
    formy::BezOkien(true);
    EXPECT_EQ(formy::PlikDoZapisu(nullptr, "", "", ""), "");
}

TEST_F(Seams, ClockDataFolderAndModalRunsAreReplaceable) {
    const QDateTime chwila(QDate(2024, 5, 17), QTime(12, 30, 0));
    formy::UstawZegar([&] { return chwila; });
    EXPECT_EQ(formy::Teraz(), chwila);
    // One PC clock for the whole program: the clock windows read the same moment.
    EXPECT_EQ(CzasKomputera(), "24-05-17 12:30:00");
    // Setting the PC clock also changes what Teraz returns, so both read one clock.
    UstawZegarKomputera([] { return testy::Chwila(2009, 3, 5, 7, 4, 9); });
    EXPECT_EQ(formy::Teraz(), QDateTime(QDate(2009, 3, 5), QTime(7, 4, 9)));
    formy::UstawKatalogDanych("/tmp/kalvaro-x");
    EXPECT_EQ(formy::KatalogDanych(), "/tmp/kalvaro-x");
    // Restoring puts back the real clock, so the year 2009 is gone.
    formy::PrzywrocSzwy();
    EXPECT_NE(formy::Teraz().date().year(), 2009);
    KatalogTymczasowy katalog;
    // A temporary folder made after the restore is what KatalogDanych reports.
    EXPECT_EQ(formy::KatalogDanych(), katalog.Sciezka());
    QDialog d;
    // The replaced modal run answers for the dialog, so d is never shown.
    formy::UstawObslugeModalna([](QDialog&) { return QDialog::Accepted; });
    EXPECT_EQ(formy::UruchomModalnie(d), QDialog::Accepted);
}

TEST_F(Seams, WorkerRunsWindowWorkOnTheWindowThreadAndWaitsForIt) {
    std::atomic<bool> gotowe{false};
    std::atomic<bool> naWatkuOkien{false};
    std::atomic<bool> poPracy{false};
    formy::UruchomWatek([&] {
        // The worker blocks here until the window thread has run the work, which is why poPracy
        // can only see it done.
        formy::NaWatkuOkienCzekaj([&] {
            naWatkuOkien = QThread::currentThread() == QCoreApplication::instance()->thread();
            gotowe = true;
        });
        poPracy = gotowe.load();  // the call returned only after the work was done
    });
    // The window thread is this test's thread, so it must pump events or the queued work never
    // runs and the worker never returns; ten seconds bound the wait.
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (formy::LiczbaWatkow() > 0 && std::chrono::steady_clock::now() < koniec) QCoreApplication::processEvents();
    formy::ZatrzymajWatki();
    EXPECT_TRUE(naWatkuOkien);
    EXPECT_TRUE(poPracy);
}

TEST_F(Seams, StoppingJoinsWorkersThatPollTheStopFlag) {
    std::atomic<int> obroty{0};
    // This worker spins until the stop flag is set, counting its turns.
    formy::UruchomWatek([&] {
        testy::CzekajBezOkien([&] {
            ++obroty;
            return PrzerwijOperacje.load();
        }, "the worker's stop");
    });
    // A worker that asks the window thread for something while the program ends.
    std::atomic<bool> pracaWykonana{false};
    // This worker waits for the stop to begin, then asks the window thread for work.
    formy::UruchomWatek([&] {
        testy::CzekajNaZatrzymanie();
        formy::NaWatkuOkienCzekaj([&] { pracaWykonana = true; });
    });
    EXPECT_EQ(formy::LiczbaWatkow(), 2);
    // Stopping sets the flag, joins both workers and leaves the program marked as closing.
    formy::ZatrzymajWatki();
    EXPECT_EQ(formy::LiczbaWatkow(), 0);
    EXPECT_TRUE(formy::TrwaZamykanie());
    EXPECT_FALSE(pracaWykonana);  // dropped: the windows are going away
}

}  // namespace
