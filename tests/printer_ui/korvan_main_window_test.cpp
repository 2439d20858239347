// The main window of KORVAN-protocol printers: its menu, the per-use header and service-date
// dialogs and the handlers it shares with the VELMIRA window.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "korvan/code_page.h"
#include "printer_ui/korvan_header_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/korvan_service_date_dialog.h"
#include "printer_ui/printer_fixture.h"

namespace {

// The fixture adds nothing to the shared printer fixture.
class OknoKorvan : public testy::TestDrukarki {};

TEST_F(OknoKorvan, EveryMenuItemShowsItsDialogWithoutALinkCheck) {
    DrukarkaKorvan();
    const std::pair<const char*, const char*> pozycje[] = {
        {"Fiskalizacja1", "Form5"},
        {"Programowaniezegara1", "Form7"},
        {"ZawartoscWyswietlaczaOperatora", "Form78"},
        {"Zmianawaluty1", "ZmianaWalutyEwidencyjnej"},
        {"Przeliczanie1", "Przeliczanie"},
        {"Raportdobowy1", "Form10"},
        {"Raportmiesiczny1", "Form11"},
        {"Raportokresowy1", "Form12"},
        {"Kontrola1", "Form14"},
        {"Moliwosprzedaytowaru1", "Form54"},
        {"Paragonu1", "WeryfikacjaParagonu"},
        {"Raportudobowego1", "WeryfikacjaRaportuDobowego"},
        {"Testy1", "Form16"},
        {"Wykazbdw1", "Form15"},
        {"Schematy1", "Form17"},
        {"Oprogramie1", "Form18"},
    };
    for (const auto& [akcja, okno] : pozycje) {
        // modalne is cleared for each item, so each menu action must show exactly one dialog, the
        // one paired with it.
        modalne.clear();
        Kliknij(Form77, akcja);
        EXPECT_EQ(modalne, std::vector<QString>{okno}) << akcja;
    }
    // No 0x10 byte reached the printer, so none of these actions ran the link check, and none of
    // them told anything.
    EXPECT_EQ(Peer().Odebrane().find('\x10'), std::string::npos);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(OknoKorvan, CashStateIsPrintedAtOnce) {
    DrukarkaKorvan();
    Kliknij(Form77, "Stankasy1");
    // Cash state opens no dialog and sends only cashstaterep.
    EXPECT_TRUE(modalne.empty());
    EXPECT_EQ(KomendyKorvan(), std::vector<std::string>{"cashstaterep"});
}

TEST_F(OknoKorvan, HeaderAndServiceDateDialogsAreNewForEachShowing) {
    const std::pair<const char*, const char*> pozycje[] = {
        {"Programowanienagwka1", "Form4_df"}, {"Programowaniedatyprzeglduokresowego1", "Form8_df"}};
    for (const auto& [akcja, okno] : pozycje) {
        int pokazania = 0;
        // A property set on the first showing would still be there if the same object were shown
        // again, so a false value proves each showing gets a new dialog. The pointer compared is
        // Form4_df when it is set, otherwise Form8_df.
        PrzyOknie(okno, [&](QDialog& d) {
            ++pokazania;
            EXPECT_EQ(qobject_cast<QDialog*>(Form4_df ? static_cast<QDialog*>(Form4_df) : Form8_df), &d);
            EXPECT_FALSE(d.property("pokazany").toBool()) << "a window used before";
            d.setProperty("pokazany", true);
        });
        Kliknij(Form77, akcja);
        // Both globals are null after each use, so no dialog object is kept between showings.
        EXPECT_EQ(Form4_df, nullptr);
        EXPECT_EQ(Form8_df, nullptr);
        Kliknij(Form77, akcja);
        EXPECT_EQ(pokazania, 2) << akcja;
        EXPECT_EQ(Form4_df, nullptr);
        EXPECT_EQ(Form8_df, nullptr);
    }
}

TEST_F(OknoKorvan, CodePageFollowsTheChoiceAndStartsAtWindows1250OnEachShowing) {
    Pokaz(*Form77);
    // Showing the window sets the page to 2, with RadioButton2 checked.
    EXPECT_EQ(StronaKodowa, 2);
    // RadioButton3 gives 1, RadioButton1 gives 3 and RadioButton2 gives 2. The final pair checks
    // that choosing the same radio again still sets its page.
    const std::pair<const char*, int> wybory[] = {{"RadioButton3", 1}, {"RadioButton1", 3}, {"RadioButton2", 2},
                                                  {"RadioButton3", 1}};
    for (const auto& [opcja, strona] : wybory) {
        Kliknij(Form77, opcja);
        EXPECT_EQ(StronaKodowa, strona) << opcja;
    }
    // Hiding and showing again resets both the page and the radio, whatever was chosen last.
    Form77->hide();
    Pokaz(*Form77);
    EXPECT_EQ(StronaKodowa, 2);
    EXPECT_TRUE(Form77->RadioButton2->isChecked());
    EXPECT_FALSE(Form77->RadioButton3->isChecked());
}

TEST_F(OknoKorvan, TitleBarKeepsItsCloseButtonAndClosingEndsTheProgram) {
    EXPECT_TRUE(Form77->windowFlags() & Qt::WindowCloseButtonHint);
    Pokaz(*Form77);
    Zdjecie(*Form77, "okno-drukarki-korvan");
    // Closing the main window counts one program end in konce.
    Form77->close();
    EXPECT_EQ(konce, 1);
}

}  // namespace
