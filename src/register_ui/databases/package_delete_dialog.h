#pragma once
// Deletes a package record picked from the list of the records in use, after a confirmation.
#include "register_ui/databases/package_read_dialog.h"

class QPushButton;

class TForm38 : public OknoListyOpakowan {
    Q_OBJECT
public:
    TForm38();

    QPushButton* BitBtn2;  // delete

protected:
    void FormCreate() override;
};

extern formy::OknoGlobalne<TForm38> Form38;
