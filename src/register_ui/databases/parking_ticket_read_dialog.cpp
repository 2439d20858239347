#include "register_ui/databases/parking_ticket_read_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/controls.h"
#include "forms/rows.h"

formy::OknoGlobalne<TForm63> Form63;

OknoKwitow::OknoKwitow(const formy::OpisDialogu& wyglad)
    : OknoNumeruBazy(wyglad, {.numer = 8, .liczba = [] { return 0; }}) {
    formy::Wiersze w(this, {.x = 40, .y = 60, .podpis = 170, .pole = 40});
    w.Pole("Label2", KV(Edit1), "Podaj numer rekordu : ", {.maks = 2});
    // The button sits 44 pixels above the window's bottom, so it stays at the bottom in both
    // heights: 300 gives y 256, 360 gives y 316.
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, wyglad.tlo.height() - 44, 120, 28}, "ODCZYTAJ");
}

void OknoKwitow::UtworzEtykiety(QWidget* rodzic, int x, int y) {
    formy::Wiersze w(rodzic, {.x = x, .y = y, .krok = 26, .podpis = 150, .pole = 200});
    w.Wartosc("Label3", KV(Label9), "NUMER REJ. POJAZDU");
    w.Wartosc("Label4", KV(Label10), "MARKA");
    // The issue time: day / month / year  hour : minute, each part its own label.
    const QRect m = w.Miejsce();
    w.Wartosc("Label5", KV(Label11), "CZAS WYDANIA KWITU", {.szerokosc = 30});
    struct Czesc {
        QLabel** wartosc;
        const char* nazwa;
        int szerokosc;
        const char* przed;  // the fixed label before it
        const char* nazwaPrzed;
    };
    const Czesc czesci[] = {{&Label12, "Label12", 30, "/", "Label6"},
                            {&Label13, "Label13", 40, "/", "Label7"},
                            {&Label14, "Label14", 30, "", nullptr},
                            {&Label15, "Label15", 30, ":", "Label8"}};
    // xc starts right after the 30-pixel Label11. For Label12, the "/" takes 10 pixels at xc, xc
    // grows by 12, Label12 goes there 30 wide, and xc grows by 32. Label14 has no separator and
    // gets a 16-pixel gap instead.
    int xc = m.x() + 30;
    for (const Czesc& c : czesci) {
        if (c.nazwaPrzed) {
            QLabel* l = formy::Etykieta(rodzic, c.nazwaPrzed, xc, 0, QString::fromUtf8(c.przed), 10);
            // The y given at creation is replaced by Label11's row and height, so every part lines
            // up with that row wherever the rows placed it.
            l->setGeometry(xc, Label11->y(), 10, Label11->height());
            l->setAlignment(Qt::AlignCenter);
            xc += 12;
        } else {
            xc += 16;
        }
        *c.wartosc = formy::Etykieta(rodzic, c.nazwa, xc, 0, "---", c.szerokosc);
        (*c.wartosc)->setGeometry(xc, Label11->y(), c.szerokosc, Label11->height());
        xc += c.szerokosc + 2;
    }
}

bazy::MapaEtykiet OknoKwitow::Etykiety() const {
    // Fields 0 to 6, the same on every model: registration, make, then the five parts of the issue
    // time.
    return {{Label9, 0}, {Label10, 1}, {Label11, 2}, {Label12, 3}, {Label13, 4}, {Label14, 5}, {Label15, 6}};
}

void OknoKwitow::FormShow() {
    // Each showing puts "---" on the labels and proposes ticket 1.
    Opis().etykiety.Resetuj();
    Edit1->setText("1");
}

TForm63::TForm63()
    : OknoKwitow({"Form63", "Kwity Parkingowe (odczyt)", "BAZA KWITÓW PARKINGOWYCH ( ODCZYT )", {460, 300}}) {
    // The labels go in the window below the number row, and are made before Numer so Etykiety()
    // can hand them over.
    UtworzEtykiety(this, 40, 110);
    Numer({.numer = Edit1, .czytaj = BitBtn2, .etykiety = Etykiety(), .polityka = kPolityka});
}
