#pragma once
// Service-date dialog of the cash registers (models 6 and 7): the next service inspection as a
// number of days from the register's date or as a date, kept in step, and the service phone.
#include "forms/dialog.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace formy {
class PolePytania;
}

class TForm65 : public formy::Dialog {
public:
    TForm65();

    // Opening steps, run by the main window before it shows the window modally, whether or not
    // the register answered its check (kasaOdpowiada): only an answering register is read;
    // values not read now are empty ("-----" in the picker).
    void Otworz(bool kasaOdpowiada);

    QLineEdit* Edit1 = nullptr;             // days from the register's date to the service date
    QDateEdit* DateTimePicker1 = nullptr;   // the service date
    QLineEdit* Edit4 = nullptr;             // the service phone
    QLabel* Label5 = nullptr;               // "TELEFON SERWISU : ", programs when clicked
    QPushButton* BitBtn1 = nullptr;         // program
    QPushButton* BitBtn2 = nullptr;         // close
    formy::PolePytania* GroupBox1 = nullptr;  // "Maksymalna liczba dni wynosi 999!"

private:
    void BitBtn1Click();
    // Days typed (or set): the register's clock asked, the picker moved to its date + the days.
    void Edit1Change();
    // A date picked: the days from the register's last known date.
    void DateTimePicker1Change();
    // Edit1 set by the program; Edit1Change runs once, also when the text stays the same.
    void UstawDni(const QString& dni);
};

extern formy::OknoGlobalne<TForm65> Form65;
