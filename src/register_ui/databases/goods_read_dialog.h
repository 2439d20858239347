#pragma once
// Reads goods records (models other than VOLO) by their typed number, with the package and
// group names, and walks the database: each read puts the next record's number in the number
// edit (the first record's after the last).
#include "register_ui/databases/number_dialog_base.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The value labels of a goods record (read and delete dialogs).
struct EtykietyTowaru {
    QLabel* nazwa;
    QLabel* kod;
    QLabel* cena;
    QLabel* sztywna;
    QLabel* calkowita;
    QLabel* opakowanie;
    QLabel* stawka;
    QLabel* ilosc;
    QLabel* wartosc;
    QLabel* grupa;
    QLabel* data;
    QLabel* numer = nullptr;  // the number read (read dialog only)
};

// What the read and delete dialogs share: the labels by meaning, the read with the register's
// errors shown, the names looked up, the delete of the number the record carries.
class OknoOdczytuTowaru : public bazy::OknoNumeruBazy {
    Q_OBJECT
public:
    using OknoNumeruBazy::OknoNumeruBazy;

protected:
    // The map of the labels by model; labels filled by hand (package, group, date) only reset.
    static bazy::MapaEtykiet Mapa(const EtykietyTowaru& e);
    // A read with errors shown; a failed one: every label "---", focus on the close button.
    std::int32_t Czytaj(int n) override;
    int NumerDoKasowania(int n) override;
    // Shows the record just read when it has a package member; false when it has none.
    bool PokazTowar();
    // Record 0 read quietly: the first record's number into the number edit.
    bool PierwszyDoNumeru();

    EtykietyTowaru e_{};
};

class TForm29 : public OknoOdczytuTowaru {
    Q_OBJECT
public:
    TForm29();

    QLineEdit* Edit1;
    QPushButton* BitBtn2;
    QLabel *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
    QLabel *Label22, *Label25, *Label26;

protected:
    void FormShow() override;
    void Przeczytany(int n) override;
};

extern formy::OknoGlobalne<TForm29> Form29;
