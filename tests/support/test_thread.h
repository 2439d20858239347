#pragma once
// A thread a test starts and waits for. However the test leaves the scope, a failed ASSERT_*
// included, the thread is first released (what it waits on is set) and then joined: a
// std::thread still joinable when it goes away would end the whole test program.
//
//     std::atomic<bool> zwolnij{false};
//     testy::Watek inny([&] { ... testy::CzekajBezOkien([&] { return zwolnij.load(); }, "the release"); },
//                       [&] { zwolnij = true; });
//     ASSERT_TRUE(...);   // failing here releases and joins it
//     inny.Dolacz();      // releases and joins it
#include <functional>
#include <thread>
#include <utility>

namespace testy {

class Watek {
public:
    template <class F>
    explicit Watek(F&& praca, std::function<void()> zwolnij = {})
        : zwolnij_(std::move(zwolnij)), watek_(std::forward<F>(praca)) {}
    ~Watek() { Dolacz(); }
    Watek(const Watek&) = delete;
    Watek& operator=(const Watek&) = delete;

    // Releases the thread and waits for its end; nothing when it has been joined.
    void Dolacz() {
        if (!watek_.joinable()) return;
        if (zwolnij_) zwolnij_();
        watek_.join();
    }

private:
    std::function<void()> zwolnij_;
    std::thread watek_;
};

}  // namespace testy
