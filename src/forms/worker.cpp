#include "forms/worker.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/application.h"
#include "forms/handlers.h"

namespace formy {

namespace {
std::atomic<bool> g_pracujeBaza{false};
// The running worker is one the program's end lets finish; ends of such workers still to run on
// the window thread.
std::atomic<bool> g_dokonczyc{false};
std::atomic<int> g_konceDoKonczenia{0};
struct KoniecDoKonczenia {
    KoniecDoKonczenia() { ++g_konceDoKonczenia; }
    ~KoniecDoKonczenia() { --g_konceDoKonczenia; }
    KoniecDoKonczenia(const KoniecDoKonczenia&) = delete;
    KoniecDoKonczenia& operator=(const KoniecDoKonczenia&) = delete;
};

// Property of a menu item refused while a database worker runs.
constexpr const char* kStrzezona = "kalvaro_strzezona";

// Serves the window thread (not the person's input) until the condition no longer holds.
template <class Warunek>
void CzekajObslugujac(Warunek trwa) {
    while (trwa()) {
        if (QCoreApplication::instance() && NaWatkuOkien())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PokazTrwaPraca() { PokazBlad("Trwa operacja na bazie danych."_w, "Zaczekaj na jej zakończenie."_w); }
}  // namespace

bool BezPracyBazy() {
    if (!g_pracujeBaza.load()) return true;
    PokazTrwaPraca();
    return false;
}

bool BezPracyBazy(const OperacjaOkna& operacja) {
    if (!operacja.Trwa()) return BezPracyBazy();
    PokazTrwaPraca();
    return false;
}

void StrzezMenu(QWidget* okno, std::initializer_list<QAction*> wolne) {
    for (QAction* a : okno->findChildren<QAction*>())
        a->setProperty(kStrzezona, std::find(wolne.begin(), wolne.end(), a) == wolne.end());
}

bool PozycjaOdmowiona(const QAction* pozycja) {
    return pozycja->property(kStrzezona).toBool() && !BezPracyBazy();
}

void ZatrzymajPraceBazy() {
    if (!g_pracujeBaza.load() && g_konceDoKonczenia.load() == 0) return;
    if (g_pracujeBaza.load() && !g_dokonczyc.load()) PrzerwijOperacje.store(true);
    KursorZajety klepsydra;
    CzekajObslugujac([] { return g_pracujeBaza.load() || g_konceDoKonczenia.load() > 0; });
}

void WylaczBezFokusu(QWidget* k) {
    // The window's focus child, active or not: Qt moves it on when it is disabled.
    QWidget* fokus = k->window()->focusWidget();
    if (fokus && (fokus == k || k->isAncestorOf(fokus))) k->window()->setFocus(Qt::OtherFocusReason);
    k->setEnabled(false);
}

PostepPaska::PostepPaska(QProgressBar* pasek, QLabel* etykietaKonca) : pasek_(pasek), koniec_(etykietaKonca) {
    if (pasek) {
        maks_ = pasek->maximum();
        poz_ = std::clamp(pasek->value(), 0, std::max(0, maks_.load()));
    }
}

void PostepPaska::Pokaz(int maks, int poz) {
    NaWatkuOkienPozniej([pasek = pasek_, maks, poz] {
        if (!pasek) return;
        pasek->setRange(0, maks > 0 ? maks : 1);
        pasek->setValue(poz);
    });
}

void PostepPaska::Maksimum(int maksimum) {
    maks_ = std::max(0, maksimum);
    poz_ = std::min(poz_.load(), maks_.load());
    Pokaz(maks_, poz_);
}

void PostepPaska::Pozycja(int pozycja) {
    poz_ = std::clamp(pozycja, 0, maks_.load());
    Pokaz(maks_, poz_);
}

void PostepPaska::Krok() { Pozycja(poz_.load() + 1); }

void PostepPaska::Koniec() {
    NaWatkuOkienPozniej([etykieta = koniec_] {
        if (etykieta) etykieta->show();
    });
}

OperacjaOkna::OperacjaOkna() : trwa_(std::make_shared<std::atomic<bool>>(false)) {}

OperacjaOkna::~OperacjaOkna() {
    if (!Trwa()) return;
    PrzerwijOperacje.store(true);
    // The worker may wait for the window thread (a message, a blocking call): serve it.
    while (Trwa()) {
        if (QCoreApplication::instance() && NaWatkuOkien()) QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void OperacjaOkna::PrzerwijICzekaj() {
    PrzerwijOperacje.store(true);
    if (!Trwa()) return;
    KursorZajety klepsydra;
    CzekajObslugujac([this] { return Trwa(); });
}

bool OperacjaOkna::TrwaJakakolwiek() { return g_pracujeBaza.load(); }

void OperacjaOkna::Blokuj(std::vector<QWidget*> kontrolki) {
    for (QWidget* k : kontrolki) blokowane_.emplace_back(k);
}

void OperacjaOkna::Przerwij() { PrzerwijOperacje.store(true); }

bool OperacjaOkna::Uruchom(std::function<void()> praca, std::function<void()> poKoncu) {
    bool wolne = false;
    if (!g_pracujeBaza.compare_exchange_strong(wolne, true)) return false;
    PrzerwijOperacje.store(false);
    g_dokonczyc.store(dokonczPrzyKoncu_);
    trwa_->store(true);
    for (auto& k : blokowane_)
        if (k) WylaczBezFokusu(k);
    // The end runs on the window thread after the worker let go of the gate; it reaches this
    // object only while the operation still runs, which its destructor guarantees.
    auto trwa = trwa_;
    const bool dokonczyc = dokonczPrzyKoncu_;
    auto koniec = [this, trwa, poKoncu = std::move(poKoncu)] {
        for (auto& k : blokowane_)
            if (k) k->setEnabled(true);
        trwa->store(false);
        if (poKoncu) Bezpiecznie(poKoncu);
    };
    UruchomWatek([praca = std::move(praca), koniec = std::move(koniec), dokonczyc]() mutable {
        OznaczWatekPracy();
        try {
            kv::AkcjaUrzadzenia akcja;  // the worker's run is one action: it ends at a silent register
            praca();
        } catch (...) {
            // A worker's failure has been shown by the code that failed; the gate must open.
        }
        // An end the program's end waits for is counted before the gate opens, and uncounted once
        // it has run (or, never run, is dropped).
        std::shared_ptr<KoniecDoKonczenia> liczony;
        if (dokonczyc) liczony = std::make_shared<KoniecDoKonczenia>();
        g_pracujeBaza.store(false);
        NaWatkuOkienPozniej([koniec = std::move(koniec), liczony = std::move(liczony)] { koniec(); });
    });
    return true;
}

}  // namespace formy
