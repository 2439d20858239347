#include "common_ui/printer_diagrams.h"

TForm17* Form17 = nullptr;

TForm17::TForm17() : Formularz("Form17", "Schematy", {400, 300}) {}

void TForm17::Otworz() {}
