#include "velmira/status_bytes.h"

#include <initializer_list>
#include <optional>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"

namespace {

constexpr unsigned char kEnq = 0x05;
constexpr unsigned char kDle = 0x10;
constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kStx = 0x02;
constexpr unsigned char kEtx = 0x03;

// False when nothing went out.
bool WyslijBajt(unsigned char b) {
    // The action has ended (nothing goes out, nothing is said), or an earlier answer still owed
    // would be taken for the status byte and Escape ended its drain.
    if (!kv::PrzedWyslaniem()) return false;
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return false;
    }
    PortKomunikacyjny.WriteByte(b);
    return true;
}

// The next byte within ms (not traced): nullopt when none came, or when the wait ended first
// (its bound, Escape, a line gone: czekanie.Wynik() tells which).
std::optional<unsigned char> NastepnyBajt(kv::CzekanieNaUrzadzenie& czekanie, int ms = -1) {
    for (;;) {
        if (czekanie.NaBajty(ms) != kv::Czekanie::Dane) return std::nullopt;
        unsigned char b = 0;
        if (PortKomunikacyjny.ReadByteTimed(0, &b) == 0) return b;
    }
}

// Escape, a stop or a line gone ended the wait (its bound passing leaves what came so far).
bool Przerwane(const kv::CzekanieNaUrzadzenie& czekanie) {
    return czekanie.Wynik() != kv::Czekanie::Dane && czekanie.Wynik() != kv::Czekanie::Termin;
}

bool KoniecRamki(unsigned char poprzedni, unsigned char b) { return b == kEtx || (poprzedni == kEsc && b == '\\'); }

// Reads off and drops bytes up to a frame's end (ESC "\" or ETX) or a short quiet; `poprzedni` is
// the last byte read before.
void DoKoncaRamki(kv::CzekanieNaUrzadzenie& czekanie, unsigned char poprzedni) {
    const int cisza = kv::Termin(kv::kCiagRamkiMs);
    while (const auto b = NastepnyBajt(czekanie, cisza)) {
        if (KoniecRamki(poprzedni, *b)) return;
        poprzedni = *b;
    }
}

// The status byte as a link check reads it: the first byte within the wait.
std::optional<unsigned char> PierwszyBajt(kv::CzekanieNaUrzadzenie& czekanie) { return NastepnyBajt(czekanie); }

// The status byte as the connection reads it. A command from before the connection may still be
// answering: the status byte is a byte that nothing follows within a short while, or one that a
// frame start follows (ESC "P", ESC "R" or STX: a late answer that came right after it), that
// frame being read off before the byte is returned. A byte that other bytes follow at once is a
// piece of something else: they are dropped up to a frame's end or a short quiet, and the status
// byte is looked for after them. So a lone ESC or STX is still a status byte, and the rest of a
// cut frame never is.
std::optional<unsigned char> BajtPolaczenia(kv::CzekanieNaUrzadzenie& czekanie) {
    const int cisza = kv::Termin(kv::kCiagRamkiMs);
    while (const auto b = NastepnyBajt(czekanie)) {
        const auto c = NastepnyBajt(czekanie, cisza);
        std::optional<unsigned char> d;
        if (c == kEsc) d = NastepnyBajt(czekanie, cisza);
        if (Przerwane(czekanie)) break;
        if (!c) return b;  // nothing follows it
        if (*c == kStx || d == 'P' || d == 'R') {
            DoKoncaRamki(czekanie, d.value_or(*c));  // a late frame right after the status byte
            return Przerwane(czekanie) ? std::nullopt : b;
        }
        // A piece of something else, dropped up to its frame's end or a short quiet (an ESC that
        // nothing follows, or a frame's end, has nothing more to drop).
        const unsigned char ostatni = d.value_or(*c);
        const unsigned char przedOstatnim = d ? *c : *b;
        if (!KoniecRamki(przedOstatnim, ostatni) && !(c == kEsc && !d)) DoKoncaRamki(czekanie, ostatni);
        if (Przerwane(czekanie)) break;
    }
    return std::nullopt;
}

// The record's texts from the status byte, one bit each in the record's order, or "-----" each
// when no byte came (0); 1 when one came.
template <class Rekord>
std::uint8_t WypelnijTeksty(Rekord& teksty, unsigned char b, std::initializer_list<unsigned char> bity) {
    std::size_t i = 0;
    for (unsigned char bit : bity) teksty[i++] = b == 0 ? "-----" : (b & bit) ? "TAK" : "NIE";
    return b == 0 ? 0 : 1;
}

// Sends ENQ or DLE and reads its status byte with `czytaj`, up to 2 s (not traced), into
// TekstyENQ or TekstyDLE. A byte that does not come ends the action like any silent answer.
std::uint8_t Status(unsigned char bajt, std::optional<unsigned char> (*czytaj)(kv::CzekanieNaUrzadzenie&)) {
    unsigned char b = 0;
    if (WyslijBajt(bajt)) {
        kv::CzekanieNaUrzadzenie czekanie(kv::Termin(kv::kCzekanieNaStatusMs), kv::OdPoczatku);
        if (!czekanie.Pominiete()) {
            if (const auto odczytany = czytaj(czekanie))
                b = *odczytany;
            else
                czekanie.Zakoncz();
        }
    }
    return bajt == kEnq ? WypelnijTeksty(TekstyENQ, b, {0x08, 0x04, 0x02, 0x01})
                        : WypelnijTeksty(TekstyDLE, b, {0x04, 0x02, 0x01});
}

}  // namespace

void VlmSendEnq() { WyslijBajt(kEnq); }
void VlmSendDle() { WyslijBajt(kDle); }

std::uint8_t StatusENQ() { return Status(kEnq, PierwszyBajt); }
std::uint8_t StatusDLE() { return Status(kDle, PierwszyBajt); }
std::uint8_t StatusDLEPolaczenia() { return Status(kDle, BajtPolaczenia); }
std::uint8_t StatusENQPolaczenia() { return Status(kEnq, BajtPolaczenia); }

bool CiszaPrzedZapytaniemPolaczenia() {
    kv::CzekanieNaUrzadzenie czekanie(kv::Termin(kv::kCzekanieNaStatusMs), kv::OdPoczatku);
    if (czekanie.Pominiete()) return !kv::AkcjaZakonczona();
    if (!PortKomunikacyjny.IsOpen()) return true;  // the send step tells it
    const int cisza = kv::Termin(kv::kCiagRamkiMs);
    while (NastepnyBajt(czekanie, cisza)) {
    }
    // Escape ends the connection; bytes still coming after 2 s are left to the next reader.
    if (!Przerwane(czekanie)) return true;
    czekanie.Zakoncz();
    return false;
}

bool SprawdzDrukarke() {
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return false;
    }
    if (StatusDLE() == 0) {
        kv::PowiedzOBrakuOdpowiedzi();  // told once, by the wait or here
        return false;
    }
    // The transaction status only refreshes its texts: its silence is neither told nor the end
    // of the action (Escape during its wait still ends it, and then nothing more goes out).
    {
        kv::Sonda enqBezOdpowiedzi;
        (void)StatusENQ();
    }
    return !kv::AkcjaZakonczona();
}
