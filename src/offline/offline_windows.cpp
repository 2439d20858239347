/*
 * Registers the eleven offline windows with the window registry, each under a fixed number that is
 * its form number less two. Form66, the main window, goes under 64, and so on through Form76, the
 * VAT-rate editor, under 74, one consecutive number per window.
 */
#include "offline/offline_windows.h"

#include "offline/goods_conversion_dialog.h"
#include "offline/offline_cashier_editor.h"
#include "offline/offline_discount_editor.h"
#include "offline/offline_goods_editor.h"
#include "offline/offline_goods_group_editor.h"
#include "offline/offline_header_editor.h"
#include "offline/offline_key_editor.h"
#include "offline/offline_main_window.h"
#include "offline/offline_package_editor.h"
#include "offline/offline_payment_form_editor.h"
#include "offline/offline_vat_rates_editor.h"
#include "forms/window_registry.h"

void RejestrujOknaOffline() {
    formy::ZarejestrujOkno(64, Form66);
    formy::ZarejestrujOkno(65, Form67);
    formy::ZarejestrujOkno(66, Form68);
    formy::ZarejestrujOkno(67, Form69);
    formy::ZarejestrujOkno(68, Form70);
    formy::ZarejestrujOkno(69, Form71);
    formy::ZarejestrujOkno(70, Form72);
    formy::ZarejestrujOkno(71, Form73);
    formy::ZarejestrujOkno(72, Form74);
    formy::ZarejestrujOkno(73, Form75);
    formy::ZarejestrujOkno(74, Form76);
}
