/*
 * Applies MenuDlaModelu's decision for a device status to the printer windows. One visibility flag
 * covers four menu actions, and each panel setting is written only when the decision holds one.
 */
#include "app/model_menus.h"

#include <QAction>
#include <QFrame>

#include "core/captions.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_info_window.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/velmira_main_window.h"

void UstawMenuWgModelu(S_D_DEVICE_STATUS status) {
    const MenuWgModelu m = MenuDlaModelu(status);
    // The four model menus always go together.
    for (QAction* a : {Form1->ZmianaWalytyEwidencyjnej, Form1->Weryfikacjawydrukw1, Form77->Walutaewidencyjna1,
                       Form77->Weryfikacjanumerwkontrolnychdokumentw1})
        a->setVisible(m.menuWalutyIWeryfikacji);
    // Each panel setting is applied only when the decision holds a value; otherwise that panel
    // keeps its current visibility or position.
    if (m.panelKopiiDf) Form3_df->Panel1->setVisible(*m.panelKopiiDf);
    if (m.gornaKrawedzPaneluKopiiDf) Form3_df->Panel1->move(Form3_df->Panel1->x(), *m.gornaKrawedzPaneluKopiiDf);
    if (m.panelKopiiStary) Form3->Panel1->setVisible(*m.panelKopiiStary);
    if (m.panelZmianStawekDf) Form3_df->Panel2->setVisible(*m.panelZmianStawekDf);
}
