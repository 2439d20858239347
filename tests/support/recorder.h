#pragma once
// Records what device code shows the user, instead of a message window.
#include <mutex>
#include <string>
#include <vector>

#include "core/notify.h"

struct Komunikat {
    std::string komunikat;  // Windows-1250
    std::string sposob;
    bool informacja = false;
    int zajety = 0;  // the hourglass depth while it was shown
};

class RejestratorPowiadomien : public Powiadomienia {
public:
    RejestratorPowiadomien() { poprzedni_ = UstawPowiadomienia(this); }
    ~RejestratorPowiadomien() override { UstawPowiadomienia(poprzedni_); }

    void PokazBlad(const std::string& k, const std::string& s) override {
        std::lock_guard<std::mutex> l(m_);
        komunikaty_.push_back({k, s, false, zajety_});
    }
    void PokazInformacje(const std::string& t) override {
        std::lock_guard<std::mutex> l(m_);
        komunikaty_.push_back({t, {}, true, zajety_});
    }
    void Zajety(bool wlacz) override {
        std::lock_guard<std::mutex> l(m_);
        zajety_ += wlacz ? 1 : -1;
        if (zajety_ == 0) ++powrotyDoZera_;
    }
    std::vector<Komunikat> Komunikaty() {
        std::lock_guard<std::mutex> l(m_);
        return komunikaty_;
    }
    // The texts of the messages shown (Windows-1250), in order.
    std::vector<std::string> Teksty() {
        std::lock_guard<std::mutex> l(m_);
        std::vector<std::string> t;
        for (const auto& k : komunikaty_) t.push_back(k.komunikat);
        return t;
    }
    void Czysc() {
        std::lock_guard<std::mutex> l(m_);
        komunikaty_.clear();
    }
    // Hourglass depth: 0 once every wait has ended.
    int Zajety() {
        std::lock_guard<std::mutex> l(m_);
        return zajety_;
    }
    // How often the hourglass went away (the arrow came back) so far.
    int PowrotyStrzalki() {
        std::lock_guard<std::mutex> l(m_);
        return powrotyDoZera_;
    }

private:
    Powiadomienia* poprzedni_ = nullptr;
    std::mutex m_;
    std::vector<Komunikat> komunikaty_;
    int zajety_ = 0;
    int powrotyDoZera_ = 0;
};
