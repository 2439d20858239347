#include "common_ui/application_control.h"

#include <QWidget>

#include "core/records.h"
#include "core/settings.h"
#include "forms/seams.h"
#include "forms/worker.h"

void ZakonczAplikacje(bool koniec) {
    if (!koniec) return;
    // A database worker still on the link is stopped and waited for before the link closes.
    formy::ZatrzymajPraceBazy();
    ZamknijPort();
    formy::ZakonczPetle();
}

namespace formy {

namespace {
QWidget* g_oknoUstawien = nullptr;
}

void UstawOknoUstawien(QWidget* okno) { g_oknoUstawien = okno; }

void PokazOknoUstawien() {
    KoniecPrzyAnuluj = 0;
    if (!g_oknoUstawien) return;
    g_oknoUstawien->show();
    g_oknoUstawien->raise();
    g_oknoUstawien->activateWindow();
}

}  // namespace formy
