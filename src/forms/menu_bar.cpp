#include "forms/menu_bar.h"

#include <QActionEvent>
#include <QApplication>
#include <QCursor>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStyleOption>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace formy {

namespace {
// An item of the bar: its caption with a margin of a few pixels on each side, as the items of a
// menu bar stand, not the wider frame of a tool button.
class PozycjaPaska : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override {
        constexpr int kMargines = 6;
        const QSize s = QToolButton::sizeHint();
        const int tekst = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
        return {std::min(s.width(), tekst + 2 * kMargines), s.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Raised only while the pointer is over the item or the item's menu is open. The item can be
    // told the pointer is on it when it is not: an open menu holds the pointer, and an entry that
    // ran a dialog did so inside the item's own press, after which moves of the pointer may still
    // be sent to the item wherever the pointer is.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionToolButton o;
        initStyleOption(&o);
        const QMenu* menu = defaultAction() ? defaultAction()->menu() : nullptr;
        if (!(menu && menu->isVisible()) && !rect().contains(mapFromGlobal(QCursor::pos())))
            o.state &= ~QStyle::State_MouseOver;
        p.drawComplexControl(QStyle::CC_ToolButton, o);
    }
};
}  // namespace

std::vector<QRect> UlozWWierszach(const std::vector<QSize>& rozmiary, int szerokosc) {
    int wysokosc = 0;
    for (const QSize& r : rozmiary) wysokosc = std::max(wysokosc, r.height());
    std::vector<QRect> miejsca;
    int x = 0, y = 0;
    for (const QSize& r : rozmiary) {
        if (x > 0 && x + r.width() > szerokosc) {
            x = 0;
            y += wysokosc;
        }
        miejsca.emplace_back(x, y, r.width(), wysokosc);
        x += r.width();
    }
    return miejsca;
}

PasekMenu::PasekMenu(QWidget* rodzic) : QMenuBar(rodzic) {
    setNativeMenuBar(false);
    // The captions a point smaller than the window's text and semi-condensed (the font's
    // condensed face where it has one), as a menu bar's font is smaller than a dialog's: so the
    // nine items of a printer's main window stand whole in one row of its 783 pixels.
    QFont f = font();
    if (f.pointSizeF() > 1) f.setPointSizeF(f.pointSizeF() - 1);
    f.setStretch(QFont::SemiCondensed);
    setFont(f);
    if (rodzic) {
        okno_ = rodzic->window();
        okno_->installEventFilter(this);
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), okno_, nullptr, nullptr, Qt::WindowShortcut);
        connect(f10, &QShortcut::activated, this, [this] {
            const auto w = Widoczne();
            if (!w.empty()) {
                poprzedniFocus_ = QApplication::focusWidget();
                w.front()->setFocus(Qt::ShortcutFocusReason);
            }
        });
    }
}

QToolButton* PasekMenu::Przycisk(const QAction* akcja) const {
    for (QToolButton* b : Widoczne())
        if (b->defaultAction() == akcja) return b;
    return nullptr;
}

std::vector<QToolButton*> PasekMenu::Widoczne() const {
    std::vector<QToolButton*> w;
    for (QToolButton* b : przyciski_)
        if (QAction* a = b->defaultAction(); a && a->isVisible() && !a->isSeparator()) w.push_back(b);
    return w;
}

int PasekMenu::heightForWidth(int szerokosc) const {
    std::vector<QSize> r;
    for (QToolButton* b : Widoczne()) r.push_back(b->sizeHint());
    const auto miejsca = UlozWWierszach(r, szerokosc);
    return miejsca.empty() ? 0 : miejsca.back().bottom() + 1;
}

QSize PasekMenu::sizeHint() const {
    int w = 0;
    for (QToolButton* b : Widoczne()) w += b->sizeHint().width();
    return {w, heightForWidth(width() > 0 ? width() : w)};
}

QSize PasekMenu::minimumSizeHint() const {
    int w = 0;
    for (QToolButton* b : Widoczne()) w = std::max(w, b->sizeHint().width());
    return {w, heightForWidth(width() > 0 ? width() : w)};
}

void PasekMenu::Odbuduj() {
    for (QToolButton* b : przyciski_) {
        b->hide();
        b->deleteLater();
    }
    przyciski_.clear();
    for (QAction* a : actions()) {
        auto* b = new PozycjaPaska(this);
        b->setObjectName(a->objectName() + "_pozycja");
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setPopupMode(QToolButton::InstantPopup);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet("QToolButton::menu-indicator { image: none; width: 0px; }");
        b->installEventFilter(this);
        if (a->menu()) a->menu()->installEventFilter(this);
        przyciski_.push_back(b);
    }
    Uloz();
}

void PasekMenu::Uloz() {
    const auto widoczne = Widoczne();
    for (QToolButton* b : przyciski_)
        if (std::find(widoczne.begin(), widoczne.end(), b) == widoczne.end()) b->hide();
    std::vector<QSize> r;
    for (QToolButton* b : widoczne) r.push_back(b->sizeHint());
    const auto miejsca = UlozWWierszach(r, width());
    for (std::size_t i = 0; i < widoczne.size(); ++i) {
        widoczne[i]->setGeometry(miejsca[i]);
        widoczne[i]->show();
    }
    const int wysokosc = heightForWidth(width());
    if (wysokosc != wysokosc_) {
        wysokosc_ = wysokosc;
        emit ZmianaWysokosci();
    }
}

void PasekMenu::actionEvent(QActionEvent* e) {
    // The items are this bar's own buttons: Qt's single-row layout is not used at all.
    if (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved) {
        Odbuduj();
    } else if (e->type() == QEvent::ActionChanged) {
        Uloz();
    }
}

void PasekMenu::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Uloz();
}

void PasekMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionMenuItem opt;
    opt.initFrom(this);
    opt.menuItemType = QStyleOptionMenuItem::EmptyArea;
    opt.rect = rect();
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &opt, &p, this);
}

void PasekMenu::Otworz(int indeks) {
    while (indeks >= 0) {
        const auto w = Widoczne();
        if (w.empty()) return;
        QToolButton* b = w[static_cast<std::size_t>(indeks) % w.size()];
        b->setFocus(Qt::ShortcutFocusReason);
        przejdzDo_ = -1;
        if (b->defaultAction()->menu())
            b->showMenu();  // returns when the menu closes
        else
            b->click();
        indeks = przejdzDo_;
        przejdzDo_ = -1;
    }
}

void PasekMenu::keyPressEvent(QKeyEvent* e) { QWidget::keyPressEvent(e); }

void PasekMenu::OdswiezPozycje() {
    const QPoint wskaznik = QCursor::pos();
    for (QToolButton* b : przyciski_) {
        if (b->isDown() && !(b->defaultAction() && b->defaultAction()->menu() && b->defaultAction()->menu()->isVisible()))
            b->setDown(false);
        if (!b->underMouse() || b->rect().contains(b->mapFromGlobal(wskaznik))) continue;
        QEvent wyjscie(QEvent::Leave);
        QCoreApplication::sendEvent(b, &wyjscie);
        QHoverEvent koniec(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), b->mapFromGlobal(QPointF(wskaznik)));
        QCoreApplication::sendEvent(b, &koniec);
        b->setAttribute(Qt::WA_UnderMouse, false);
        b->update();
    }
}

bool PasekMenu::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == okno_) {
        // Alt pressed and released alone puts the focus on the bar, as in other programs.
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            samAlt_ = k->key() == Qt::Key_Alt && k->modifiers() == Qt::AltModifier;
        } else if (e->type() == QEvent::KeyRelease && samAlt_) {
            samAlt_ = false;
            const auto w = Widoczne();
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Alt && !w.empty()) {
                poprzedniFocus_ = QApplication::focusWidget();
                w.front()->setFocus(Qt::ShortcutFocusReason);
            }
        }
        return false;
    }
    if (e->type() == QEvent::Show && qobject_cast<QMenu*>(obiekt)) {
        // Another menu opens: every other item is drawn as the pointer finds it.
        for (QToolButton* b : przyciski_) b->update();
        return false;
    }
    if (e->type() == QEvent::Hide && qobject_cast<QMenu*>(obiekt)) {
        // The menu took the pointer while it was open: once it closes, its item is drawn as the
        // pointer now finds it, not left raised as when the menu opened.
        QTimer::singleShot(0, this, [this] { OdswiezPozycje(); });
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const auto w = Widoczne();
    const int n = static_cast<int>(w.size());
    if (auto* menu = qobject_cast<QMenu*>(obiekt)) {
        // From an open menu, Left and Right go on to the neighbouring item of the bar; Right on
        // an entry with a submenu opens that submenu as usual.
        int i = -1;
        for (int j = 0; j < n; ++j)
            if (w[static_cast<std::size_t>(j)]->defaultAction()->menu() == menu) i = j;
        if (i < 0) return false;
        if (k->key() == Qt::Key_Left || (k->key() == Qt::Key_Right && !(menu->activeAction() && menu->activeAction()->menu()))) {
            przejdzDo_ = (i + (k->key() == Qt::Key_Left ? n - 1 : 1)) % n;
            menu->close();
            // A menu opened with the mouse has no loop in Otworz waiting for it to close.
            QTimer::singleShot(0, this, [this] {
                const int nastepny = przejdzDo_;
                przejdzDo_ = -1;
                if (nastepny >= 0) Otworz(nastepny);
            });
            return true;
        }
        return false;
    }
    auto* b = qobject_cast<QToolButton*>(obiekt);
    const int i = static_cast<int>(std::find(w.begin(), w.end(), b) - w.begin());
    if (!b || i >= n) return false;
    switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            w[static_cast<std::size_t>((i + (k->key() == Qt::Key_Left ? n - 1 : 1)) % n)]->setFocus(Qt::ShortcutFocusReason);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Otworz(i);
            return true;
        case Qt::Key_Escape:
            if (poprzedniFocus_)
                poprzedniFocus_->setFocus(Qt::ShortcutFocusReason);
            else
                b->clearFocus();
            return true;
        default: return false;
    }
}

// The rest of Qt's menu bar (its own item rectangles, hover and Alt handling) is left out:
// events go to the plain widget, and the buttons do the work.
bool PasekMenu::event(QEvent* e) { return QWidget::event(e); }
void PasekMenu::mousePressEvent(QMouseEvent* e) { QWidget::mousePressEvent(e); }
void PasekMenu::mouseReleaseEvent(QMouseEvent* e) { QWidget::mouseReleaseEvent(e); }
void PasekMenu::mouseMoveEvent(QMouseEvent* e) { QWidget::mouseMoveEvent(e); }
void PasekMenu::leaveEvent(QEvent* e) { QWidget::leaveEvent(e); }
void PasekMenu::focusInEvent(QFocusEvent* e) { QWidget::focusInEvent(e); }
void PasekMenu::focusOutEvent(QFocusEvent* e) { QWidget::focusOutEvent(e); }
void PasekMenu::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) Uloz();
}

}  // namespace formy
