#include "printer_ui/periodic_report_dialog.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() : Formularz("Form12", "Raport okresowy", {400, 300}) {}

void TForm12::Otworz() {}
