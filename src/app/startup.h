#pragma once
// Start-up and shutdown of the program.
#include <cstddef>
#include <functional>
#include <vector>

namespace formy {
class Formularz;
}

// Makes every window of the program, hidden, in the start-up order. The settings window (the
// main window), the message window (it takes over PokazBlad and PokazInformacje) and the few
// whose construction puts something in place are built here; every other window is built, just
// as it would have been here, on the first use of its global (forms/global_window.h).
void UtworzOkna();
// Every window in the start-up order; those not built yet are built now.
std::vector<formy::Formularz*> Okna();
// The number of windows, and the i-th in the start-up order (built now if it is not yet).
std::size_t LiczbaOkien();
formy::Formularz* Okno(std::size_t i);
// Whether the i-th window has been built; builds nothing.
bool OknoZbudowane(std::size_t i);
// Destroys the windows that were built, last in the start-up order first, and builds none; the
// settings window's end deletes the device object. Message display goes back to stderr first.
void ZniszczOkna();

// The program: checks the decimal separator (a wrong one is corrected and the program ends at
// once with 0), creates the windows, shows the settings window and runs the message loop until
// ZakonczAplikacje. Then stops the worker threads and destroys the windows. Always returns 0.
// poStarcie, when given, runs once the loop has started (tests look at the windows there).
int UruchomProgram(int argc, char** argv, std::function<void()> poStarcie = {});
