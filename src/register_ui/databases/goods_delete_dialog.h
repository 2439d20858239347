#pragma once
// Deletes goods records (models other than VOLO): reads the typed number, shows the record in
// the confirmation box that covers the dialog, and deletes the number the record carries.
// Deleting the last record of the database closes the dialog.
#include "register_ui/databases/goods_read_dialog.h"

class TForm27 : public OknoOdczytuTowaru {
    Q_OBJECT
public:
    TForm27();

    QLineEdit* Edit1;
    QPushButton* BitBtn2;
    // In the confirmation box GroupBox1.
    QLabel *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
    QLabel *Label24, *Label25;

protected:
    void FormShow() override;
    void Przeczytany(int n) override;
    void PoKasowaniu() override;
};

extern formy::OknoGlobalne<TForm27> Form27;
