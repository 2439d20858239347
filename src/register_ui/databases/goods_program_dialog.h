#pragma once
// Programs one goods record (models other than VOLO): the register proposes the first free
// number, leaving the number loads the record there (with its package and group names), and
// a number in use asks whether to zero the sales statistics before it is overwritten.
#include "register_ui/databases/program_dialog_base.h"

class QCheckBox;

class TForm28 : public bazy::OknoProgramowaniaBazy {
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
    // The controls of the members the current model's record has (not the number), and the
    // statistics among them.
    formy::Wiazanie Pola() const override;
    formy::Wiazanie Statystyki() const override;
    bazy::Odczyt CzytajCicho(int n) override;
    // The goods record of every model: the last load found a record when one holds a name.
    std::vector<std::span<std::string>> RekordyZajetosci() const override;
    bool MoznaZapisac() override;
    // The date of the last sale starts again when the statistics are zeroed.
    void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const override;
    void PrzyPokazaniu() override;
    void Wczytany() override;
    void Wolny() override;
    // Asks the register first (its messages tell a silent one); the window closes all the same.
    void BitBtn1Click() override;

private:
    void PokazOpakowanie();
    void PokazGrupe();
};

extern formy::OknoGlobalne<TForm28> Form28;
