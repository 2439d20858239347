/*
 * Defines the overwrite question window. Its constructor installs it as the file flow's overwrite
 * callback, and its destructor clears that callback, so the question is answered only while Form58
 * exists.
 */
#include "common_ui/overwrite_prompt.h"

#include <QLabel>
#include <QPushButton>

#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/handlers.h"
#include "forms/rows.h"

formy::OknoGlobalne<TForm58> Form58;

TForm58::TForm58() : Dialog({"Form58", "OVERWRITTEN", "INFORMACJA", {300, 150}}) {
    formy::Etykieta(this, KV(Label2), 0, 48, "Podany plik juz istnieje.");
    formy::Etykieta(this, KV(Label3), 0, 72, "Czy nadpisać istniejący plik?");
    // The labels are centred across the 300-pixel window once their text has set their width.
    for (QLabel* l : {Label2, Label3}) l->move((300 - l->width()) / 2, l->y());
    formy::Przyciski(this, {45, 106},
                     {{KV(BitBtn3), "TAK", [this] { Nadpisac = 1; close(); }},
                      {KV(BitBtn4), "NIE", [this] { Nadpisac = 0; close(); }}});
    formy::UstawPytanieONadpisanie([this](const std::string&) {
        Nadpisac = 0;  // closed without a button: keep the file
        ShowModal();
        return Nadpisac == 1;
    });
}

TForm58::~TForm58() { formy::UstawPytanieONadpisanie(nullptr); }

void TForm58::FormShow() {
    BitBtn4->setFocus(Qt::TabFocusReason);
}
