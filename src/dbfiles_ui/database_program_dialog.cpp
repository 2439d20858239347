#include "dbfiles_ui/database_program_dialog.h"

TForm56* Form56 = nullptr;

TForm56::TForm56() : Formularz("Form56", "Programowanie Bazy z Pliku", {400, 300}) {}
