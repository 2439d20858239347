#include "printer_ui/currency_change_dialog.h"

TZmianaWalutyEwidencyjnej* ZmianaWalutyEwidencyjnej = nullptr;

TZmianaWalutyEwidencyjnej::TZmianaWalutyEwidencyjnej() : Formularz("ZmianaWalutyEwidencyjnej", "Zmiana waluty ewidencyjnej", {400, 300}) {}

void TZmianaWalutyEwidencyjnej::Otworz() {}
