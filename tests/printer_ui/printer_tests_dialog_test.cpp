// The tests dialog of the printers: test receipt, test invoice and drawer over the simulated
// KORVAN and VELMIRA printers, and its own protocol choice.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/cp1250.h"
#include "core/text.h"
#include "korvan/records.h"
#include "korvan/report_commands.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/printer_tests_dialog.h"
#include "velmira/printer_test_prints.h"

namespace {

// Fixture over the shared printer test base; Test drives the tests dialog Form16 the way a user
// would.
class TestyDrukarki : public testy::TestDrukarki {
protected:
    // Shows Form16, picks the test kind in ComboBox2 and presses BitBtn1. The goods name and
    // letter are typed only while Edit1 is visible, because the drawer kind hides those fields.
    // The defaults give the line "Chleb" with letter C.
    void Test(const QString& rodzaj, const QString& nazwa = "Chleb", const QString& litera = "C") {
        Pokaz(*Form16);
        Wybierz(Form16, "ComboBox2", rodzaj);
        if (Widoczny(Form16, "Edit1")) {
            Wpisz(Form16, "Edit1", nazwa);
            Wybierz(Form16, "ComboBox1", litera);
        }
        Kliknij(Form16, "BitBtn1");
    }
};

// Each row sets the printer identity (model, version, protocol) and checks two separate rules. The
// first is whether the tests go the KORVAN way. The second is whether the test invoice is allowed
// on the VELMIRA route.
TEST_F(TestyDrukarki, OwnRouteAndInvoiceRule) {
    struct Przypadek {
        const char* model;
        const char* wersja;
        const char* protokol;
        bool korvan;
        bool faktura;  // the invoice on the VELMIRA route
    };
    const Przypadek przypadki[] = {
        {"KRATO DF FV", "2.03", "KORVAN", true, false},
        {"KRATO DF FV", "2.03", "VELMIRA", true, false},
        {"KORVAN Velmira FV", "3.02", "KORVAN", true, true},
        {"KORVAN Velmira FV", "3.01", "KORVAN", true, true},
        {"KORVAN Velmira FV", "3.03", "KORVAN", false, true},
        {"KORVAN Velmira FV EJ", "5.01", "KORVAN", true, false},
        {"KORVAN Velmira-A", "4.01", "KORVAN", false, false},
        {"KORVAN Velmira", "4.01", "VELMIRA", false, true},
        {"KORVAN Velmira", "4.01", "", false, false},
        {"KORVAN Velmira-A", "4.01", "VELMIRA", false, false},
        {"KORVAN BRELDIN QX41 FV", "1.00", "", false, true},
        {"", "", "", false, false},
    };
    for (const auto& p : przypadki) {
        // The identity is replaced on every pass, so no row depends on the one before it.
        Tozsamosc(p.model, p.wersja, p.protokol);
        // Model, version and protocol are streamed into the failure text so that a failing row can
        // be told apart from the others.
        EXPECT_EQ(TestyPoKORVAN(), p.korvan) << p.model << " " << p.wersja << " " << p.protokol;
        EXPECT_EQ(FakturaTestowaDozwolona(), p.faktura) << p.model << " " << p.wersja << " " << p.protokol;
    }
}

TEST_F(TestyDrukarki, KorvanTestRecordsHoldOnlyWhatTheTestSends) {
    EXPECT_EQ(TrLineParams(LiniaTestowa("Chleb", "C")), "naChleb\tvt2\tpr1\t");
    EXPECT_EQ(TrEndParams(KoniecTestu()), "to1\t");
    const S_D_KRATO_DF_TRFVINIT f = PoczatekFakturyTestowej();
    // The third text of the invoice start is expected to be 12 bytes long.
    EXPECT_EQ(f.Teksty[2].size(), 12u);
    EXPECT_EQ(TrFvInitParams(f), "nbFaktura 1\tniNIP 123-456-789\tnaJan Kowalski\tpdabcdefg\tpt" + "gotówka"_w + "\t");
}

TEST_F(TestyDrukarki, KorvanReceiptInvoiceAndDrawer) {
    DrukarkaKorvan("KORVAN Velmira FV", "3.02");
    StronaKodowa = 1;  // Mazovia
    Test("Sprzedaż kontrolna", "Śledź", "C");
    Test("Faktura testowa", "Chleb", "A");
    Test("Otwarcie szuflady");
    const std::string sledz = Mazovia("Śledź"_w);
    // The expected command order is: the receipt as trinit, trline, trend; the invoice as
    // trfvinit, line, trend; and the drawer as a lone opendrwr. The name Śledź is sent recoded,
    // with letter C as vt=2.
    EXPECT_EQ(Zadania(), (std::vector<std::string>{
                             "trinit bm=T", "trline na=" + sledz + " vt=2 pr=1", "trend to=1",
                             "trfvinit nb=Faktura 1 ni=NIP 123-456-789 na=Jan Kowalski pd=abcdefg pt=" + Mazovia("gotówka"_w),
                             "trline na=Chleb vt=0 pr=1", "trend to=1",
                             "opendrwr"}));
    // After all three tests no message is shown and the dialog stays open.
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_TRUE(Form16->isVisible());
}

TEST_F(TestyDrukarki, KorvanRefusedLineCancelsTheDocument) {
    DrukarkaKorvan();
    // The simulated printer refuses trinit with status 3 and trline with status 5.
    StanKorvan([](sim::PersonaKorvan& p) {
        p.bledyPolecen["trinit"] = 3;  // a refused start is not looked at
        p.bledyPolecen["trline"] = 5;
    });
    Test("Sprzedaż kontrolna");
    // The refused start does not stop the line. The refused line is followed by prncancel instead
    // of trend.
    EXPECT_EQ(KomendyKorvan(), (std::vector<std::string>{"trinit", "trline", "prncancel"}));
}

TEST_F(TestyDrukarki, VelmiraReceiptAndInvoiceOnAnInvoicePrinter) {
    DrukarkaVelmira("KORVAN Velmira", "4.01", "VELMIRA");
    Test("Sprzedaż kontrolna", "Śledź", "C");
    const std::string linia = Mazovia(TrescLiniiTestowej("Śledź"_w, "C"));
    // The receipt goes out as four payloads: "0$e", "0$h", the recoded line, and the receipt end.
    EXPECT_EQ(Ladunki(), (std::vector<std::string>{"0$e", "0$h", linia, TrescParagonuTestowego()}));
    // The simulator's record of commands is emptied, so the next Ladunki holds only the invoice.
    StanVelmira([](sim::PersonaDrukarkiVelmira& d) { d.rozkazy.clear(); });
    Test("Faktura testowa", "Śledź", "C");
    EXPECT_EQ(Ladunki(), (std::vector<std::string>{"0$e", Mazovia(TrescFakturyTestowej()), linia,
                                                   TrescKoncaFakturyTestowej()}));
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    Zdjecie(*Form16, "testy");
}

TEST_F(TestyDrukarki, VelmiraInvoiceRefusedOnAnotherModelAfterTheLinkCheck) {
    DrukarkaVelmira("KORVAN Velmira-A", "4.01", "VELMIRA");
    // For this model the table in OwnRouteAndInvoiceRule disallows the invoice. The dialog still
    // checks the link before it refuses.
    Test("Faktura testowa");
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Nie właściwe urządzenie."_w);
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob,
              "Wydruk faktury, dostępny jest w drukarach: KORVAN BRELDIN QX41 FV, Velmira 3.01/3.02, JX FV 1.01, FV "
              "EJ 1.01, JX FV EJ 1.01."_w);
    // Only the link check bytes reached the printer; no invoice data was sent.
    EXPECT_EQ(Peer().Odebrane(), "\x10\x05");
}

TEST_F(TestyDrukarki, VelmiraDrawerAndAKorvanPrinterOutsideTheRuleGetTheLinkCheck) {
    DrukarkaVelmira();
    Test("Otwarcie szuflady");
    // The link check is followed by the drawer payload, framed by ESC P and ESC backslash.
    EXPECT_EQ(Peer().Odebrane(), "\x10\x05\x1BP1$d\x1B\\");

    // A KORVAN-protocol printer that is not one of the newer ones: the VELMIRA link check, which
    // it does not answer.
    DrukarkaKorvan("KORVAN Velmira-A", "4.01");
    // Received bytes are cleared, so only this second run's bytes are compared.
    Peer().CzyscOdebrane();
    Test("Otwarcie szuflady");
    // Only a single 0x10 byte reached the printer, and the last message says the device does not
    // answer.
    EXPECT_EQ(Peer().Odebrane(), "\x10");
    EXPECT_EQ(komunikaty.Teksty().back(), "Urządzenie nie odpowiada."_w);
}

// Choosing the drawer hides the goods fields and moves the focus to BitBtn1. BitBtn2 hides the
// dialog. Showing it again resets both boxes, even though F had been picked before.
TEST_F(TestyDrukarki, DrawerHidesTheGoodsAndReopeningShowsTheDefaults) {
    Pokaz(*Form16);
    Zdjecie(*Form16, "testy-sprzedaz");
    Wybierz(Form16, "ComboBox1", "F");
    Wybierz(Form16, "ComboBox2", "Otwarcie szuflady");
    EXPECT_FALSE(Widoczny(Form16, "Edit1"));
    EXPECT_FALSE(Widoczny(Form16, "ComboBox1"));
    EXPECT_TRUE(Widoczny(Form16, "Label3"));
    EXPECT_TRUE(Widoczny(Form16, "Label4"));
    EXPECT_EQ(QApplication::focusWidget(), Znajdz(Form16, "BitBtn1"));
    Zdjecie(*Form16, "testy-szuflada");
    Wybierz(Form16, "ComboBox2", "Faktura testowa");
    EXPECT_TRUE(Widoczny(Form16, "Edit1"));
    Wybierz(Form16, "ComboBox2", "Otwarcie szuflady");
    Kliknij(Form16, "BitBtn2");
    EXPECT_FALSE(Form16->isVisible());
    Pokaz(*Form16);
    EXPECT_EQ(Tekst(Form16, "ComboBox2"), "Sprzedaż kontrolna");
    EXPECT_EQ(Tekst(Form16, "ComboBox1"), "A");
    EXPECT_TRUE(Widoczny(Form16, "Edit1"));
    EXPECT_TRUE(Widoczny(Form16, "ComboBox1"));
}

}  // namespace
