#include "velmira/status_bytes.h"

#include <initializer_list>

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

// Up to 2 s for the status byte (not traced); 0 when none came. A byte that does not come ends
// the action like any silent answer. With bezRamek (the connection's probe), an ESC or STX that
// more bytes follow at once begins a frame, the late answer of a command from before the
// connection: it is dropped up to its end (ESC "\" or ETX), and the status byte is the next byte
// within the same 2 s. A lone ESC or STX is a status byte.
unsigned char CzytajStatus(bool bezRamek) {
    kv::CzekanieNaUrzadzenie czekanie(kv::Termin(kv::kCzekanieNaStatusMs), kv::OdPoczatku);
    if (czekanie.Pominiete()) return 0;
    unsigned char b = 0;
    unsigned char ramka = 0;  // the start of the frame being dropped, 0 none
    unsigned char poprzedni = 0;
    while (czekanie.NaBajty() == kv::Czekanie::Dane) {
        if (PortKomunikacyjny.ReadByteTimed(0, &b) != 0) continue;
        if (ramka != 0) {
            if ((ramka == kStx && b == kEtx) || (ramka == kEsc && poprzedni == kEsc && b == '\\')) ramka = 0;
            poprzedni = b;
            continue;
        }
        if (bezRamek && (b == kEsc || b == kStx) &&
            PortKomunikacyjny.Urzadzenie().CzekajNaDane(kv::Termin(kv::kCiagRamkiMs))) {
            ramka = b;
            poprzedni = b;
            continue;
        }
        return b;
    }
    czekanie.Zakoncz();
    return 0;
}

unsigned char StatusPoBajcie(unsigned char bajt, bool bezRamek = false) {
    return WyslijBajt(bajt) ? CzytajStatus(bezRamek) : 0;
}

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
std::uint8_t StatusDLEPolaczenia() { return WypelnijTeksty(TekstyDLE, StatusPoBajcie(kDle, true), {0x04, 0x02, 0x01}); }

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
