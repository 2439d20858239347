#pragma once
// The simulated VELMIRA-protocol printer. It answers DLE and ENQ with configurable status bytes,
// takes ESC "P" frames (and checks their check digits), and answers each command through a table
// from command mnemonic to handler. Handlers for further commands are added from other files:
//     void DodajObslugiUstawien(sim::PersonaDrukarkiVelmira& p) {
//         p.UstawObsluge("#c", [](sim::PersonaDrukarkiVelmira& d, const sim::RozkazVelmira& r) {
//             return d.Zamkniecie();                  // ESC "P" 0 "#Z" id ESC "\"
//         });
//     }
// A handler returns the whole answer (data frames first, then the closing "#Z" frame); the peer's
// behaviour (delay, pieces, silence, garbage) shapes it on the way out.
//
// Answer layouts. The printer starts each answer frame with ESC "P" and a header, then the
// fields, then two check digits (of header and fields), then ESC "\". The header's contents are
// not known; the program's split skips it by position (three characters for "#v", "23#s",
// "24#s" and "$g", four for "28#s"), so the simulator sends a header of that length and the
// tests pin the position rule, not the header. "#v" fields end with "/"; "23#s" fields are
// separated by ";" with nothing after the last; "24#s" and "28#s" end each field with ";" but
// the last with "/"; "$g" ends both fields with "/". The answer to "3#e" is one frame whose
// third character is the pending error character.
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/pty_peer.h"

namespace sim {

// One received command frame.
struct RozkazVelmira {
    std::string ramka;      // the whole frame as received
    std::string payload;    // between ESC "P" and the check digits
    std::string parametry;  // payload text before the mnemonic ("23" of "23#s")
    std::string mnemonik;   // "#s"
    std::string reszta;     // payload text after the mnemonic
    bool sumaPoprawna = true;
};

class PersonaDrukarkiVelmira : public Persona {
public:
    using Obsluga = std::function<std::string(PersonaDrukarkiVelmira&, const RozkazVelmira&)>;

    PersonaDrukarkiVelmira();

    // Handler for a key: first looked up as parameters + mnemonic ("23#s"), then the mnemonic.
    void UstawObsluge(const std::string& klucz, Obsluga obsluga);

    void Odbierz(std::string& wejscie, PtyPeer& peer) override;

    // Frames of answers.
    static std::string RamkaDanych(const std::string& naglowek, const std::string& pola);
    std::string Zamkniecie(const std::string& kod = "0");  // the closing "#Z" frame

    // ---- State; change it from a test under peer.podBlokada ----
    unsigned char bajtDLE = 0x04;
    unsigned char bajtENQ = 0x0C;
    bool ciszaNaStatus = false;
    bool ciszaNaEnq = false;  // DLE answered, ENQ not
    // Once each: bytes that follow the answer to a command (key as for the handlers) or a status
    // byte (key "\x10" or "\x05"), shaped as the behaviour says, its delay counted from that
    // answer: a late frame or line noise still coming when the program goes on. A negative delay
    // sends the bytes first and the answer that long after them (a late answer just before it).
    std::map<std::string, std::pair<std::string, Zachowanie>> poOdpowiedzi;
    std::string idZamkniecia = "01";
    // Each command frame takes the first pending error: answered by ESC "P" code "#Z" id ESC "\"
    // alone (no data frame).
    std::deque<std::string> bledy;
    // Data frame without the closing "#Z" frame (a printer that stops half-way).
    bool bezZamkniecia = false;
    // Key (parameters + mnemonic, or the mnemonic) -> ms its answer comes after (a printer that
    // prints first); the peer's behaviour does not shape that answer.
    std::map<std::string, int> opoznienia;

    std::string model = "KORVAN Velmira-A";
    std::string wersja = "4.01";
    std::vector<std::string> info23;   // 26 fields of "23#s"
    std::vector<std::string> daty24;   // 15 fields of "24#s"
    std::vector<std::string> stan28;   // 18 fields of "28#s"
    char kod3e = '0';
    std::string statusG = "0";
    std::string stawkaG = "23.00";

    // What came: every command frame in order, and frames with wrong check digits.
    std::vector<RozkazVelmira> rozkazy;
    int bledneSumy = 0;

private:
    // Sends the answer (shaped as `jak` says, or by the peer's behaviour) with what poOdpowiedzi
    // holds for the first of the keys that has an entry, taken.
    void Wyslij(const std::string& odpowiedz, std::optional<Zachowanie> jak, std::initializer_list<std::string> klucze,
                PtyPeer& peer);

    std::map<std::string, Obsluga> obslugi_;
};

// Parses a frame ESC "P"/"R" ... ESC "\" into its parts.
RozkazVelmira RozbierzRamke(const std::string& ramka);

}  // namespace sim
