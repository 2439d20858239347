#pragma once
// Reads the discounts and markups: the names of the records in use in a list, the picked one
// shown.
#include <array>

#include "register_ui/databases/database_dialog_base.h"

class QLabel;

namespace formy {
class ListaRozwijana;
}

// Discount numbers run from 1 to 8.
inline constexpr int kLiczbaRabatow = 8;

// The discounts of the last list scan of the read and delete dialogs, one list per record type:
// element k - 1 for record k, emptied for a number the scan did not read.
extern std::array<S_K_DB_RAB_NARZ, kLiczbaRabatow> ListaRabatow;                      // models 1 to 3
extern std::array<S_K_DB_RAB_NARZ_LIRSO_OMRA, kLiczbaRabatow> ListaRabatowLirsoOmra;  // models 5, 6
extern std::array<S_K_DB_RAB_NARZ_LIRSO_JX, kLiczbaRabatow> ListaRabatowLirsoJx;      // model 7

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
