// Printer window captions and model menus.
#include <gtest/gtest.h>

#include "core/captions.h"
#include "core/cp1250.h"
#include "core/text.h"

namespace {

// The three strings go into slots 0, 1 and 30 of the record, and every other slot keeps its
// default, so each case below differs from the others only in these three.
S_D_DEVICE_STATUS Status(const std::string& m, const std::string& v, const std::string& p) {
    S_D_DEVICE_STATUS s;
    s[0] = m;
    s[1] = v;
    s[30] = p;
    return s;
}

// Every caption must start with this fixed text, which holds the application's version from
// WersjaAplikacji. Literals with Polish letters take the _w suffix here, as every expected text
// with them does.
std::string Poczatek() { return "KVQ ver. " + WersjaAplikacji() + "    Aktywne urządzenie: "_w; }

// Each row gives the three status strings, the caption tail expected after Poczatek(), and what
// NazwaIWersjaDrukarki must hold afterwards.
TEST(Captions, EveryCaseOfTheTable) {
    struct Przypadek {
        const char* m; const char* v; const char* p; std::string ogon; std::string nazwa;
    };
    // A marker written into the global before each case. A row that expects it back proves that
    // ZbudujTytul left the global alone for that status.
    const std::string bez = "<unchanged>";
    // Some rows change the shown name, for example one with version 4.01 whose caption reads 1.01
    // plus a note naming the protocol. An empty slot 30 gives the same caption as the KORVAN one,
    // so an empty protocol is treated as that one. An unknown model gets its name and version
    // unchanged.
    const Przypadek przypadki[] = {
        {"KRATO DF FV", "1.00", "KORVAN", "KRATO DF FV 1.00", bez},
        {"KORVAN Velmira FV", "1.01", "VELMIRA", "KORVAN Velmira FV EJ 1.01", bez},
        {"KORVAN Velmira FV", "1.01", "KORVAN", "KORVAN Velmira FV 1.01", bez},
        {"KORVAN Velmira", "4.01", "VELMIRA", "KORVAN Velmira JX FV 1.01 (protokół VELMIRA w wersji 4.01)"_w, "KORVAN Velmira JX FV 1.01"},
        {"KORVAN Velmira", "4.01", "KORVAN", "KORVAN Velmira JX FV 1.01 (protokół KORVAN w wersji 4.01)"_w, "KORVAN Velmira JX FV 1.01"},
        {"KORVAN Velmira", "4.01", "", "KORVAN Velmira JX FV 1.01 (protokół KORVAN w wersji 4.01)"_w, "KORVAN Velmira JX FV 1.01"},
        {"KORVAN Velmira JX FV EJ", "6.01", "VELMIRA", "KORVAN Velmira JX FV EJ 1.01 (protokół VELMIRA w wersji 6.01)"_w, "KORVAN Velmira JX FV EJ 1.01"},
        {"KORVAN Velmira FV EJ", "5.01", "KORVAN", "KORVAN Velmira FV EJ 1.01 (protokół KORVAN w wersji 5.01)"_w, "KORVAN Velmira FV EJ 1.01"},
        {"KORVAN Velmira-A", "4.01", "KORVAN", "KORVAN Velmira-A EJ 4.01 (protokół VELMIRA-A w wersji 4.01)"_w, "KORVAN Velmira-A 4.01"},
        {"KORVAN Velmira-A", "3.01", "VELMIRA", "KORVAN Velmira-A JX EJ 2.01 (protokół VELMIRA-A w wersji 3.01)"_w, "KORVAN Velmira-A 2.01"},
        {"Inna", "9.99", "VELMIRA", "Inna 9.99", bez},
    };
    for (const auto& p : przypadki) {
        // The global is reset on every pass, so a name set by an earlier row cannot satisfy a
        // later row that expects no change.
        NazwaIWersjaDrukarki = bez;
        S_D_DEVICE_STATUS s = Status(p.m, p.v, p.p);
        EXPECT_EQ(ZbudujTytul(s), Poczatek() + p.ogon) << p.m << " " << p.v << " " << p.p;
        EXPECT_EQ(NazwaIWersjaDrukarki, p.nazwa) << p.m;
        EXPECT_EQ(s[0], p.m);  // the caller's record is a copy
    }
}

// An optional field with no value means MenuDlaModelu made no decision on that item for the model,
// as in a3 and e2.
TEST(ModelMenus, DecisionTable) {
    auto a = MenuDlaModelu(Status("KORVAN Velmira FV EJ", "5.01", "KORVAN"));
    EXPECT_TRUE(a.menuWalutyIWeryfikacji);
    EXPECT_EQ(a.panelKopiiDf, true);
    EXPECT_EQ(a.gornaKrawedzPaneluKopiiDf, 339);
    EXPECT_EQ(a.panelZmianStawekDf, true);
    EXPECT_FALSE(a.panelKopiiStary.has_value());

    auto a2 = MenuDlaModelu(Status("KORVAN Velmira JX FV EJ", "6.01", "VELMIRA"));
    EXPECT_EQ(a2.gornaKrawedzPaneluKopiiDf, 310);
    EXPECT_EQ(a2.panelZmianStawekDf, false);
    // The same model and version with an unknown protocol leaves both the edge and the rates panel
    // undecided, so these two items depend on slot 30 as well as on the model.
    auto a3 = MenuDlaModelu(Status("KORVAN Velmira JX FV EJ", "6.01", "X"));
    EXPECT_FALSE(a3.gornaKrawedzPaneluKopiiDf.has_value());
    EXPECT_FALSE(a3.panelZmianStawekDf.has_value());

    auto b = MenuDlaModelu(Status("KORVAN Velmira-A", "3.01", "VELMIRA"));
    EXPECT_TRUE(b.menuWalutyIWeryfikacji);
    EXPECT_EQ(b.panelKopiiStary, true);
    EXPECT_FALSE(b.panelKopiiDf.has_value());

    auto c = MenuDlaModelu(Status("KORVAN Velmira FV", "3.02", ""));
    EXPECT_TRUE(c.menuWalutyIWeryfikacji);
    EXPECT_EQ(c.panelKopiiDf, false);
    EXPECT_EQ(c.panelZmianStawekDf, true);

    // Versions 3.02 and 3.01 of one model differ in both the currency menu and the rates panel, so
    // the decision turns between these two versions.
    auto d = MenuDlaModelu(Status("KORVAN Velmira FV", "3.01", ""));
    EXPECT_FALSE(d.menuWalutyIWeryfikacji);
    EXPECT_EQ(d.panelZmianStawekDf, false);

    auto e = MenuDlaModelu(Status("KRATO DF FV", "1.00", "KORVAN"));
    EXPECT_FALSE(e.menuWalutyIWeryfikacji);
    EXPECT_EQ(e.panelKopiiDf, false);
    EXPECT_EQ(e.panelKopiiStary, false);
    EXPECT_EQ(e.panelZmianStawekDf, true);
    auto e2 = MenuDlaModelu(Status("Inna", "1", "VELMIRA"));
    EXPECT_FALSE(e2.panelZmianStawekDf.has_value());
}

}  // namespace
