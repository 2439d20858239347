/*
 * Wires the device window's settings and exit menu actions, and its own close, to opening the
 * settings window or ending the application.
 */
#include "forms/device_window.h"

#include <QAction>

#include "forms/application.h"

namespace formy {

void OknoUrzadzenia::PodlaczWyborIWyjscie(QAction* wyborUrzadzenia, QAction* wyjscie) {
    connect(wyborUrzadzenia, &QAction::triggered, this, [] { PokazOknoUstawien(); });
    connect(wyjscie, &QAction::triggered, this, [] { ZakonczAplikacje(true); });
}

void OknoUrzadzenia::FormClose() { ZakonczAplikacje(true); }

}  // namespace formy
