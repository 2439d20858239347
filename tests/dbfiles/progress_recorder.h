#pragma once
// Records what a database-file job tells a progress bar, instead of a window.
#include <algorithm>
#include <functional>
#include <mutex>

#include "core/progress.h"

class RejestratorPostepu : public kv::Postep {
public:
    void Maksimum(int m) override {
        std::lock_guard<std::mutex> l(m_);
        maksimum = m;
    }
    void Pozycja(int p) override {
        std::function<void(int)> f;
        {
            std::lock_guard<std::mutex> l(m_);
            pozycja = p;
            najwyzsza = std::max(najwyzsza, p);
            f = przyPozycji;
        }
        if (f) f(p);
    }
    void Krok() override {
        std::function<void(int)> f;
        {
            std::lock_guard<std::mutex> l(m_);
            ++pozycja;
            ++kroki;
            najwyzsza = std::max(najwyzsza, pozycja);
            f = przyKroku;
        }
        if (f) f(kroki);
    }
    void Koniec() override {
        std::lock_guard<std::mutex> l(m_);
        ++konce;
    }

    void Zeruj() {
        std::lock_guard<std::mutex> l(m_);
        maksimum = -1;
        pozycja = najwyzsza = kroki = konce = 0;
        przyPozycji = nullptr;
        przyKroku = nullptr;
    }

    int maksimum = -1;
    int pozycja = 0;
    int najwyzsza = 0;  // the highest position the bar reached
    int kroki = 0;
    int konce = 0;      // end labels shown
    // Called with every position set (a test stops the job there).
    std::function<void(int)> przyPozycji;
    // Called with the number of steps after every step.
    std::function<void(int)> przyKroku;

private:
    std::mutex m_;
};
