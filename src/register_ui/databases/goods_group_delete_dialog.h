#pragma once
// Deletes a goods group picked from the list of the groups in use, after a confirmation.
#include "register_ui/databases/goods_group_read_dialog.h"

class QPushButton;

class TForm62 : public OknoListyGrupTowarowych {
    Q_OBJECT
public:
    TForm62();

    QPushButton* BitBtn2;  // delete
};

extern formy::OknoGlobalne<TForm62> Form62;
