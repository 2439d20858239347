#pragma once
// The overwrite question of the save and archive dialogs and of the offline grid editors:
// shown modally, it leaves its answer in Nadpisac (1 overwrite, 0 keep; 0 also when it was closed
// without a button; Enter on the first showing keeps it too). It answers the file flow's overwrite question (forms/file_flows.h) while it
// exists.
#include "forms/dialog.h"

class QLabel;
class QPushButton;

class TForm58 : public formy::Dialog {
public:
    TForm58();
    ~TForm58() override;

    int Nadpisac = 0;

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;

protected:
    // "NIE" takes the focus: an Enter pressed once too often after the file name keeps the file.
    void FormShow() override;
};

extern formy::OknoGlobalne<TForm58> Form58;
