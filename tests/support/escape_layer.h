#pragma once
// Escape for device code run without windows: installed as the window layer of the device
// waits, it makes every wait on the test's thread one of the window thread, and presses Escape
// in each wait from the moment the test's condition holds (asked between the wait's slices with
// the time since the wait began). Nothing else of the windows is served.
//
//     testy::Escape escape([&](int) { return peer.Odebrane().find("#c") != std::string::npos; });
//     OdczytajZegarDrukarki();   // Escape ends the wait of "#c"
//     escape.Wylacz();           // the next waits run to their answer
#include <atomic>
#include <functional>
#include <thread>

#include "core/device_wait.h"

namespace testy {

class Escape final : public kv::OpiekaCzekania {
public:
    explicit Escape(std::function<bool(int msOdPoczatku)> kiedy) : kiedy_(std::move(kiedy)) { kv::UstawOpiekeCzekania(this); }
    ~Escape() override { kv::UstawOpiekeCzekania(nullptr); }
    Escape(const Escape&) = delete;
    Escape& operator=(const Escape&) = delete;

    // From now on Escape is not pressed.
    void Wylacz() { wlaczony_ = false; }
    // Waits begun on the test's thread, and how many of them Escape ended.
    int Czekania() const { return czekania_; }
    int Przerwane() const { return przerwane_; }

    bool NaWatkuOkien() const override { return std::this_thread::get_id() == watek_; }
    void Poczatek() override { ++czekania_; }
    bool Obsluz(int msOdPoczatku) override {
        if (!wlaczony_ || !kiedy_(msOdPoczatku)) return false;
        ++przerwane_;
        return true;
    }
    void Koniec(kv::Czekanie) override {}

private:
    std::function<bool(int)> kiedy_;
    std::thread::id watek_ = std::this_thread::get_id();
    std::atomic<bool> wlaczony_{true};
    int czekania_ = 0;
    int przerwane_ = 0;
};

}  // namespace testy
