#pragma once
// The main window of a device family (VELMIRA printer, KORVAN printer, cash register, offline
// editor). Closing it ends the program; its "Wybór urządzenia" shows the settings window over
// it and its "Wyjście" ends the program:
//     PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjcie1);
#include "forms/form.h"

class QAction;

namespace formy {

class OknoUrzadzenia : public Formularz {
public:
    using Formularz::Formularz;

protected:
    void PodlaczWyborIWyjscie(QAction* wyborUrzadzenia, QAction* wyjscie);
    void FormClose() override;
};

}  // namespace formy
