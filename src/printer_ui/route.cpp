#include "printer_ui/route.h"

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

bool CzyPlikiKORVAN() { return CzyProtokolKORVAN() || StatusUrzadzenia[0] == "KRATO OFFLINE"; }

bool ZglosWynikPos(int status, const std::string& komunikat) {
    if (status == STATUS_OK) return true;
    if (status != STATUS_ANSWER_ERR) PokazBlad(komunikat, OpisStatusu(GetPosStatus()));
    return false;
}
