#pragma once
// The two answer readers of the VELMIRA family and the printer answer split.
//
// How a command uses them (after the send step of frame.h has written its frame):
//   Printer:
//     const OdpowiedzDrukarki o = OdbierzDrukarki(1);  // 1 short wait (queries), 0 long wait
//     if (o.wynik == kv::WynikWymiany::Odmowa) {        // the printer's error: shown once
//         PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem());
//         return;
//     }
//     if (o.wynik != kv::WynikWymiany::Odpowiedz || !o.zDanymi) return;  // no data frame came
//     auto s = PodzielOdpowiedzDrukarki(BladUrzadzenia.OdpowiedzUrzadzenia(), 6, '/', 0, 2);
//   RozkazDrukarki(payload, flag) does send, read and error message in one call.
//   Cash register:
//     int r = OdbierzOdpowiedzKasy(1);       // 1 limited wait (kPolliKasy, kPolliKasyModel4 for
//                                            // TypKasy 4; core/deadlines.h), 0 by the class
//     0 answer without error (OdpowiedzUrzadzenia holds it whole, ESC "R" ... ESC "\"),
//     1 error answer (show TekstBledu / OpisyBleduRazem), 2 no answer.
//
// Both readers give how the exchange ended as one value (kv::WynikWymiany, core/exchange_result.h)
// through OdbierzDrukarki / OdbierzKasy; the two readers with the protocol's results are thin
// wrappers over them. The printer reader waits until this command's closing "#Z" frame has come
// (or the deadline passes); it never leaves an earlier answer to be parsed as this one. Silence
// is result 0 with the fields of BladUrzadzenia unchanged, as callers expect. The register
// reader ends at the pair ESC "\". A wait that ended without its whole answer (Escape, its
// bound, a stop) leaves that answer owed on the link: the next send step drains it.
// Both readers show the hourglass and nothing else; the command shows the error once.
// On a database worker's thread a stop (PrzerwijOperacje) ends either wait within 0.2 s as
// silence; the flag stays set for the worker's own stop test.
// A non-numeric error code is a malformed answer: no exception, fields unchanged, not arrived.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/exchange_result.h"

// How a printer exchange ended, and whether a data frame came before the closing "#Z" frame.
// A whole answer whose closing frame cannot be read (no id, a code that is not a number) is
// Nieczytelna, as are bytes that never made a whole answer.
struct OdpowiedzDrukarki {
    kv::WynikWymiany wynik;
    bool zDanymi;
};
// Short wait: about 6 s in all for a query (a command that prints first waits by its class);
// long wait: by the class of the command sent, counted from the last byte.
OdpowiedzDrukarki OdbierzDrukarki(std::uint8_t krotkieCzekanie);
// 0 no device error (silence included), 1 the printer reported an error.
int OdbierzOdpowiedzDrukarki(std::uint8_t krotkieCzekanie);

// How a register exchange ended: Odpowiedz also for "#Z" with the code "0"; Nieczytelna for a
// whole answer whose "#Z" code is not a number, or bytes that never made a whole answer.
// Limited: 500 polls of 2 ms (6000 when TypKasy is 4) as a deadline; else the command's class.
kv::WynikWymiany OdbierzKasy(std::uint8_t limit);
// 0 answer without error, 1 error answer with a code other than "0", 2 no answer.
int OdbierzOdpowiedzKasy(std::uint8_t limit);

// The last reader call on this thread, as it ended (for code that cannot be handed the value).
kv::WynikWymiany OstatniaWymiana();
// It got the answer (or the error) of the command just sent.
bool OdpowiedzNadeszla();
// Printer: the answer arrived and its first frame is a data frame (not the closing "#Z" frame).
bool OdpowiedzZDanymi();

// The printer answer split: fields from 1-based position start, ended first by sep1, then by
// sep2 (0: none), then once by ESC "\"; n slots, further fields dropped, missing slots "".
std::vector<std::string> PodzielOdpowiedzDrukarki(const std::string& odpowiedz, std::size_t start,
                                                  char sep1, char sep2, std::size_t n);

// Printer command: send step, reader with the wait flag, the printer's error shown once.
OdpowiedzDrukarki WymianaDrukarki(const std::string& payload, std::uint8_t krotkieCzekanie);
// The same with the reader's result, or -1 when nothing was sent.
int RozkazDrukarki(const std::string& payload, std::uint8_t krotkieCzekanie);

// One raw read for commands that take the printer's first frame as it comes: gathers, without
// XON/XOFF removal, until gotowe() holds on the text or ms pass; bytes before the frame start
// (ESC "P" or ESC "R") are line noise and are dropped, as by both readers. The hourglass shows meanwhile.
std::string OdbierzSurowaOdpowiedz(int ms, const std::function<bool(const std::string&)>& gotowe);

// Zeroes the link's receive buffer before a query reads its answer.
void WyczyscBuforOdbiorczy();
