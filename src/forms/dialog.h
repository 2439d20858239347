#pragma once
// The dialog look shared by the device windows: borderless, without border icons, centred on
// the screen (or at a fixed place, .miejsce), drawn on a background picture Image1 (our own gradient) whose size is the
// window's, with a heading label at the top. One description makes all of it:
//
//     TForm6::TForm6()
//         : Dialog({"Form6", "  Programowanie stawek PTU", "PROGRAMOWANIE STAWEK PTU", {420, 330}}) {
//         formy::Wiersze w(this, {.x = 40, .y = 60, .podpis = 70, .pole = 60});   // forms/rows.h
//         ...
//     }
//
// The heading is "Label1" unless the description names another label (.nazwaNaglowka), or
// none when there is no heading text (windows whose Label1 is something else). Controls are
// placed on the picture (Klient()); the picture stays below them.
#include <QColor>
#include <QPoint>
#include <QSize>
#include <optional>

#include "forms/form.h"

class QLabel;

namespace formy {

struct OpisDialogu {
    const char* nazwa;                        // object name, "Form6"
    const char* tytul;                        // caption (window title), "  Programowanie stawek PTU"
    const char* naglowek = "";                // heading text; empty: no heading label
    QSize tlo = {400, 300};                   // size of Image1 and so of the window
    const char* nazwaNaglowka = "Label1";     // object name of the heading label
    QColor gora = QColor(236, 240, 250);      // background gradient, top
    QColor dol = QColor(160, 176, 214);       // and bottom
    bool srodekWlasciciela = false;           // centred on the active window, not the screen
    std::optional<QPoint> miejsce = {};       // a fixed place on the screen instead of centring
};

class Dialog : public Formularz {
    Q_OBJECT
public:
    explicit Dialog(const OpisDialogu& opis);

    // The heading label, nullptr when the dialog has none.
    QLabel* Naglowek() const { return naglowek_; }

    QLabel* Image1;

private:
    QLabel* naglowek_ = nullptr;
};

}  // namespace formy
