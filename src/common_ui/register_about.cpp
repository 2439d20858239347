#include "common_ui/register_about.h"

TForm26* Form26 = nullptr;

TForm26::TForm26() : Formularz("Form26", "O programie", {400, 300}) {}

void TForm26::Otworz(const QString&) {}
