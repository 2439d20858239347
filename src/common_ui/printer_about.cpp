/*
 * Converts the device list with DoQt and passes it to the shared about box.
 */
#include "common_ui/printer_about.h"

#include "forms/text_bridge.h"

formy::OknoGlobalne<TForm18> Form18;

void TForm18::Otworz(const std::string& urzadzenia) { UstawWersjeIKomentarz(formy::DoQt(urzadzenia)); }
