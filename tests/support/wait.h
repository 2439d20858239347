#pragma once
// Waiting in a test for what the window thread or a worker brings about: the window thread is
// served (events, queued calls, timers) until the condition holds. When the time-out passes
// first, the test fails there, saying what it waited for, and the result is false, so a caller
// can stop with ASSERT_TRUE:
//
//     ASSERT_TRUE(testy::CzekajAz([&] { return wyjatki.size() >= 2; }, "two exceptions shown"));
#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <thread>

namespace testy {

inline constexpr int kCzekajMs = 30000;  // generous: a loaded machine must not fail a test

template <class F>
bool CzekajAz(F warunek, const char* na = "the condition", int ms = kCzekajMs) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!warunek()) {
        if (std::chrono::steady_clock::now() > koniec) {
            ADD_FAILURE() << "waited " << ms << " ms for " << na;
            return false;
        }
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    return true;
}

// Milliseconds since the moment, on the steady clock.
inline long long MsOd(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace testy
