// Daily-report verification dialog (TWeryfikacjaRaportuDobowego): the order of the field checks,
// the defaults, the arguments in order, both simulated printers.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/cp1250.h"
#include "printer_ui/daily_report_verification_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"

namespace {

// kBladParametru is told for each empty field. kBladWeryfikacji is told for failing statuses from
// DailyRepVer.
const std::string kBladParametru = "Błąd parametru."_w;
const std::string kBladWeryfikacji = "Błąd podczas weryfikacji raportu dobowego."_w;

class WeryfikacjaRaportu : public testy::TestDrukarki {
protected:
    TWeryfikacjaRaportuDobowego& O() { return *WeryfikacjaRaportuDobowego; }
    // The dialog opens directly, not from a menu, so no printer command comes before the checks.
    void Otworz() {
        formy::OtworzOkno(O());
        Pokaz(O());
    }
    // The fields that have no default, filled as typed from a report.
    void Wypelnij() {
        Wpisz(&O(), "Edit4", "12");
        Wpisz(&O(), "Edit3", "345");
        Wpisz(&O(), "Edit1", "67");
        Wpisz(&O(), "Edit19", "ff00aa");
        Wpisz(&O(), "MaskEdit2", "xyz00001234");
        Wpisz(&O(), "MaskEdit1", "2405172359");
    }
};

TEST_F(WeryfikacjaRaportu, FieldsAreCheckedInTheirOrder) {
    // Each step fills the field told last; the next click tells the next one.
    struct Krok {
        const char* pole;
        const char* wpis;
        std::string podpowiedz;
    };
    std::vector<Krok> kroki = {{"MaskEdit1", "2405172359", "Niewłaścia data, godzina wystawienia paragonu"_w}};
    const char* sprzedaz[7] = {"Edit2", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"};
    // 'A' + i gives the rate letters A to G for the sales fields. The invoice fields add "FV"
    // after the letter.
    for (int i = 0; i < 7; ++i) kroki.push_back({sprzedaz[i], "1,00", "Brak wartości SP. PTU "_w + char('A' + i)});
    const char* faktury[7] = {"Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18"};
    for (int i = 0; i < 7; ++i)
        kroki.push_back({faktury[i], "2,00", "Brak wartości SP. PTU "_w + char('A' + i) + "FV"});
    kroki.insert(kroki.end(), {{"Edit5", "9,00", "Brak wartości BRUTTO"_w},
                               {"Edit3", "345", "Brak wartości 'numer dokumentu'"_w},
                               {"Edit4", "12", "Brak wartości 'numer raportu'"_w},
                               {"Edit1", "67", "Brak wartości 'liczba paragonów'"_w},
                               {"Edit19", "ff00aa", "Niewłaściwy numer kontrolny"_w},
                               {"MaskEdit2", "xyz00001234", "Niewłaścia numer unikatowy"_w}});
    AtrapaUrzadzenia& a = Atrapa();
    Otworz();
    // Every field is emptied first, so each click stops at the next empty field in the order
    // checked. No call reaches the device while any check fails.
    for (const auto& k : kroki) Wpisz(&O(), k.pole, "");
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.pole);
        komunikaty.Czysc();
        Kliknij(&O(), "BitBtn3");
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
        EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kBladParametru);
        EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, k.podpowiedz);
        EXPECT_TRUE(a.wywolania.empty());
        Wpisz(&O(), k.pole, k.wpis);
    }
    komunikaty.Czysc();
    Kliknij(&O(), "BitBtn3");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    ASSERT_EQ(a.wywolania.size(), 1u);
    EXPECT_EQ(a.wywolania[0].operacja, "DailyRepVer");
    // The argument order differs from the check order. It is date, control number, unique number,
    // gross, sales A-G, invoices A-G, then Edit4, Edit3 and Edit1.
    EXPECT_EQ(a.wywolania[0].argumenty,
              "24-05-17 23:59|FF00AA|XYZ 00001234|9,00|1,00|1,00|1,00|1,00|1,00|1,00|1,00|"
              "2,00|2,00|2,00|2,00|2,00|2,00|2,00|12|345|67");
}

TEST_F(WeryfikacjaRaportu, DefaultsPassAndFailuresAreToldByStatus) {
    const struct {
        int status;
        std::vector<std::string> komunikaty;
    } przypadki[] = {{0, {}}, {2, {}}, {3, {kBladWeryfikacji}}, {17, {kBladWeryfikacji}}};
    AtrapaUrzadzenia& a = Atrapa();
    Otworz();
    // The amounts start at "0,00" and pass without typing. The date and unique-number masks start
    // empty and must be filled.
    for (const char* pole : {"Edit2", "Edit6", "Edit11", "Edit12", "Edit18", "Edit5"}) {
        EXPECT_EQ(Tekst(&O(), pole), "0,00") << pole;
    }
    EXPECT_EQ(Tekst(&O(), "MaskEdit1"), "__-__-__ __:__");
    EXPECT_EQ(Tekst(&O(), "MaskEdit2"), "___ ________");
    Wypelnij();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.status);
        a.Zwroc("DailyRepVer", p.status);
        komunikaty.Czysc();
        Kliknij(&O(), "BitBtn3");
        EXPECT_EQ(a.wywolania.back().argumenty,
                  "24-05-17 23:59|FF00AA|XYZ 00001234|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
                  "0,00|0,00|0,00|0,00|0,00|0,00|0,00|12|345|67");
        EXPECT_EQ(komunikaty.Teksty(), p.komunikaty);
        if (!p.komunikaty.empty()) {
            EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, OpisStatusu(p.status));
        }
        EXPECT_TRUE(O().isVisible());
    }
    Kliknij(&O(), "BitBtn4");
    EXPECT_FALSE(O().isVisible());
}

TEST_F(WeryfikacjaRaportu, BothPrintersReceiveTheVerification) {
    auto drukarka = DrukarkaVelmira();
    PrzyOknie("WeryfikacjaRaportuDobowego", [&](QDialog& o) {
        EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Przełączenie w tryb kasowy"));
        EXPECT_EQ(Tekst(&o, "Label30"), "WERYFIKACJA RAPORTU DOBOWEGO");
        Wypelnij();
        Wpisz(&o, "Edit7", "12,34");  // sales C
        Zdjecie(o, "weryfikacja-raportu-dobowego");
        Kliknij(&o, "BitBtn3");
    });
    Kliknij(Form1, "WeyfikacjaRaportudobowego1");
    EXPECT_EQ(modalne, std::vector<QString>{"WeryfikacjaRaportuDobowego"});
    ASSERT_FALSE(RozkazyVelmira().empty());
    // The date goes as "24;05;17;23;59" before "$m". Fifteen amounts follow, each ended by '/',
    // with the 12,34 typed into Edit7 third among them, then 12/345/67.
    EXPECT_EQ(RozkazyVelmira().back().payload,
              "24;05;17;23;59$mFF00AA\rXYZ 00001234\r0,00/0,00/12,34/0,00/0,00/0,00/0,00/"
              "0,00/0,00/0,00/0,00/0,00/0,00/0,00/0,00/12/345/67/");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());

    DrukarkaKorvan();
    modalne.clear();
    // The second opening only clicks OK. Fields kept from the first opening still go out, so "pc"
    // is 12,34 without its comma: "1234".
    PrzyOknie("WeryfikacjaRaportuDobowego", [&](QDialog& o) { Kliknij(&o, "BitBtn3"); });
    Kliknij(Form77, "Raportudobowego1");
    EXPECT_EQ(modalne, std::vector<QString>{"WeryfikacjaRaportuDobowego"});
    const auto z = ZapytaniaKorvan();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back().komenda, "dailyrepver");
    EXPECT_EQ(z.back().Wartosc("nr"), "12");
    EXPECT_EQ(z.back().Wartosc("nd"), "345");
    EXPECT_EQ(z.back().Wartosc("il"), "67");
    EXPECT_EQ(z.back().Wartosc("pc"), "1234");
    EXPECT_EQ(z.back().Wartosc("si"), "FF00AA");
    EXPECT_EQ(z.back().Wartosc("da"), "2024-05-17 23:59");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(WeryfikacjaRaportu, EditsTakeCapitalsAndTheirLimits) {
    Atrapa();
    Otworz();
    // Edit4 holds at most four characters, and Edit19 at most forty, upper-cased.
    Wpisz(&O(), "Edit4", "12345");
    EXPECT_EQ(Tekst(&O(), "Edit4"), "1234");
    Wpisz(&O(), "Edit19", QString(45, 'a'));
    EXPECT_EQ(Tekst(&O(), "Edit19"), QString(40, 'A'));
}

}  // namespace
