#pragma once
// Programs one shortcut key: proposes the first free key, loads the key of a typed number with
// the name of its goods, and writes the key (goods number, quantity, status). The model-7
// dialog (key_program_dialog_jx.h) adds the key's payment form.
#include "register_ui/databases/program_dialog_base.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The controls and steps both key program dialogs share. The status is RadioButton1 ("1") or
// RadioButton2 ("0").
class OknoProgramowaniaKlawiszy : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    QLineEdit* Edit1;   // NUMER REKORDU, the key
    QLineEdit* Edit2;   // NUMER PLU, the key's goods
    QLabel* Label7;     // NAZWA TOWARU
    QLineEdit* Edit3;   // ILOŚĆ
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPushButton* BitBtn2;

protected:
    struct Opis {
        const char* nazwa;
        QSize tlo;
        const char* status1;        // RadioButton1's text
        const char* status0;        // RadioButton2's text
        std::function<int()> klawiszy;  // the keys the free-key search walks
        bool enterDalej;            // Enter moves on: Edit1 -> Edit2 -> BitBtn2
    };
    explicit OknoProgramowaniaKlawiszy(const Opis& opis);

    formy::Wiazanie Pola() const override;
    void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const override;
    void Wczytany() override;
    void Wolny() override;
    void PoZapisie() override;

    // Label7 := the name of the goods in Edit2.
    void SzukajNazwy();
    // Top of the row under the status, for a control a member adds.
    int Y() const { return y_; }

private:
    int y_ = 0;
};

class TForm42 : public OknoProgramowaniaKlawiszy {
    Q_OBJECT
public:
    TForm42();

protected:
    // The key record of every model but 7.
    std::uint8_t ModelZapisu() const override { return 0; }
};

extern formy::OknoGlobalne<TForm42> Form42;
