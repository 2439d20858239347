#include "printer_ui/printer_info_window.h"

#include <QFrame>

#include "forms/controls.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : Formularz("Form3", "Informacje o drukarce", {440, 400}) {
    Panel1 = formy::Panel(this, "Panel1", {8, 320, 424, 50});
    formy::Etykieta(Panel1, "OpisBufora", 8, 4, "Wolne miejsce w pamięć podr.", 250);
    formy::Etykieta(Panel1, "OpisNosnika", 8, 26, "Wolne miejsce na nośniku", 250);
    Panel1->hide();
}

void TForm3::Otworz() {}
