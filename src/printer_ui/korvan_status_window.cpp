#include "printer_ui/korvan_status_window.h"

TForm79* Form79 = nullptr;

TForm79::TForm79() : Formularz("Form79", " STATUS", {400, 300}) {}
