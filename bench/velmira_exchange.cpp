// Time per exchange with a VELMIRA printer and a cash register played by the simulator over a
// pseudo-terminal, answering at once. Fixed waits of 400 ms (printer) and 80 ms (register)
// would set the pace; the readers end as soon as the answer is complete.
//   bench_velmira_exchange [N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/port.h"
#include "core/records.h"
#include "sim/pty_peer.h"
#include "sim/register_persona.h"
#include "sim/velmira_printer.h"
#include "velmira/printer_queries.h"
#include "velmira/register_info.h"

namespace {

template <class F>
double SredniaMs(int n, F f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f();
    const std::chrono::duration<double, std::milli> czas = std::chrono::steady_clock::now() - start;
    return czas.count() / n;
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    ::setenv("KALVARO_DATA_DIR", "/tmp", 0);
    sim::PtyPeer peer;
    peer.UstawPersone(std::make_shared<sim::PersonaDrukarkiVelmira>());
    if (PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 115200) != 0) {
        std::fprintf(stderr, "cannot open %s\n", peer.Sciezka().c_str());
        return 1;
    }
    PortKomunikacyjny.StopTrace();  // measure the exchange, not the trace file

    int bledy = 0;
    const double drukarka = SredniaMs(n, [&] {
        StatusUrzadzenia[0].clear();
        IdentyfikacjaDrukarki();
        if (StatusUrzadzenia[0].empty()) ++bledy;
    });
    const double informacje = SredniaMs(n, [&] {
        StatusUrzadzenia[29].clear();
        OdczytajInformacjeDrukarki();
        if (StatusUrzadzenia[29].empty()) ++bledy;
    });

    peer.UstawPersone(std::make_shared<sim::PersonaKasy>(1));
    PortKomunikacyjny.RodzinaUrzadzenia = 2;
    const double kasa = SredniaMs(n, [&] {
        if (PingKasy() != 0) ++bledy;
    });
    PortKomunikacyjny.Close();

    std::printf("exchanges per kind: %d, failed: %d\n", n, bledy);
    std::printf("printer \"#v\" query:   %8.3f ms per exchange (fixed waits: >= 450 ms)\n", drukarka);
    std::printf("printer \"23#s\" query: %8.3f ms per exchange (fixed waits: >= 450 ms)\n", informacje);
    std::printf("register \"$c\" ping:   %8.3f ms per exchange (fixed waits: >= 82 ms)\n", kasa);
    return bledy == 0 ? 0 : 2;
}
