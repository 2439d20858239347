#include "offline/offline_discount_editor.h"

TForm69* Form69 = nullptr;

TForm69::TForm69() : Formularz("Form69", "Baza Rabatów-Narzutów", {400, 300}) {}
