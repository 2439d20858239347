#pragma once
// Main window of the offline editor ("DEMO"): prepares cash-register databases, header and
// VAT-rate files without a device.
#include "common_ui/device_window.h"

class QAction;
class QLabel;

class TForm66 : public formy::OknoUrzadzenia {
public:
    TForm66();

    QLabel* Label1;
    QLabel* Label2;

    QAction* Wybrurzdzenia1;
    QAction* Programowaniedanych1;
    QAction* Programowanienagwka1;
    QAction* ProgramowaniestawekPTU1;
    QAction* Operacjenabazachdanych1;
    QAction* Bazatowarw1;
    QAction* Bazakasjerw1;
    QAction* B1;
    QAction* Bazaopakowa1;
    QAction* Bazaformpatnoci1;
    QAction* BazaKlawiszySkrtu1;
    QAction* BazaGrupTowarowych1;
    QAction* Konwersja1;
    QAction* Wykazbdw1;
    QAction* Schematy1;
    QAction* Oprogramie1;
    QAction* Wyjciezprogramu1;
};

extern formy::OknoGlobalne<TForm66> Form66;
