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
std::optional<unsigned char> NastepnyBajt(kv::CzekanieNaUrzadzenie& czekanie, int ms) {
    for (;;) {
        if (czekanie.NaBajty(ms) != kv::Czekanie::Dane) return std::nullopt;
        unsigned char b = 0;
        if (PortKomunikacyjny.ReadByteTimed(0, &b) == 0) return b;
    }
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

// Up to 2 s for the status byte (not traced); 0 when none came. A byte that does not come ends
// the action like any silent answer.
unsigned char CzytajStatus() {
    kv::CzekanieNaUrzadzenie czekanie(kv::Termin(kv::kCzekanieNaStatusMs), kv::OdPoczatku);
    if (czekanie.Pominiete()) return 0;
    unsigned char b = 0;
    while (czekanie.NaBajty() == kv::Czekanie::Dane)
        if (PortKomunikacyjny.ReadByteTimed(0, &b) == 0) return b;
    czekanie.Zakoncz();
    return 0;
}

// The status byte as the connection reads it, within the same 2 s. A command from before the
// connection may still be answering: the status byte is a byte that nothing follows within a
// short while, or one that a frame start follows (ESC "P", ESC "R" or STX: a late answer that came
// right after it), that frame being read off before the byte is returned. A byte that other bytes
// follow at once is a piece of something else: they are dropped up to a frame's end or a short
// quiet, and the status byte is looked for after them. So a lone ESC or STX is still a status
// byte, and the rest of a cut frame never is.
unsigned char CzytajStatusPolaczenia() {
    kv::CzekanieNaUrzadzenie czekanie(kv::Termin(kv::kCzekanieNaStatusMs), kv::OdPoczatku);
    if (czekanie.Pominiete()) return 0;
    const int cisza = kv::Termin(kv::kCiagRamkiMs);
    // Escape, a stop or a line gone ended the wait (its bound passing leaves what came so far).
    auto przerwane = [&czekanie] {
        return czekanie.Wynik() != kv::Czekanie::Dane && czekanie.Wynik() != kv::Czekanie::Termin;
    };
    while (const auto b = NastepnyBajt(czekanie, -1)) {
        const auto c = NastepnyBajt(czekanie, cisza);
        std::optional<unsigned char> d;
        if (c == kEsc) d = NastepnyBajt(czekanie, cisza);
        if (przerwane()) break;
        if (!c) return *b;  // nothing follows it
        if (*c == kStx || d == 'P' || d == 'R') {
            DoKoncaRamki(czekanie, d.value_or(*c));  // a late frame right after the status byte
            if (przerwane()) break;
            return *b;
        }
        // A piece of something else, dropped up to its frame's end or a short quiet (an ESC that
        // nothing follows, or a frame's end, has nothing more to drop).
        const unsigned char ostatni = d.value_or(*c);
        const unsigned char przedOstatnim = d ? *c : *b;
        if (!KoniecRamki(przedOstatnim, ostatni) && !(c == kEsc && !d)) DoKoncaRamki(czekanie, ostatni);
        if (przerwane()) break;
    }
    czekanie.Zakoncz();
    return 0;
}

unsigned char StatusPoBajcie(unsigned char bajt) { return WyslijBajt(bajt) ? CzytajStatus() : 0; }
unsigned char StatusPolaczeniaPoBajcie(unsigned char bajt) { return WyslijBajt(bajt) ? CzytajStatusPolaczenia() : 0; }

// The record's texts from the status byte, one bit each in the record's order, or "-----" each
// when no byte came (0); 1 when one came.
template <class Rekord>
std::uint8_t WypelnijTeksty(Rekord& teksty, unsigned char b, std::initializer_list<unsigned char> bity) {
    std::size_t i = 0;
    for (unsigned char bit : bity) teksty[i++] = b == 0 ? "-----" : (b & bit) ? "TAK" : "NIE";
    return b == 0 ? 0 : 1;
}

}  // namespace

void VlmSendEnq() { WyslijBajt(kEnq); }
void VlmSendDle() { WyslijBajt(kDle); }

std::uint8_t StatusENQ() { return WypelnijTeksty(TekstyENQ, StatusPoBajcie(kEnq), {0x08, 0x04, 0x02, 0x01}); }
std::uint8_t StatusDLE() { return WypelnijTeksty(TekstyDLE, StatusPoBajcie(kDle), {0x04, 0x02, 0x01}); }
std::uint8_t StatusDLEPolaczenia() { return WypelnijTeksty(TekstyDLE, StatusPolaczeniaPoBajcie(kDle), {0x04, 0x02, 0x01}); }
std::uint8_t StatusENQPolaczenia() {
    return WypelnijTeksty(TekstyENQ, StatusPolaczeniaPoBajcie(kEnq), {0x08, 0x04, 0x02, 0x01});
}

void CiszaPrzedZapytaniemPolaczenia() {
    kv::CzekanieNaUrzadzenie czekanie(kv::Termin(kv::kCzekanieNaStatusMs), kv::OdPoczatku);
    if (czekanie.Pominiete() || !PortKomunikacyjny.IsOpen()) return;
    const int cisza = kv::Termin(kv::kCiagRamkiMs);
    while (NastepnyBajt(czekanie, cisza)) {
    }
    // Escape ends the connection; bytes still coming after 2 s are left to the query's reader.
    if (czekanie.Wynik() != kv::Czekanie::Dane && czekanie.Wynik() != kv::Czekanie::Termin) czekanie.Zakoncz();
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
