#pragma once
// Reads the driver records of the VOLO model: the names of the drivers in use in a list, the
// picked one shown with all its totals.
#include <array>

#include "register_ui/databases/list_dialog_base.h"

class QLabel;
class QPushButton;

namespace formy {
class ListaRozwijana;
}

// The list of drivers and the seventeen labels of one, as the read and delete dialogs show them.
class OknoListyKierowcow : public bazy::OknoListyBazy {
    Q_OBJECT
public:
    formy::ListaRozwijana* ComboBox1;
    QLabel* Label60;  // NUMER REKORDU

protected:
    explicit OknoListyKierowcow(const formy::OpisDialogu& wyglad);
    bazy::OpisListy OpisListyKierowcow(QPushButton* kasuj = nullptr);

private:
    bazy::MapaEtykiet etykiety_;
};

class TForm46 : public OknoListyKierowcow {
    Q_OBJECT
public:
    TForm46();
};

extern formy::OknoGlobalne<TForm46> Form46;
