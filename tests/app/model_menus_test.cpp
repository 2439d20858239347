// The model menus and information panels of the printer windows, case by case.
#include "app/model_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <optional>

#include "app/application.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_info_window.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/velmira_main_window.h"
#include "support/qt_app.h"

namespace {

// One row of the model table. model, wersja and protokol go into status fields 0, 1 and 30. menu
// is the visibility expected for all four menu actions.
struct PrzypadekMenu {
    const char* nazwa;
    const char* model;
    const char* wersja;
    const char* protokol;
    bool menu;
    // nullopt: the control keeps the state it had. Each control starts opposite to what is
    // expected, and shown where it must stay unchanged (the windows start with it hidden).
    std::optional<bool> kopiaDf;
    // The expected y of Form3_df's Panel1. With nullopt, the panel must stay at 123, where the
    // test puts it.
    std::optional<int> gora;
    std::optional<bool> kopiaStara;
    std::optional<bool> zmianyStawek;
};

class MenuModelu : public ::testing::TestWithParam<PrzypadekMenu> {
protected:
    // Each case gets four new windows, because the call under test works on these global windows.
    void SetUp() override {
        testy::Aplikacja<Aplikacja>();  // the type the other tests of this program use
        Form1 = new TForm1;
        Form77 = new TForm77;
        Form3 = new TForm3;
        Form3_df = new TForm3_df;
    }
    // The windows are deleted and the globals set to null, so no case sees the controls of the
    // case before it.
    void TearDown() override {
        delete Form1.get();
        delete Form77.get();
        delete Form3.get();
        delete Form3_df.get();
        Form1 = nullptr;
        Form77 = nullptr;
        Form3 = nullptr;
        Form3_df = nullptr;
    }
};

TEST_P(MenuModelu, ControlsFollowTheModelTable) {
    const auto& p = GetParam();
    // Two actions from each printer main window share one expected visibility.
    const std::vector<QAction*> menu = {Form1->ZmianaWalytyEwidencyjnej, Form1->Weryfikacjawydrukw1,
                                        Form77->Walutaewidencyjna1, Form77->Weryfikacjanumerwkontrolnychdokumentw1};
    // Each action starts opposite to what is expected, so a call that does nothing fails.
    for (QAction* a : menu) a->setVisible(!p.menu);
    // nullopt gives true (shown), so a control that must stay unchanged is checked while shown.
    // Otherwise the control starts opposite to the expected value.
    const auto poczatek = [](std::optional<bool> o) { return o ? !*o : true; };
    Form3_df->Panel1->setVisible(poczatek(p.kopiaDf));
    // No row expects y 123, so any move of the panel shows up.
    Form3_df->Panel1->move(Form3_df->Panel1->x(), 123);
    Form3->Panel1->setVisible(poczatek(p.kopiaStara));
    Form3_df->Panel2->setVisible(poczatek(p.zmianyStawek));
    S_D_DEVICE_STATUS s;
    s[0] = p.model;
    s[1] = p.wersja;
    s[30] = p.protokol;

    // This call reads the status set above and sets the menus and panels.
    UstawMenuWgModelu(s);

    for (QAction* a : menu) EXPECT_EQ(a->isVisible(), p.menu) << a->objectName().toStdString();
    // value_or(true) matches the start from poczatek: a control that must not change is expected
    // to be still shown.
    EXPECT_EQ(Form3_df->Panel1->isVisibleTo(Form3_df.get()), p.kopiaDf.value_or(true));
    EXPECT_EQ(Form3_df->Panel1->y(), p.gora.value_or(123));
    EXPECT_EQ(Form3->Panel1->isVisibleTo(Form3.get()), p.kopiaStara.value_or(true));
    EXPECT_EQ(Form3_df->Panel2->isVisibleTo(Form3_df.get()), p.zmianyStawek.value_or(true));
}

// For example, A_Velmira expects the menus shown, the DF copy panel shown at y 310, the old copy
// panel untouched, and the rate-change panel hidden. The last lambda names each case after its
// nazwa.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, MenuModelu,
    ::testing::Values(
        PrzypadekMenu{"A_Velmira", "KORVAN Velmira FV EJ", "5.01", "VELMIRA", true, true, 310, std::nullopt, false},
        PrzypadekMenu{"A_Korvan", "KORVAN Velmira JX FV EJ", "6.01", "KORVAN", true, true, 339, std::nullopt, true},
        PrzypadekMenu{"A_InnyProtokol", "KORVAN Velmira FV EJ", "5.01", "", true, true, std::nullopt, std::nullopt,
                      std::nullopt},
        PrzypadekMenu{"B_401", "KORVAN Velmira-A", "4.01", "VELMIRA", true, std::nullopt, std::nullopt, true, std::nullopt},
        PrzypadekMenu{"B_301", "KORVAN Velmira-A", "3.01", "", true, std::nullopt, std::nullopt, true, std::nullopt},
        PrzypadekMenu{"C", "KORVAN Velmira FV", "3.02", "VELMIRA", true, false, std::nullopt, std::nullopt, true},
        PrzypadekMenu{"D", "KORVAN Velmira FV", "3.01", "VELMIRA", false, false, std::nullopt, std::nullopt, false},
        PrzypadekMenu{"E_Korvan", "KRATO DF FV", "2.03", "KORVAN", false, false, std::nullopt, false, true},
        PrzypadekMenu{"E_Velmira", "Nieznany", "1.00", "VELMIRA", false, false, std::nullopt, false, std::nullopt}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
