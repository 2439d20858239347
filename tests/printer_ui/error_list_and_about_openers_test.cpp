// What the two printer main windows give the shared error list and about box when they open
// them: the typing limit of the error number, the version and each window's own device text.
#include <gtest/gtest.h>

#include "core/text.h"
#include "forms/text_bridge.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"

namespace {

// The printer fixture under its own name; the two tests need nothing more.
class OtwieranieWspolnych : public testy::TestDrukarki {};

// PrzyOknie sets a handler that runs when Form15 opens. It notes the field's first text and what
// six typed digits leave behind.
TEST_F(OtwieranieWspolnych, ErrorNumberTakesThreeDigitsFromTheVelmiraWindowAndFourFromTheKorvanWindow) {
    QString poczatkowy, wpisany;
    PrzyOknie("Form15", [&](QDialog& d) {
        poczatkowy = Tekst(&d, "Edit1");
        Wpisz(&d, "Edit1", "123456");
        wpisany = Tekst(&d, "Edit1");
    });
    // Form1 comes again after Form77, so a three-digit limit has to be set afresh at each opening
    // rather than kept from the window opened last.
    const std::pair<formy::Formularz*, const char*> przypadki[] = {{Form1.get(), "123"}, {Form77.get(), "1234"}, {Form1.get(), "123"}};
    for (const auto& [okno, wynik] : przypadki) {
        Kliknij(okno, "Wykazbdw1");
        EXPECT_EQ(poczatkowy, "1") << okno->objectName().toStdString();
        EXPECT_EQ(wpisany, wynik) << okno->objectName().toStdString();
    }
}

// The handler captures zdjecie by reference, so each snapshot takes the name set just before its
// click.
TEST_F(OtwieranieWspolnych, AboutBoxShowsTheVersionAndTheOpeningWindowsDevices) {
    QString wersja, urzadzenia;
    QString zdjecie;
    PrzyOknie("Form18", [&](QDialog& d) {
        wersja = Tekst(&d, "Label8");
        urzadzenia = Tekst(&d, "Label15");
        Zdjecie(d, zdjecie);
    });
    zdjecie = "o-programie-z-okna-velmira";
    Kliknij(Form1, "Oprogramie1");
    EXPECT_EQ(wersja, formy::DoQt(WersjaAplikacji()));
    EXPECT_TRUE(urzadzenia.contains("VELMIRA 5V")) << urzadzenia.toStdString();
    const QString zVelmiry = urzadzenia;

    // Cleared so that the second check shows the KORVAN opening filled in the version itself.
    wersja.clear();
    zdjecie = "o-programie-z-okna-korvan";
    Kliknij(Form77, "Oprogramie1");
    EXPECT_EQ(wersja, formy::DoQt(WersjaAplikacji()));
    EXPECT_TRUE(urzadzenia.contains("KRATO DF FV")) << urzadzenia.toStdString();
    // Each window passes its own device text, and the two texts differ.
    EXPECT_NE(urzadzenia, zVelmiry);
}

}  // namespace
