#include "common_ui/printer_about.h"

TForm18* Form18 = nullptr;

TForm18::TForm18() : Formularz("Form18", "O programie", {400, 300}) {}

void TForm18::Otworz(const std::string&) {}
