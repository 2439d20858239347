#pragma once
// Programs one goods record (models other than VOLO): the register proposes the first free
// number, leaving the number loads the record there (with its package and group names), and
// a number in use asks whether to zero the sales statistics before it is overwritten.
#include "register_ui/databases/database_dialog_base.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace formy {
class ListaRozwijana;
class PolePytania;
}  // namespace formy

class TForm28 : public bazy::OknoBazy {
    Q_OBJECT
public:
    TForm28();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally: the fixed-price and whole-quantity flags and the group by model.
    void Otworz();

    QLineEdit* Edit1;   // NUMER REKORDU
    QLineEdit* Edit2;   // NAZWA TOWARU
    QLineEdit* Edit3;   // KOD KRESKOWY
    QLineEdit* Edit4;   // CENA
    QCheckBox* CheckBox1;  // SZTYWNA
    QCheckBox* CheckBox2;  // CAŁKOWITA
    formy::ListaRozwijana* ComboBox1;  // NUMER OPAKOWANIA
    QLabel* Label12;    // the package's name
    formy::ListaRozwijana* ComboBox2;  // STAWKA
    QLineEdit* Edit5;   // ILOŚĆ (counted by the register)
    QLineEdit* Edit6;   // WARTOŚĆ (counted by the register)
    formy::ListaRozwijana* ComboBox3;  // NR. GRUPY TOW.
    QLabel* Label15;    // the group's name
    QLabel* Label16;    // DATA OST. SPRZED.
    QPushButton* BitBtn2;
    formy::PolePytania* GroupBox1 = nullptr;  // "Czy wyzerować statystyki?"

protected:
    void FormShow() override;

private:
    // The controls of the members the current model's record has (not the number).
    formy::Wiazanie Pola() const;
    void Resetuj();
    void Edit1Exit();
    void Wczytany();
    void Wolny();
    void PokazOpakowanie();
    void PokazGrupe();
    void BitBtn1Click();
    void BitBtn2Click();
    void Zapisz(bool zerujStatystyki);

    bazy::PamiecWczytania wczytanie_{this};
};

extern formy::OknoGlobalne<TForm28> Form28;
