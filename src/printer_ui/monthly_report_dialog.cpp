#include "printer_ui/monthly_report_dialog.h"

TForm11* Form11 = nullptr;

TForm11::TForm11() : Formularz("Form11", "Raport miesięczny", {400, 300}) {}

void TForm11::Otworz() {}
