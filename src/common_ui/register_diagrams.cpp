#include "common_ui/register_diagrams.h"

TForm25* Form25 = nullptr;

TForm25::TForm25() : Formularz("Form25", "Schematy", {400, 300}) {}
