#pragma once
// The application object: any exception that reaches the message loop is shown in a message
// box and the program goes on. Handlers catch their own exceptions (formy::Obsluz) and show
// them through the same display; the loop's catch is the last resort.
#include <QApplication>

class Aplikacja : public QApplication {
public:
    Aplikacja(int& argc, char** argv);
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

// Installs the Polish translation of Qt's own texts ("qtbase_pl" from Qt's translations folder);
// false, and nothing installed, when it is not there. The application object does it at start.
bool WczytajTlumaczenieQt(QCoreApplication& aplikacja);

// Shows an exception that nothing else handled.
void PokazWyjatek(const QString& opis);
