#pragma once
// Sending a KORVAN frame, reading the printer's answer and cutting it into fields.
//
// How a command uses it (the whole exchange in one call):
//   OdpowiedzDf o = DfWymiana("sfsk", parametry, 14, /*szybko=*/false);
//   if (o.Odpowiedziala()) { ... o.pola[1] .. o.pola[13] ... }     // answer rule
//   return DfWymianaNoerr("dailyrep", "") ? 1 : 0;                  // NOERR rule
// Parameter text: two-letter code + value + TAB per item (DfPozycja helps). Error answers
// ("?code", "ERR") are shown by the reader and come back as no answer. A frame that cannot be
// sent (NUL, STX/ETX, too long) is refused with a message and nothing is sent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/exchange_result.h"

using PolaDf = std::vector<std::string>;

// How the cutting of an answer ended.
struct CiecieDf {
    bool doKrzyzyka = false;       // stopped at the check mark "#" (a complete answer)
    std::size_t liczbaPol = 0;     // fields cut (also those beyond the array)
    std::vector<std::string> pozycje;  // every item as it came, codes included (field 0 first)
};

// Cuts answer bytes (after STX) into the array: field 0 whole, later fields without their
// two-letter codes. "@" items (the token) are skipped; a "?" item is stored whole. The markers
// "#", "@" and "?" count only at the start of an item, so a value may hold them.
CiecieDf DfTnijOdpowiedz(const std::string& bajty, PolaDf& pola);

// Writes the frame byte by byte (the receive queue is emptied before each byte). Kind 0 only,
// and only when the link is open and the action goes on; an answer still owed is not drained
// here (DfWymiana has done it). 0 when all bytes went, -1 otherwise.
int DfSendFrame(std::int32_t rodzaj, const std::string& ramka, std::int32_t dlugosc);

// Waits for the answer, gathers it until ETX, empties the input and cuts it into pola (n
// fields); how the exchange ended. An error answer ("ERR", "?code") is shown and is Odmowa,
// whatever command it names. When komenda is given, a whole frame whose field 0 is another
// word is a late answer to another command: it is dropped and the wait goes on. Anything else
// that is not an answer (silence, garbage, a cut answer) leaves every field empty; a wait that
// ended without a whole frame leaves it owed on the link (drained before the next command).
kv::WynikWymiany DfCzytajOdpowiedz(PolaDf& pola, std::size_t n, std::uint8_t szybko, const std::string& komenda = {});
// The same as &pola, or nullptr after an error answer.
PolaDf* DfReadAnswer(PolaDf& pola, std::size_t n, std::uint8_t szybko, const std::string& komenda = {});

// Cuts the frame stored in the file named by pola[0] (STX stays in field 0). nullptr when the
// file cannot be opened.
PolaDf* DfParseAnswerFile(PolaDf& pola);

// The outcome of one exchange.
struct OdpowiedzDf {
    PolaDf pola;               // n fields, all empty without an answer
    bool wynik = false;        // the reader gave a result (no error answer)
    bool wyslano = false;      // the frame went out
    kv::WynikWymiany wymiana = kv::WynikWymiany::NieWyslano;  // how the exchange ended
    bool Odpowiedziala() const { return wynik && !pola.empty() && !pola[0].empty(); }
};

// One item of a parameter text: code + value + TAB.
std::string DfPozycja(const std::string& kod, const std::string& wartosc);

// The command exchange: transport 0, next token, frame, send, read n fields.
OdpowiedzDf DfWymiana(const std::string& komenda, const std::string& parametry, std::size_t n = 4,
                      bool szybko = false);
// The exchange judged by the NOERR rule: true only for a complete answer of this command
// without answer items.
bool DfWymianaNoerr(const std::string& komenda, const std::string& parametry, bool szybko = false);
