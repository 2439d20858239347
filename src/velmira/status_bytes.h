#pragma once
// Status bytes of a VELMIRA-protocol printer and the link checks run before a device operation.
//
// The printer answers ENQ (0x05) with its transaction status byte and DLE (0x10) with its device
// status byte, outside any frame. StatusENQ / StatusDLE send the byte, wait up to 2 s for the
// answer and fill TekstyENQ / TekstyDLE with "TAK", "NIE" or "-----" (no byte, or the byte 0).
//
// How a command uses it: a printer dialog calls SprawdzDrukarke() before a VELMIRA command and
// stops when it is false (the message has been shown); a cash-register dialog calls
// SprawdzKase() and decides itself what to tell the user when it is false.
#include <cstdint>

// TekstyDLE: [0] on-line (0x04), [1] paper out or battery flat (0x02), [2] mechanism error (0x01).
// TekstyENQ: [0] fiscal mode (0x08), [1] last command correct (0x04), [2] transaction mode (0x02),
//            [3] last transaction correct (0x01).

void VlmSendEnq();  // "Open port error." when the port is closed; nothing sent then
void VlmSendDle();

// 1 a status byte came, 0 none (texts "-----").
std::uint8_t StatusENQ();
std::uint8_t StatusDLE();
// StatusDLE and StatusENQ as the connection reads them, where a command from before it may still
// be answering. The status byte is a byte that nothing follows within kCiagRamkiMs, or one that a
// frame start follows (ESC "P", ESC "R", STX: that frame is read off to its end, or to a quiet of
// kCiagRamkiMs, before they return). Other bytes that come close together are a piece of something
// else: dropped up to a frame's end or such a quiet, and the status byte is looked for after
// them within the same 2 s. A lone ESC or STX still counts.
std::uint8_t StatusDLEPolaczenia();
std::uint8_t StatusENQPolaczenia();
// Before each probe's DLE and each query of the connection: reads off and drops what comes until
// the line has been quiet for kCiagRamkiMs (at most the status byte's 2 s), so a late answer's
// last bytes are not taken for the status byte or the query's answer. False when Escape, a stop
// or the line going away ended the wait: the action has ended, and nothing more may be sent.
bool CiszaPrzedZapytaniemPolaczenia();

// Port open and DLE answered ("Urządzenie nie odpowiada." otherwise); refreshes both records.
// A silent ENQ leaves its texts "-----" and is not told; only Escape during its wait makes the
// check false.
bool SprawdzDrukarke();

// Port open and the register answered the clock query (PingKasy did not return 1).
bool SprawdzKase();
