// The cash-register link check. Kept apart from the printer status bytes: it builds on the
// register's clock query.
#include "core/notify.h"
#include "core/port.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

bool SprawdzKase() {
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return false;
    }
    return PingKasy() != 1;
}
