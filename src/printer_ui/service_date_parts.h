#pragma once
// What the two service-date dialogs of the printers share: the day count and the date kept in
// step with the printer's date (the base), the count red from 1000 days, the service text, and
// the message panel over the whole window.
//
//     class TForm8 : public OknoDatyPrzegladu {
//         TForm8() : OknoDatyPrzegladu({"Form8", "  Programowanie ...", "PROG. ...", "Data przeglądu : ",
//                                       "Numer telefoniczny punktu serwisowego"}) {}
//         std::optional<QDate> DataBazowa() const override;   // the printer's date
//     };
#include <QDate>
#include <QString>
#include <optional>

#include "forms/dialog.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace formy {
class PolePytania;
}

class OknoDatyPrzegladu : public formy::Dialog {
public:
    QLineEdit* Edit1 = nullptr;               // the day count
    QDateEdit* DateTimePicker1 = nullptr;     // the service date
    QLineEdit* Edit2 = nullptr;               // the service text (phone or reminder)
    QPushButton* BitBtn1 = nullptr;           // program
    QPushButton* BitBtn2 = nullptr;           // close
    formy::PolePytania* GroupBox1 = nullptr;  // the message panel
    QLabel* Label4 = nullptr;                 // its message

protected:
    struct OpisOkna {
        const char* nazwa;
        const char* tytul;
        const char* naglowek;
        const char* podpisDaty;    // caption of the date
        const char* podpisTekstu;  // caption of the service text
    };
    explicit OknoDatyPrzegladu(const OpisOkna& opis);

    // The printer's date at 00:00, nullopt when its clock gave none.
    virtual std::optional<QDate> DataBazowa() const = 0;
    // The control given the focus by the panel's OK and by ANULUJ.
    virtual QWidget* FokusPoZamknieciu() const = 0;
    virtual void BitBtn1Click() = 0;

    // Count typed: the date := base + count, the count red from 1000; a count that is no whole
    // number says "Wprowadzono dane nie zgonde z formatem!". Without a base date only the colour
    // follows the count (the missing date was told once, at opening).
    void Edit1Change();
    // The count := the days between the chosen date and the base, without sign; written into
    // Edit1 when it differs (Edit1Change then moves the date to base + count); with zawsze the
    // date follows the count also when the text stays the same.
    void UstawLiczbeZDaty(bool zawsze);
    // Edit1 := tekst, and Edit1Change runs once, also when the text stays the same.
    void UstawLiczbe(const QString& tekst);
    // The date := base + count, quietly (opening). Without a base the picker shows no date and
    // is disabled; a count that is no number leaves the date as it was.
    void DataZLiczby();
    void BezDatyDrukarki(bool brak);
    void PokazKomunikat(const QString& tekst);
    void KolorLiczby(int liczba);
};
