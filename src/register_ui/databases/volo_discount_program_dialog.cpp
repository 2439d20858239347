/*
 * Lays out the discount programming window over the VOLO discount catalogue and wires its write
 * path. Once the typed number is known, the program button shows the jumper question, and only its
 * confirmation calls Zapisz(false). Pola and Statystyki bind the edits to record fields 0, 1 and
 * 2.
 */
#include "register_ui/databases/volo_discount_program_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "register_ui/databases/volo_discount_read_dialog.h"

formy::OknoGlobalne<TForm48> Form48;

TForm48::TForm48()
    : OknoProgramowaniaBazy({"Form48", "Baza rabatów ( programowanie )", "BAZA RABATÓW  ( PROGRAMOWANIE )", {440, 310}},
                            bazy::BazaKatalogu(kv::baza::Baza::RabatyVolo)) {
    formy::Wiersze w(this, {.x = 40, .y = 64, .krok = 32, .podpis = 150, .pole = 90});
    // Two characters: the numbers run to 16.
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 2, .szerokosc = 40});
    w.Pole("Label3", KV(Edit2), "NAZWA", {.maks = 18, .szerokosc = 200});
    w.Pole("Label4", KV(Edit3), "WARTOŚĆ", {.maks = 9});
    w.Pole("Label5", KV(Edit4), "KWOTA UDZ. RAB.", {.maks = 9, .tekst = "00,00", .wlaczone = false});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 266, 120, 28}, "PROGRAMUJ");
    // Every program asks for the service jumper first; continuing writes.
    GroupBox1 = PytanieZwory("GroupBox1", QString::fromUtf8("Czy kontynuować programowanie rabatu?"),
                             [this] { Zapisz(false); });
    // NumerZnany gates the question, so an unknown number shows nothing and writes nothing.
    formy::Obsluz(BitBtn2, [this] {
        if (NumerZnany()) GroupBox1->Pokaz();
    });
    // The base gets no program button, so the only write path is the question box wired above.
    Programowanie({.numer = Edit1, .programuj = nullptr, .zPytaniem = false});
}

// Name and value go to record fields 0 and 1.
formy::Wiazanie TForm48::Pola() const { return {{Edit2, 0}, {Edit3, 1}}; }

// The counted amount is field 2, with the text "00,00".
formy::Wiazanie TForm48::Statystyki() const { return {{Edit4, 2, "00,00"}}; }
