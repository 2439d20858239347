// Start-up of the program against a bare Qt program, on the offscreen platform. Each run starts
// two fresh processes, in turn (the order alternates from run to run, so a busy moment of the
// machine falls on both):
//   - this binary with --program: the program's own start-up (UruchomProgram, every window
//     registered) until the settings window has been painted for the first time, and its peak
//     resident set at that moment; the same process then shows every other window once, from
//     its first use (which builds it, when the start-up left that to its first use) until it is
//     painted, and hides it again;
//   - bench_bare_dialog, beside it: Qt alone, one dialog with a label and a button, to its
//     first paint.
// Times run from the moment the process is started to the end of the first paint. Medians of
// the runs (7 unless given), with the lowest and highest figure to show how noisy it was.
//   bench_startup [runs]
// To profile the start-up alone, run one measured process that ends at its first paint (it
// needs a config folder whose kalvaro/decimal-separator holds ",", as XDG_CONFIG_HOME):
//   perf record bench_startup --start
#include <QDialog>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/startup.h"
#include "common_ui/application_control.h"
#include "forms/form.h"
#include "forms/seams.h"
#include "paint_watch.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using pomiar::Malowanie;
using pomiar::TerazNs;

// ---- In the program's process ----

// The i-th window's first showing, as its menu item would show it: built (when the start-up left
// that to its first use), shown, and the loop run until it has been painted; then hidden. Prints
// "window <name> <ns from the first use to the end of the paint>", -1 when it was not painted
// within 10 s.
void PierwszePokazanie(Malowanie& m, std::size_t i) {
    bool namalowane = false;
    m.poMalowaniu = [&] { namalowane = true; };
    const std::int64_t start = TerazNs();
    QWidget* okno = Okno(i);
    m.okno = okno;
    okno->show();
    const std::int64_t limit = start + 10'000'000'000;
    while (!namalowane && TerazNs() < limit) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const std::int64_t czas = TerazNs() - start;
    m.poMalowaniu = nullptr;
    okno->hide();
    QCoreApplication::processEvents();
    std::printf("window %s %lld\n", okno->objectName().toUtf8().constData(),
                static_cast<long long>(namalowane ? czas : -1));
}

bool g_trybProgramu = false;
bool g_tylkoStart = false;  // ends at the settings window's first paint

// In the program's process, the watch goes in as soon as its application object exists,
// before any window: prints "paint <monotonic ns> <peak KB>" once the settings window is
// painted, then "window <name> <ns>" for every other window's first showing, and ends the
// program.
void PoUtworzeniuAplikacji() {
    if (!g_trybProgramu) return;
    Malowanie* m = Malowanie::Obserwuj();
    m->nazwa = "CommSettings";
    m->poMalowaniu = [m] {
        pomiar::ZglosMalowanie();
        if (g_tylkoStart) return ZakonczAplikacje(true);
        for (std::size_t i = 0; i < LiczbaOkien(); ++i) {
            const bool ustawien = OknoZbudowane(i) && Okno(i) == m->okno;  // shown already
            if (!ustawien) PierwszePokazanie(*m, i);
        }
        std::fflush(stdout);
        ZakonczAplikacje(true);
    };
}

int Program(int argc, char** argv) {
    g_trybProgramu = true;
    // Nothing may wait for a person: message boxes take their default, modal runs end at once.
    formy::BezOkien(true);
    formy::UstawObslugeModalna([](QDialog&) { return int(QDialog::Rejected); });
    return UruchomProgram(argc, argv);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(PoUtworzeniuAplikacji)

namespace {

// ---- In the benchmark itself ----

struct Wynik {
    double ms = -1;
    double mb = 0;
    std::map<std::string, double> okna;  // first showing of each window, ms
};

// Runs one measured process; its warnings go to a file in the run's folder and are shown only
// when it does not report its paint.
Wynik Uruchom(const std::string& program, const char* tryb, const std::string& katalog) {
    int potok[2];
    if (::pipe(potok) != 0) return {};
    const std::string bledy = katalog + "/stderr.txt";
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, potok[1], 1);
    posix_spawn_file_actions_addclose(&akcje, potok[0]);
    posix_spawn_file_actions_addopen(&akcje, 2, bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> srodowisko = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + katalog,
                                           "KALVARO_DATA_DIR=" + katalog, "XDG_RUNTIME_DIR=" + katalog,
                                           "LC_ALL=pl_PL.UTF-8"};
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        bool nasza = false;
        for (const char* n : {"QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=", "KALVARO_DATA_DIR=", "XDG_RUNTIME_DIR=", "LC_ALL="})
            nasza = nasza || s.rfind(n, 0) == 0;
        if (!nasza) srodowisko.push_back(s);
    }
    std::vector<char*> env;
    for (auto& s : srodowisko) env.push_back(s.data());
    env.push_back(nullptr);
    std::string arg0 = program, arg1 = tryb;
    char* argv[] = {arg0.data(), tryb[0] ? arg1.data() : nullptr, nullptr};
    pid_t pid = 0;
    const std::int64_t start = TerazNs();
    const int blad = posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&akcje);
    ::close(potok[1]);
    if (blad != 0) {
        ::close(potok[0]);
        return {};
    }
    std::string wyjscie;
    char bufor[4096];
    for (ssize_t n; (n = ::read(potok[0], bufor, sizeof bufor)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        wyjscie.append(bufor, static_cast<std::size_t>(n));
    }
    ::close(potok[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);

    Wynik w;
    std::istringstream wiersze(wyjscie);
    std::string rodzaj;
    while (wiersze >> rodzaj) {
        if (rodzaj == "paint") {
            long long ns = 0;
            long kb = 0;
            wiersze >> ns >> kb;
            w.ms = double(ns - start) / 1e6;
            w.mb = double(kb) / 1024.0;
        } else if (rodzaj == "window") {
            std::string nazwa;
            long long ns = 0;
            wiersze >> nazwa >> ns;
            w.okna[nazwa] = ns < 0 ? 1e9 : double(ns) / 1e6;
        } else {
            std::string reszta;
            std::getline(wiersze, reszta);
        }
    }
    if (w.ms < 0) {
        std::ifstream f(bledy);
        std::fprintf(stderr, "%s ended with status %d without a paint:\n%s\n", program.c_str(), status,
                     std::string(std::istreambuf_iterator<char>(f), {}).c_str());
    }
    return w;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Zakres {
    double mediana, min, max;
};

Zakres Podsumuj(const std::vector<double>& v) {
    return {Mediana(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

const char* Ocena(bool ok) { return ok ? "met" : "MISSED"; }

int Pomiar(int przebiegi) {
    // A config folder of the run's own, with "," as the decimal separator, so the program runs.
    char wzor[] = "/tmp/kalvaro-bench-XXXXXX";
    if (!::mkdtemp(wzor)) return 1;
    const std::string katalog = wzor;
    fs::create_directories(katalog + "/kalvaro");
    std::ofstream(katalog + "/kalvaro/decimal-separator") << ",\n";

    // This binary runs the program; the bare dialog is a program of its own beside it.
    const fs::path ja = fs::read_symlink("/proc/self/exe");
    const std::string program = ja.string(), goly = (ja.parent_path() / "bench_bare_dialog").string();
    const auto Program = [&] { return Uruchom(program, "--program", katalog); };
    const auto Goly = [&] { return Uruchom(goly, "", katalog); };
    std::vector<double> czasP, pamP, czasG, pamG;
    std::map<std::string, std::vector<double>> okna;
    for (int i = 0; i < przebiegi; ++i) {
        Wynik p, g;
        if (i % 2 == 0) {
            p = Program();
            g = Goly();
        } else {
            g = Goly();
            p = Program();
        }
        if (p.ms < 0 || g.ms < 0) {
            std::fprintf(stderr, "run %d: a process did not report its first paint\n", i + 1);
            fs::remove_all(katalog);
            return 1;
        }
        czasP.push_back(p.ms);
        pamP.push_back(p.mb);
        czasG.push_back(g.ms);
        pamG.push_back(g.mb);
        for (auto& [nazwa, ms] : p.okna) okna[nazwa].push_back(ms);
    }
    fs::remove_all(katalog);

    const Zakres tp = Podsumuj(czasP), mp = Podsumuj(pamP), tg = Podsumuj(czasG), mg = Podsumuj(pamG);
    std::printf("start-up to the first paint, offscreen (median of %d runs, interleaved; lowest..highest)\n",
                przebiegi);
    std::printf("  program, %zu windows: %.1f ms (%.1f..%.1f), peak resident set %.1f MB (%.1f..%.1f)\n",
                okna.size() + 1, tp.mediana, tp.min, tp.max, mp.mediana, mp.min, mp.max);
    std::printf("  bare Qt dialog:       %.1f ms (%.1f..%.1f), peak resident set %.1f MB (%.1f..%.1f)\n", tg.mediana,
                tg.min, tg.max, mg.mediana, mg.min, mg.max);
    const double rt = tp.mediana / tg.mediana, rm = mp.mediana / mg.mediana;
    std::printf("first paint: %.1f x the bare dialog  (target at most 4 x: %s)\n", rt, Ocena(rt <= 4.0));
    std::printf("peak resident set: %.1f x the bare dialog  (target at most 2.5 x: %s)\n", rm, Ocena(rm <= 2.5));

    // Each window's median first showing; the slowest of those, and the few next to it.
    std::vector<std::pair<double, std::string>> mediany;
    for (auto& [nazwa, v] : okna) mediany.push_back({Mediana(v), nazwa});
    std::sort(mediany.rbegin(), mediany.rend());
    if (mediany.empty()) {
        std::printf("no window was shown\n");
        return 1;
    }
    std::printf("first showing of a window, slowest (median of %d runs):", przebiegi);
    const std::size_t pokazane = std::min<std::size_t>(5, mediany.size());
    for (std::size_t i = 0; i < pokazane; ++i)
        std::printf(" %s %.1f ms%s", mediany[i].second.c_str(), mediany[i].first, i + 1 < pokazane ? "," : "");
    std::printf("\nslowest first showing: %s %.1f ms  (target at most 50 ms: %s)\n", mediany[0].second.c_str(),
                mediany[0].first, Ocena(mediany[0].first <= 50.0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    g_tylkoStart = argc > 1 && std::strcmp(argv[1], "--start") == 0;
    if (g_tylkoStart || (argc > 1 && std::strcmp(argv[1], "--program") == 0)) return Program(argc, argv);
    const int przebiegi = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
    return Pomiar(przebiegi);
}
