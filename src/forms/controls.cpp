#include "forms/controls.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include "forms/colours.h"
#include "forms/drop_down_list.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>

#include "forms/edit_mask.h"
#include "forms/form.h"
#include "forms/max_length.h"
#include "forms/widgets.h"
#include "forms/window_position.h"

namespace formy {

void ListaRozwijana::showPopup() {
    emit Otwarcie();
    QComboBox::showPopup();
    // A list widened while it is open (the port list) stays within the screen.
    QWidget* lista = view() ? view()->window() : nullptr;
    if (lista && lista != window()) {
        QScreen* ekran = QGuiApplication::screenAt(mapToGlobal(rect().center()));
        if (!ekran) ekran = screen();
        if (ekran) lista->setGeometry(WGranicachEkranu(lista->geometry(), ekran->availableGeometry()));
    }
}

void ListaRozwijana::hidePopup() {
    QComboBox::hidePopup();
    emit Zamkniecie();
}

QString Nr(const char* przedrostek, int numer) { return QString::fromUtf8(przedrostek) + QString::number(numer); }

QString Litera(const char* przedrostek, int odA) {
    return QString::fromUtf8(przedrostek) + QChar(char16_t(u'A' + odA));
}

namespace {
QWidget* Rodzic(QWidget* w) {
    if (auto* f = qobject_cast<Formularz*>(w)) return f->Klient();
    return w;
}

template <class W>
W* Postaw(W* w, const Nazwa& nazwa, QRect miejsce) {
    nazwa.Nadaj(w);
    w->setGeometry(miejsce);
    return w;
}
}  // namespace

QLabel* Etykieta(QWidget* rodzic, const Nazwa& nazwa, int x, int y, const QString& tekst, int szerokosc) {
    auto* l = new QLabel(tekst, Rodzic(rodzic));
    const int w = szerokosc > 0 ? szerokosc : l->sizeHint().width();
    return Postaw(l, nazwa, QRect(x, y, w, l->sizeHint().height()));
}

QStyle::StandardPixmap IkonaSlowa(const QString& slowo) {
    const QString s = slowo.trimmed().toUpper();
    if (s == "OK") return QStyle::SP_DialogOkButton;
    if (s == "TAK") return QStyle::SP_DialogYesButton;
    if (s == "NIE") return QStyle::SP_DialogNoButton;
    if (s == "ANULUJ") return QStyle::SP_DialogCancelButton;
    if (s.startsWith("ZAPISZ")) return QStyle::SP_DialogSaveButton;
    if (s.startsWith(QString::fromUtf8("OTWÓRZ"))) return QStyle::SP_DialogOpenButton;
    if (s.startsWith("POBIERZ") || s.startsWith("ODCZYT")) return QStyle::SP_BrowserReload;
    if (s.startsWith("PROGRAMUJ")) return QStyle::SP_DialogApplyButton;
    if (s.startsWith("STOP")) return QStyle::SP_BrowserStop;
    if (s.startsWith("START")) return QStyle::SP_MediaPlay;
    if (s.startsWith("KASUJ") || s.startsWith(QString::fromUtf8("USUŃ"))) return QStyle::SP_TrashIcon;
    if (s.startsWith("ZAMKNIJ")) return QStyle::SP_DialogCloseButton;
    return QStyle::SP_CustomBase;
}

namespace {
// The style's standard icons, each read (its pictures decoded) once and shared by every button
// that shows it. Forgotten with the style that made them, so a later application object reads
// them from its own style; never destroyed at exit, when the application may be gone already.
QIcon IkonaStandardowa(QStyle::StandardPixmap rodzaj) {
    static auto* ikony = new QHash<int, QIcon>;
    static QStyle* styl = nullptr;
    QStyle* s = QApplication::style();
    if (s != styl) {
        ikony->clear();
        styl = s;
        QObject::connect(s, &QObject::destroyed, [s] {
            if (styl == s) {
                ikony->clear();
                styl = nullptr;
            }
        });
    }
    auto it = ikony->find(rodzaj);
    if (it == ikony->end()) it = ikony->insert(rodzaj, s->standardIcon(rodzaj));
    return *it;
}
}  // namespace

QPushButton* Przycisk(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tekst,
                      QStyle::StandardPixmap ikona) {
    auto* b = new QPushButton(tekst, Rodzic(rodzic));
    if (ikona == QStyle::SP_CustomBase) ikona = IkonaSlowa(tekst);
    if (ikona != QStyle::SP_CustomBase) b->setIcon(IkonaStandardowa(ikona));
    return Postaw(b, nazwa, miejsce);
}

QLineEdit* Pole(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, int maks) {
    auto* e = Postaw(new QLineEdit(Rodzic(rodzic)), nazwa, miejsce);
    if (maks > 0) OgraniczDlugosc(e, maks);
    return e;
}

QLineEdit* PoleMaski(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& maskaVcl) {
    auto* e = Postaw(new QLineEdit(Rodzic(rodzic)), nazwa, miejsce);
    e->setInputMask(MaskaQt(maskaVcl));
    return e;
}

ListaRozwijana* Lista(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, bool edytowalna,
                      const QStringList& pozycje) {
    auto* c = Postaw(new ListaRozwijana(Rodzic(rodzic)), nazwa, miejsce);
    c->setEditable(edytowalna);
    c->addItems(pozycje);
    return c;
}

QCheckBox* PoleWyboru(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tekst) {
    return Postaw(new QCheckBox(tekst, Rodzic(rodzic)), nazwa, miejsce);
}

QRadioButton* Opcja(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tekst) {
    return Postaw(new QRadioButton(tekst, Rodzic(rodzic)), nazwa, miejsce);
}

QButtonGroup* GrupaOpcji(std::initializer_list<QRadioButton*> opcje) {
    auto* g = new QButtonGroup(*opcje.begin());
    for (QRadioButton* o : opcje) g->addButton(o);
    return g;
}

QGroupBox* Grupa(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tytul) {
    return Postaw(new QGroupBox(tytul, Rodzic(rodzic)), nazwa, miejsce);
}

QFrame* Panel(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce) {
    auto* p = Postaw(new QFrame(Rodzic(rodzic)), nazwa, miejsce);
    p->setFrameShape(QFrame::NoFrame);
    return p;
}

QPlainTextEdit* Notatka(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce) {
    auto* m = Postaw(new QPlainTextEdit(Rodzic(rodzic)), nazwa, miejsce);
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    return m;
}

QLabel* Obraz(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, QColor gora, QColor dol) {
    auto* l = Postaw(new Gradient(Rodzic(rodzic), gora, dol), nazwa, miejsce);
    l->lower();
    return l;
}

QDateEdit* Data(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, QDate data, const QString& format) {
    auto* d = Postaw(new QDateEdit(data, Rodzic(rodzic)), nazwa, miejsce);
    d->setCalendarPopup(true);
    d->setDisplayFormat(format);
    return d;
}

QTimeEdit* Czas(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& format) {
    auto* t = Postaw(new QTimeEdit(Rodzic(rodzic)), nazwa, miejsce);
    t->setDisplayFormat(format);
    return t;
}

GoraDol* StrzalkiGoraDol(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, QLineEdit* pole, int min, int max,
                         int pozycja) {
    auto* g = Postaw(new GoraDol(Rodzic(rodzic), pole, min, max, pozycja), nazwa, miejsce);
    const int h = miejsce.height() / 2;
    g->Gora()->setGeometry(0, 0, miejsce.width(), h);
    g->Dol()->setGeometry(0, h, miejsce.width(), miejsce.height() - h);
    return g;
}

QProgressBar* PasekPostepu(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce) {
    auto* p = Postaw(new QProgressBar(Rodzic(rodzic)), nazwa, miejsce);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    UstawKolor(p, clWhite);
    return p;
}

QTimer* Zegar(QObject* rodzic, const Nazwa& nazwa, int ms) {
    if (auto* f = qobject_cast<Formularz*>(rodzic)) rodzic = f->Klient();
    auto* t = new QTimer(rodzic);
    nazwa.Nadaj(t);
    t->setInterval(ms);
    return t;
}

Ksztalt* Prostokat(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, std::uint32_t wypelnienie,
                   std::uint32_t obramowanie) {
    auto* k = Postaw(new Ksztalt(Rodzic(rodzic), wypelnienie, obramowanie), nazwa, miejsce);
    k->lower();
    return k;
}

QMenu* Podmenu(QMenuBar* pasek, const Nazwa& nazwa, const QString& tekst) {
    QMenu* m = pasek->addMenu(tekst);
    nazwa.Nadaj(m);
    m->menuAction()->setObjectName(nazwa.Tekst());
    return m;
}

QMenu* Podmenu(QMenu* menu, const Nazwa& nazwa, const QString& tekst) {
    QMenu* m = menu->addMenu(tekst);
    nazwa.Nadaj(m);
    m->menuAction()->setObjectName(nazwa.Tekst());
    return m;
}

QAction* Akcja(QMenuBar* pasek, const Nazwa& nazwa, const QString& tekst) {
    QAction* a = pasek->addAction(tekst);
    nazwa.Nadaj(a);
    return a;
}

QAction* Akcja(QMenu* menu, const Nazwa& nazwa, const QString& tekst) {
    QAction* a = menu->addAction(tekst);
    nazwa.Nadaj(a);
    return a;
}

QAction* ZnajdzAkcje(const QWidget* okno, const char* nazwa) {
    return okno->findChild<QAction*>(QString::fromUtf8(nazwa));
}

QString TekstKontrolki(const QWidget* k) {
    // A masked edit's text shows the blank character in the places not typed yet, as the
    // designs' masked edits do ("__-__-__ __:__" when nothing was typed).
    if (auto* e = qobject_cast<const QLineEdit*>(k)) return e->inputMask().isEmpty() ? e->text() : e->displayText();
    if (auto* l = qobject_cast<const QLabel*>(k)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(k)) return c->currentText();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(k)) return m->toPlainText();
    if (auto* d = qobject_cast<const QDateTimeEdit*>(k)) return d->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(k)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(k)) return g->title();
    return {};
}

void UstawTekstKontrolki(QWidget* k, const QString& tekst) {
    if (auto* e = qobject_cast<QLineEdit*>(k)) return e->setText(tekst);
    if (auto* l = qobject_cast<QLabel*>(k)) return l->setText(tekst);
    if (auto* c = qobject_cast<QComboBox*>(k)) {
        if (c->isEditable()) return c->setEditText(tekst);
        return c->setCurrentIndex(c->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    if (auto* m = qobject_cast<QPlainTextEdit*>(k)) return m->setPlainText(tekst);
    if (auto* d = qobject_cast<QDateTimeEdit*>(k))
        return d->setDateTime(QDateTime::fromString(tekst, d->displayFormat()));
    if (auto* b = qobject_cast<QAbstractButton*>(k)) return b->setText(tekst);
    if (auto* g = qobject_cast<QGroupBox*>(k)) return g->setTitle(tekst);
}

}  // namespace formy
