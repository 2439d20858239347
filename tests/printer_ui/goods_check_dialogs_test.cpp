// The goods-database check and the sale check of the printers, over the simulated VELMIRA and
// KORVAN printers.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "core/cp1250.h"
#include "core/text.h"
#include "printer_ui/goods_check_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/sale_check_dialog.h"
#include "velmira/printer_reports.h"

namespace {

class KontrolaBazy : public testy::TestDrukarki {
protected:
    // Reads a radio button of the sale-check dialog Form54 by object name.
    bool Zaznaczony(const char* nazwa) { return Znajdz<QRadioButton>(Form54, nazwa)->isChecked(); }
};

TEST_F(KontrolaBazy, ReportKindToKorvanKind) {
    // Only the exact list texts map to KORVAN kinds ("2" and "1"). The match is case-sensitive, so
    // the lowercase text and the empty text both give "".
    EXPECT_EQ(KodRodzajuRaportu("Towary zablokowane"), "2");
    EXPECT_EQ(KodRodzajuRaportu("Baza towarowa"), "1");
    EXPECT_EQ(KodRodzajuRaportu("baza towarowa"), "");
    EXPECT_EQ(KodRodzajuRaportu(""), "");
}

TEST_F(KontrolaBazy, VelmiraSendsStartLineAndEndOfTheCheck) {
    DrukarkaVelmira();
    Pokaz(*Form14);
    // Each report kind sends its own start frame, then the same name line and the same end frame.
    for (const auto& [rodzaj, start] : {std::pair<QString, std::string>{"Towary zablokowane", "4#b"},
                                        {"Baza towarowa", "0#b"}}) {
        // Clears the simulator's recorded commands so that Ladunki reflects only this kind's
        // check.
        StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.rozkazy.clear(); });
        Wybierz(Form14, "ComboBox2", rodzaj);
        Wpisz(Form14, "Edit1", "Masło śląskie");
        Wpisz(Form14, "ComboBox1", "C");
        Kliknij(Form14, "BitBtn3");
        // The line holds the name converted to Mazovia, then '\r', the VAT letter and '/'. The end
        // frame carries cash number 001 and cashier SERWIS.
        EXPECT_EQ(Ladunki(), (std::vector<std::string>{start, "1#b" + Mazovia("Masło śląskie"_w) + "\rC/",
                                                       "2#b001\rSERWIS\r"}));
    }
    // The dialog stays open after each check and reports nothing.
    EXPECT_TRUE(Form14->isVisible());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    Zdjecie(*Form14, "kontrola-bazy-danych");
}

TEST_F(KontrolaBazy, KorvanSendsAllThreeStepsWhateverEachReturned) {
    DrukarkaKorvan();
    // Only dbchkstart is refused, with code 5, yet the line and end commands below still go out.
    StanKorvan([](sim::PersonaKorvan& p) { p.bledyPolecen["dbchkstart"] = 5; });
    Pokaz(*Form14);
    Wybierz(Form14, "ComboBox2", "Towary zablokowane");
    Wpisz(Form14, "Edit1", "Chleb");
    Wpisz(Form14, "ComboBox1", "C");
    Kliknij(Form14, "BitBtn3");
    // A letter outside A to G goes out as an empty VAT code.
    Wybierz(Form14, "ComboBox2", "Baza towarowa");
    Wpisz(Form14, "ComboBox1", "H");
    Kliknij(Form14, "BitBtn3");
    // VAT letter C becomes vt=2. Kind "Towary zablokowane" gives ty=2 and "Baza towarowa" gives
    // ty=1.
    EXPECT_EQ(Zadania(), (std::vector<std::string>{"dbchkstart ty=2", "dbchkline vt=2 na=Chleb", "dbchkend",
                                                   "dbchkstart ty=1", "dbchkline vt= na=Chleb", "dbchkend"}));
    EXPECT_EQ(komunikaty.Komunikaty().size(), 2u);  // the refused starts, shown by the answer reader
}

TEST_F(KontrolaBazy, AReportKindThatIsNeitherReportIsRefusedOnBothRoutes) {
    // Both routes run in one test; messages and received bytes are cleared on each pass so each
    // route is judged alone.
    for (bool korvan : {false, true}) {
        if (korvan)
            DrukarkaKorvan();
        else
            DrukarkaVelmira();
        komunikaty.Czysc();
        Peer().CzyscOdebrane();
        Pokaz(*Form14);
        // Typed over the list: "Towary" completes to the first item, the rest does not match.
        Wpisz(Form14, "ComboBox2", "Towary sprzedane");
        Kliknij(Form14, "BitBtn3");
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
        EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Błąd parametru."_w);
        EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "Niewłaściwy rodzaj raportu"_w);
        // The wrong kind is refused before anything reaches the printer.
        EXPECT_EQ(Peer().Odebrane(), "") << korvan;
    }
}

TEST_F(KontrolaBazy, ShowingEmptiesTheNameAndKeepsTheLists) {
    Pokaz(*Form14);
    Wybierz(Form14, "ComboBox2", "Baza towarowa");
    Wpisz(Form14, "Edit1", "Mleko");
    Wybierz(Form14, "ComboBox1", "D");
    // BitBtn2 hides the dialog; the next showing empties only the name field.
    Kliknij(Form14, "BitBtn2");
    EXPECT_FALSE(Form14->isVisible());
    Pokaz(*Form14);
    EXPECT_EQ(Tekst(Form14, "Edit1"), "");
    EXPECT_EQ(Tekst(Form14, "ComboBox2"), "Baza towarowa");
    EXPECT_EQ(Tekst(Form14, "ComboBox1"), "D");
}

TEST_F(KontrolaBazy, SaleCheckOnKorvanShowsEachAnswerAndNoAnswerAsNone) {
    DrukarkaKorvan();
    Pokaz(*Form54);
    Wpisz(Form54, "Edit2", "Chleb");
    Wpisz(Form54, "ComboBox3", "C");
    struct Przypadek {
        // stawka and blokada are the simulator's answer fields plu_vat and plu_blokada. cisza
        // makes dbchkplu go unanswered. The remaining three fields are the expected RadioButton1,
        // RadioButton2 and Label12 after the query.
        std::string stawka, blokada;
        bool cisza;
        bool zablokowany, niezablokowany;
        QString ptu;
    };
    // In order: each case starts from the block the previous one left.
    const Przypadek przypadki[] = {
        {"23,00", "T", false, true, false, "23,00 %"},
        {"101,00", "N", false, true, false, "Towar nie był jeszcze sprzedawany"},  // radios kept
        {"08,00", "N", false, false, true, ""},
        {"08,00", "X", false, false, true, ""},  // another flag changes nothing
        {"23,00", "T", true, false, false, "---"},
    };
    for (const auto& p : przypadki) {
        StanKorvan([&](sim::PersonaKorvan& k) {
            k.stan["plu_vat"] = p.stawka;
            k.stan["plu_blokada"] = p.blokada;
            if (p.cisza) k.milczace.insert("dbchkplu");
        });
        // A silent printer is waited for as long as a report may print: shortened here only.
        if (p.cisza) Cisza();
        Kliknij(Form54, "BitBtn1");
        // Every query carries vt=2 for the letter C and the typed name.
        EXPECT_EQ(Zadania().back(), "dbchkplu vt=2 na=Chleb");
        EXPECT_EQ(Zaznaczony("RadioButton1"), p.zablokowany) << p.stawka << p.blokada;
        EXPECT_EQ(Zaznaczony("RadioButton2"), p.niezablokowany) << p.stawka << p.blokada;
        EXPECT_EQ(Tekst(Form54, "Label12"), p.ptu) << p.stawka << p.blokada;
    }
}

TEST_F(KontrolaBazy, SaleCheckOnVelmiraShowsTheRateAsReceivedAndAFailedQueryAsNone) {
    DrukarkaVelmira();
    Pokaz(*Form54);
    Wpisz(Form54, "Edit2", "Łosoś");
    Kliknij(Form54, "BitBtn1");
    // With no answer set, the VELMIRA query sends the name in Mazovia and A, the default VAT
    // letter, and RadioButton2 comes back checked with an empty rate.
    EXPECT_EQ(Ladunki().back(), "$g" + Mazovia("Łosoś"_w) + "\rA/");
    EXPECT_TRUE(Zaznaczony("RadioButton2"));
    EXPECT_EQ(Tekst(Form54, "Label12"), "");

    StanVelmira([](sim::PersonaDrukarkiVelmira& d) {
        // statusG "1" checks RadioButton1, and the rate "23.00" is shown as received, with its
        // point.
        d.statusG = "1";
        d.stawkaG = "23.00";
    });
    Kliknij(Form54, "BitBtn1");
    EXPECT_TRUE(Zaznaczony("RadioButton1"));
    EXPECT_FALSE(Zaznaczony("RadioButton2"));
    EXPECT_EQ(Tekst(Form54, "Label12"), "23.00");
    Zdjecie(*Form54, "mozliwosc-sprzedazy");

    // An error answer: shown by the query; the previous answer is not shown again.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.bledy.push_back("16"); });
    Kliknij(Form54, "BitBtn1");
    // The error answer yields one message, clears both radio buttons and sets Label12 to "---".
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_FALSE(Zaznaczony("RadioButton1"));
    EXPECT_FALSE(Zaznaczony("RadioButton2"));
    EXPECT_EQ(Tekst(Form54, "Label12"), "---");
}

TEST_F(KontrolaBazy, SaleCheckReopenedResetsTheEntriesButKeepsTheStatus) {
    DrukarkaVelmira();
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.statusG = "1"; });
    Pokaz(*Form54);
    Wpisz(Form54, "Edit2", "Chleb");
    Wybierz(Form54, "ComboBox3", "E");
    Kliknij(Form54, "BitBtn1");
    Kliknij(Form54, "BitBtn2");
    EXPECT_FALSE(Form54->isVisible());
    Pokaz(*Form54);
    // Reopening empties the name, resets the VAT letter to A and the rate to "---", but
    // RadioButton1 keeps the last answer.
    EXPECT_EQ(Tekst(Form54, "Edit2"), "");
    EXPECT_EQ(Tekst(Form54, "ComboBox3"), "A");
    EXPECT_EQ(Tekst(Form54, "Label12"), "---");
    EXPECT_TRUE(Zaznaczony("RadioButton1"));
    // The status only shows the answer: a click does not change it.
    QTest::mouseClick(Znajdz(Form54, "RadioButton2"), Qt::LeftButton);
    EXPECT_TRUE(Zaznaczony("RadioButton1"));
}

}  // namespace
