#include "app/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

#include "forms/handlers.h"
#include "forms/seams.h"

Aplikacja::Aplikacja(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Kalvaro");
    // The program ends through ZakonczAplikacje only, not when its last window is hidden.
    setQuitOnLastWindowClosed(false);
    WczytajTlumaczenieQt(*this);
    // Handlers connected through formy::Obsluz show their exceptions here.
    formy::UstawWyswietlanieWyjatkow([](const QString& opis) { PokazWyjatek(opis); });
}

bool Aplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& e) {
        PokazWyjatek(QString::fromUtf8(e.what()));
    } catch (...) {
        PokazWyjatek(QString::fromUtf8("Nieznany wyjątek."));
    }
    return false;
}

bool WczytajTlumaczenieQt(QCoreApplication& aplikacja) {
    // Qt's own texts (file dialogs, standard buttons, its message boxes) in Polish, as the rest of
    // the program. Without the translation files installed they stay in English.
    auto* tlumaczenie = new QTranslator(&aplikacja);
    if (!tlumaczenie->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(tlumaczenie)) {
        delete tlumaczenie;
        return false;
    }
    return true;
}

void PokazWyjatek(const QString& opis) {
    // As the run time's exception display: the exception's own text, nothing added (the
    // conversion errors are read by the person as they stand).
    formy::Komunikat(nullptr, formy::RodzajKomunikatu::Blad, "Kalvaro", opis);
}
