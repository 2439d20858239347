#pragma once
// Start-up and shutdown of the program.
#include <functional>
#include <vector>

namespace formy {
class Formularz;
}

// Creates every window, hidden, in the start-up order; the settings window is first (the main
// window) and the message window takes over PokazBlad and PokazInformacje once it exists.
void UtworzOkna();
// The windows in creation order.
std::vector<formy::Formularz*> Okna();
// Destroys the windows, last created first; the settings window's end deletes the device
// object. Message display goes back to stderr first.
void ZniszczOkna();

// The program: checks the decimal separator (a wrong one is corrected and the program ends at
// once with 0), creates the windows, shows the settings window and runs the message loop until
// ZakonczAplikacje. Then stops the worker threads and destroys the windows. Always returns 0.
// poStarcie, when given, runs once the loop has started (tests look at the windows there).
int UruchomProgram(int argc, char** argv, std::function<void()> poStarcie = {});
