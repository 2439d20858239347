// The offline editor's window opens the cash registers' error list, diagrams and about box
// directly: there is no register to ask.
#include <QLabel>

#include "common_ui/common_windows.h"
#include "core/text.h"
#include "forms/text_bridge.h"
#include "forms/window_registry.h"
#include "offline/offline_main_window.h"
#include "offline/offline_windows.h"
#include "offline_fixture.h"

namespace {

// All offline and common windows, as the offline start-up creates them.
class OknoOfflineWspolne : public testy::OknaOffline {};

TEST_F(OknoOfflineWspolne, ItemsOpenTheLirsoErrorListTheRegisterDiagramsAndTheAboutBox) {
    QString wersja, urzadzenia;
    odpowiedzModalna = [&](QDialog& d) {
        if (d.objectName() == "Form26") {
            Pokaz(d);
            Zdjecie(d, "o-programie-z-okna-offline");
            wersja = Tekst(&d, "Label8");
            urzadzenia = Tekst(&d, "Label15");
        }
        return int(QDialog::Rejected);
    };
    const std::pair<const char*, const char*> przypadki[] = {
        {"Wykazbdw1", "Form24_jx"}, {"Schematy1", "Form25"}, {"Oprogramie1", "Form26"}};
    for (const auto& [pozycja, okno] : przypadki) {
        modalne.clear();
        Kliknij(Form66, pozycja);
        EXPECT_EQ(modalne, std::vector<QString>{okno}) << pozycja;
    }
    EXPECT_EQ(wersja, formy::DoQt(WersjaAplikacji()));
    // The comment is the ten lines of served devices, each but the last ended by five TABs,
    // two blanks and LF.
    EXPECT_TRUE(urzadzenia.startsWith(QString::fromUtf8("Program serwisowy obsługuje urządzenia fiskalne,\t\t\t\t\t  \n")))
        << urzadzenia.toStdString();
    EXPECT_TRUE(urzadzenia.contains(QString::fromUtf8("\t\t\t\t\t  \n- Lirso 1.01 / 1.02 / 2.01 / 3.01 / QRT / Gravent\t")))
        << urzadzenia.toStdString();
    EXPECT_EQ(urzadzenia.count('\n'), 9);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

}  // namespace
