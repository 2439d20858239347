#include "forms/controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/drop_down_list.h"
#include "forms/form.h"
#include "forms/max_length.h"

namespace formy {

void ListaRozwijana::showPopup() {
    emit Otwarcie();
    QComboBox::showPopup();
}

void ListaRozwijana::hidePopup() {
    QComboBox::hidePopup();
    emit Zamkniecie();
}

namespace {
QWidget* Rodzic(QWidget* w) {
    if (auto* f = qobject_cast<Formularz*>(w)) return f->Klient();
    return w;
}

template <class W>
W* Postaw(W* w, const char* nazwa, QRect miejsce) {
    w->setObjectName(QString::fromUtf8(nazwa));
    w->setGeometry(miejsce);
    return w;
}
}  // namespace

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, int x, int y, const char* tekst, int szerokosc) {
    QWidget* r = Rodzic(rodzic);
    auto* l = new QLabel(QString::fromUtf8(tekst), r);
    const int w = szerokosc > 0 ? szerokosc : std::max(l->sizeHint().width(), r->width() - x);
    return Postaw(l, nazwa, QRect(x, y, w, l->sizeHint().height()));
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tekst,
                      QStyle::StandardPixmap ikona) {
    auto* b = new QPushButton(QString::fromUtf8(tekst), Rodzic(rodzic));
    if (ikona != QStyle::SP_CustomBase) b->setIcon(QApplication::style()->standardIcon(ikona));
    return Postaw(b, nazwa, miejsce);
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, QRect miejsce, int maks) {
    auto* e = Postaw(new QLineEdit(Rodzic(rodzic)), nazwa, miejsce);
    if (maks > 0) OgraniczDlugosc(e, maks);
    return e;
}

ListaRozwijana* Lista(QWidget* rodzic, const char* nazwa, QRect miejsce, bool edytowalna,
                      const QStringList& pozycje) {
    auto* c = Postaw(new ListaRozwijana(Rodzic(rodzic)), nazwa, miejsce);
    c->setEditable(edytowalna);
    c->addItems(pozycje);
    return c;
}

QCheckBox* PoleWyboru(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tekst) {
    return Postaw(new QCheckBox(QString::fromUtf8(tekst), Rodzic(rodzic)), nazwa, miejsce);
}

QRadioButton* Opcja(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tekst) {
    return Postaw(new QRadioButton(QString::fromUtf8(tekst), Rodzic(rodzic)), nazwa, miejsce);
}

QGroupBox* Grupa(QWidget* rodzic, const char* nazwa, QRect miejsce, const char* tytul) {
    return Postaw(new QGroupBox(QString::fromUtf8(tytul), Rodzic(rodzic)), nazwa, miejsce);
}

QFrame* Panel(QWidget* rodzic, const char* nazwa, QRect miejsce) {
    auto* p = Postaw(new QFrame(Rodzic(rodzic)), nazwa, miejsce);
    p->setFrameShape(QFrame::NoFrame);
    return p;
}

QPlainTextEdit* Notatka(QWidget* rodzic, const char* nazwa, QRect miejsce) {
    auto* m = Postaw(new QPlainTextEdit(Rodzic(rodzic)), nazwa, miejsce);
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    return m;
}

QLabel* Obraz(QWidget* rodzic, const char* nazwa, QRect miejsce, QColor gora, QColor dol) {
    QPixmap obraz(miejsce.size());
    QPainter p(&obraz);
    QLinearGradient g(0, 0, 0, miejsce.height());
    g.setColorAt(0, gora);
    g.setColorAt(1, dol);
    p.fillRect(obraz.rect(), g);
    p.end();
    auto* l = Postaw(new QLabel(Rodzic(rodzic)), nazwa, miejsce);
    l->setPixmap(obraz);
    l->lower();
    return l;
}

QMenu* Podmenu(QMenuBar* pasek, const char* nazwa, const char* tekst) {
    QMenu* m = pasek->addMenu(QString::fromUtf8(tekst));
    m->setObjectName(QString::fromUtf8(nazwa));
    m->menuAction()->setObjectName(QString::fromUtf8(nazwa));
    return m;
}

QMenu* Podmenu(QMenu* menu, const char* nazwa, const char* tekst) {
    QMenu* m = menu->addMenu(QString::fromUtf8(tekst));
    m->setObjectName(QString::fromUtf8(nazwa));
    m->menuAction()->setObjectName(QString::fromUtf8(nazwa));
    return m;
}

QAction* Akcja(QMenuBar* pasek, const char* nazwa, const char* tekst) {
    QAction* a = pasek->addAction(QString::fromUtf8(tekst));
    a->setObjectName(QString::fromUtf8(nazwa));
    return a;
}

QAction* Akcja(QMenu* menu, const char* nazwa, const char* tekst) {
    QAction* a = menu->addAction(QString::fromUtf8(tekst));
    a->setObjectName(QString::fromUtf8(nazwa));
    return a;
}

QAction* ZnajdzAkcje(const QWidget* okno, const char* nazwa) {
    return okno->findChild<QAction*>(QString::fromUtf8(nazwa));
}

}  // namespace formy
