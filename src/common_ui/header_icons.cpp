#include "common_ui/header_icons.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "forms/controls.h"

namespace {

constexpr int kBok = 22;

QLabel* Ikona(QWidget* rodzic, const formy::Nazwa& nazwa, QPoint miejsce, const QPixmap& obraz) {
    QLabel* l = formy::Etykieta(rodzic, nazwa, miejsce.x(), miejsce.y(), "", kBok);
    l->resize(kBok, kBok);
    l->setPixmap(obraz);
    return l;
}

}  // namespace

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
    const int szerokosci[] = {16, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int x = (kBok - szerokosci[i]) / 2;
        p.drawLine(x, 4 + 4 * i, x + szerokosci[i], 4 + 4 * i);
    }
    p.end();
    return Ikona(rodzic, nazwa, miejsce, obraz);
}
