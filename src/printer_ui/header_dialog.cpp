#include "printer_ui/header_dialog.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : Formularz("Form4", "Programowanie nagłówka", {400, 300}) {}

void TForm4::Otworz(int dlugoscLinii) { DlugoscLinii = dlugoscLinii; }
