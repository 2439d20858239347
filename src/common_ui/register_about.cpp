#include "common_ui/register_about.h"

TForm26* Form26 = nullptr;
