#include "dbfiles_ui/archive_dialog.h"

TForm59* Form59 = nullptr;

TForm59::TForm59() : Formularz("Form59", "Archiwizacja stanu kasy", {400, 300}) {}
