#include "velmira/status_bytes.h"

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"

namespace {

constexpr unsigned char kEnq = 0x05;
constexpr unsigned char kDle = 0x10;
constexpr int kCzekanieNaStatusMs = 2000;

void WyslijBajt(unsigned char b) {
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return;
    }
    PortKomunikacyjny.WriteByte(b);
}

unsigned char CzytajStatus() {
    KursorZajety kursor;  // up to 2 s of waiting for the byte
    unsigned char b = 0;
    if (PortKomunikacyjny.ReadByteTimed(kv::Termin(kCzekanieNaStatusMs), &b) != 0) return 0;
    return b;
}

const char* Bit(unsigned char bajt, unsigned char maska) { return (bajt & maska) ? "TAK" : "NIE"; }

}  // namespace

void VlmSendEnq() { WyslijBajt(kEnq); }
void VlmSendDle() { WyslijBajt(kDle); }

std::uint8_t StatusENQ() {
    VlmSendEnq();
    const unsigned char b = CzytajStatus();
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
    VlmSendDle();
    const unsigned char b = CzytajStatus();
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
        PokazBlad("Urządzenie nie odpowiada."_w, "Sprawdź połączenie urządzenia z komputerem."_w);
        return false;
    }
    (void)StatusENQ();
    return true;
}
