#pragma once
// VELMIRA frames and the send step shared by every printer and cash-register command.
//
// A frame is: ESC "P" (printer) or ESC "R" (cash register), the payload unchanged, the two
// check digits of the payload, ESC "\". The check byte starts at 0xFF and takes every payload
// byte by XOR; it travels as two upper-case hexadecimal digits, high half first.
//
// How a command uses it:
//     if (WyslijDoDrukarki("#v") != kWyslano) return;      // or WyslijDoKasy("$c")
//     int r = OdbierzOdpowiedzDrukarki(1);                  // answer_readers.h
// The send step shows its own message when the port is closed ("Open port error.") or when
// the payload cannot travel as a frame (a NUL, the pair ESC "\" inside, XON or XOFF, which stop
// the link, or a frame over 2047 bytes), naming the cause: then nothing is written. It empties the input queue before writing, so that no
// earlier byte is taken for the answer.
#include <optional>
#include <string>

// Device kinds of a frame.
inline constexpr unsigned char kRamkaDrukarki = 0;
inline constexpr unsigned char kRamkaKasy = 1;

// Results of the send step.
inline constexpr int kWyslano = 0;
inline constexpr int kPortZamkniety = -1;   // "Open port error." shown
inline constexpr int kRamkaOdrzucona = -2;  // message shown, nothing written
inline constexpr int kBladZapisu = -8;      // the link could not write the whole frame
inline constexpr int kNieWyslano = -3;      // the action has ended, or another device wait
                                            // runs: nothing written, nothing shown

// The headline the send step shows when a payload cannot travel as a frame (Windows-1250);
// the hint names the cause.
extern const std::string kKomunikatRamkaOdrzucona;

// The two check digits of a payload.
std::string SumaKontrolna(const std::string& payload);

// The whole frame for a device kind (0 printer, 1 cash register).
std::string ZbudujRamke(unsigned char rodzaj, const std::string& payload);

// Why the payload cannot travel in a frame, as the user reads it (Windows-1250): a NUL or the
// frame end ESC "\" inside, XON or XOFF, or a frame over 2047 bytes. Empty when it can.
std::string PowodOdmowyRamki(const std::string& payload);
bool RamkaDozwolona(const std::string& payload);  // PowodOdmowyRamki is empty
// Shows kKomunikatRamkaOdrzucona with the cause and what to do.
void PokazOdmoweRamki(const std::string& powod);
// The frame the send step would write, for a frame file; nullopt after the same refusal.
std::optional<std::string> RamkaDoPliku(unsigned char rodzaj, const std::string& payload);

// The send step: port check, refusal, purge, one whole write through the link's send buffer.
int WyslijRamke(unsigned char rodzaj, const std::string& payload);
inline int WyslijDoDrukarki(const std::string& payload) { return WyslijRamke(kRamkaDrukarki, payload); }
inline int WyslijDoKasy(const std::string& payload) { return WyslijRamke(kRamkaKasy, payload); }
