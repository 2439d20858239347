#pragma once
// The answer check of the KORVAN device object: recognises the protocol's two error answers,
// shows them and sets PosStatus (16 command error, 17 frame error); any other answer is cut by
// the pattern the operation expects.
//
// How an operation uses it:
//   auto grupy = CheckKrvnAnswer(odpowiedz, R"(\x02currget\t(?:@[0-9]{1,4}\t)?cu([A-Z]{3})\t#(....)\x03)");
//   if (PosStatus != STATUS_OK) return PosStatus;        // error answer, already shown
//   if (grupy.size() != 2) return PosStatus = STATUS_REGEXPARSER_ERR;
// Patterns are raw string literals (an ordinary literal silently turns "\?" into "?").
#include <string>
#include <vector>

// The two error patterns as the check uses them.
extern const char* const kWzorzecBleduPoleceniaDf;
extern const char* const kWzorzecBleduRamkiDf;

std::vector<std::string> CheckKrvnAnswer(const std::string& odpowiedz, const std::string& wzorzec);
