#include "core/pc_clock.h"

#include <cstdio>
#include <mutex>

#include "core/records.h"

namespace {

std::tm CzasSystemowy() {
    const std::time_t teraz = std::time(nullptr);
    std::tm t{};
    localtime_r(&teraz, &t);
    return t;
}

std::mutex g_mutex;
ZrodloCzasuPC g_zrodlo;

}  // namespace

std::tm ChwilaKomputera() {
    ZrodloCzasuPC z;
    {
        std::lock_guard<std::mutex> l(g_mutex);
        z = g_zrodlo;
    }
    return z ? z() : CzasSystemowy();
}

ZrodloCzasuPC UstawZegarKomputera(ZrodloCzasuPC zrodlo) {
    std::lock_guard<std::mutex> l(g_mutex);
    std::swap(g_zrodlo, zrodlo);
    return zrodlo;
}

std::string CzasKomputera() {
    // One reading for both the record and the text, so that a call at midnight never pairs one
    // day's date with the next day's time.
    const std::tm t = ChwilaKomputera();
    const int rok = t.tm_year + 1900;
    CzasPC[0] = std::to_string(rok);
    CzasPC[1] = std::to_string(t.tm_mon + 1);
    CzasPC[2] = std::to_string(t.tm_mday);
    CzasPC[3] = std::to_string(t.tm_hour);
    CzasPC[4] = std::to_string(t.tm_min);
    CzasPC[5] = std::to_string(t.tm_sec);
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%02d-%02d-%02d %02d:%02d:%02d", ((rok % 100) + 100) % 100,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return tekst;
}
