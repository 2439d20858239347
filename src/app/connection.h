#pragma once
// What the settings window's confirm button hands over to.

// Opens the chosen port and finds out which device family answers, then shows its window.
void Polacz();
// With OFFLINE ticked: works without a device in the window of the chosen device kind.
void TrybOffline();
