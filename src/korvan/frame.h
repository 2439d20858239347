#pragma once
// KORVAN request frames: STX, command word, TAB, items, "@" token, TAB, "#", CRC-16, ETX.
//
// How a command of the driver builds its frame (the exchange in exchange.h does all of it):
//   1. token = DfToken(std::to_string(LicznikRamek++));
//   2. parameter text = items, each two-letter code + value + TAB, in the command's order;
//   3. DfMakeFrame(command word, parameter text, token, length, frame);
// The printer device object builds the same layout without the token: DfMakeFrameBezTokenu.
// A frame that holds NUL, STX or ETX inside, XON or XOFF (which stop the link), or that would not
// fit the link's 2047 bytes, is refused (DfMakeFrame gives false and an empty frame); the caller shows why and sends nothing.
#include <cstdint>
#include <string>

// The frame counter: the token of the next driver frame. 0 at start; the detection sets it to 0
// after a KORVAN printer has answered; never wrapped.
extern std::int32_t LicznikRamek;

// Takes the counter's value for a token and advances it.
std::int32_t DfNastepnyNumerRamki();

// "@" + number text.
std::string DfToken(const std::string& numer);

// CRC-16/XMODEM of the text up to its first NUL, written into wynik as four upper-case hex
// digits and a NUL.
void DfCrc16(const char* tekst, char wynik[5]);
// The same for a byte string (stops at its first NUL too, as the C form does).
std::string DfCrc16(const std::string& tekst);

// Largest frame the link sends.
inline constexpr std::size_t kDfMaksDlugoscRamki = 2047;

// Why a frame would be refused: empty when it can be sent. An empty token: the frame without one.
std::string DfPowodOdmowyRamki(const std::string& komenda, const std::string& parametry,
                               const std::string& token);

// Builds the driver frame. False (and an empty frame, length 0) when it cannot be sent as it is.
bool DfMakeFrame(const std::string& komenda, const std::string& parametry, const std::string& token,
                 std::int32_t& dlugosc, std::string& ramka);

// The device object's frame: STX, command word, TAB, parameter text, "#", CRC of the command
// word through the parameter text, ETX. Empty when it cannot be sent.
std::string DfMakeFrameBezTokenu(const std::string& komenda, const std::string& parametry);

// Shows why a frame was refused (message window).
void DfPokazOdmoweRamki(const std::string& powod);
