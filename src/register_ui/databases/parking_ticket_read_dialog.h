#pragma once
// Reads the parking ticket whose number is typed: the vehicle's registration number and make and
// the time the register issued the ticket.
#include "register_ui/databases/number_dialog_base.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The ticket labels and the read both ticket dialogs (read, delete) share.
class OknoKwitow : public bazy::OknoNumeruBazy {
    Q_OBJECT
public:
    QLineEdit* Edit1;  // the ticket number
    QPushButton* BitBtn2;
    QLabel* Label9;    // NUMER REJ. POJAZDU
    QLabel* Label10;   // MARKA
    QLabel* Label11;   // CZAS WYDANIA KWITU: date, three parts
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;   // hour
    QLabel* Label15;   // minute

protected:
    explicit OknoKwitow(const formy::OpisDialogu& wyglad);
    // The seven value labels with their captions and the fixed "/" and ":", from (x, y) in the
    // window or a box.
    void UtworzEtykiety(QWidget* rodzic, int x, int y);
    bazy::MapaEtykiet Etykiety() const;
    // A failed check leaves the labels; a ticket the register refuses empties them; the number
    // edit gets the focus back.
    static constexpr bazy::PolitykaNumeru kPolityka{
        .resetBezKasy = false, .resetPoBledzie = true, .fokusNaNumer = true};

    void FormShow() override;
};

class TForm63 : public OknoKwitow {
    Q_OBJECT
public:
    TForm63();
};

extern formy::OknoGlobalne<TForm63> Form63;
