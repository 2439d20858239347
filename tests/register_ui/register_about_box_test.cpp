// "O programie" of the cash-register window: the about box with the program's version and the
// registers the window serves, opened without asking the register.
#include <QLabel>

#include "core/text.h"
#include "forms/text_bridge.h"
#include "register_fixture.h"
#include "register_ui/register_main_window.h"

namespace {

class OProgramieZOknaKasy : public testy::TestOknaKasy {};

TEST_F(OProgramieZOknaKasy, ShowsTheVersionAndTheRegistersTheWindowServes) {
    Kasa(7);
    QString wersja, urzadzenia;
    odpowiedzModalna = [&](QDialog& d) {
        Pokaz(d);
        Zdjecie(d, "o-programie-z-okna-kasy");
        wersja = Tekst(&d, "Label8");
        urzadzenia = Tekst(&d, "Label15");
        return int(QDialog::Rejected);
    };
    Kliknij(Form2, "Oprogramie1");
    EXPECT_EQ(modalne, std::vector<QString>{"Form26"});
    EXPECT_EQ(wersja, formy::DoQt(WersjaAplikacji()));
    for (const char* model : {"LIRSO 3.01", "QRT", "GRAVENT", "KESTRA"})
        EXPECT_TRUE(urzadzenia.contains(model)) << model << " in " << urzadzenia.toStdString();
    EXPECT_TRUE(Rozkazy().empty());
}

}  // namespace
