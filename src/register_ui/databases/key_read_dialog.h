#pragma once
// Reads the shortcut key whose number is typed: its goods number and name, quantity, status and,
// on model 7, its payment form.
#include "register_ui/databases/number_dialog_base.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The key labels and the read both key dialogs (read, delete) share.
class OknoOdczytuKlawiszy : public bazy::OknoNumeruBazy {
    Q_OBJECT
public:
    QLineEdit* Edit1;  // the key number
    QPushButton* BitBtn2;
    QLabel* Label7;    // NUMER REKORDU
    QLabel* Label11;   // NAZWA TOWARU
    QLabel* Label8;    // NUMER PLU
    QLabel* Label9;    // ILOŚĆ
    QLabel* Label10;   // STATUS
    QLabel* Label12;   // the caption FORMA PŁATNOŚCI
    QLabel* Label13;   // the payment form (model 7)

    // The payment-form line serves model 7 only: enabled there, greyed on every other model.
    void WlaczFormePlatnosci();

protected:
    explicit OknoOdczytuKlawiszy(const formy::OpisDialogu& wyglad);
    // The six value labels with their captions, from (x, y) in the window or a box.
    void UtworzEtykiety(QWidget* rodzic, int x, int y);
    bazy::MapaEtykiet Etykiety() const;
    void Przeczytany(int n) override;
};

class TForm43 : public OknoOdczytuKlawiszy {
    Q_OBJECT
public:
    TForm43();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();

protected:
    void FormShow() override;
};

extern formy::OknoGlobalne<TForm43> Form43;
