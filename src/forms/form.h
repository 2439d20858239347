#pragma once
// The base of every window of the program. A window is a class named as in the design
// (TForm19), with one global instance (Form19, a formy::OknoGlobalne<TForm19>: forms/global_window.h),
// hidden until shown.
// It lays its controls out itself with the one-line factories of forms/controls.h, at the
// design's places, inside Klient() (the client area below the menu, if the window has one):
//
//     TForm19::TForm19() : Formularz("Form19", "  Informacje o kasie", {400, 300}, {.bezRamki = true}) {
//         Label17 = formy::Etykieta(this, "Label17", 120, 40, "-----");
//         BitBtn1 = formy::Przycisk(this, "BitBtn1", {300, 260, 75, 25}, "Zamknij", QStyle::SP_DialogCloseButton);
//         connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
//     }
//
// Hooks, as the designs name their events: FormCreate (once, right after construction, run by
// Utworz), FormShow (each time the window becomes visible), FormClose (the window is closed by
// the person or by close()). ShowModal runs the window modally through the modal seam, on top
// also when it was already shown without being modal.
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <optional>

#include "forms/global_window.h"

class QMenuBar;

namespace formy {
class PasekMenu;
}

namespace formy {

struct WygladOkna {
    bool narzedziowe = false;       // a tool window (small title bar, no icons) kept above the others
    bool bezRamki = false;          // no border and no title bar
    bool bezIkon = true;            // a title bar without the close, minimise and maximise icons
    bool srodekWlasciciela = false;  // centred on the active window instead of the screen
    std::optional<QPoint> miejsce = {};  // a fixed place on the screen instead of centring
};

class Formularz : public QDialog {
    Q_OBJECT
public:
    Formularz(const char* nazwa, const char* tytul, QSize klient, WygladOkna wyglad = {});

    // Runs FormCreate; the start-up calls it once, right after constructing the window.
    void Utworz();
    // Shows the window modally (through formy::UruchomModalnie) and returns its result.
    int ShowModal();
    // The area the controls are placed in; below the menu when there is one.
    QWidget* Klient() const { return klient_; }
    QSize RozmiarKlienta() const;
    // Sets the client size; the window keeps that fixed size.
    void UstawRozmiarKlienta(QSize rozmiar);
    // The main menu (MainMenu1), created on first use above the client area: a formy::PasekMenu,
    // which shows every item, in more rows when the window is narrow.
    QMenuBar* Menu();

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape does not close a window. Enter (Return or keypad Enter) clicks the focused push
    // button and does nothing elsewhere: no button of a window is a default button, and Enter
    // in a field does only what a handler bound to that field does (formy::PrzyEnter).
    void keyPressEvent(QKeyEvent* e) override;

private:
    void DopasujRozmiar();

    QWidget* klient_;
    PasekMenu* menu_ = nullptr;
    WygladOkna wyglad_;
};

}  // namespace formy
