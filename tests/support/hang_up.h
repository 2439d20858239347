#pragma once
// A device that hangs up while the program waits for it. The call runs on this thread while the
// simulated device closes its end into the wait (sim::PtyPeer::RozlaczPo); what it cost is
// measured: how long the call went on after the hang-up, and how much of the call's length this
// thread spent on the processor (a wait that takes the dead line for bytes still to come spins
// and takes all of it). The thread's CPU time is a ratio, not a wall-clock bound:
//
//     const auto p = testy::RozlaczWTrakcie(peer, 300, [] { StatusDLE(); });
//     testy::SprawdzKoniecPoRozlaczeniu(p);
//     testy::PowiedzianoRozlaczenie(komunikaty);   // told once, as a line gone
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "core/device_wait.h"
#include "sim/pty_peer.h"
#include "support/recorder.h"

namespace testy {

// The processor time this thread has used, in microseconds.
inline long long CzasProcesoraWatkuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_nsec / 1000;
}

struct PoRozlaczeniu {
    long long msPoRozlaczeniu = -1;  // from the hang-up to the call's return; -1: it returned before
    long long msCalosc = 0;          // the call's length
    double udzialProcesora = 1.0;    // this thread's processor time over the call's length
};

// Runs the call with the device's end closing poMs into it.
template <class F>
PoRozlaczeniu RozlaczWTrakcie(sim::PtyPeer& peer, int poMs, F&& wywolanie) {
    using Zegar = std::chrono::steady_clock;
    peer.RozlaczPo(poMs);
    const auto start = Zegar::now();
    const long long cpuPrzed = CzasProcesoraWatkuUs();
    std::forward<F>(wywolanie)();
    const long long cpu = CzasProcesoraWatkuUs() - cpuPrzed;
    const auto koniec = Zegar::now();
    PoRozlaczeniu p;
    p.msCalosc = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - start).count();
    p.udzialProcesora = static_cast<double>(cpu) / std::max<long long>(1, p.msCalosc * 1000);
    if (const auto kiedy = peer.Rozlaczono(); kiedy && *kiedy <= koniec)
        p.msPoRozlaczeniu = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - *kiedy).count();
    return p;
}

// What every wait owes a hang-up: it ends within 1 s of it, having kept the processor under
// 10 % of the wait.
inline void SprawdzKoniecPoRozlaczeniu(const PoRozlaczeniu& p) {
    EXPECT_GE(p.msPoRozlaczeniu, 0) << "the call returned before the device hung up";
    EXPECT_LT(p.msPoRozlaczeniu, 1000) << "the call went on after the hang-up";
    EXPECT_LT(p.udzialProcesora, 0.10) << "the waiting thread used the processor for "
                                       << p.udzialProcesora * 100 << " % of " << p.msCalosc << " ms";
}

// The messages shown are the one of a hang-up: "Urządzenie nie odpowiada." with the remedy of a
// line gone.
inline void PowiedzianoRozlaczenie(RejestratorPowiadomien& r) {
    const auto k = r.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
    EXPECT_EQ(k[0].sposob, kv::kSposobRozlaczono);
}

}  // namespace testy
