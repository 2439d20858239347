#pragma once
// What the VAT-rate windows of the printers, the cash registers and the offline editor share.
//
// The legend under the seven rate edits: the heading "Informacja" (Label11) at the given place
// and, below it and a little to the right, what a typed rate means (Label12 to Label14):
//     LegendaStawekPTU(this, {30, y});
//
// The question when the rates typed are those the device has already: "Podane stawki są już
// zaprogramowane." (Label61) and "Czy powtórzyć programowanie?" (the second line's name); TAK
// programs them again, NIE (which has the focus) only hides the box:
//     PytanieOPowtorzeniu(this, KV(GroupBox1), {"Label31", "BitBtn3", "BitBtn4"}, [this] { Programuj(); });
#include <QPoint>
#include <functional>

#include "forms/name.h"

class QWidget;

namespace formy {
class PolePytania;
}

// The heading is underlined where the window's design has it so (the printers').
void LegendaStawekPTU(QWidget* okno, QPoint miejsce, bool podkreslonyNaglowek = false);

// The names the question's second line and its two buttons have in a window's design.
struct NazwyPytania {
    const char* linia;
    const char* tak;
    const char* nie;
};
formy::PolePytania* PytanieOPowtorzeniu(QWidget* okno, const formy::Nazwa& nazwa, NazwyPytania nazwy,
                                        std::function<void()> programuj);
