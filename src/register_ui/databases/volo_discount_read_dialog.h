#pragma once
// Reads the discounts of the VOLO register: the names of the records in use in a list, the
// picked one shown.
#include <array>

#include "register_ui/databases/list_dialog_base.h"

class QLabel;

namespace formy {
class ListaRozwijana;
}

// The list of discounts and the labels of one, as the read and delete dialogs show them.
class OknoListyRabatowVolo : public bazy::OknoListyBazy {
    Q_OBJECT
public:
    formy::ListaRozwijana* ComboBox1;
    QLabel* Label7;   // NUMER REKORDU
    QLabel* Label8;   // NAZWA
    QLabel* Label9;   // WARTOŚĆ
    QLabel* Label10;  // KWOTA UDZ. RAB.

protected:
    explicit OknoListyRabatowVolo(const formy::OpisDialogu& wyglad);
    bazy::OpisListy OpisListyRabatowVolo(QPushButton* kasuj = nullptr);
};

class TForm49 : public OknoListyRabatowVolo {
    Q_OBJECT
public:
    TForm49();
};

extern formy::OknoGlobalne<TForm49> Form49;
