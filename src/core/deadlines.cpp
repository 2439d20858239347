#include "core/deadlines.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace kv {

namespace {
std::atomic<double> g_skala{1.0};
int Skaluj(double ms) { return std::max(1, static_cast<int>(std::lround(ms * g_skala.load()))); }
}  // namespace

void UstawSkaleTerminow(double skala) { g_skala.store(skala > 0 ? skala : 1.0); }
double SkalaTerminow() { return g_skala.load(); }
int Termin(int ms) { return Skaluj(ms); }
int TerminPolli(int liczbaPolli, int msNaPoll) {
    return Skaluj(liczbaPolli * std::max(static_cast<double>(msNaPoll), 15.6));
}
int TerminBezLimitu() { return Skaluj(5 * 60 * 1000); }

}  // namespace kv
