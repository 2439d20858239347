#pragma once
// Reads the shortcut key whose number is typed and, confirmed, deletes it.
#include "register_ui/databases/key_read_dialog.h"

class TForm44 : public OknoOdczytuKlawiszy {
    Q_OBJECT
public:
    TForm44();

    // Opening steps, run by the main window after the register check, before it shows the
    // dialog modally.
    void Otworz();

protected:
    void FormShow() override;
};

extern formy::OknoGlobalne<TForm44> Form44;
