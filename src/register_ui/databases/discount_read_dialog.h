#pragma once
// Reads the discounts and markups: the names of the records in use in a list, the picked one
// shown.
#include <array>

#include "register_ui/databases/list_dialog_base.h"

class QLabel;

namespace formy {
class ListaRozwijana;
}

// The list of discounts and the labels of one, as the read and delete dialogs show them.
class OknoListyRabatow : public bazy::OknoListyBazy {
    Q_OBJECT
public:
    formy::ListaRozwijana* ComboBox1;
    QLabel* Label7;   // NUMER REKORDU
    QLabel* Label8;   // NAZWA
    QLabel* Label9;   // WARTOŚĆ
    QLabel* Label10;  // TYP: RABAT / NARZUT
    QLabel* Label11;  // RODZAJ: PROCENTOWY / KWOTOWY
    QLabel* Label13;  // OBRÓT (models 5 to 7)

protected:
    explicit OknoListyRabatow(const formy::OpisDialogu& wyglad);
    bazy::OpisListy OpisListyRabatow(QPushButton* kasuj = nullptr);
};

class TForm34 : public OknoListyRabatow {
    Q_OBJECT
public:
    TForm34();
};

extern formy::OknoGlobalne<TForm34> Form34;
