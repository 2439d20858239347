#pragma once
// A bounded wait of a test, with no windows to serve (device code on its own, a worker's
// thread): the condition is asked every millisecond until it holds. When the time-out passes
// first, the test fails there, saying what it waited for, and the result is false, so a caller
// can stop with ASSERT_TRUE. support/wait.h (CzekajAz) serves the window thread meanwhile.
//
//     ASSERT_TRUE(testy::CzekajBezOkien([&] { return peer.WszystkoWyslane(); }, "the bytes sent"));
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

#include "core/records.h"

namespace testy {

inline constexpr int kCzekajMs = 30000;  // generous: a loaded machine must not fail a test

// The wait itself; obsluz runs between two looks at the condition and after the last.
template <class F, class G>
bool CzekajAzObslugujac(F warunek, const char* na, int ms, G obsluz) {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!warunek()) {
        if (std::chrono::steady_clock::now() > koniec) {
            ADD_FAILURE() << "waited " << ms << " ms for " << na;
            return false;
        }
        obsluz();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    obsluz();
    return true;
}

template <class F>
bool CzekajBezOkien(F warunek, const char* na = "the condition", int ms = kCzekajMs) {
    return CzekajAzObslugujac(std::move(warunek), na, ms, [] {});
}

// The body of a test's worker that runs until it is stopped (PrzerwijOperacje): a stop that never
// comes fails the test instead of holding it until the runner's limit.
inline bool CzekajNaZatrzymanie() {
    return CzekajBezOkien([] { return PrzerwijOperacje.load(); }, "the worker's stop");
}
// A test's worker that only runs until it is stopped, and clears the stop as a worker does.
inline void PracujDoZatrzymania() {
    CzekajNaZatrzymanie();
    PrzerwijOperacje.store(false);
}

}  // namespace testy
