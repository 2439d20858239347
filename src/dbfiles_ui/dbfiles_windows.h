#pragma once
// Registers the database-file dialogs for the start-up (forms/window_registry.h), each at its place
// in the program's start-up order.
void RejestrujOknaPlikowBaz();
