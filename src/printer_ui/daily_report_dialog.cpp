#include "printer_ui/daily_report_dialog.h"

TForm10* Form10 = nullptr;

TForm10::TForm10() : Formularz("Form10", "Raport dobowy", {400, 300}) {}

void TForm10::Otworz() {}
