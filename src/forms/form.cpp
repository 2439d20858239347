#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include "forms/menu_bar.h"
#include "forms/seams.h"
#include "forms/window_position.h"

namespace formy {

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
}

void Formularz::Utworz() { FormCreate(); }

int Formularz::ShowModal() { return UruchomModalnie(*this); }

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
        FormShow();
    }
}

void Formularz::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void Formularz::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace formy
