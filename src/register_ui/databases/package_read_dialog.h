#pragma once
// Reads the package records: the names of the records in use in a list, the picked one shown.
#include <array>
#include <string>

#include "register_ui/databases/list_dialog_base.h"

class QLabel;

namespace formy {
class ListaRozwijana;
}

// The list of packages and the labels of one, as the read and delete dialogs show them.
class OknoListyOpakowan : public bazy::OknoListyBazy {
    Q_OBJECT
public:
    QLabel* Label7;   // NUMER REKORDU
    QLabel* Label8;   // NAZWA
    QLabel* Label9;   // CENA
    QLabel* Label10;  // KWOTA PRZYJĘĆ
    QLabel* Label11;  // KWOTA ZWROTÓW
    formy::ListaRozwijana* ComboBox1;

protected:
    OknoListyOpakowan(const formy::OpisDialogu& wyglad);
    // The list's description for Lista(), with the dialog's own policy and delete button.
    bazy::OpisListy OpisListyOpakowan(bazy::PolitykaListy polityka, QPushButton* kasuj = nullptr);
};

class TForm37 : public OknoListyOpakowan {
    Q_OBJECT
public:
    TForm37();
};

extern formy::OknoGlobalne<TForm37> Form37;
