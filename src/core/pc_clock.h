#pragma once
// The PC clock, read through one seam for the whole program: the clock windows (CzasKomputera),
// the KORVAN clock read from the PC (DfRtcGet source 0) and the windows' formy::Teraz all read
// ChwilaKomputera, so a test fixes the moment once for all of them.
#include <ctime>
#include <functional>
#include <string>

// Returns the local date and time of the PC (a std::tm as localtime gives it).
using ZrodloCzasuPC = std::function<std::tm()>;

// Replaces the PC clock; an empty function restores the real one. Returns the previous one.
ZrodloCzasuPC UstawZegarKomputera(ZrodloCzasuPC zrodlo);

// The PC's local date and time now, from the seam (the real clock unless replaced).
std::tm ChwilaKomputera();

// Reads the PC clock once: fills CzasPC (year with four digits, the other five without leading
// zeros) and returns "yy-mm-dd hh:nn:ss" of that same moment.
std::string CzasKomputera();
