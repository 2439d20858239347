#pragma once
// How long the program waits for a device. Every wait ends as soon as the awaited bytes are
// there; these figures are only the deadlines.
//
// Two kinds of deadline:
// - the fixed ones, each named below with its reason (the port's write limit and read, the
//   short-wait flag of the printer reader, the error-code query, the status bytes, the limited
//   register reads, the KORVAN reader's steps, the pauses): Termin() and TerminPolli(), scaled by
//   UstawSkaleTerminow;
// - the bound of a wait that has none of its own, by what the command does (the class table
//   below): TerminPolecenia(). It is counted from the last byte received or from the end of the
//   send, whichever is later; XON and XOFF do not count as bytes.
//
//     kv::UstawPolecenie(kv::Rodzina::DrukarkaVelmira, payload);  // the send step does this
//     int ms = kv::TerminPolecenia();                               // the reader asks
//
// Tests shorten the class bounds alone with UstawTerminyKlas, so a silent device is waited out
// quickly while every deadline an answering device must meet keeps its real length:
//
//     kv::UstawTerminyKlas(300);                                  // every class bound 300 ms
//     WaitFor(kv::TerminKlasy(kv::Klasa::Krotka) + margin);        // how long silence lasts
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kv {

// ---- Fixed deadlines ----

// Multiplies every fixed deadline and every class bound not set by UstawTerminyKlas (1.0 in the
// program). Safe to call from any thread.
void UstawSkaleTerminow(double skala);
double SkalaTerminow();

// A deadline of ms milliseconds, scaled; never below 1 ms.
int Termin(int ms);

// "N polls of k ms" as measured on the original platform, where a short sleep lasts one
// 15.6 ms timer tick: N × max(k, 15.6) ms, scaled.
int TerminPolli(int liczbaPolli, int msNaPoll);

// The fixed figures, by name: milliseconds before scaling (polls where said). Call sites pass
// these names to Termin(), TerminPolli() or TerminKrotkiegoCzekania(), never a number.
//
// The port.
// A write that makes no progress this long fails (-8): the line is held by flow control or gone.
inline constexpr int kLimitZapisuMs = 5000;
// The port's own read of one answer (Port::ReadAnswer): a working device answers a query well
// within it; a command that prints first waits by its class instead.
inline constexpr int kOdczytLaczaMs = 5000;
//
// VELMIRA printers.
// The reader's short-wait flag (queries): a 400 ms pause, eleven polls of 50 ms, then a link read.
inline constexpr int kKrotkieCzekanieDrukarkiMs = 400 + 11 * 50 + kOdczytLaczaMs;
// The error-code query ("3#e"): a 200 ms pause, then a link read.
inline constexpr int kOdczytKoduBleduMs = 200 + kOdczytLaczaMs;
// The status byte after ENQ or DLE: a printer that is on sends it at once.
inline constexpr int kCzekanieNaStatusMs = 2000;
// The connection's status bytes and queries: a byte that nothing follows within this long is a
// status byte; bytes closer together belong to a frame (the late answer of a command from before
// the connection); the line counts as quiet before a query after this long without a byte.
inline constexpr int kCiagRamkiMs = 20;
//
// Cash registers. The limited read (the clock query, device detection) must not hold the program
// long when nothing answers: this many polls of kMsNaPollKasy, as TerminPolli counts them; model 4
// is given twelve times as many.
inline constexpr int kPolliKasy = 500;
inline constexpr int kPolliKasyModel4 = 6000;
inline constexpr int kMsNaPollKasy = 2;
//
// KORVAN printers. The quick probes wait this long for the first byte; once a frame has begun, a
// gap between its bytes longer than the quick or the normal figure ends it.
inline constexpr int kDfPierwszyBajtSzybkoMs = 200;
inline constexpr int kDfPrzerwaSzybkoMs = 200;
inline constexpr int kDfPrzerwaMs = 500;
// A silent printer is waited for in steps of this long, up to the bound of the command's class.
inline constexpr int kDfKrokCzekaniaMs = 5000;
//
// Pauses between exchanges (kv::PauzaUrzadzenia: the windows stay painted, Escape ends them;
// kv::PauzaNieprzerwana where the device needs the whole pause).
// Device detection: after a silent first pass of probes, before the second one.
inline constexpr int kPrzerwaMiedzyPrzebiegamiMs = 10000;
// A register that has just deleted a goods record needs a moment before it reads its database
// again (the whole of it: Escape does not end this one).
inline constexpr int kPauzaPoKasowaniuTowaruMs = 1000;

// ---- Deadline classes ----

enum class Klasa : std::uint8_t {
    Krotka,   // 15 s: a working device answers at once
    Srednia,  // 3 min: the device prints a short document, or searches its records, first
    Dluga,    // 30 min: the device prints a long report first and sends nothing meanwhile
};

inline constexpr int kTerminKrotkiMs = 15 * 1000;
inline constexpr int kTerminSredniMs = 3 * 60 * 1000;
inline constexpr int kTerminDlugiMs = 30 * 60 * 1000;

enum class Rodzina : std::uint8_t { DrukarkaVelmira, Kasa, DrukarkaKorvan };

// One row of the class table: a command of a device family, its class and why.
struct WierszKlasy {
    Rodzina rodzina;
    std::string_view polecenie;  // VELMIRA: mnemonic, optionally after its leading number
                                 // ("6#o", "$p"); KORVAN: the command word
    Klasa klasa;
    std::string_view dlaczego;
};

// The whole table. A command that is not in it is short.
std::span<const WierszKlasy> TabelaKlas();

// The class of a command. VELMIRA payloads are looked up by their leading number and mnemonic
// ("07;3;1;07;3;31;6#o001..." is "6#o"), then by the mnemonic alone ("$p").
Klasa KlasaDla(Rodzina rodzina, std::string_view polecenie);

// The key a VELMIRA payload is looked up by: the number right before the mnemonic and the
// mnemonic ("1;0$l..." gives "0$l", "#r001..." gives "#r"); empty when there is no mnemonic.
std::string KluczVelmira(std::string_view payload);

// The bound of a class in ms (scaled, or as UstawTerminyKlas set it).
int TerminKlasy(Klasa klasa);

// Test seam for a device that answers nothing at all: no deadline, fixed or of a class, lasts
// longer than ms, so every wait for it ends after ms. Only while nothing is to be answered (an
// answer must still meet the real deadlines); 0 or less: off. Safe to call from any thread.
void UstawCisze(int ms);
// Test seam: every class bound becomes ms (not scaled), or each its own; 0 or less goes back to
// the real bounds. Safe to call from any thread.
void UstawTerminyKlas(int ms);
void UstawTerminyKlas(int krotkaMs, int sredniaMs, int dlugaMs);

// The command this thread sent last; the send steps set it, the readers ask for its bound.
void UstawPolecenie(Rodzina rodzina, std::string_view polecenie);
// Its family.
Rodzina RodzinaPolecenia();
// The bound of the wait for the answer to that command (the register reader makes a short wait
// on model 4 last at least that model's limited read).
Klasa KlasaPolecenia();
int TerminPolecenia();

// The wait for the answer to that command where its protocol fixes a short wait of ms (counted
// from the start, scaled): a command of the medium or long class waits by its class instead,
// counted from the last byte, so that a printout made before the answer is not taken for
// silence. The queries keep the short wait.
struct TerminCzekania {
    int ms;
    bool odOstatniegoBajtu;
};
TerminCzekania TerminKrotkiegoCzekania(int ms);

// ---- An answer owed ----

// Before a command, while an earlier command's answer is owed, the line is drained: until that
// answer has ended or is over, and at most for the short class bound (TerminZaleglej). An answer
// whose wait ran its whole bound is over once the line has been quiet this long (scaled); one
// whose wait was cut short, once the later of its command's class bound and its reader's own
// bound has passed since its last byte (kv::OdbierzZalegla).
inline constexpr int kCiszaZaleglejMs = 1000;
int TerminCiszyZaleglej();
int TerminZaleglej();

}  // namespace kv
