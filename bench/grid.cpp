// The grid of the windows, shown on the offscreen platform: 15 columns filled with 3,500,
// 7,000 and 14,000 rows at once (one model reset, then the view painted), a row inserted and
// one removed at the top of the full grid (the change itself, then the painting that follows
// it, which does not depend on the number of rows), everything cleared, and the memory the
// cells take. Median of 5 runs.
//   bench_grid
#include <QApplication>
#include <QHeaderView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "forms/grid.h"

namespace {

constexpr int kKolumny = 15;

long RezydentnaKB() {
    std::ifstream f("/proc/self/status");
    std::string linia;
    while (std::getline(f, linia))
        if (linia.rfind("VmRSS:", 0) == 0) return std::atol(linia.c_str() + 6);
    return 0;
}

// Rows as an editor holds them: a name longer than a short text, numbers, codes, amounts.
std::vector<formy::ModelSiatki::Wiersz> Wiersze(int liczba) {
    std::vector<formy::ModelSiatki::Wiersz> w(static_cast<std::size_t>(liczba));
    for (int r = 0; r < liczba; ++r) {
        const std::string nr = std::to_string(r + 1);
        w[static_cast<std::size_t>(r)] = {nr,  "Towar numer " + nr + " ze sklepu", "590000" + nr, "12,50", "1",
                                          "A", "0", "1", "1", "24", "05", "07", "1,000", "12,50", ""};
    }
    return w;
}

double Sekundy(const std::function<void()>& praca) {
    const auto start = std::chrono::steady_clock::now();
    praca();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Mediana(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Everything the person sees follows the change.
void Odswiez(formy::WidokSiatki& s) {
    QApplication::processEvents();
    s.viewport()->repaint();
}

const char* Ocena(bool ok) { return ok ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::vector<formy::KolumnaSiatki> kolumny;
    for (int k = 0; k < kKolumny; ++k) kolumny.push_back({"K" + std::to_string(k + 1), 50});
    formy::WidokSiatki siatka(nullptr, {.kolumny = kolumny, .kolorTytulow = 15383225, .zakres = true});
    siatka.resize(738, 352);
    siatka.show();
    Odswiez(siatka);
    formy::ModelSiatki& m = *siatka.Model();

    // Memory: the empty grid, then 14,000 rows in it.
    const long pusta = RezydentnaKB();
    m.Wypelnij(Wiersze(14000));
    Odswiez(siatka);
    const double pamiecMB = static_cast<double>(RezydentnaKB() - pusta) / 1024.0;
    m.Wypelnij({});

    const int rozmiary[] = {3500, 7000, 14000};
    std::vector<double> budowa[3], wypelnienie[3], wstawienie, usuniecie, czyszczenie, malowanie;
    for (int run = 0; run < 5; ++run) {
        for (int i = 0; i < 3; ++i) {
            std::vector<formy::ModelSiatki::Wiersz> w;
            budowa[i].push_back(Sekundy([&] { w = Wiersze(rozmiary[i]); }));
            wypelnienie[i].push_back(Sekundy([&] {
                m.Wypelnij(std::move(w));
                Odswiez(siatka);
            }));
        }
        siatka.UstawBiezaca(0, 1);
        wstawienie.push_back(Sekundy([&] { m.WstawWiersz(1); }));
        malowanie.push_back(Sekundy([&] { Odswiez(siatka); }));
        usuniecie.push_back(Sekundy([&] { m.UsunWiersz(1); }));
        malowanie.push_back(Sekundy([&] { Odswiez(siatka); }));
        czyszczenie.push_back(Sekundy([&] {
            m.Wyczysc();
            Odswiez(siatka);
        }));
        m.Wypelnij({});
        Odswiez(siatka);
    }

    const double f[3] = {Mediana(wypelnienie[0]), Mediana(wypelnienie[1]), Mediana(wypelnienie[2])};
    std::printf("grid of %d columns, 738 x 352, shown offscreen (median of 5 runs)\n", kKolumny);
    for (int i = 0; i < 3; ++i)
        std::printf("%6d rows: building the rows %.1f ms, filling the grid and painting %.1f ms\n", rozmiary[i],
                    Mediana(budowa[i]) * 1e3, f[i] * 1e3);
    std::printf("fill of 14,000 rows: %.1f ms  (target below 100 ms: %s)\n", f[2] * 1e3, Ocena(f[2] < 0.1));
    std::printf("growth 3,500 -> 7,000 -> 14,000: %.2f x, %.2f x  (targets at most 2.2 x and 4.5 x: %s)\n",
                f[1] / f[0], f[2] / f[0], Ocena(f[1] <= 2.2 * f[0] && f[2] <= 4.5 * f[0]));
    const double wst = Mediana(wstawienie), usu = Mediana(usuniecie), czy = Mediana(czyszczenie);
    const double mal = Mediana(malowanie);
    std::printf("insert at row 1 of 14,000: %.2f ms, delete: %.2f ms  (target below 5 ms each: %s)\n", wst * 1e3,
                usu * 1e3, Ocena(wst < 0.005 && usu < 0.005));
    std::printf("painting the grid after it: %.1f ms  (target below 20 ms: %s)\n", mal * 1e3, Ocena(mal < 0.02));
    std::printf("clear of 14,000 rows: %.1f ms  (target below 50 ms: %s)\n", czy * 1e3, Ocena(czy < 0.05));
    std::printf("memory of 14,000 filled rows: %.1f MB  (target below 20 MB: %s)\n", pamiecMB, Ocena(pamiecMB < 20));
    return 0;
}
