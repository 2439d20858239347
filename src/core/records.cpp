#include "core/records.h"

// Built in this order before main() runs; destroyed in reverse after it returns.
S_PARSER BladUrzadzenia;
S_D_DEVICE_STATUS StatusUrzadzenia;
S_D_SYSTEM_DATE_TIME CzasPC;
S_D_FIND_ERROR WyszukanyBlad;
S_DLE TekstyDLE;
S_ENQ TekstyENQ;
S_K_DEVICE_TYPE ModelKasy;
S_K_DEVICE_STATUS StatusKasy;
S_K_CLK ZegarKasy;
S_K_TOT SumyKasy;
S_K_PTU StawkiPTU;
S_K_GETFREEREC WolnyRekord;
std::uint8_t RodzajBazy = 0;
S_K_DB_BUFFOR BuforBazy;
const std::string CyfryHex = "0123456789ABCDEF";
std::atomic<bool> PrzerwijOperacje{false};

namespace {
thread_local bool t_watekPracy = false;
}

void OznaczWatekPracy() { t_watekPracy = true; }
bool StopPrzerywaCzekanie() { return t_watekPracy && PrzerwijOperacje.load(); }
