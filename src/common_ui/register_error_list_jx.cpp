#include "common_ui/register_error_list_jx.h"

TForm24_jx* Form24_jx = nullptr;

TForm24_jx::TForm24_jx() : Formularz("Form24_jx", "Wykaz błędów", {400, 300}) {}
