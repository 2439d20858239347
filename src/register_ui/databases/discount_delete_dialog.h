#pragma once
// Deletes a discount or markup picked from the list of the records in use, after a
// confirmation.
#include "register_ui/databases/discount_read_dialog.h"

class QPushButton;

class TForm35 : public OknoListyRabatow {
    Q_OBJECT
public:
    TForm35();

    QPushButton* BitBtn2;  // delete

protected:
    void FormCreate() override;
};

extern formy::OknoGlobalne<TForm35> Form35;
