#include "printer_ui/route.h"

#include "core/device_wait.h"
#include "core/notify.h"
#include "core/pos_device.h"
#include "core/printer_identity.h"
#include "core/records.h"
#include "velmira/status_bytes.h"

bool NaTrasie(const std::function<void()>& korvan, const std::function<void()>& velmira) {
    if (CzyProtokolKORVAN()) {
        korvan();
        return true;
    }
    if (!SprawdzDrukarke()) return false;
    velmira();
    return true;
}

bool TrybOfflineKORVAN() { return StatusUrzadzenia[0] == "KRATO OFFLINE"; }

bool CzyPlikiKORVAN() { return CzyProtokolKORVAN() || TrybOfflineKORVAN(); }

bool ZglosWynikPos(int status, const std::string& komunikat) {
    if (status == STATUS_OK) return true;
    // An operation that got no answer at all (or whose wait was ended with Escape) has been told
    // as such, once for the whole action: its status 3 is not a malformed answer.
    if (kv::AkcjaZakonczona()) {
        kv::PowiedzOBrakuOdpowiedzi();
        return false;
    }
    if (status != STATUS_ANSWER_ERR) PokazBlad(komunikat, OpisStatusu(GetPosStatus()));
    return false;
}
