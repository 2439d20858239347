#include "printer_ui/korvan_header_dialog.h"

TForm4_df* Form4_df = nullptr;

TForm4_df::TForm4_df() : Formularz("Form4_df", "Programowanie nagłówka", {400, 300}) {}

void TForm4_df::Otworz() {}
