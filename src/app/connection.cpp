#include "app/connection.h"

// Device detection and the offline choice are not wired yet: the confirm button stores the
// choice in Ustawienia and nothing else happens.
void Polacz() {}

void TrybOffline() {}
