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

#include "support/bounded_wait.h"

namespace testy {

template <class F>
bool CzekajAz(F warunek, const char* na = "the condition", int ms = kCzekajMs) {
    return CzekajAzObslugujac(std::move(warunek), na, ms, [] {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    });
}

// Milliseconds since the moment, on the steady clock.
inline long long MsOd(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace testy
