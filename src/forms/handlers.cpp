/*
 * Connects buttons, actions and timers to handlers that run through Bezpiecznie, which wraps each
 * call in one AkcjaOkna and passes any exception that escapes to the exception display. The
 * display is a single global function set by UstawWyswietlanieWyjatkow; while none is set, an
 * error message box is shown. The number readers convert a control's text with ZQt and hand it to
 * the kv conversions, so a conversion error raised inside a handler reaches the same display.
 */
#include "forms/handlers.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>
#include <exception>

#include "core/conversion.h"
#include "forms/controls.h"
#include "forms/device_wait_events.h"
#include "forms/seams.h"
#include "forms/text_bridge.h"
#include "forms/worker.h"

namespace formy {

namespace {
std::function<void(const QString&)> g_wyswietl;
}

void UstawWyswietlanieWyjatkow(std::function<void(const QString&)> wyswietl) { g_wyswietl = std::move(wyswietl); }

void WyswietlWyjatek(const QString& tekst) {
    // A display that has been set replaces the message box; the two never both run.
    if (g_wyswietl) return g_wyswietl(tekst);
    Komunikat(nullptr, RodzajKomunikatu::Blad, "Kalvaro", tekst);
}

void Bezpiecznie(const std::function<void()>& praca) {
    AkcjaOkna akcja;  // the handler is one action: its device commands stop at a silent one
    try {
        praca();
    } catch (const std::exception& e) {
        // The text of what() is read as UTF-8.
        WyswietlWyjatek(QString::fromUtf8(e.what()));
    } catch (...) {
        WyswietlWyjatek(QString::fromUtf8("Nieznany wyjątek."));
    }
}

QMetaObject::Connection Obsluz(QAbstractButton* przycisk, std::function<void()> obsluga) {
    return Obsluz(przycisk, &QAbstractButton::clicked, std::move(obsluga));
}

QMetaObject::Connection Obsluz(QAction* akcja, std::function<void()> obsluga) {
    // A main window's item that would meet a running database worker is refused here, for
    // every item at once (forms/worker.h, StrzezMenu).
    return Obsluz(akcja, &QAction::triggered, [akcja, obsluga = std::move(obsluga)] {
        // The refusal is checked each time the item is triggered, not once when it is connected.
        if (!PozycjaOdmowiona(akcja)) obsluga();
    });
}

QMetaObject::Connection Obsluz(QTimer* zegar, std::function<void()> obsluga) {
    return Obsluz(zegar, &QTimer::timeout, std::move(obsluga));
}

int Calkowita(const QString& tekst) { return kv::Calkowita(ZQt(tekst)); }
int Calkowita(const QWidget* kontrolka) { return Calkowita(TekstKontrolki(kontrolka)); }
double Rzeczywista(const QString& tekst) { return kv::Rzeczywista(ZQt(tekst)); }
double Rzeczywista(const QWidget* kontrolka) { return Rzeczywista(TekstKontrolki(kontrolka)); }

}  // namespace formy
