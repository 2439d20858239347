#include "app/application.h"

#include <exception>

#include "forms/seams.h"

Aplikacja::Aplikacja(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Kalvaro");
    // The program ends through ZakonczAplikacje only, not when its last window is hidden.
    setQuitOnLastWindowClosed(false);
}

bool Aplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& e) {
        PokazWyjatek(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        PokazWyjatek(QString::fromUtf8("Nieznany wyjątek."));
    }
    return false;
}

void PokazWyjatek(const QString& opis) {
    formy::Komunikat(nullptr, formy::RodzajKomunikatu::Blad, "Kalvaro",
                     QString::fromUtf8("Wystąpił nieobsłużony błąd programu:\n") + opis);
}
