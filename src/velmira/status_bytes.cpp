#include "velmira/status_bytes.h"

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"

namespace {

constexpr unsigned char kEnq = 0x05;
constexpr unsigned char kDle = 0x10;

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
// the action like any silent answer.
unsigned char CzytajStatus() {
    kv::CzekanieNaUrzadzenie czekanie(kv::Termin(kv::kCzekanieNaStatusMs), kv::OdPoczatku);
    if (czekanie.Pominiete()) return 0;
    unsigned char b = 0;
    while (czekanie.NaBajty() == kv::Czekanie::Dane) {
        if (PortKomunikacyjny.ReadByteTimed(0, &b) == 0) return b;
    }
    czekanie.Zakoncz();
    return 0;
}

unsigned char StatusPoBajcie(unsigned char bajt) { return WyslijBajt(bajt) ? CzytajStatus() : 0; }

const char* Bit(unsigned char bajt, unsigned char maska) { return (bajt & maska) ? "TAK" : "NIE"; }

}  // namespace

void VlmSendEnq() { WyslijBajt(kEnq); }
void VlmSendDle() { WyslijBajt(kDle); }

std::uint8_t StatusENQ() {
    const unsigned char b = StatusPoBajcie(kEnq);
    if (b == 0) {
        for (auto& t : TekstyENQ.pola) t = "-----";
        return 0;
    }
    TekstyENQ[0] = Bit(b, 0x08);
    TekstyENQ[1] = Bit(b, 0x04);
    TekstyENQ[2] = Bit(b, 0x02);
    TekstyENQ[3] = Bit(b, 0x01);
    return 1;
}

std::uint8_t StatusDLE() {
    const unsigned char b = StatusPoBajcie(kDle);
    if (b == 0) {
        for (auto& t : TekstyDLE.pola) t = "-----";
        return 0;
    }
    TekstyDLE[0] = Bit(b, 0x04);
    TekstyDLE[1] = Bit(b, 0x02);
    TekstyDLE[2] = Bit(b, 0x01);
    return 1;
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
