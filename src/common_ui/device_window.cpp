/*
 * Wires a device main window's two menu actions and its close: the device choice shows the
 * settings window, while Wyjście and closing both end the program through ZakonczAplikacje(true).
 */
#include "common_ui/device_window.h"

#include <QAction>

#include "common_ui/application_control.h"

namespace formy {

void OknoUrzadzenia::PodlaczWyborIWyjscie(QAction* wyborUrzadzenia, QAction* wyjscie) {
    connect(wyborUrzadzenia, &QAction::triggered, this, [] { PokazOknoUstawien(); });
    connect(wyjscie, &QAction::triggered, this, [] { ZakonczAplikacje(true); });
}

void OknoUrzadzenia::FormClose() { ZakonczAplikacje(true); }

}  // namespace formy
