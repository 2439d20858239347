/*
 * Decides how long the link waits for a device's answer. Each command maps through kTabela, by
 * family and command key, to a short, medium or long class, and TerminKlasy turns that class into
 * milliseconds. Every wait passes through the test controls, which are atomics shared by threads:
 * a scale, per-class overrides and a silence cap. The command being sent is kept per thread by
 * UstawPolecenie, which must run before KlasaPolecenia, TerminPolecenia or TerminKrotkiegoCzekania
 * read it.
 */
#include "core/deadlines.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace kv {

namespace {

// Multiplier that Skaluj applies to every unscaled deadline; 1.0 means real time.
std::atomic<double> g_skala{1.0};
// Per-class overrides in ms, indexed by the class's integer value; 0 means no override.
std::atomic<int> g_terminKlas[3] = {0, 0, 0};
// Upper bound on every wait in ms; 0 turns it off.
std::atomic<int> g_cisza{0};

// A silent device (tests): no wait lasts longer than the silence it is set to.
int Przytnij(int ms) {
    const int cisza = g_cisza.load();
    return cisza > 0 ? std::min(ms, cisza) : ms;
}
int Skaluj(double ms) { return Przytnij(std::max(1, static_cast<int>(std::lround(ms * g_skala.load())))); }

using R = Rodzina;
using K = Klasa;

// Which command waits how long for its answer. Commands not listed answer at once (short).
constexpr WierszKlasy kTabela[] = {
    // VELMIRA-protocol printers: status, identity, information, clock, header, service date,
    // display, goods lock and the device object's queries and verification lines are short.
    {R::DrukarkaVelmira, "#r", K::Srednia, "daily report: the printer prints it before it answers"},
    {R::DrukarkaVelmira, "7#o", K::Dluga, "monthly summary: read from a month of records, like the other summaries"},
    {R::DrukarkaVelmira, "6#o", K::Dluga, "full monthly report: a long printout, nothing sent meanwhile"},
    {R::DrukarkaVelmira, "0#o", K::Dluga, "full periodic report by dates: a long printout"},
    {R::DrukarkaVelmira, "1#o", K::Dluga, "periodic summary by dates: may cover many months of records"},
    {R::DrukarkaVelmira, "16#o", K::Dluga, "full periodic report by numbers: a long printout"},
    {R::DrukarkaVelmira, "17#o", K::Dluga, "periodic summary by numbers: may cover many reports"},
    {R::DrukarkaVelmira, "#b", K::Srednia, "goods-database check: the printer prints the check"},
    {R::DrukarkaVelmira, "$e", K::Srednia, "test printout (receipt or invoice end)"},
    {R::DrukarkaVelmira, "$h", K::Srednia, "test printout (receipt or invoice start)"},
    {R::DrukarkaVelmira, "$l", K::Srednia, "test printout (sale line)"},
    {R::DrukarkaVelmira, "$y", K::Srednia, "test printout (receipt end)"},
    {R::DrukarkaVelmira, "1$f", K::Srednia, "fiscalisation: the printer prints the fiscal record"},
    {R::DrukarkaVelmira, "$p", K::Srednia, "VAT-rate programming: the printer prints the change"},
    {R::DrukarkaVelmira, "$C", K::Srednia, "accounting-currency change: the printer prints the change"},
    {R::DrukarkaVelmira, "$j", K::Srednia, "receipt verification: the printer searches its electronic copy"},
    {R::DrukarkaVelmira, "$m", K::Srednia, "daily-report verification: the printer searches its electronic copy"},
    // Cash registers: every query, setting and single database record is short; the limited
    // reads keep their poll counts. VAT rates: a fiscal register prints the change.
    {R::Kasa, "#s", K::Srednia, "VAT-rate programming: a fiscal register prints the change"},
    // KORVAN-protocol printers: the driver's commands and the device object's (whose queries keep
    // the link's 5000 ms).
    {R::DrukarkaKorvan, "dailyrep", K::Srednia, "daily report: the printer prints it before it answers"},
    {R::DrukarkaKorvan, "vatset", K::Srednia, "VAT-rate programming: the printer prints the change"},
    {R::DrukarkaKorvan, "fiscalize", K::Srednia, "fiscalisation: the printer prints the fiscal record"},
    {R::DrukarkaKorvan, "trinit", K::Srednia, "test printout (receipt start)"},
    {R::DrukarkaKorvan, "trfvinit", K::Srednia, "test printout (invoice start)"},
    {R::DrukarkaKorvan, "trline", K::Srednia, "test printout (sale line)"},
    {R::DrukarkaKorvan, "trend", K::Srednia, "test printout (document end)"},
    {R::DrukarkaKorvan, "prncancel", K::Srednia, "test printout (document cancelled)"},
    {R::DrukarkaKorvan, "dbchkstart", K::Srednia, "goods-database check: the printer prints the check"},
    {R::DrukarkaKorvan, "dbchkline", K::Srednia, "goods-database check: the printer prints the check"},
    {R::DrukarkaKorvan, "dbchkend", K::Srednia, "goods-database check: the printer prints the check"},
    {R::DrukarkaKorvan, "monthlyrep", K::Dluga, "monthly report: a long printout, nothing sent meanwhile"},
    {R::DrukarkaKorvan, "periodicrepbydates", K::Dluga, "periodic report by dates: a long printout"},
    {R::DrukarkaKorvan, "periodicrepbynumbers", K::Dluga, "periodic report by numbers: a long printout"},
    {R::DrukarkaKorvan, "cashstaterep", K::Dluga, "cash-state report: a long printout"},
    {R::DrukarkaKorvan, "currset", K::Srednia, "accounting-currency change: the printer prints the change"},
    {R::DrukarkaKorvan, "trfvverend", K::Srednia, "receipt verification: the printer searches its electronic copy"},
    {R::DrukarkaKorvan, "dailyrepver", K::Srednia, "daily-report verification: the printer searches its electronic copy"},
};

// Pins the three class deadlines at compile time, so changing one of the constants stops the build
// here.
static_assert(kTerminKrotkiMs == 15000 && kTerminSredniMs == 180000 && kTerminDlugiMs >= 1800000);

// Until UstawPolecenie runs on a thread, that thread's command is empty and is therefore classed
// short.
thread_local Rodzina t_rodzina = Rodzina::DrukarkaVelmira;
thread_local std::string t_polecenie;

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A non-positive scale restores real time.
void UstawSkaleTerminow(double skala) { g_skala.store(skala > 0 ? skala : 1.0); }
double SkalaTerminow() { return g_skala.load(); }
int Termin(int ms) { return Skaluj(ms); }
int TerminPolli(int liczbaPolli, int msNaPoll) {
    // Each poll counts as at least 15.6 ms: 10 polls of 5 ms wait 156 ms at scale 1.
    return Skaluj(liczbaPolli * std::max(static_cast<double>(msNaPoll), 15.6));
}

std::span<const WierszKlasy> TabelaKlas() { return kTabela; }

std::string KluczVelmira(std::string_view payload) {
    // Leading numeric parameters: digits, ";" and "." (no parameter holds anything else).
    std::size_t i = 0;
    while (i < payload.size() && (Cyfra(payload[i]) || payload[i] == ';' || payload[i] == '.')) ++i;
    // A '#' or '$' plus one more character must follow the numeric prefix; otherwise the key is
    // empty.
    if (i + 2 > payload.size() || (payload[i] != '#' && payload[i] != '$')) return {};
    std::size_t p = i;
    while (p > 0 && Cyfra(payload[p - 1])) --p;
    return std::string(payload.substr(p, i + 2 - p));
}

Klasa KlasaDla(Rodzina rodzina, std::string_view polecenie) {
    std::string klucz(polecenie);
    if (rodzina == Rodzina::DrukarkaKorvan) {
        // The '!' prefix marks the immediate form, which shares the same row.
        if (!klucz.empty() && klucz[0] == '!') klucz.erase(0, 1);  // the immediate form
    } else {
        klucz = KluczVelmira(polecenie);
    }
    // VELMIRA keys fall back to their last two characters: "3#r" has no row but "#r" is medium,
    // while "16#o" matches its own long row first.
    const std::string mnemonik = rodzina == Rodzina::DrukarkaKorvan || klucz.size() < 2 ? klucz : klucz.substr(klucz.size() - 2);
    for (const std::string& k : {klucz, mnemonik}) {
        if (k.empty()) continue;
        for (const WierszKlasy& w : kTabela)
            if (w.rodzina == rodzina && w.polecenie == k) return w.klasa;
    }
    // Any key with no row is short.
    return Klasa::Krotka;
}

int TerminKlasy(Klasa klasa) {
    // An override is used as given: it is capped by the silence but never scaled.
    if (const int ms = g_terminKlas[static_cast<int>(klasa)].load(); ms > 0) return Przytnij(ms);
    switch (klasa) {
        case Klasa::Krotka: return Skaluj(kTerminKrotkiMs);
        case Klasa::Srednia: return Skaluj(kTerminSredniMs);
        // The long class falls through to the long deadline below the switch.
        case Klasa::Dluga: break;
    }
    return Skaluj(kTerminDlugiMs);
}

void UstawCisze(int ms) { g_cisza.store(ms > 0 ? ms : 0); }
void UstawTerminyKlas(int ms) { UstawTerminyKlas(ms, ms, ms); }
// A non-positive value clears that class's override.
void UstawTerminyKlas(int krotkaMs, int sredniaMs, int dlugaMs) {
    const int ms[] = {krotkaMs, sredniaMs, dlugaMs};
    for (int i = 0; i < 3; ++i) g_terminKlas[i].store(ms[i] > 0 ? ms[i] : 0);
}

void UstawPolecenie(Rodzina rodzina, std::string_view polecenie) {
    t_rodzina = rodzina;
    t_polecenie.assign(polecenie);
}

Rodzina RodzinaPolecenia() { return t_rodzina; }
Klasa KlasaPolecenia() { return KlasaDla(t_rodzina, t_polecenie); }
int TerminPolecenia() { return TerminKlasy(KlasaPolecenia()); }

TerminCzekania TerminKrotkiegoCzekania(int ms) {
    // A short command keeps the caller's own wait, scaled; any other command gets its class
    // deadline, with the flag set.
    if (KlasaPolecenia() == Klasa::Krotka) return {Termin(ms), false};
    return {TerminPolecenia(), true};
}

// kCiszaZaleglejMs is scaled like a caller-given wait, whereas TerminZaleglej takes the short
// class and so follows its override.
int TerminCiszyZaleglej() { return Termin(kCiszaZaleglejMs); }
int TerminZaleglej() { return TerminKlasy(Klasa::Krotka); }

}  // namespace kv
