#pragma once
// Deletes goods records of the VOLO model: reads the typed number, shows the record in the
// confirmation box that covers the dialog, and deletes the number the record carries.
#include "register_ui/databases/volo_goods_read_dialog.h"

class TForm53 : public OknoTowaruVolo {
    Q_OBJECT
public:
    TForm53();

    QLineEdit* Edit1;
    QPushButton* BitBtn2;
    // In the confirmation box GroupBox1.
    QLabel *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label22;

protected:
    void FormShow() override;
    std::int32_t Czytaj(int n) override;
    void Przeczytany(int n) override;
    void PoKasowaniu() override;
};

extern formy::OknoGlobalne<TForm53> Form53;
