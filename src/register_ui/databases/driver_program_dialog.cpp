/*
 * Lays out the number, name and password edits for one driver and hands the number and PROGRAMUJ
 * button to the base programming flow. It asks no question and zeroes without asking. Pola binds
 * name and password to fields 0 and 1, and Uzupelnij fills every other field.
 */
#include "register_ui/databases/driver_program_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "forms/controls.h"
#include "forms/rows.h"
#include "register_ui/databases/driver_read_dialog.h"

formy::OknoGlobalne<TForm45> Form45;

TForm45::TForm45()
    : OknoProgramowaniaBazy({"Form45", "Baza kierowców (programowanie)", "BAZA  KIEROWCÓW  ( PROGRAMOWANIE )", {440, 250}},
                            bazy::BazaKatalogu(kv::baza::Baza::Kierowcy)) {
    formy::Wiersze w(this, {.x = 40, .y = 64, .krok = 32, .podpis = 150, .pole = 140});
    // Driver numbers run to 16: two digits.
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 2, .szerokosc = 40});
    w.Pole("Label3", KV(Edit2), "NAZWA KIEROWCY", {.maks = 10});
    // Four characters, matching the password field read back as field 1.
    w.Pole("Label4", KV(Edit3), "HASŁO", {.maks = 4, .szerokosc = 60});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 206, 120, 28}, "PROGRAMUJ");
    Programowanie(
        {.numer = Edit1, .programuj = BitBtn2, .poEnter = BitBtn2, .zPytaniem = false, .zerujBezPytania = true});
}

formy::Wiazanie TForm45::Pola() const { return {{Edit2, 0}, {Edit3, 1}}; }

void TForm45::Uzupelnij(std::span<std::string> rekord, bool) const {
    // Fields 2 to 15, the fourteen totals the read dialog shows, become "0" on every write
    // whatever zerujStatystyki says.
    for (std::size_t f = 2; f <= 15; ++f) rekord[f] = "0";
}
