/*
 * Derives the printer main window's caption and model menus from the status fields model (0),
 * firmware (1) and protocol (30). ZbudujTytul checks model and firmware cases in a fixed order,
 * where the first match wins; for renamed firmware it also records the shown name in
 * NazwaIWersjaDrukarki. MenuDlaModelu picks one of five branches and leaves unset optionals for
 * the controls it does not touch.
 */
#include "core/captions.h"

#include "core/cp1250.h"
#include "core/printer_identity.h"
#include "core/text.h"

std::string NazwaIWersjaDrukarki;

namespace {
// "(protokół X w wersji V)"; X is the protocol word, "-A" models carry their own suffix.
std::string Protokol(const std::string& slowo, const std::string& wersja) {
    return " (protokół "_w + slowo + " w wersji " + wersja + ")";
}
}  // namespace

std::string ZbudujTytul(S_D_DEVICE_STATUS status) {
    const std::string& M = status[0];
    const std::string& V = status[1];
    const std::string& P = status[30];
    // Any protocol other than VELMIRA is worded as KORVAN.
    const std::string X = P == "VELMIRA" ? "VELMIRA" : "KORVAN";

    if (M == "KRATO DF FV") return TytulOkna(M, V);
    if (M == "KORVAN Velmira FV" && V == "1.01" && P == "VELMIRA") return TytulOkna(M, "EJ " + V);
    // This must precede the ParyWersji101 check: KORVAN Velmira 4.01 under protocol KORVAN gives
    // TytulOkna("KORVAN Velmira JX FV", "1.01") plus " (protokół KORVAN w wersji 4.01)".
    if (M == "KORVAN Velmira" && V == "4.01") {
        NazwaIWersjaDrukarki = "KORVAN Velmira JX FV 1.01";
        return TytulOkna("KORVAN Velmira JX FV", "1.01") + Protokol(X, V);
    }
    if (NaLiscie(ParyWersji101, status)) {  // the "KORVAN Velmira" 4.01 is named above
        NazwaIWersjaDrukarki = M + " 1.01";
        return TytulOkna(M, "1.01") + Protokol(X, V);
    }
    if (M == "KORVAN Velmira-A" && V == "4.01") {
        NazwaIWersjaDrukarki = M + " 4.01";
        return TytulOkna(M, "EJ 4.01") + Protokol("VELMIRA-A", V);
    }
    // Firmware 3.01 of the -A model is shown as 2.01.
    if (M == "KORVAN Velmira-A" && V == "3.01") {
        NazwaIWersjaDrukarki = M + " 2.01";
        return TytulOkna(M, "JX EJ 2.01") + Protokol("VELMIRA-A", V);
    }
    return TytulOkna(M, V);
}

MenuWgModelu MenuDlaModelu(const S_D_DEVICE_STATUS& status) {
    const std::string& M = status[0];
    const std::string& V = status[1];
    const std::string& P = status[30];
    MenuWgModelu w;
    if (NaLiscie(ParyKopiiElektronicznej, status)) {
        w.panelKopiiDf = true;
        if (P == "VELMIRA") {
            w.gornaKrawedzPaneluKopiiDf = 310;
            w.panelZmianStawekDf = false;
        } else if (P == "KORVAN") {
            w.gornaKrawedzPaneluKopiiDf = 339;
            w.panelZmianStawekDf = true;
        }
        w.menuWalutyIWeryfikacji = true;
    } else if (NaLiscie(ParyModeluA, status)) {
        w.menuWalutyIWeryfikacji = true;
        w.panelKopiiStary = true;
    } else if (M == "KORVAN Velmira FV" && V == "3.02") {
        w.panelKopiiDf = false;
        w.menuWalutyIWeryfikacji = true;
        w.panelZmianStawekDf = true;
    } else if (M == "KORVAN Velmira FV" && V == "3.01") {
        w.panelKopiiDf = false;
        w.panelZmianStawekDf = false;
    } else {
        w.panelKopiiDf = false;
        w.panelKopiiStary = false;
        if (P == "KORVAN") w.panelZmianStawekDf = true;
    }
    return w;
}
