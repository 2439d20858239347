#pragma once
// The PC clock as the clock windows show it. The clock is read through a seam so that tests
// can fix the moment.
#include <ctime>
#include <functional>
#include <string>

// Returns the local date and time of the PC (a std::tm as localtime gives it).
using ZrodloCzasuPC = std::function<std::tm()>;

// Replaces the PC clock; an empty function restores the real one. Returns the previous one.
ZrodloCzasuPC UstawZegarKomputera(ZrodloCzasuPC zrodlo);

// Reads the PC clock once: fills CzasPC (year with four digits, the other five without leading
// zeros) and returns "yy-mm-dd hh:nn:ss" of that same moment.
std::string CzasKomputera();
