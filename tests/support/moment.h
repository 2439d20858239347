#pragma once
// A moment of the PC clock as the clock seam gives it (UstawZegarKomputera): a std::tm as
// localtime fills it, from the calendar values a person reads.
#include <ctime>

namespace testy {

inline std::tm Chwila(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda) {
    std::tm t{};
    t.tm_year = rok - 1900;
    t.tm_mon = miesiac - 1;
    t.tm_mday = dzien;
    t.tm_hour = godzina;
    t.tm_min = minuta;
    t.tm_sec = sekunda;
    return t;
}

}  // namespace testy
