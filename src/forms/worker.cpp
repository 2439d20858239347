#include "forms/worker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/device_wait.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/application.h"
#include "forms/handlers.h"

namespace formy {

namespace {
std::atomic<bool> g_pracujeBaza{false};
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
    while (Trwa()) {
        if (QCoreApplication::instance() && NaWatkuOkien())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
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
    trwa_->store(true);
    for (auto& k : blokowane_)
        if (k) k->setEnabled(false);
    // The end runs on the window thread after the worker let go of the gate; it reaches this
    // object only while the operation still runs, which its destructor guarantees.
    auto trwa = trwa_;
    auto koniec = [this, trwa, poKoncu = std::move(poKoncu)] {
        for (auto& k : blokowane_)
            if (k) k->setEnabled(true);
        trwa->store(false);
        if (poKoncu) Bezpiecznie(poKoncu);
    };
    UruchomWatek([praca = std::move(praca), koniec = std::move(koniec)]() mutable {
        try {
            kv::AkcjaUrzadzenia akcja;  // the worker's run is one action: it ends at a silent register
            praca();
        } catch (...) {
            // A worker's failure has been shown by the code that failed; the gate must open.
        }
        g_pracujeBaza.store(false);
        NaWatkuOkienPozniej(std::move(koniec));
    });
    return true;
}

}  // namespace formy
