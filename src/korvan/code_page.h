#pragma once
// The code page of the texts exchanged with a KORVAN-protocol printer. The program's own texts
// are Windows-1250; the KORVAN commands recode what they send into this page and recode the
// header they read back out of it.
#include <cstdint>
#include <string>

// A column of RecodePolish: 1 Mazovia, 2 Windows-1250, 3 ISO-8859-2. Owned by the KORVAN printer
// main window, which sets 2 when it is created and each time it is shown, and 2, 3 or 1 from its
// code-page choice; the commands only read it.
extern std::int32_t StronaKodowa;

// Windows-1250 text recoded into StronaKodowa, and back.
std::string DoStronyDrukarki(std::string tekst);
std::string ZeStronyDrukarki(std::string tekst);
