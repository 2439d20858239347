#pragma once
// Reads the goods groups: the names of the groups in use in a list, the picked one shown.
#include <QString>
#include <array>

#include "register_ui/databases/list_dialog_base.h"

class QLabel;

namespace formy {
class ListaRozwijana;
}

// The list of groups and the labels of one, as the read and delete dialogs show them.
class OknoListyGrupTowarowych : public bazy::OknoListyBazy {
    Q_OBJECT
public:
    formy::ListaRozwijana* ComboBox1;
    QLabel* Label7;  // NUMER REKORDU
    QLabel* Label8;  // NAZWA
    QLabel* Label9;  // the sales value

protected:
    OknoListyGrupTowarowych(const formy::OpisDialogu& wyglad, const QString& podpisWartosci);
    bazy::OpisListy OpisListyGrup(QPushButton* kasuj = nullptr);
};

class TForm61 : public OknoListyGrupTowarowych {
    Q_OBJECT
public:
    TForm61();
};

extern formy::OknoGlobalne<TForm61> Form61;
