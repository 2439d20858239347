#pragma once
// Tests dialog of the printers: a test sale receipt or test invoice of one goods line, or the
// cash drawer opened. Only the newer KORVAN-protocol printers get the KORVAN transaction; every
// other printer takes the VELMIRA route. The window stays open.
#include "forms/dialog.h"

class QLineEdit;
class QPushButton;
struct S_D_KRATO_DF_TRFVINIT;
struct S_D_KRATO_DF_TRLINE;
struct S_D_KRATO_DF_TREND;
namespace formy {
class ListaRozwijana;
}

// The tests dialog's own route: KORVAN for the model "KRATO DF FV", or for a printer of
// ParyNowychDrukarek whose protocol name is "KORVAN".
bool TestyPoKORVAN();
// The test invoice on the VELMIRA route: the FV models, or a printer of ParyNowychDrukarek whose
// protocol name is "VELMIRA".
bool FakturaTestowaDozwolona();

// The KORVAN records of a test: the one sale line (name, VAT letter, price 1), the invoice start
// with its fixed test data, the end with the total 1.
S_D_KRATO_DF_TRLINE LiniaTestowa(const std::string& nazwa, const std::string& litera);
S_D_KRATO_DF_TRFVINIT PoczatekFakturyTestowej();
S_D_KRATO_DF_TREND KoniecTestu();

class TForm16 : public formy::Dialog {
public:
    TForm16();

    formy::ListaRozwijana* ComboBox2;  // kind of test
    QLineEdit* Edit1;                  // goods name
    formy::ListaRozwijana* ComboBox1;  // VAT letter
    QPushButton* BitBtn1;              // OK
    QPushButton* BitBtn2;              // ANULUJ

protected:
    void FormShow() override;

private:
    void ComboBox2Change();
    void BitBtn1Click();
    void TestKORVAN(const std::string& test, const std::string& nazwa, const std::string& litera);
    void TestVELMIRA(const std::string& test, const std::string& nazwa, const std::string& litera);
};

extern formy::OknoGlobalne<TForm16> Form16;
