/*
 * Defines Form26, the global instance of the about box declared in the header.
 */
#include "common_ui/register_about.h"

formy::OknoGlobalne<TForm26> Form26;
