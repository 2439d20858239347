#include "forms/form.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "forms/controls.h"
#include "forms/menu_bar.h"
#include "forms/seams.h"
#include "forms/window_position.h"

namespace formy {

namespace {

void NieDomyslny(QPushButton* b) {
    b->setAutoDefault(false);
    b->setDefault(false);
}

// Every push button of the window is an ordinary one (a dialog would make its first button the
// default, which Enter in any field presses), and Enter changes nothing in an editable list or
// a date or time edit.
void BezDomyslnych(QWidget* okno) {
    for (QPushButton* b : okno->findChildren<QPushButton*>()) NieDomyslny(b);
    for (QComboBox* c : okno->findChildren<QComboBox*>()) EnterNicNieZmienia(c);
    for (QAbstractSpinBox* s : okno->findChildren<QAbstractSpinBox*>()) EnterNicNieZmienia(s);
}

}  // namespace

Formularz::Formularz(const char* nazwa, const char* tytul, QSize klient, WygladOkna wyglad)
    : QDialog(nullptr), klient_(new QWidget(this)), wyglad_(wyglad) {
    setObjectName(QString::fromUtf8(nazwa));
    setWindowTitle(QString::fromUtf8(tytul));
    Qt::WindowFlags f = wyglad.narzedziowe ? Qt::Tool | Qt::WindowStaysOnTopHint : Qt::Window;
    if (wyglad.bezRamki)
        f |= Qt::FramelessWindowHint;
    else if (wyglad.bezIkon)
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setWindowFlags(f);
    klient_->setObjectName(objectName() + "_klient");
    klient_->resize(klient);
    DopasujRozmiar();
    // A button added after the window was shown becomes the default when it gets the focus:
    // it is made an ordinary one again at once.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* teraz) {
        if (auto* b = qobject_cast<QPushButton*>(teraz); b && b->window() == this) NieDomyslny(b);
    });
}

void Formularz::Utworz() {
    FormCreate();
    BezDomyslnych(this);
}

int Formularz::ShowModal() {
    // A window still shown without being modal (perhaps behind another window since) is taken
    // down first, so that its modal showing brings it up to the top instead of leaving it there.
    if (isVisible() && !isModal()) hide();
    return UruchomModalnie(*this);
}

QSize Formularz::RozmiarKlienta() const { return klient_->size(); }

void Formularz::UstawRozmiarKlienta(QSize rozmiar) {
    klient_->resize(rozmiar);
    DopasujRozmiar();
}

QMenuBar* Formularz::Menu() {
    if (!menu_) {
        menu_ = new PasekMenu(this);
        menu_->setObjectName("MainMenu1");
        connect(menu_, &PasekMenu::ZmianaWysokosci, this, [this] { DopasujRozmiar(); });
        DopasujRozmiar();
    }
    return menu_;
}

void Formularz::DopasujRozmiar() {
    int gora = 0;
    if (menu_) {
        // As many rows as the window's width needs; the client area moves down by them.
        gora = menu_->heightForWidth(klient_->width());
        menu_->setGeometry(0, 0, klient_->width(), gora);
    }
    klient_->move(0, gora);
    setFixedSize(klient_->width(), gora + klient_->height());
}

void Formularz::showEvent(QShowEvent* e) {
    // The menu's height is known only once its items are there.
    if (menu_ && !e->spontaneous()) DopasujRozmiar();
    BezDomyslnych(this);  // before the dialog picks a default button among the auto-default ones
    QDialog::showEvent(e);
    PilnujPolozenia(windowHandle());
    if (!e->spontaneous()) {
        if (wyglad_.miejsce) {
            move(*wyglad_.miejsce);
        } else {
            QRect obszar;
            QWidget* wlasciciel = wyglad_.srodekWlasciciela ? QApplication::activeWindow() : nullptr;
            if (wlasciciel && wlasciciel != this)
                obszar = wlasciciel->frameGeometry();
            else if (QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen())
                obszar = ekran->availableGeometry();
            // The window's own area is centred, the same at every showing: Qt learns the window
            // manager's frame only once a window has been shown, so centring the frame would put
            // a window shown again lower than at its first showing.
            if (obszar.isValid()) setGeometry(QRect(obszar.center() - rect().center(), size()));
        }
        // The focus is drawn from the first showing, not only after the first Tab: a focused
        // button takes Enter, so the person must see which one that is.
        setAttribute(Qt::WA_KeyboardFocusChange);
        FormShow();
    }
}

void Formularz::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void Formularz::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Escape:  // does not close the window
            e->ignore();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter that the focused control left alone. On a push button it is a click, as
            // Space is (held down: one click); anywhere else it does nothing. It never goes on
            // to the dialog, which would press a default button.
            auto* b = qobject_cast<QPushButton*>(focusWidget());
            const bool bezModyfikatorow = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (b && b->isEnabled() && b->isVisible() && bezModyfikatorow && !e->isAutoRepeat()) b->click();
            e->accept();
            return;
        }
        default: QDialog::keyPressEvent(e);
    }
}

}  // namespace formy
