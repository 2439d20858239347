#pragma once
// The window thread and the worker threads: run something on the window thread, and start
// worker threads that the program joins before it ends. (Ending the program and showing the
// settings window again are in common_ui/application_control.h.)
#include <functional>

namespace formy {

// True on the thread that runs the windows (or when there is no application object yet).
bool NaWatkuOkien();
// Runs the work on the window thread and returns when it is done: directly on the window
// thread, from a worker as a blocking queued call. While the program is ending a worker's
// call is dropped (the windows are going away).
void NaWatkuOkienCzekaj(const std::function<void()>& praca);
// Queues the work for the window thread and returns at once (progress, labels).
void NaWatkuOkienPozniej(std::function<void()> praca);

// Starts a worker thread. Workers poll PrzerwijOperacje and report to the window only through
// NaWatkuOkien... and PokazBlad.
void UruchomWatek(std::function<void()> praca);
// Number of workers still running.
int LiczbaWatkow();
// At the end of the program: sets PrzerwijOperacje, serves the window thread's queue until
// every worker has finished, and joins them all.
void ZatrzymajWatki();
// True from ZatrzymajWatki on.
bool TrwaZamykanie();
// Back to the start state (for tests): no shutdown in progress, stop flag cleared.
void WznowPoZamknieciu();

}  // namespace formy
