#pragma once
// Registers the printer windows for the start-up (forms/window_registry.h), each at its place
// in the program's start-up order.
void RejestrujOknaDrukarek();
