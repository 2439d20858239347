/*
 * Draws two small icons on white pixmaps and builds the five header lines with their check boxes.
 * UtworzLinieNaglowka writes each widget it creates back through the references held in
 * LinieNaglowka, so the caller's arrays and label pointers are filled by the time it returns.
 */
#include "common_ui/header_icons.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "forms/controls.h"

namespace {

constexpr int kBok = 22;

// The label is resized to the icon's square so that it matches the pixmap it shows.
QLabel* Ikona(QWidget* rodzic, const formy::Nazwa& nazwa, QPoint miejsce, const QPixmap& obraz) {
    QLabel* l = formy::Etykieta(rodzic, nazwa, miejsce.x(), miejsce.y(), "", kBok);
    l->resize(kBok, kBok);
    l->setPixmap(obraz);
    return l;
}

QLabel* IkonaPogrubienia(QWidget* rodzic, const formy::Nazwa& nazwa, QPoint miejsce) {
    QPixmap obraz(kBok, kBok);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(17);
    p.setFont(f);
    p.drawText(obraz.rect(), Qt::AlignCenter, "B");
    p.end();
    return Ikona(rodzic, nazwa, miejsce, obraz);
}

QLabel* IkonaCentrowania(QWidget* rodzic, const formy::Nazwa& nazwa, QPoint miejsce) {
    QPixmap obraz(kBok, kBok);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setPen(QPen(Qt::black, 2));
    // Four lines, 16, 8, 12 and 6 pixels wide, at y 4, 8, 12 and 16, each centred: the 8-wide line
    // starts at (22 - 8) / 2 = 7.
    const int szerokosci[] = {16, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int x = (kBok - szerokosci[i]) / 2;
        p.drawLine(x, 4 + 4 * i, x + szerokosci[i], 4 + 4 * i);
    }
    p.end();
    return Ikona(rodzic, nazwa, miejsce, obraz);
}

}  // namespace

void UtworzLinieNaglowka(QWidget* rodzic, const LinieNaglowka& l) {
    // The icons sit 30 pixels above the first line and 3 pixels left of their column, which puts
    // them roughly over the 18-pixel boxes.
    l.obraz1 = IkonaPogrubienia(rodzic, formy::Nazwa(l.obraz1, "Image2"), {l.kolumna1 - 3, l.y0 - 30});
    l.obraz2 = IkonaCentrowania(rodzic, formy::Nazwa(l.obraz2, "Image3"), {l.kolumna2 - 3, l.y0 - 30});
    for (int i = 0; i < 5; ++i) {
        const int y = l.y0 + i * l.krok;
        // Line i sits at y0 + i * krok, and its boxes are 2 pixels lower. Example: with y0 84 and
        // krok 30, the third line (i = 2) is at y 144, and its boxes are CheckBox3 and CheckBox8.
        l.edit[i] = formy::Pole(rodzic, formy::Nazwa(l.edit[i], formy::Nr("Edit", i + 1)), {l.x, y, 340, 23}, 20);
        l.pola[i] = formy::PoleWyboru(rodzic, formy::Nazwa(l.pola[i], formy::Nr("CheckBox", i + 1)),
                                      {l.kolumna1, y + 2, 18, 18}, "");
        l.pola[i + 5] = formy::PoleWyboru(rodzic, formy::Nazwa(l.pola[i + 5], formy::Nr("CheckBox", i + 6)),
                                          {l.kolumna2, y + 2, 18, 18}, "");
    }
    // All ten boxes are disabled once created, so they show their state but cannot be ticked.
    for (QCheckBox* c : l.pola) c->setEnabled(false);
}
