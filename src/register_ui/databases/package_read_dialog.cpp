/*
 * Builds the package list and value labels shared by the read and delete dialogs, and the read
 * dialog itself, which uses the plain policy and no delete button.
 */
#include "register_ui/databases/package_read_dialog.h"

#include <QLabel>

#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/rows.h"

formy::OknoGlobalne<TForm37> Form37;

OknoListyOpakowan::OknoListyOpakowan(const formy::OpisDialogu& wyglad)
    : OknoListyBazy(wyglad, bazy::BazaKatalogu(kv::baza::Baza::Opakowania)) {
    formy::Etykieta(this, "Label12", 40, 56, "Lista opakowań");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {40, 76, 240, 22}, true);
    formy::Wiersze w(this, {.x = 40, .y = 116, .krok = 26, .podpis = 150, .pole = 200});
    w.Wartosc("Label2", KV(Label7), "NUMER REKORDU");
    w.Wartosc("Label3", KV(Label8), "NAZWA");
    w.Wartosc("Label4", KV(Label9), "CENA");
    w.Wartosc("Label5", KV(Label10), "KWOTA PRZYJĘĆ");
    w.Wartosc("Label6", KV(Label11), "KWOTA ZWROTÓW");
}

bazy::OpisListy OknoListyOpakowan::OpisListyOpakowan(bazy::PolitykaListy polityka, QPushButton* kasuj) {
    // Label7 shows field 4 and is also .numer, the label whose text a delete takes as the record
    // number. Labels 8 to 11 show fields 0 to 3.
    return {.lista = ComboBox1,
            .numer = Label7,
            .etykiety = {{Label7, 4}, {Label8, 0}, {Label9, 1}, {Label10, 2}, {Label11, 3}},
            .element = bazy::ElementyListy(kv::baza::Baza::Opakowania),
            .polityka = polityka,
            .kasuj = kasuj};
}

TForm37::TForm37() : OknoListyOpakowan({"Form37", "Baza opakowan ( odczyt )", "BAZA OPAKOWAN  ( ODCZYT )", {440, 310}}) {
    Lista(OpisListyOpakowan(bazy::kPierwszyPokazany));
}
