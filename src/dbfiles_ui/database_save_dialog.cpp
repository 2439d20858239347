#include "dbfiles_ui/database_save_dialog.h"

TForm55* Form55 = nullptr;

TForm55::TForm55() : Formularz("Form55", "Zapis Bazy do Pliku", {400, 300}) {}
