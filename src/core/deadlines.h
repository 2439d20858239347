#pragma once
// How long the program waits for a device. Every wait ends as soon as the awaited bytes are
// there; these figures are only the deadlines. Tests shorten them with UstawSkaleTerminow.

namespace kv {

// Multiplies every deadline (1.0 in the program). Safe to call from any thread.
void UstawSkaleTerminow(double skala);
double SkalaTerminow();

// A deadline of ms milliseconds, scaled; never below 1 ms.
int Termin(int ms);

// "N polls of k ms" as measured on the original platform, where a short sleep lasts one
// 15.6 ms timer tick: N × max(k, 15.6) ms, scaled.
int TerminPolli(int liczbaPolli, int msNaPoll);

// A wait that has no bound of its own ends after this long with no byte from the device
// (a printer may print a long report before it answers); scaled.
int TerminBezLimitu();

}  // namespace kv
