#pragma once
// What the two printer header dialogs share: the ten lines with their counts and total, and the
// small pictures above the check-box columns.
//
//     PolaLiniiNaglowka(this, {.xLinii = 50, .szerokosc = 300, .xLicznika = 392, .gora = 64, .krok = 27},
//                       Edit, Licznik, Edit21, Label2);
//     formy::Obsluz(Edit[k], &QLineEdit::textChanged, [this, k] { Licznik[k]->setText(ZnakiLinii(Edit[k])); ... });
//     GlifKolumny(this, "GlifPogrubienia", {360, 38, 24, 22}, Glif::Pogrubienie);
#include <QRect>
#include <QString>
#include <array>

#include "forms/name.h"

class QLabel;
class QLineEdit;
class QWidget;

struct UkladLinii {
    int xLinii;      // left edge of the line edits
    int szerokosc;   // their width
    int xLicznika;   // left edge of the counts and the total
    int gora;        // top of line 1
    int krok;        // from one line to the next
};

// Edit1..Edit10 (typing limit 40), the disabled, borderless counts Edit11..Edit20 and total
// Edit21 ("0"), Label2 "Całkowita liczba znaków w nagłówku : " beside the total; the Down arrow
// moves to the next line, the Up arrow to the one before.
void PolaLiniiNaglowka(QWidget* okno, const UkladLinii& uklad, std::array<QLineEdit*, 10>& linie,
                       std::array<QLineEdit*, 10>& liczniki, QLineEdit*& razem, QLabel*& podpis);
// The number of characters of a line (every one counts, spaces included), and of all ten.
QString ZnakiLinii(const QLineEdit* linia);
QString ZnakiNaglowka(const std::array<QLineEdit*, 10>& linie);

// The pictures above the columns: centred lines, a bold B, a tall h with a vertical double arrow,
// an italic I, an underlined U and a wide W with a horizontal double arrow, in the headings' navy.

enum class Glif { Wysrodkowanie, Pogrubienie, Wysokie, Kursywa, Podkreslenie, Szerokie };

QWidget* GlifKolumny(QWidget* rodzic, const formy::Nazwa& nazwa, QRect miejsce, Glif glif);
