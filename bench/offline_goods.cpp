// The offline goods path, shown on the offscreen platform: a goods file of model 5 with 3,500,
// 7,000 and 14,000 lines loaded into the buffer, converted into the goods editor's grid (the
// rows built and handed over in one fill), and saved by the editor (the cells copied as a save
// copies them, the file written whole); a row inserted and one removed at row 1 of 3,500 in the
// editor; the memory of the filled grid above the empty editor. Median of 5 runs.
//   bench_offline_goods
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/records.h"
#include "dbfiles/database_file.h"
#include "dbfiles/database_load.h"
#include "dbfiles/goods_conversion.h"
#include "offline/offline_goods_editor.h"
#include "platform/whole_file.h"

namespace {

long RezydentnaKB() {
    std::ifstream f("/proc/self/status");
    std::string linia;
    while (std::getline(f, linia))
        if (linia.rfind("VmRSS:", 0) == 0) return std::atol(linia.c_str() + 6);
    return 0;
}

// Wall-clock time on the steady clock, so a clock change during a run cannot skew a figure.
double Sekundy(const std::function<void()>& praca) {
    const auto start = std::chrono::steady_clock::now();
    praca();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The vector is taken by value, so sorting it partly leaves the caller's list alone; with the 5
// runs here it returns the element at index 2, the middle one.
double Mediana(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

const char* Ocena(bool ok) { return ok ? "met" : "MISSED"; }

// A goods file of model 5 as a register would have written it.
std::string PlikTowarow(const std::string& katalog, int linie) {
    // The header names the same model text that main stores as ModelKasy.NazwaModeluOffline.
    std::string t = "@DEVICEVER:Lirso 2.01 Plus\t\r\n";
    for (int i = 1; i <= linie; ++i) {
        const std::string nr = std::to_string(i);
        t += "Towar numer " + nr + " ze sklepu\t590000" + nr + "\t12.50\t1\tA\t0\t1\t1\t24\t05\t07\t1.000\t12.50\t" +
             nr + "\t\r\n";
    }
    // The line count goes into the file name, so the three sizes live side by side as
    // towary3500.txt, towary7000.txt and towary14000.txt.
    const std::string p = katalog + "/towary" + std::to_string(linie) + ".txt";
    ZapiszPlikCaly(p, t);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // A fixed folder under the temp directory, created if missing and removed whole at the end.
    const std::string katalog = (std::filesystem::temp_directory_path() / "kalvaro_bench_offline").string();
    std::filesystem::create_directories(katalog);
    ModelKasy.TypKasy = 5;
    ModelKasy.NazwaModeluOffline = "Lirso 2.01 Plus";

    // The editor is opened, shown and its events run before any timing, so its first showing is
    // not counted in the figures.
    TForm67 okno;
    okno.Otworz();
    okno.show();
    QApplication::processEvents();
    auto* m = okno.StringGrid1->Model();
    const kv::plik::UkladLinii* uklad = kv::plik::UkladLiniiDla(5, 5);

    const int rozmiary[] = {3500, 7000, 14000};
    std::string pliki[3];
    // All three files are written before the loop, so writing them never falls inside a timed
    // step.
    for (int i = 0; i < 3; ++i) pliki[i] = PlikTowarow(katalog, rozmiary[i]);

    // Memory is taken on the first fill only: later runs reuse what the allocator kept.
    const long pusta = RezydentnaKB();
    long pelna = 0;
    std::vector<double> wczytanie[3], konwersja[3], zapis[3], razem[3], wstawienie, usuniecie;
    for (int run = 0; run < 5; ++run) {
        for (int i = 0; i < 3; ++i) {
            // The grid is emptied before every fill but the very first, when it is still empty,
            // and the clearing stays outside the timed steps.
            if (run > 0 || i > 0) {
                m->Wypelnij({});
                QApplication::processEvents();
            }
            int liczba = 0;
            // The number of lines loaded is handed to the conversion as the count of buffer
            // entries to convert.
            const double a = Sekundy([&] { liczba = WczytaniePlikuBazy(pliki[i], {ZawartoscBufora::Konwersja}); });
            const double b = Sekundy([&] {
                // The convert time covers the rows built, the layout set, the fill, the pending
                // events and one forced repaint, so the painting is part of it.
                auto wiersze = KonwertujBazeTowarow(BuforBazy[0], static_cast<std::size_t>(liczba), 5, 5);
                okno.UstawUklad(5, 0);
                m->Wypelnij(std::move(*wiersze));
                QApplication::processEvents();
                okno.StringGrid1->viewport()->repaint();
            });
            // Resident memory is read only after the very first fill, of 3,500 rows, which is the
            // size the memory line reports.
            if (run == 0 && i == 0) pelna = RezydentnaKB();
            const double c = Sekundy([&] {
                const auto dane = okno.KopiaDoZapisu();
                std::vector<int> ktore(dane->size());
                // Every row is listed for saving, 0 to size minus 1, so the save writes the whole
                // grid.
                for (std::size_t r = 0; r < dane->size(); ++r) ktore[r] = static_cast<int>(r);
                PlikZapisywanyCaly plik(katalog + "/zapis.txt");
                plik.Otworz();
                okno.ZapiszPlikBazyOffline(plik, *dane, m->Tytuly(), ktore, uklad, ModelKasy.NazwaModeluOffline,
                                           kv::BezPostepu());
            });
            wczytanie[i].push_back(a);
            konwersja[i].push_back(b);
            zapis[i].push_back(c);
            // Each run's three steps are summed first, so the total is a median of sums, not a sum
            // of medians.
            razem[i].push_back(a + b + c);
            // Insert then delete run only at 3,500 rows, and the pair leaves the row count as it
            // was before the next fill.
            if (i == 0) {
                okno.StringGrid1->UstawBiezaca(0, 1);
                wstawienie.push_back(Sekundy([&] { okno.WstawWiersz(); }));
                usuniecie.push_back(Sekundy([&] { okno.UsunWiersz(); }));
            }
        }
    }

    std::printf("offline goods of model 5, offscreen (median of 5 runs)\n");
    double w[3][3];
    for (int i = 0; i < 3; ++i) {
        w[i][0] = Mediana(wczytanie[i]);
        w[i][1] = Mediana(konwersja[i]);
        w[i][2] = Mediana(zapis[i]);
        std::printf("%6d lines: load %.1f ms, convert into the editor %.1f ms, save %.1f ms, together %.1f ms\n",
                    rozmiary[i], w[i][0] * 1e3, w[i][1] * 1e3, w[i][2] * 1e3, Mediana(razem[i]) * 1e3);
    }
    const double r0 = Mediana(razem[0]);
    std::printf("3,500 lines together: %.1f ms  (target below 300 ms: %s)\n", r0 * 1e3, Ocena(r0 < 0.3));
    const char* kroki[] = {"load", "convert", "save"};
    // A step taking 10 ms at 3,500 lines and 21 ms at 7,000 gives 2.10 x and meets the first
    // target; 46 ms at 14,000 would give 4.60 x and miss the second.
    for (int k = 0; k < 3; ++k)
        std::printf("%s growth 3,500 -> 7,000 -> 14,000: %.2f x, %.2f x  (targets at most 2.2 x and 4.5 x: %s)\n",
                    kroki[k], w[1][k] / w[0][k], w[2][k] / w[0][k],
                    Ocena(w[1][k] <= 2.2 * w[0][k] && w[2][k] <= 4.5 * w[0][k]));
    const double wst = Mediana(wstawienie), usu = Mediana(usuniecie);
    std::printf("insert at row 1 of 3,500: %.2f ms, delete: %.2f ms  (target below 5 ms each: %s)\n", wst * 1e3,
                usu * 1e3, Ocena(wst < 0.005 && usu < 0.005));
    // Kilobytes become megabytes: a growth of 20,480 kB gives 20.0 MB, which is not below 20 and
    // is reported as missed.
    const double mb = static_cast<double>(pelna - pusta) / 1024.0;
    std::printf("filled grid of 3,500 rows above the empty editor: %.1f MB  (target below 20 MB: %s)\n", mb,
                Ocena(mb < 20));
    std::filesystem::remove_all(katalog);
    return 0;
}
