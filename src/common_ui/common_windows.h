#pragma once
// Registers the windows that several device families open for the start-up (forms/window_registry.h), each at its place
// in the program's start-up order.
void RejestrujOknaWspolne();
