#pragma once
// How a database-file job (save, programming, archive, restore) ended, and the stop test that
// every job makes before each record. The jobs run on a worker thread; the dialog that started
// them learns the ending from their result.
#include <atomic>

#include "core/records.h"

enum class WynikPracy {
    Zakonczona,  // ran to its end; its end steps are done
    Przerwana,   // the stop flag was seen: nothing further of the run happens
    KasaMilczy,  // the register did not answer (or the port is closed), or a record's answer could
                 // not be read twice: the run ended there, told once
    BladPliku,   // a file could not be written or read, or is too long to program: its message was shown
};

// The stop test before each record: true, with the flag cleared, when a stop was asked for.
// After any result but Zakonczona the caller skips every later step of its run.
inline bool ZatrzymanieZadane() { return PrzerwijOperacje.exchange(false); }

