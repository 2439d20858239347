/*
 * Registers the windows that several device families share with the window registry, each under
 * its number. Only Form58 is marked to be built at once (Budowa::OdRazu); the others take the
 * registry's defaults.
 */
#include "common_ui/common_windows.h"

#include "common_ui/overwrite_prompt.h"
#include "common_ui/printer_about.h"
#include "common_ui/printer_diagrams.h"
#include "common_ui/printer_error_list.h"
#include "common_ui/register_about.h"
#include "common_ui/register_diagrams.h"
#include "common_ui/register_error_list.h"
#include "common_ui/register_error_list_jx.h"
#include "forms/window_registry.h"

void RejestrujOknaWspolne() {
    formy::ZarejestrujOkno(13, Form15);
    formy::ZarejestrujOkno(15, Form17);
    formy::ZarejestrujOkno(16, Form18);
    formy::ZarejestrujOkno(22, Form24);
    formy::ZarejestrujOkno(23, Form25);
    formy::ZarejestrujOkno(24, Form26);
    // Its construction puts in place the question every file save asks before it overwrites.
    formy::ZarejestrujOkno(56, Form58, {}, formy::Budowa::OdRazu);
    formy::ZarejestrujOkno(80, Form24_jx);
}
