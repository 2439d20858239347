#pragma once
// The KORVAN-protocol printer of the simulator. It reassembles STX..ETX frames from the bytes it
// gets (one at a time or all at once), checks their CRC, and answers through a table from
// command word to handler. Bytes outside a frame (the VELMIRA status byte DLE, a cash-register
// "$c" frame) get no answer.
//
// Adding commands from another file:
//   void DodajPoleceniaNaglowka(sim::PersonaKorvan& p) {
//       p.Dodaj("hdrset", [](const sim::ZapytanieKorvan& z, sim::OdpowiedzKorvan& o, sim::PersonaKorvan& p) {
//           p.stan["naglowek"] = z.Wartosc("tx");   // no items: the driver reads NOERR
//       });
//   }
// and call it on the persona in the test (or in NowaPersonaKorvan).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/pty_peer.h"

namespace sim {

struct PozycjaKorvan {
    std::string kod;      // two letters
    std::string wartosc;
};

// One received request frame.
struct ZapytanieKorvan {
    std::string komenda;                 // as sent ("!sprn" keeps its "!")
    std::vector<PozycjaKorvan> pozycje;  // the items, token excluded
    bool zTokenem = false;
    std::string token;                   // digits after "@"
    std::string ramka;                   // the whole frame, STX to ETX
    // Value of the first item with the code; empty when there is none.
    std::string Wartosc(const std::string& kod) const;
    bool Ma(const std::string& kod) const;
};

// What a handler answers: items, a command error, silence, or bytes as they are.
struct OdpowiedzKorvan {
    std::vector<PozycjaKorvan> pozycje;
    int bladPolecenia = 0;   // not 0: "?code" in place of the items
    bool cisza = false;
    std::string surowa;      // not empty: sent instead of a frame
};

class PersonaKorvan;
using ObslugaKorvan = std::function<void(const ZapytanieKorvan&, OdpowiedzKorvan&, PersonaKorvan&)>;

class PersonaKorvan : public Persona {
public:
    // Installs the identification and status queries.
    PersonaKorvan();
    void Odbierz(std::string& wejscie, PtyPeer& peer) override;

    // The handler of a command word (without "!"; "!x" is served by the handler of "x").
    void Dodaj(const std::string& komenda, ObslugaKorvan obsluga);

    // CRC-16/XMODEM as four upper-case hex digits (own implementation, bit by bit).
    static std::string Crc(const std::string& tekst);
    // An answer frame: STX, word, TAB, ["@" token TAB], items, "#", CRC, ETX.
    static std::string Ramka(const std::string& komenda, const std::string& token,
                             const std::vector<PozycjaKorvan>& pozycje);
    // A frame error: STX "ERR" TAB ["@" token TAB] "?" code TAB ["cm" word TAB] ["fd" field TAB] ...
    static std::string RamkaBledu(int kod, const std::string& token, const std::string& cm,
                                  const std::string& fd);

    // ---- State a test may change (under PtyPeer::podBlokada while the peer runs) ----
    // Answer items of the query commands ("sid", "scomm", "stot", "sfsk", "fmrecfisc", "sprn", "sdev").
    std::map<std::string, std::vector<PozycjaKorvan>> dane;
    // Command word (without "!") -> code of a command error to answer with.
    std::map<std::string, int> bledyPolecen;
    // A frame error for every frame while set: code, and the "cm" / "fd" items (empty: left out).
    struct BladRamki {
        int kod = 1;
        std::string cm;
        std::string fd;
    };
    std::optional<BladRamki> bladRamki;
    // Command words (without "!") that get no answer.
    std::set<std::string> milczace;
    // Command words (without "!") answered with a frame that cannot be read (no CRC).
    std::set<std::string> nieczytelne;
    // Command word (without "!") -> ms its answer comes after (a printer that prints first); the
    // peer's behaviour does not shape that answer.
    std::map<std::string, int> opoznienia;
    // Whether answers carry the "@" item of the request.
    bool echoTokenu = true;
    // Whether an immediate command ("!sprn") is answered, its errors too, with the plain word
    // ("sprn") rather than the word as sent.
    bool echoBezWykrzyknika = false;
    // Free state for handlers of other commands.
    std::map<std::string, std::string> stan;
    // Every frame received, in order.
    std::vector<ZapytanieKorvan> zapytania;
    // Frames whose CRC did not match.
    int zleSumy = 0;

private:
    void Obsluz(const std::string& ramka, PtyPeer& peer);
    std::map<std::string, ObslugaKorvan> obslugi_;
};

std::shared_ptr<PersonaKorvan> NowaPersonaKorvan();

}  // namespace sim
