#include "forms/controls.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "forms/colours.h"
#include "forms/drop_down_list.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "forms/edit_mask.h"
#include "forms/form.h"
#include "forms/max_length.h"
#include "forms/widgets.h"
#include "forms/window_position.h"

namespace formy {

void ListaRozwijana::showPopup() {
    emit Otwarcie();
    QComboBox::showPopup();
    // A list wider than its field (the port list) stays within the screen.
    QWidget* lista = view() ? view()->window() : nullptr;
    if (lista && lista != window()) {
        QRect miejsce = lista->geometry();
        if (miejsce.width() < szerokoscListy_) miejsce.setWidth(szerokoscListy_);
        QScreen* ekran = QGuiApplication::screenAt(mapToGlobal(rect().center()));
        if (!ekran) ekran = screen();
        if (ekran) miejsce = WGranicachEkranu(miejsce, ekran->availableGeometry());
        lista->setGeometry(miejsce);
    }
}

void ListaRozwijana::UstawTekstPola(std::function<QString(const QString&)> tekst) {
    tekstPola_ = std::move(tekst);
    update();
}

QString ListaRozwijana::TekstPola() const {
    const QString pelny = tekstPola_ ? tekstPola_(currentText()) : currentText();
    if (isEditable()) return pelny;
    QStyleOptionComboBox o;
    initStyleOption(&o);
    // The style draws the label one pixel in from each side of the field.
    const QRect pole = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(pelny, Qt::ElideMiddle, pole.width() - 2);
}

int ListaRozwijana::SzerokoscNajdluzszej() const {
    int najdluzsza = 0;
    for (int i = 0; i < count(); ++i) najdluzsza = std::max(najdluzsza, view()->fontMetrics().horizontalAdvance(itemText(i)));
    // The item's own margins, the list's frame and its scroll bar.
    const int pasek = count() > maxVisibleItems() ? view()->verticalScrollBar()->sizeHint().width() : 0;
    return najdluzsza + 2 * view()->frameWidth() + pasek + 16;
}

void ListaRozwijana::paintEvent(QPaintEvent* e) {
    if (!tekstPola_ || isEditable()) return QComboBox::paintEvent(e);
    // As the list paints itself, with the field's own text.
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox o;
    initStyleOption(&o);
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    o.currentText = TekstPola();
    p.drawControl(QStyle::CE_ComboBoxLabel, o);
}

void ListaRozwijana::keyPressEvent(QKeyEvent* e) {
    const bool strzalka = (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) &&
                          (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!strzalka || !isEditable() || count() == 0) return QComboBox::keyPressEvent(e);
    const auto wlaczona = [this](int i) {
        return static_cast<bool>(model()->flags(model()->index(i, modelColumn(), rootModelIndex())) & Qt::ItemIsEnabled);
    };
    const auto pierwszaOd = [&](int i, int krok) {
        while (i >= 0 && i < count() && !wlaczona(i)) i += krok;
        return i >= 0 && i < count() ? i : -1;
    };
    // The arrows pick an item where the plain list would pick none, as choosing it in the open
    // list does: the first item when the text names none (emptied or typed over; the current
    // item may still be the first, which Down would step over and Up never reach), and the item
    // the text names when there is none further that way (a list of one record, whose name the
    // window set as its text, shows that record).
    int wybrana = -1;
    if (currentIndex() < 0 || currentText() != itemText(currentIndex()))
        wybrana = pierwszaOd(0, 1);
    else if (pierwszaOd(currentIndex() + (e->key() == Qt::Key_Down ? 1 : -1), e->key() == Qt::Key_Down ? 1 : -1) < 0)
        wybrana = currentIndex();
    if (wybrana < 0) return QComboBox::keyPressEvent(e);
    setCurrentIndex(wybrana);
    setEditText(itemText(wybrana));  // the index may not have changed, the text has to
    emit activated(wybrana);
    e->accept();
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
    b->setAutoDefault(false);  // Enter in a field never presses it (forms/form.h)
    if (ikona == QStyle::SP_CustomBase) ikona = IkonaSlowa(tekst);
    if (ikona != QStyle::SP_CustomBase) b->setIcon(IkonaStandardowa(ikona));
    return Postaw(b, nazwa, miejsce);
}

namespace {
// An edit given the focus by the program (a handler's "Edit1 gets the focus") selects what it
// holds, as one entered by Tab does: the next number typed replaces the proposed one instead of
// being added to it. A click places the cursor; the window coming back to the front keeps the
// selection as it was.
class ZaznaczeniePrzyFokusie : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::OtherFocusReason)
            static_cast<QLineEdit*>(o)->selectAll();
        return false;
    }
};

QLineEdit* NowePole(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce) {
    auto* e = Postaw(new QLineEdit(Rodzic(rodzic)), nazwa, miejsce);
    e->installEventFilter(new ZaznaczeniePrzyFokusie(e));
    return e;
}
}  // namespace

QLineEdit* Pole(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, int maks) {
    auto* e = NowePole(rodzic, nazwa, miejsce);
    if (maks > 0) OgraniczDlugosc(e, maks);
    return e;
}

QLineEdit* PoleMaski(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& maskaVcl) {
    auto* e = NowePole(rodzic, nazwa, miejsce);
    e->setInputMask(MaskaQt(maskaVcl));
    return e;
}

ListaRozwijana* Lista(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, bool edytowalna,
                      const QStringList& pozycje) {
    auto* c = Postaw(new ListaRozwijana(Rodzic(rodzic)), nazwa, miejsce);
    c->setEditable(edytowalna);
    EnterNicNieZmienia(c);
    c->addItems(pozycje);
    return c;
}

namespace {

// The box of a check box and the circle of a radio button are drawn as the designs' controls
// draw them, whatever colours the control has: a white box with a black tick or dot, and a grey
// box with a grey tick while disabled, grey enough that an empty disabled box is not taken for
// one that can be ticked. The control's own colour (a check box in the window's navy) stays
// around the box, and its caption keeps its colour; only the mark's colours are fixed here, so
// the tick and the selected code page are seen on every background.
class WygladZnacznikow : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* opcja, QPainter* p,
                       const QWidget* w) const override {
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
            return QProxyStyle::drawPrimitive(element, opcja, p, w);
        const bool wlaczony = opcja->state & State_Enabled;
        const QColor pole = wlaczony ? QColor(255, 255, 255) : QColor(192, 192, 192);
        const QColor znak = wlaczony ? QColor(0, 0, 0) : QColor(112, 112, 112);
        // A copy of the option of its own type (QStyleOption has no virtual destructor).
        const auto rysuj = [&](auto kopia) {
            for (auto grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                kopia.palette.setColor(grupa, QPalette::Base, pole);
                kopia.palette.setColor(grupa, QPalette::Text, znak);
                kopia.palette.setColor(grupa, QPalette::WindowText, znak);
            }
            QProxyStyle::drawPrimitive(element, &kopia, p, w);
        };
        if (auto* b = qstyleoption_cast<const QStyleOptionButton*>(opcja))
            rysuj(QStyleOptionButton(*b));
        else
            rysuj(QStyleOption(*opcja));
    }
};

QStyle* StylZnacznikow() {
    static QPointer<QStyle> styl;
    if (!styl) {
        // Over the application's own style (the proxy takes the copy it is given).
        styl = new WygladZnacznikow(QStyleFactory::create(QApplication::style()->name()));
        styl->setParent(qApp);  // goes with the application object
    }
    return styl;
}

}  // namespace

namespace {

// Enter goes past the control and its edit, untouched, to the window (which does nothing with
// it), as a key the control does not take.
class EnterMija : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        e->ignore();
        return true;
    }
};
}  // namespace

void EnterNicNieZmienia(QWidget* kontrolka) {
    auto* lista = qobject_cast<QComboBox*>(kontrolka);
    if (lista) lista->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* edycja = lista ? lista->lineEdit() : nullptr;
    if (!edycja && !qobject_cast<QAbstractSpinBox*>(kontrolka)) return;
    if (kontrolka->property("enterMija").toBool()) return;
    kontrolka->setProperty("enterMija", true);
    auto* filtr = new EnterMija(kontrolka);
    kontrolka->installEventFilter(filtr);
    if (edycja) {
        edycja->installEventFilter(filtr);
        // Leaving the edit would choose the item of the typed text the same way.
        QObject::disconnect(edycja, &QLineEdit::editingFinished, lista, nullptr);
    } else if (QLineEdit* e = kontrolka->findChild<QLineEdit*>()) {
        e->installEventFilter(filtr);
    }
}

QCheckBox* PoleWyboru(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tekst) {
    auto* c = Postaw(new QCheckBox(tekst, Rodzic(rodzic)), nazwa, miejsce);
    c->setStyle(StylZnacznikow());
    return c;
}

QRadioButton* Opcja(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& tekst) {
    auto* r = Postaw(new QRadioButton(tekst, Rodzic(rodzic)), nazwa, miejsce);
    r->setStyle(StylZnacznikow());
    return r;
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

namespace {

// A date or time edit walked as the designs' pickers are: Left and Right select the section
// before or after (staying at the first and the last), Tab and Shift+Tab leave the control as
// they leave any other. Qt's own edit walks its sections with Tab, so a Tab meant for the next
// field stayed in the date and the digits typed after it changed the date.
template <class Edycja>
class PoleSekcji : public Edycja {
public:
    using Edycja::Edycja;

protected:
    bool focusNextPrevChild(bool dalej) override { return QWidget::focusNextPrevChild(dalej); }

    void keyPressEvent(QKeyEvent* e) override {
        const bool strzalka = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
        if (!strzalka || (e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier)))
            return Edycja::keyPressEvent(e);
        e->accept();
        if (!this->specialValueText().isEmpty() && this->dateTime() == this->minimumDateTime()) return;
        const int i = std::clamp(this->currentSectionIndex() + (e->key() == Qt::Key_Right ? 1 : -1), 0,
                                 this->sectionCount() - 1);
        this->setCurrentSectionIndex(i);
        this->setSelectedSection(this->sectionAt(i));
    }
};

}  // namespace

QDateEdit* Data(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, QDate data, const QString& format) {
    auto* d = Postaw(new PoleSekcji<QDateEdit>(data, Rodzic(rodzic)), nazwa, miejsce);
    d->setCalendarPopup(true);
    d->setDisplayFormat(format);
    EnterNicNieZmienia(d);
    return d;
}

QTimeEdit* Czas(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const QString& format) {
    auto* t = Postaw(new PoleSekcji<QTimeEdit>(Rodzic(rodzic)), nazwa, miejsce);
    t->setDisplayFormat(format);
    EnterNicNieZmienia(t);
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
    nazwa.Nadaj({m, m->menuAction()});
    return m;
}

QMenu* Podmenu(QMenu* menu, const Nazwa& nazwa, const QString& tekst) {
    QMenu* m = menu->addMenu(tekst);
    nazwa.Nadaj({m, m->menuAction()});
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
