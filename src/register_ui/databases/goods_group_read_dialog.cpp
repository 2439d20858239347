/*
 * Builds the group list and three value labels shared by the read and delete dialogs. The caption
 * of the value row is passed in, "WARTOŚĆ SPRZ." for reading and "WARTOŚĆ" for deleting.
 * OpisListyGrup maps the labels to the record and takes an optional delete button.
 */
#include "register_ui/databases/goods_group_read_dialog.h"

#include <QLabel>

#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/rows.h"

formy::OknoGlobalne<TForm61> Form61;

OknoListyGrupTowarowych::OknoListyGrupTowarowych(const formy::OpisDialogu& wyglad, const QString& podpisWartosci)
    : OknoListyBazy(wyglad, bazy::BazaKatalogu(kv::baza::Baza::GrupyTowarowe)) {
    formy::Etykieta(this, "Label6", 40, 56, "Lista grup towarowych");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {40, 76, 240, 22}, true);
    formy::Wiersze w(this, {.x = 40, .y = 116, .krok = 26, .podpis = 150, .pole = 200});
    w.Wartosc("Label2", KV(Label7), "NUMER REKORDU");
    w.Wartosc("Label3", KV(Label8), "NAZWA");
    w.Wartosc("Label4", KV(Label9), podpisWartosci);
}

bazy::OpisListy OknoListyGrupTowarowych::OpisListyGrup(QPushButton* kasuj) {
    // The list has the focus on showing and after every confirmed delete.
    return {.lista = ComboBox1,
            .numer = Label7,
            .etykiety = {{Label7, 2}, {Label8, 0}, {Label9, 1}},
            .element = bazy::ElementyListy(kv::baza::Baza::GrupyTowarowe),
            .polityka = bazy::kNazwaPierwszego.Fokus(true, true),
            .kasuj = kasuj};
}

TForm61::TForm61()
    : OknoListyGrupTowarowych({"Form61", "Grupy towarowe (odczyt)", "BAZA GRUP TOWAROWYCH  ( ODCZYT )", {440, 250}},
                              "WARTOŚĆ SPRZ.") {
    Lista(OpisListyGrup());
}
