#pragma once
// Reads the cashier records: the names of the cashiers in use in a list, the picked one shown
// with its permissions and statistics as the model's record holds them.
#include <array>
#include <string>
#include <vector>

#include "register_ui/databases/cashier_data.h"
#include "register_ui/databases/list_dialog_base.h"

class QLabel;
class QPushButton;

namespace formy {
class ListaRozwijana;
}

// The list of cashiers and the labels of one, as the read and delete dialogs show them; the
// two differ in the names of the discount labels, in what models 1 and 2 show beside the
// fields their record lacks, and in one report text.
class OknoListyKasjerow : public bazy::OknoListyBazy {
    Q_OBJECT
public:
    formy::ListaRozwijana* ComboBox1;
    QLabel* Label60;  // NUMER REKORDU

protected:
    OknoListyKasjerow(const formy::OpisDialogu& wyglad, kasjerzy::Forma forma);
    // The list's description for Lista(), with the delete button of the delete dialog.
    bazy::OpisListy OpisListyKasjerow(QPushButton* kasuj = nullptr);

private:
    bazy::MapaEtykiet etykiety_;
};

class TForm31 : public OknoListyKasjerow {
    Q_OBJECT
public:
    TForm31();
};

extern formy::OknoGlobalne<TForm31> Form31;
