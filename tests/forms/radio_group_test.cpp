// Radio buttons of a window and of a group box inside it keep apart once each set is a group.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>

#include "forms/controls.h"
#include "forms/form.h"
#include "support/gui_fixture.h"

namespace {

class GrupyOpcji : public testy::TestOkien {};

// A and B sit on the window itself, C and D inside the group box; each pair is made its own group,
// so a check moves only within its pair and the other pair's check is untouched.
TEST_F(GrupyOpcji, ClickingTheCheckedButtonOfOneSetLeavesBothSetsAsTheyAre) {
    formy::Formularz okno("Proba", "Proba", {300, 200});
    QRadioButton* a = formy::Opcja(&okno, "A", {10, 10, 100, 20}, "A");
    QRadioButton* b = formy::Opcja(&okno, "B", {10, 35, 100, 20}, "B");
    QGroupBox* g = formy::Grupa(&okno, "G", {10, 70, 200, 80});
    QRadioButton* c = formy::Opcja(g, "C", {10, 20, 100, 20}, "C");
    QRadioButton* d = formy::Opcja(g, "D", {10, 45, 100, 20}, "D");
    formy::GrupaOpcji({a, b});
    formy::GrupaOpcji({c, d});
    c->setChecked(true);
    Pokaz(okno);
    Kliknij(&okno, "A");
    // The second click lands on a button already checked; it must stay checked and leave C as it
    // was.
    Kliknij(&okno, "A");
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(c->isChecked());
    Kliknij(&okno, "D");
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(d->isChecked());
    EXPECT_FALSE(c->isChecked());
    // B takes the check from A, while D in the other set keeps its own.
    Kliknij(&okno, "B");
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(d->isChecked());
}

}  // namespace
