#pragma once
// Goods-database check of the printers: the printer prints a report of its locked goods or of its
// goods database for one goods name and VAT letter. The window stays open.
#include <string>

#include "forms/dialog.h"

class QLineEdit;
class QPushButton;
namespace formy {
class ListaRozwijana;
}

// The KORVAN kind of a report kind text: "Towary zablokowane" "2", "Baza towarowa" "1", else "".
std::string KodRodzajuRaportu(const std::string& rodzajCp1250);

class TForm14 : public formy::Dialog {
public:
    TForm14();

    formy::ListaRozwijana* ComboBox2;  // report kind, may be typed
    QLineEdit* Edit1;                  // goods name
    formy::ListaRozwijana* ComboBox1;  // VAT letter
    QPushButton* BitBtn3;              // OK
    QPushButton* BitBtn2;              // ANULUJ

protected:
    void FormShow() override;

private:
    void BitBtn3Click();
};

extern formy::OknoGlobalne<TForm14> Form14;
