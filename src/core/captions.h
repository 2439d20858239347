#pragma once
// Captions and model menus of the printer main windows, decided from the printer's identity:
// M (field 0, model), V (field 1, firmware) and P (field 30, protocol name).
#include <optional>
#include <string>

#include "core/records.h"

// The printer's shown name and version, for the service-date dialog.
extern std::string NazwaIWersjaDrukarki;

// Caption of the printer main window; may set NazwaIWersjaDrukarki.
std::string ZbudujTytul(S_D_DEVICE_STATUS status);

// What the model means for the printer windows; an empty optional leaves the control unchanged.
struct MenuWgModelu {
    bool menuWalutyIWeryfikacji = false;          // the four model menus of both main windows
    std::optional<bool> panelKopiiDf;             // Panel1 of the newer information window
    std::optional<int> gornaKrawedzPaneluKopiiDf; // its top: 310 or 339
    std::optional<bool> panelKopiiStary;          // Panel1 of the older information window
    std::optional<bool> panelZmianStawekDf;       // Panel2 of the newer information window
};

MenuWgModelu MenuDlaModelu(const S_D_DEVICE_STATUS& status);
