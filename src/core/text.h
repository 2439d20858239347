#pragma once
// Small text helpers shared by the protocol code and the windows, and the recoding of the
// eighteen Polish letters between the code pages the devices use.
#include <string>
#include <string_view>

// Code-page columns of the letter table.
enum KolumnaStrony : int { kCP852 = 0, kMazovia = 1, kWin1250 = 2, kISO8859_2 = 3 };

// The byte of letter row (0..17) in a column (0..3).
unsigned char LiteraPolska(int wiersz, int kolumna);

std::string UsunXonXoff(const std::string& tekst);

// XON (0x11) and XOFF (0x13) are the link's flow-control bytes in both flow modes: the serial
// driver takes them out of the data and pauses or resumes the other side with them. A text that
// holds one cannot travel in a frame; every frame builder refuses it with this cause.
bool ZatrzymujeLacze(std::string_view tekst);
extern const std::string kPowodZnakLacza;  // the cause as the user reads it (Windows-1250)
std::string DwieCyfry(const std::string& tekst);
std::string WersjaAplikacji();
std::string TytulOkna(const std::string& model, const std::string& wersja);
std::string PrzecinekNaKropke(const std::string& tekst);
std::string KropkaNaPrzecinek(const std::string& tekst);
std::string StripDecimalSeparator(const std::string& tekst);
std::string FormatAmountText(const std::string& cyfry, const std::string& separator);
// The accounting-currency rate "0000,000000" from a printer's rate digits (millionths, at most
// four before the comma); with the conversion off, the zero rate.
std::string TekstKursu(bool wlaczony, const std::string& cyfry);

// Recodes the Polish letters of the text in place from one column to another and returns it.
// A column outside 0..3 leaves the text as it is. The text ends at its first zero byte.
std::string& RecodePolish(int zKolumny, int naKolumne, std::string& tekst);

// Windows-1250 to Mazovia and back, in memory. As the device commands expect: the result ends
// after the first LF and holds at most 539 bytes (the text up to its first zero byte).
std::string Win1250ToMazovia(const std::string& tekst);
std::string MazoviaToWin1250(const std::string& tekst);
// The longest text the recoding returns whole.
inline constexpr std::size_t kMaksDlugoscRekodowania = 539;
