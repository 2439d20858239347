// The commands that close what their own action opened (the invoice totals switched off, a test
// receipt cancelled, a goods-database check ended) still reach the printer after the step before
// them got no answer or was ended with Escape; the commands that would do new work do not, and
// the person is told once. After Escape a VELMIRA closing command waits for the step's answer
// first: a step of the medium class may still answer past the short bound, so its closing
// command is not sent, and that is told too.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "core/deadlines.h"
#include "core/device_wait.h"
#include "printer_ui/goods_check_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/printer_tests_dialog.h"
#include "printer_ui/velmira_main_window.h"

namespace {

enum class Koniec { Cisza, Escape };

class KrokBezOdpowiedzi;

struct Sekwencja {
    const char* nazwa;
    bool korvan;
    const char* milczacy;  // the step that gets no answer: VELMIRA parameters + mnemonic, KORVAN word
    std::function<void(KrokBezOdpowiedzi&)> akcja;
    std::vector<std::string> wyslane;  // what reaches the printer, the closing command last
    bool pozaKrotkim = false;  // after Escape the step's answer may come past the short bound
};

class KrokBezOdpowiedzi : public testy::TestDrukarki,
                          public ::testing::WithParamInterface<std::tuple<Sekwencja, Koniec>> {
public:
    void Sprawdzenie(const char* rodzaj) {
        Pokaz(*Form14);
        Wybierz(Form14, "ComboBox2", rodzaj);
        Wpisz(Form14, "Edit1", "Chleb");
        Kliknij(Form14, "BitBtn3");
    }
    void Informacje() { Kliknij(Form1, "Informacjeodrukarce1"); }
    void Paragon() {
        Pokaz(*Form16);
        Wpisz(Form16, "Edit1", "Chleb");
        Kliknij(Form16, "BitBtn1");
    }

protected:
    std::vector<std::string> Wyslane(bool korvan) {
        if (korvan) return KomendyKorvan();
        std::vector<std::string> w;
        for (const auto& r : RozkazyVelmira()) w.push_back(r.parametry + r.mnemonik);
        return w;
    }
};

TEST_P(KrokBezOdpowiedzi, TheClosingCommandReachesThePrinterUnlessTheStepMayStillAnswer) {
    const auto& [s, koniec] = GetParam();
    const std::string milczacy = s.milczacy;
    if (s.korvan) {
        DrukarkaKorvan();
        StanKorvan([&](sim::PersonaKorvan& p) { p.milczace.insert(milczacy); });
    } else {
        DrukarkaVelmira("KORVAN Velmira", "4.01");
        StanVelmira([&](sim::PersonaDrukarkiVelmira& d) {
            d.UstawObsluge(milczacy, [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); });
        });
    }
    if (koniec == Koniec::Cisza) {
        kv::UstawTerminyKlas(300);
    } else {
        kv::UstawTerminyKlas(4000, 60000, 60000);  // the step is waited for longer: Escape ends it
        EscapePo(milczacy);
    }
    komunikaty.Czysc();
    s.akcja(*this);
    const bool bezZamykania = koniec == Koniec::Escape && s.pozaKrotkim;
    std::vector<std::string> wyslane = s.wyslane;
    if (bezZamykania) wyslane.pop_back();
    EXPECT_EQ(Wyslane(s.korvan), wyslane);
    std::vector<std::string> teksty{koniec == Koniec::Cisza ? kv::kKomunikatCisza : kv::kKomunikatPrzerwano};
    if (bezZamykania) teksty.push_back(kv::kKomunikatZalegla);
    EXPECT_EQ(komunikaty.Teksty(), teksty);
}

INSTANTIATE_TEST_SUITE_P(
    Sekwencje, KrokBezOdpowiedzi,
    ::testing::Combine(
        ::testing::Values(
            Sekwencja{"InvoiceTotals", false, "22#s", [](KrokBezOdpowiedzi& t) { t.Informacje(); },
                      {"23#s", "24#s", "#v", "243;1$r", "22#s", "243;0$r"}},
            Sekwencja{"InvoiceTotalsOn", false, "243;1$r", [](KrokBezOdpowiedzi& t) { t.Informacje(); },
                      {"23#s", "24#s", "#v", "243;1$r", "243;0$r"}},
            Sekwencja{"VelmiraDatabaseCheckLine", false, "1#b", [](KrokBezOdpowiedzi& t) { t.Sprawdzenie("Baza towarowa"); },
                      {"0#b", "1#b", "2#b"}, true},
            Sekwencja{"VelmiraDatabaseCheckStart", false, "4#b", [](KrokBezOdpowiedzi& t) { t.Sprawdzenie("Towary zablokowane"); },
                      {"4#b", "2#b"}, true},
            Sekwencja{"KorvanDatabaseCheckLine", true, "dbchkline", [](KrokBezOdpowiedzi& t) { t.Sprawdzenie("Baza towarowa"); },
                      {"dbchkstart", "dbchkline", "dbchkend"}},
            Sekwencja{"KorvanDatabaseCheckStart", true, "dbchkstart", [](KrokBezOdpowiedzi& t) { t.Sprawdzenie("Baza towarowa"); },
                      {"dbchkstart", "dbchkend"}},
            Sekwencja{"KorvanTestReceiptLine", true, "trline", [](KrokBezOdpowiedzi& t) { t.Paragon(); },
                      {"trinit", "trline", "prncancel"}},
            Sekwencja{"KorvanTestReceiptStart", true, "trinit", [](KrokBezOdpowiedzi& t) { t.Paragon(); },
                      {"trinit", "prncancel"}}),
        ::testing::Values(Koniec::Cisza, Koniec::Escape)),
    [](const ::testing::TestParamInfo<std::tuple<Sekwencja, Koniec>>& i) {
        return std::string(std::get<0>(i.param).nazwa) + (std::get<1>(i.param) == Koniec::Cisza ? "Silent" : "Escaped");
    });

}  // namespace
