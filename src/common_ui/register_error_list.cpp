#include "common_ui/register_error_list.h"

TForm24* Form24 = nullptr;

TForm24::TForm24() : Formularz("Form24", "Wykaz błędów", {400, 300}) {}
