#pragma once
// Every button, menu item, edit and timer handler is connected through Obsluz: an exception
// of any type that leaves the handler is caught inside the slot and shown by the program's
// exception display, and nothing after the throw runs. The conversion errors of the typed
// numbers work this way ("'12a' is not a valid integer value", core/conversion.h). Rows of
// buttons (forms/rows.h) and menus (forms/menus.h) are descriptions whose actions are connected
// here; a control made on its own is connected directly:
//
//     formy::Obsluz(BitBtn1, [this] { Programuj(); });                 // clicked
//     formy::Obsluz(Raportdobowy1, [this] { Raportdobowy1Click(); });  // triggered
//     formy::Obsluz(Timer1, [this] { Label3->setText(...); });         // timeout
//     formy::Obsluz(Edit1, &QLineEdit::textChanged, [this] { Edit1Change(); });  // any signal
//     void TForm36::BitBtn2Click() { const int n = formy::Calkowita(Edit1); ... }
//
// The display is a seam: the application sets its own (a message box, as the run time's
// exception display); tests record what it is given.
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <functional>
#include <type_traits>

class QAbstractButton;
class QAction;
class QLineEdit;
class QTimer;

namespace formy {

// Runs the work as one action of the person (forms/device_wait_events.h); an exception leaving
// it is shown through the display and swallowed.
void Bezpiecznie(const std::function<void()>& praca);

// The exception display: the text of the exception (std::exception::what(), UTF-8). The
// default shows an error message box through forms/seams.h.
void UstawWyswietlanieWyjatkow(std::function<void(const QString&)> wyswietl);
void WyswietlWyjatek(const QString& tekst);

// A handler of any signal of the sender; it may take the signal's arguments or none.
template <class Nadawca, class Sygnal, class F>
QMetaObject::Connection Obsluz(Nadawca* nadawca, Sygnal sygnal, F obsluga) {
    return QObject::connect(nadawca, sygnal, nadawca, [obsluga = std::move(obsluga)](auto... argumenty) {
        Bezpiecznie([&] {
            if constexpr (std::is_invocable_v<F&, decltype(argumenty)...>)
                obsluga(argumenty...);
            else
                obsluga();
        });
    });
}

// The usual signal of each kind: a button's click, an action's trigger, a timer's timeout.
// An action of a guarded menu (forms/worker.h, StrzezMenu) is refused while a database worker
// runs.
QMetaObject::Connection Obsluz(QAbstractButton* przycisk, std::function<void()> obsluga);
QMetaObject::Connection Obsluz(QAction* akcja, std::function<void()> obsluga);
QMetaObject::Connection Obsluz(QTimer* zegar, std::function<void()> obsluga);

// The whole number / decimal typed into an edit (or shown by any control), converted as
// kv::Calkowita / kv::Rzeczywista do; kv::BladKonwersji when it is not one.
int Calkowita(const QString& tekst);
int Calkowita(const QWidget* kontrolka);
double Rzeczywista(const QString& tekst);
double Rzeczywista(const QWidget* kontrolka);

}  // namespace formy
