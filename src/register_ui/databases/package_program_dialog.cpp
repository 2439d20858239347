/*
 * Package programming dialog: five rows of edits, the two amounts disabled, and a PROGRAMUJ button
 * handed to the base together with the number edit.
 */
#include "register_ui/databases/package_program_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "forms/controls.h"
#include "forms/rows.h"
#include "register_ui/databases/package_read_dialog.h"

formy::OknoGlobalne<TForm36> Form36;

TForm36::TForm36()
    : OknoProgramowaniaBazy({"Form36", "Baza opakowań ( programowanie )", "BAZA OPAKOWAŃ  ( PROGRAMOWANIE )", {440, 310}},
                            bazy::BazaKatalogu(kv::baza::Baza::Opakowania)) {
    formy::Wiersze w(this, {.x = 40, .y = 64, .krok = 32, .podpis = 150, .pole = 90});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 2, .szerokosc = 40});
    w.Pole("Label3", KV(Edit2), "NAZWA", {.maks = 18, .szerokosc = 200});
    w.Pole("Label4", KV(Edit3), "CENA", {.maks = 9});
    w.Pole("Label5", KV(Edit4), "KWOTA PRZYJĘĆ", {.maks = 9, .tekst = "00,00", .wlaczone = false});
    w.Pole("Label6", KV(Edit5), "KWOTA ZWROTÓW", {.maks = 9, .tekst = "00,00", .wlaczone = false});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 266, 120, 28}, "PROGRAMUJ");
    Programowanie({.numer = Edit1, .programuj = BitBtn2, .poEnter = BitBtn2});
}

// Only name and price, fields 0 and 1, are bound here. The two amounts, fields 2 and 3, are bound
// separately through Statystyki.
formy::Wiazanie TForm36::Pola() const { return {{Edit2, 0}, {Edit3, 1}}; }

formy::Wiazanie TForm36::Statystyki() const { return {{Edit4, 2, "00,00"}, {Edit5, 3, "00,00"}}; }
