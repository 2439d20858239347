/*
 * Keeps the list of worker threads and the shutdown flag that gates calls from workers into the
 * window thread. UruchomWatek starts a thread that sets its own finished flag as its last step.
 * Finished threads are joined at the next start or at shutdown. ZatrzymajWatki raises the shutdown
 * and stop flags, then pumps the window thread's events until no worker runs, so a worker blocked
 * on a queued call can still return.
 */
#include "forms/application.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "core/records.h"
#include "forms/device_wait_events.h"

namespace formy {

namespace {
std::atomic<bool> g_zamykanie{false};

struct Watek {
    std::thread watek;
    std::shared_ptr<std::atomic<bool>> skonczony;
};
std::mutex g_watkiBlokada;
std::list<Watek> g_watki;

// Joins only threads that have set their finished flag, so a join waits at most for that thread's
// return.
void ZbierzSkonczone() {
    std::lock_guard<std::mutex> l(g_watkiBlokada);
    for (auto it = g_watki.begin(); it != g_watki.end();) {
        if (it->skonczony->load()) {
            it->watek.join();
            it = g_watki.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

bool NaWatkuOkien() {
    auto* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void NaWatkuOkienCzekaj(const std::function<void()>& praca) {
    if (NaWatkuOkien()) {
        praca();
        return;
    }
    // Tested twice: here to skip the queueing, and again inside the call, because shutdown may
    // begin while the call waits in the queue.
    if (g_zamykanie.load()) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&praca] {
            if (!g_zamykanie.load()) praca();
        },
        Qt::BlockingQueuedConnection);
}

void NaWatkuOkienPozniej(std::function<void()> praca) {
    auto* app = QCoreApplication::instance();
    if (!app) {
        praca();
        return;
    }
    // A call that comes while the window thread waits for a device runs after the wait.
    QMetaObject::invokeMethod(
        app, [praca = std::move(praca)]() mutable { PoCzekaniu(std::move(praca)); }, Qt::QueuedConnection);
}

void UruchomWatek(std::function<void()> praca) {
    ZbierzSkonczone();
    auto skonczony = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard<std::mutex> l(g_watkiBlokada);
    g_watki.push_back({std::thread([praca = std::move(praca), skonczony] {
                           praca();
                           skonczony->store(true);
                       }),
                       skonczony});
}

int LiczbaWatkow() {
    std::lock_guard<std::mutex> l(g_watkiBlokada);
    int n = 0;
    // Counts the threads whose flag is unset. Finished threads that are not yet joined do not
    // count.
    for (auto& w : g_watki) n += w.skonczony->load() ? 0 : 1;
    return n;
}

void ZatrzymajWatki() {
    g_zamykanie.store(true);
    PrzerwijOperacje.store(true);
    while (LiczbaWatkow() > 0) {
        // A worker may be waiting for the window thread (a blocking queued call): serve it.
        if (QCoreApplication::instance() && NaWatkuOkien()) QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ZbierzSkonczone();
}

bool TrwaZamykanie() { return g_zamykanie.load(); }

void WznowPoZamknieciu() {
    g_zamykanie.store(false);
    PrzerwijOperacje.store(false);
}

}  // namespace formy
