#pragma once
// Reads the payment forms: the names of the slots in use in a list, the picked one shown.
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "register_ui/databases/list_dialog_base.h"

class QLabel;

namespace formy {
class ListaRozwijana;
}

// The payment kinds of the current model in list order ("KARTA" "1" ... "KREDYT" "4", and on
// models 5 to 7 "WALUTA" "5"); the code of a kind name and the name of a code (nullopt: none).
std::span<const std::pair<const char*, const char*>> RodzajePlatnosci();
std::optional<std::string> KodRodzajuPlatnosci(const QString& nazwa);

// The list of payment forms and the labels of one, as the read and delete dialogs show them.
class OknoListyFormPlatnosci : public bazy::OknoListyBazy {
    Q_OBJECT
public:
    formy::ListaRozwijana* ComboBox1;
    QLabel* Label7;   // NUMER REKORDU
    QLabel* Label8;   // NAZWA
    QLabel* Label9;   // TYP (the kind's name)
    QLabel* Label10;  // KWOTA Z TRANS.
    QLabel* Label13;  // SYMBOL (models 5 to 7)
    QLabel* Label14;  // KURS
    QLabel* Label15;  // OBRÓT W WALUCIE

protected:
    OknoListyFormPlatnosci(const formy::OpisDialogu& wyglad, const QString& podpisKwoty);
    bazy::OpisListy OpisListyForm(bazy::PolitykaListy polityka, QPushButton* kasuj = nullptr);
};

class TForm40 : public OknoListyFormPlatnosci {
    Q_OBJECT
public:
    TForm40();
};

extern formy::OknoGlobalne<TForm40> Form40;
