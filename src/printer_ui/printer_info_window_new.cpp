#include "printer_ui/printer_info_window_new.h"

#include <QFrame>

#include "forms/controls.h"

TForm3_df* Form3_df = nullptr;

TForm3_df::TForm3_df() : Formularz("Form3_df", "Informacje o drukarce", {440, 400}) {
    Panel1 = formy::Panel(this, "Panel1", {8, 339, 424, 50});
    formy::Etykieta(Panel1, "OpisBufora", 8, 4, "Wolne miejsce w pamięć podr.", 250);
    formy::Etykieta(Panel1, "OpisNosnika", 8, 26, "Wolne miejsce na nośniku", 250);
    Panel1->hide();
    Panel2 = formy::Panel(this, "Panel2", {8, 310, 424, 26});
    formy::Etykieta(Panel2, "OpisZmianStawek", 8, 4, "Liczba zmian stawek VAT", 250);
    Panel2->hide();
}

void TForm3_df::Otworz(ZOkna) {}
