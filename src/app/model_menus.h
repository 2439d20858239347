#pragma once
// The printer windows adapted to the model found: the accounting-currency and verification
// menus of both printer main windows and the electronic-copy panels of both printer information
// windows, as MenuDlaModelu (core/captions.h) decides them.
#include "core/records.h"

void UstawMenuWgModelu(S_D_DEVICE_STATUS status);
