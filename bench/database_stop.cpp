// A stop pressed while a database save waits for a register that has gone silent: how long the
// worker takes from the stop to its return. The register (model 1, played by the simulator over
// a pseudo-terminal) answers the check and the first record read, then nothing; the wait for its
// answer would last a minute. Median of 5 runs, against the 0.2 s a stop may take.
//   bench_database_stop
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/deadlines.h"
#include "core/port.h"
#include "core/progress.h"
#include "core/records.h"
#include "dbfiles/database_save.h"
#include "sim/pty_peer.h"
#include "sim/register_persona.h"

namespace {

// Seconds from the stop to the worker's return; negative when the run went otherwise.
double Jeden(const std::string& katalog) {
    sim::PtyPeer peer;
    auto kasa = std::make_shared<sim::PersonaKasy>(1);
    peer.UstawPersone(kasa);
    if (PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 115200) != 0) return -1;
    PortKomunikacyjny.RodzinaUrzadzenia = 2;
    ModelKasy.TypKasy = 1;
    StatusKasy.WersjaUrzadzenia() = "2.01";
    peer.MilknijPo(2);  // the check and record 1 are answered
    PrzerwijOperacje = false;

    std::atomic<long long> stopNs{0};
    std::thread osoba([&] {
        peer.CzekajNa([](const std::string& s) { return s.find("$r0\xFE" "2") != std::string::npos; }, 20000);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // well into the silent wait
        stopNs = std::chrono::steady_clock::now().time_since_epoch().count();
        PrzerwijOperacje = true;
    });
    WynikPracy w = WynikPracy::Zakonczona;
    long long koniecNs = 0;
    std::thread praca([&] {
        OznaczWatekPracy();
        w = WatekZapisuBazy(0, katalog + "/opakowania.txt", 15, kv::BezPostepu(), kv::BezPostepu());
        koniecNs = std::chrono::steady_clock::now().time_since_epoch().count();
    });
    praca.join();
    osoba.join();
    PortKomunikacyjny.Close();
    PrzerwijOperacje = false;
    std::remove((katalog + "/opakowania.txt").c_str());
    if (w != WynikPracy::Przerwana || stopNs == 0) return -1;
    return static_cast<double>(koniecNs - stopNs.load()) * 1e-9;
}

}  // namespace

int main() {
    char wzor[] = "/tmp/kalvaro-bench-XXXXXX";
    const char* katalog = ::mkdtemp(wzor);
    if (!katalog) return 1;
    ::setenv("KALVARO_DATA_DIR", katalog, 1);  // the trace goes there too
    kv::UstawTerminyKlas(60000);

    std::vector<double> czasy;
    for (int i = 0; i < 5; ++i) {
        const double s = Jeden(katalog);
        if (s < 0) {
            std::fprintf(stderr, "the save did not end on the stop\n");
            return 2;
        }
        czasy.push_back(s);
    }
    std::remove((std::string(katalog) + "/" + kPlikSladu).c_str());
    ::rmdir(katalog);
    std::nth_element(czasy.begin(), czasy.begin() + 2, czasy.end());
    const double mediana = czasy[2];
    std::printf("stop during a silent wait to the worker's return: %.3f s (median of 5 runs)  (target at most 0.2 s: %s)\n",
                mediana, mediana <= 0.2 ? "met" : "MISSED");
    return 0;
}
