// Saving the goods database of a model-5 register to a file, the register played by the
// simulator over a pseudo-terminal, with the byte trace on as in the program. Prints the run
// time against the time the same bytes need on a real line at 115200 baud, how the time grows
// with the number of goods, and how much resident memory the run adds (lines are streamed to
// the file, so it should not grow with the database). Median of 5 runs.
//   bench_database_save [goods]      (default 1000; the growth is measured against twice as many)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "core/port.h"
#include "core/records.h"
#include "dbfiles/database_save.h"
#include "platform/whole_file.h"
#include "sim/pty_peer.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"

namespace {

struct Pomiar {
    double sekundy = 0;
    double procesor = 0;  // CPU time of the process: the program and the simulator
    std::size_t doKasy = 0, zKasy = 0;
    double przyrostMB = 0;
    bool dobrze = false;
};

long PoleStatusu(const char* nazwa) {  // kB
    std::ifstream f("/proc/self/status");
    std::string linia;
    while (std::getline(f, linia))
        if (linia.rfind(nazwa, 0) == 0) return std::atol(linia.c_str() + std::string(nazwa).size());
    return 0;
}

double CzasProcesora() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The resident-memory peak restarts from the current size.
void ZerujSzczyt() { std::ofstream("/proc/self/clear_refs") << "5"; }

Pomiar Jeden(int liczba, const std::string& katalog) {
    Pomiar p;
    sim::PtyPeer peer;
    auto kasa = std::make_shared<sim::PersonaKasy>(5);
    auto baza = sim::DodajBazeDanych(*kasa);
    for (int n = 1; n <= liczba; ++n) {
        const std::string nr = std::to_string(n);
        baza->Wstaw(5, n, {{"Towar numer " + nr, "5900000" + nr, std::to_string(100 + n), "1000", "0", "0", "0", "1",
                            "24", "05", "07", "0", "1"},
                           "\n\n\t\t\t\xFE\xFE\xFE\xFE\xFE\xFE\xFE\xFE"});
    }
    peer.UstawPersone(kasa);
    if (PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 115200) != 0) return p;
    PortKomunikacyjny.RodzinaUrzadzenia = 2;
    ModelKasy.TypKasy = 5;
    StatusKasy.WersjaUrzadzenia() = "2.01";
    const std::string plik = katalog + "/towary.txt";
    peer.CzyscOdebrane();
    const std::size_t wyslanePrzed = peer.Wyslane();

    ZerujSzczyt();
    const long przed = PoleStatusu("VmRSS:");
    const double cpu0 = CzasProcesora();
    const auto start = std::chrono::steady_clock::now();
    const WynikPracy w = WatekZapisuBazy(5, plik, liczba, kv::BezPostepu(), kv::BezPostepu());
    p.sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    p.procesor = CzasProcesora() - cpu0;
    p.przyrostMB = static_cast<double>(PoleStatusu("VmHWM:") - przed) / 1024.0;

    p.doKasy = peer.Odebrane().size();
    p.zKasy = peer.Wyslane() - wyslanePrzed;
    PortKomunikacyjny.Close();
    std::string zapisane;
    CzytajPlikCaly(plik, zapisane);
    p.dobrze = w == WynikPracy::Zakonczona &&
               static_cast<int>(std::count(zapisane.begin(), zapisane.end(), '\n')) == liczba + 1;
    return p;
}

Pomiar Mediana(const std::vector<Pomiar>& pomiary) {
    for (const Pomiar& p : pomiary)
        if (!p.dobrze) return p;
    auto mediana = [&](auto pole) {
        std::vector<double> v;
        for (const Pomiar& p : pomiary) v.push_back(pole(p));
        std::nth_element(v.begin(), v.begin() + 2, v.end());
        return v[2];
    };
    Pomiar m = pomiary[0];
    m.sekundy = mediana([](const Pomiar& p) { return p.sekundy; });
    m.procesor = mediana([](const Pomiar& p) { return p.procesor; });
    m.przyrostMB = mediana([](const Pomiar& p) { return p.przyrostMB; });
    return m;
}

double CzasLinii(const Pomiar& p) { return static_cast<double>(p.doKasy + p.zKasy) * 10.0 / 115200.0; }

const char* Ocena(bool ok) { return ok ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
    const int liczba = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    char wzor[] = "/tmp/kalvaro-bench-XXXXXX";
    const char* katalog = ::mkdtemp(wzor);
    if (!katalog) return 1;
    ::setenv("KALVARO_DATA_DIR", katalog, 1);  // the trace goes there too

    // The two sizes take turns, so that both meet the same load of a shared machine.
    std::vector<Pomiar> jeden, podwojny;
    for (int i = 0; i < 5; ++i) {
        jeden.push_back(Jeden(liczba, katalog));
        podwojny.push_back(Jeden(2 * liczba, katalog));
    }
    const Pomiar raz = Mediana(jeden), dwa = Mediana(podwojny);
    std::remove((std::string(katalog) + "/towary.txt").c_str());
    std::remove((std::string(katalog) + "/" + kPlikSladu).c_str());
    ::rmdir(katalog);
    if (!raz.dobrze || !dwa.dobrze) {
        std::fprintf(stderr, "the save did not finish with every goods line\n");
        return 2;
    }
    const double linia = CzasLinii(raz);
    std::printf("goods saved: %d (median of 5 runs)\n", liczba);
    std::printf("bytes to the register: %zu, from it: %zu\n", raz.doKasy, raz.zKasy);
    std::printf("wire time at 115200 baud: %.3f s\n", linia);
    std::printf("run time: %.3f s  (target below %.3f s, a tenth of the wire time: %s)\n", raz.sekundy, linia / 10,
                Ocena(raz.sekundy < linia / 10));
    std::printf("processor time (program and simulator): %.3f s, %d goods: %.3f s\n", raz.procesor, 2 * liczba,
                dwa.procesor);
    std::printf("%d goods: %.3f s = %.2f x  (target at most 2.2 x: %s)\n", 2 * liczba, dwa.sekundy,
                dwa.sekundy / raz.sekundy, Ocena(dwa.sekundy <= 2.2 * raz.sekundy));
    std::printf("resident memory added during the run: %.2f MB, %d goods: %.2f MB  (target below 4 MB: %s)\n",
                raz.przyrostMB, 2 * liczba, dwa.przyrostMB, Ocena(raz.przyrostMB < 4 && dwa.przyrostMB < 4));
    return 0;
}
