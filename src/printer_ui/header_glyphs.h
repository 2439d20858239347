#pragma once
// The small pictures above the check-box columns of the printer header dialogs: centred lines,
// a bold B, a tall h with a vertical double arrow, an italic I, an underlined U and a wide W with
// a horizontal double arrow. Drawn here, in the headings' navy.
//
//     GlifKolumny(this, "ImageC", {20, 50, 22, 20}, Glif::Wysrodkowanie);
#include <QRect>

#include "forms/name.h"

class QWidget;

enum class Glif { Wysrodkowanie, Pogrubienie, Wysokie, Kursywa, Podkreslenie, Szerokie };

QWidget* GlifKolumny(QWidget* rodzic, const formy::Nazwa& nazwa, QRect miejsce, Glif glif);
