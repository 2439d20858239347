// Programming the goods database of a model-5 register from a file, the register played by the
// simulator over a pseudo-terminal with the byte trace on, against the time its bytes need on a
// real line at 115200 baud; and loading an archive file and cutting it into its sections, for
// 3,600 and 7,200 lines (the cut makes views, so twice the lines should take about twice the
// time). Medians of 5 runs.
//   bench_database_program [goods]      (default 1000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/port.h"
#include "core/records.h"
#include "dbfiles/database_load.h"
#include "dbfiles/register_archive.h"
#include "platform/whole_file.h"
#include "sim/pty_peer.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"

namespace {

double Mediana(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

template <class F>
double Sekundy(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A goods line of model 5 as the save writes it.
std::string LiniaTowaru(int n) {
    const std::string nr = std::to_string(n);
    return "Towar numer " + nr + "\t5900000" + nr + "\t12.50\t0\tA\t0\t0\t1\t24\t05\t07\t1.000\t0.00\t" + nr + "\t\r\n";
}

struct Programowanie {
    double sekundy = 0;
    std::size_t bajty = 0;
    bool dobrze = false;
};

Programowanie Programuj(int liczba, const std::string& plik) {
    Programowanie p;
    sim::PtyPeer peer;
    auto kasa = std::make_shared<sim::PersonaKasy>(5);
    auto baza = sim::DodajBazeDanych(*kasa);
    peer.UstawPersone(kasa);
    if (PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 115200) != 0) return p;
    PortKomunikacyjny.RodzinaUrzadzenia = 2;
    ModelKasy.TypKasy = 5;
    const int linie = WczytaniePlikuBazy(plik, ZawartoscBufora::DlaBazy(5));
    peer.CzyscOdebrane();
    const std::size_t wyslane = peer.Wyslane();
    WynikPracy w{};
    const auto tekst = KopiaBuforaBazy();
    p.sekundy = Sekundy([&] { w = WatekProgramowaniaBazy(*tekst, 5, linie, kv::BezPostepu(), kv::BezPostepu()); });
    p.bajty = peer.Odebrane().size() + peer.Wyslane() - wyslane;
    PortKomunikacyjny.Close();
    std::size_t zapisane = 0;
    peer.podBlokada([&] { zapisane = baza->Liczba(5); });
    p.dobrze = w == WynikPracy::Zakonczona && zapisane == static_cast<std::size_t>(liczba);
    return p;
}

// An archive of a model-5 register ("Lirso Plus+ 2.01": 20 keys) of `linie` lines.
std::string Archiwum(int linie) {
    std::string t;
    for (int i = 0; i < 55; ++i) t += "\t0.00\t0.00\t0.00\t\r\n";
    for (int n = 1; n <= linie - 75; ++n) t += LiniaTowaru(n);
    for (int i = 0; i < 20; ++i) t += "0\t0\t0\t\r\n";
    return t;
}

// One run loads and cuts the file 20 times (a single pass lasts a fraction of a millisecond,
// below the noise of a shared machine); the time of one pass is given.
double WczytanieICiecie(const std::string& plik, std::size_t& sekcji) {
    constexpr int kPowtorzenia = 20;
    std::vector<double> czasy;
    for (int i = 0; i < 5; ++i)
        czasy.push_back(Sekundy([&] {
                            for (int k = 0; k < kPowtorzenia; ++k) {
                                const int t = WczytaniePlikuBazy(plik, {ZawartoscBufora::Archiwum});
                                sekcji = SekcjeArchiwum(BuforBazy[0], t).size();
                            }
                        }) /
                        kPowtorzenia);
    return Mediana(czasy);
}

}  // namespace

int main(int argc, char** argv) {
    const int liczba = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    char wzor[] = "/tmp/kalvaro-bench-XXXXXX";
    const char* katalog = ::mkdtemp(wzor);
    if (!katalog) return 1;
    ::setenv("KALVARO_DATA_DIR", katalog, 1);  // the trace goes there
    const std::string towary = std::string(katalog) + "/towary.txt";
    const std::string arch1 = std::string(katalog) + "/archiwum1.txt", arch2 = std::string(katalog) + "/archiwum2.txt";
    std::string tekst = "@DEVICEVER:2.01\t\r\n";
    for (int n = 1; n <= liczba; ++n) tekst += LiniaTowaru(n);
    bool dobrze = ZapiszPlikCaly(towary, tekst) && ZapiszPlikCaly(arch1, Archiwum(3600)) &&
                  ZapiszPlikCaly(arch2, Archiwum(7200));

    std::vector<double> czasy;
    Programowanie p;
    for (int i = 0; i < 5 && dobrze; ++i) {
        p = Programuj(liczba, towary);
        dobrze = p.dobrze;
        czasy.push_back(p.sekundy);
    }
    ModelKasy.TypKasy = 5;
    StatusKasy.NazwaUrzadzenia() = "Lirso Plus+ 2.01";
    std::size_t sekcje1 = 0, sekcje2 = 0;
    const double ciecie1 = dobrze ? WczytanieICiecie(arch1, sekcje1) : 0;
    const double ciecie2 = dobrze ? WczytanieICiecie(arch2, sekcje2) : 0;
    for (const std::string& f : {towary, arch1, arch2, std::string(katalog) + "/" + kPlikSladu}) std::remove(f.c_str());
    ::rmdir(katalog);
    if (!dobrze || sekcje1 != 7 || sekcje2 != 7) {
        std::fprintf(stderr, "the programming or the cut did not come out whole\n");
        return 2;
    }
    const double czas = Mediana(czasy);
    const double linia = static_cast<double>(p.bajty) * 10.0 / 115200.0;
    auto ocena = [](bool ok) { return ok ? "met" : "MISSED"; };
    std::printf("goods programmed: %d (median of 5 runs)\n", liczba);
    std::printf("bytes both ways: %zu, wire time at 115200 baud: %.3f s\n", p.bajty, linia);
    std::printf("run time: %.3f s  (target below the wire time: %s)\n", czas, ocena(czas < linia));
    std::printf("loading and cutting an archive of 3600 lines: %.2f ms  (target below 10 ms: %s)\n", ciecie1 * 1000,
                ocena(ciecie1 < 0.010));
    std::printf("                             of 7200 lines: %.2f ms = %.2f x  (target at most 2.2 x: %s)\n",
                ciecie2 * 1000, ciecie2 / ciecie1, ocena(ciecie2 <= 2.2 * ciecie1));
    return 0;
}
