#pragma once
// The settings window: the program's first and main window. The technician picks the serial
// port, the speed and the flow control, or ticks OFFLINE and picks a device kind; the confirm
// button stores the choice in Ustawienia and hands over to Polacz or TrybOffline.
#include <string>

#include "forms/form.h"

class QCheckBox;
class QLabel;
class QPushButton;
namespace formy {
class ListaRozwijana;
}

class TCommSettings : public formy::Formularz {
public:
    TCommSettings();
    ~TCommSettings() override;  // FormDestroy: deletes the device object

    // The confirm button: stores the choice, then connects or goes offline.
    void ZastosujUstawienia();
    // Stores the choice in Ustawienia; false, with a message, when the speed is no whole number.
    bool ZapamietajWybor();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label4;
    formy::ListaRozwijana* ComboBox1;
    formy::ListaRozwijana* ComboBox2;
    formy::ListaRozwijana* ComboBox4;
    QCheckBox* CheckBox1;
    formy::ListaRozwijana* ComboBox3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    // Colour of the lists that apply, and of those that do not.
    static constexpr std::uint32_t kKolorListy = 15383225;

protected:
    void FormCreate() override;
    void FormClose() override;

private:
    void CheckBox1Click();
    void ComboBox1DropDown();
    void ComboBox1CloseUp();
    void BitBtn2Click();
};

extern formy::OknoGlobalne<TCommSettings> CommSettings;

// Stores the settings window's choice and connects or goes offline.
void ZastosujUstawienia();
// True when the text is not empty and holds only the digits 0 to 9.
bool SameCyfry(const std::string& tekst);
