// The status window of KORVAN-protocol printers: two codes read on demand, each as a text and a
// number.
#include <gtest/gtest.h>

#include <QLabel>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "forms/text_bridge.h"
#include "printer_ui/korvan_status_window.h"
#include "printer_ui/printer_fixture.h"

namespace {

class OknoStatusu : public testy::TestDrukarki {
protected:
    // Turns a UTF-8 literal into a QString, so that labels with Polish letters compare correctly.
    static QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
};

TEST_F(OknoStatusu, IsAHiddenToolWindowOnTopAtItsPlace) {
    EXPECT_FALSE(Form79->isVisible());
    EXPECT_EQ(Form79->windowTitle(), " STATUS");
    // Only the window-type bits are compared, so the stays-on-top hint checked next does not
    // affect this comparison.
    EXPECT_EQ(Form79->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(Form79->windowFlags() & Qt::WindowStaysOnTopHint);
    // The client area is 332 by 145 before the window is shown. The position of 50,50 is checked
    // only after showing.
    EXPECT_EQ(Form79->RozmiarKlienta(), QSize(332, 145));
    Pokaz(*Form79);
    EXPECT_EQ(Form79->pos(), QPoint(50, 50));
    Zdjecie(*Form79, "status-drukarki-korvan");
}

TEST_F(OknoStatusu, GeneralStateInTheUpperRow) {
    DrukarkaKorvan();
    Pokaz(*Form79);
    struct Przypadek {
        const char* odpowiedz;  // empty: the printer is silent
        const char* tekst;
        const char* kod;
    };
    const Przypadek przypadki[] = {
        {"0", "Brak błędu", "0"},
        {"8", "Błąd obcinacza", "8"},
        {"5", "Brak papieru - oryginał", "5"},
        {"9", "Nieoczekiwany błąd", "?"},
        {"-1", "Nieoczekiwany błąd", "?"},
        {"", TForm79::kBrakOdpowiedzi, "-----"},  // not paper-out, nor any other state
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz);
        StanKorvan([&](sim::PersonaKorvan& k) {
            k.dane["sprn"] = {{"pe", p.odpowiedz}};
            // An empty answer puts sprn in the silent set, and any other answer takes it out, so
            // one case's silence does not leak into the next.
            if (*p.odpowiedz)
                k.milczace.erase("sprn");
            else
                k.milczace.insert("sprn");
        });
        // Silence ends at the bound of the query: kept short here.
        Cisza(*p.odpowiedz ? 0 : kCiszaMs);
        komunikaty.Czysc();
        Kliknij(Form79, "BitBtn2");
        // The silent query is told once as silence; an answer says nothing.
        EXPECT_EQ(komunikaty.Teksty(), *p.odpowiedz ? std::vector<std::string>{}
                                                    : std::vector<std::string>{kv::kKomunikatCisza});
        if (!*p.odpowiedz) Zdjecie(*Form79, "status-drukarki-korvan-cisza");
        EXPECT_EQ(Form79->Label6->text(), Q(p.tekst));
        EXPECT_EQ(Form79->Label8->text(), p.kod);
        // The lower row keeps its starting values, which shows that the sprn query leaves it
        // untouched.
        EXPECT_EQ(Form79->Label1->text(), Q("Brak błędu"));
        EXPECT_EQ(Form79->Label9->text(), "-----");
        // Each click must send sprn as the latest query.
        EXPECT_EQ(ZapytaniaKorvan().back().komenda, "!sprn");
    }
}

TEST_F(OknoStatusu, MechanismStateInTheLowerRowLeavesTheUpperOne) {
    DrukarkaKorvan();
    Pokaz(*Form79);
    // The upper row is set to code 3 first, so that it can be checked as unchanged after each sdev
    // query.
    StanKorvan([](sim::PersonaKorvan& k) { k.dane["sprn"] = {{"pe", "3"}}; });
    Kliknij(Form79, "BitBtn2");
    const std::pair<const char*, std::pair<const char*, const char*>> przypadki[] = {
        {"2", {"Oczekiwanie na reakcję urzytkownika", "2"}},
        {"3", {"W trakcie wykonywania polecenia", "3"}},
        {"4", {"Nieoczekiwany błąd", "?"}},
        {"0", {"W menu", "0"}},
    };
    for (const auto& [odpowiedz, oczekiwane] : przypadki) {
        StanKorvan([&](sim::PersonaKorvan& k) { k.dane["sdev"] = {{"st", odpowiedz}}; });
        Kliknij(Form79, "BitBtn1");
        EXPECT_EQ(Form79->Label1->text(), Q(oczekiwane.first)) << odpowiedz;
        EXPECT_EQ(Form79->Label9->text(), oczekiwane.second) << odpowiedz;
        EXPECT_EQ(Form79->Label6->text(), Q("Podniesiona pokrywa"));
        EXPECT_EQ(Form79->Label8->text(), "3");
        EXPECT_EQ(ZapytaniaKorvan().back().komenda, "!sdev");
    }
}

}  // namespace
