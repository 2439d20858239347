#pragma once
// Reads goods records of the VOLO model by their typed number and walks the database: each
// read puts the next record's number in the number edit (the first record's after the last).
#include "register_ui/databases/number_dialog_base.h"

class QLabel;
class QLineEdit;
class QPushButton;

// What the VOLO read and delete dialogs share: the labels of the record, the read with the
// register's errors shown, the delete of the number the record carries.
class OknoTowaruVolo : public bazy::OknoNumeruBazy {
    Q_OBJECT
public:
    using OknoNumeruBazy::OknoNumeruBazy;

protected:
    // The value labels Label12..Label18 and Label22 in rows on the parent.
    void Etykiety(QWidget* rodzic, QLabel* (&l)[8]);
    static bazy::MapaEtykiet Mapa(QLabel* const (&l)[8]);
    // A read with errors shown; a failed one resets the labels and focuses `poBledzie`.
    std::int32_t CzytajZ(int n, QWidget* poBledzie);
    int NumerDoKasowania(int n) override;
    // Record 0 read quietly: the first record's number into the number edit.
    bool PierwszyDoNumeru();
};

class TForm52 : public OknoTowaruVolo {
    Q_OBJECT
public:
    TForm52();

    QLineEdit* Edit1;
    QPushButton* BitBtn2;
    QLabel *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label22;

protected:
    void FormShow() override;
    std::int32_t Czytaj(int n) override;
    void Przeczytany(int n) override;
};

extern formy::OknoGlobalne<TForm52> Form52;
