/*
 * Puts the save, programming and archive dialogs into the window registry at start-up places 34,
 * 35 and 57.
 */
#include "dbfiles_ui/dbfiles_windows.h"

#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "forms/window_registry.h"

void RejestrujOknaPlikowBaz() {
    formy::ZarejestrujOkno(34, Form55);
    formy::ZarejestrujOkno(35, Form56);
    formy::ZarejestrujOkno(57, Form59);
}
