#pragma once
// Programs one cashier: proposes the first free number, loads the cashier of a typed number
// (name, password, discount permissions and permitted reports as the model's record has them),
// lets the report kind of each of the five permission slots be chosen, and asks whether to zero
// the statistics of a number in use; a free number is written with zeroed statistics at once.
#include "register_ui/databases/program_dialog_base.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace formy {
class ListaRozwijana;
}

class TForm30 : public bazy::OknoProgramowaniaBazy {
    Q_OBJECT
public:
    TForm30();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally: what the model's record can hold is enabled, the password limit set.
    void Otworz();

    QLineEdit* Edit1;   // NUMER REKORDU
    QLineEdit* Edit2;   // NAZWA KASJERA
    QLineEdit* Edit3;   // HASLO
    QCheckBox* CheckBox1;  // RABATY Z BAZY
    QCheckBox* CheckBox2;  // RABATY Z REKI
    formy::ListaRozwijana* ComboBox2;  // the permission slot 1..5
    formy::ListaRozwijana* ComboBox1;  // the report kind of that slot
    QLabel* Label10;  // the report kinds of slots 1..5
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QPushButton* BitBtn2;

    // The code of the list text equal to the text, 0 when none is.
    static int KodRaportu(const QString& tekst);
    // A chosen report kind into the slot ComboBox2 names (1..5), its label showing the text.
    void UstawRaportKasjera(const QString& tekst);
    // The text a loaded report code is described by.
    static QString OpisRaportu(int kod);

protected:
    formy::Wiazanie Pola() const override;
    // The cashier record of every model that has one.
    std::vector<std::span<std::string>> RekordyZajetosci() const override;
    bool PytaOStatystyki() const override { return true; }
    void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const override;
    void Wczytany() override;
    void Wolny() override;

private:
    void ComboBox1Change();
    // The five slot labels, slot 1 first.
    QLabel* EtykietaSlotu(int k) const;
    // The cashier record of the current model (nullptr on model 4, which keeps drivers, and on
    // a code without one).
    static const kv::baza::UkladRekordu* UkladKasjera();
};

extern formy::OknoGlobalne<TForm30> Form30;
