/*
 * Lays out the number, name and sales-value edits for one goods group and hands the number and
 * PROGRAMUJ button to the base programming flow. Pola binds the name to field 0. Statystyki binds
 * the sales value to field 1 with "00,00" as its default, so the value is read from the register
 * but never written from the edit.
 */
#include "register_ui/databases/goods_group_program_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "forms/controls.h"
#include "forms/rows.h"
#include "register_ui/databases/goods_group_read_dialog.h"

formy::OknoGlobalne<TForm60> Form60;

TForm60::TForm60()
    : OknoProgramowaniaBazy({"Form60", "Grupz towarowe (programowanie)", "BAZA GRUP TOWAROWYCH ( PROGRAMOWANIE )",
                             {480, 270}},
                            bazy::BazaKatalogu(kv::baza::Baza::GrupyTowarowe)) {
    formy::Wiersze w(this, {.x = 40, .y = 64, .krok = 32, .podpis = 150, .pole = 90});
    // Two digits for the group number, the same numbers the goods dialog offers as 1 to 16.
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 2, .szerokosc = 40});
    w.Pole("Label3", KV(Edit2), "NAZWA", {.maks = 16, .szerokosc = 200});
    // Disabled: the register counts the sales value.
    w.Pole("Label4", KV(Edit3), "WARTOŚĆ SPRZ.", {.maks = 9, .tekst = "00,00", .wlaczone = false});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 226, 120, 28}, "PROGRAMUJ");
    Programowanie({.numer = Edit1, .programuj = BitBtn2, .poEnter = BitBtn2});
}

formy::Wiazanie TForm60::Pola() const { return {{Edit2, 0}}; }

formy::Wiazanie TForm60::Statystyki() const { return {{Edit3, 1, "00,00"}}; }

// The sales value is empty until the number is left, which reads it.
void TForm60::PrzyPokazaniu() {
    Edit2->setText("");
    Edit3->setText("");
}
