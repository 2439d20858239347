// Currency conversion dialog (TPrzeliczanie): the rate as sent, the opening from the printer's
// settings, the recolouring on a mouse release, both simulated printers.
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <utility>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "forms/colours.h"
#include "printer_ui/currency_conversion_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/velmira_main_window.h"

namespace {

// Expected messages: kBladZapisu after a failed CurrRateSet, kBladOdczytu after a failed
// CurrRateGet, and kSukces after programming.
const std::string kBladZapisu = "Błąd programowania waluty ewidencyjnej."_w;
const std::string kBladOdczytu = "Błąd podczas odczytu przelicznika waluty"_w;
const std::string kSukces = "Przelicznik walut został zaprogramowany poprawnie."_w;
const std::string kStatus3 = "STATUS_REGEXPARSER_ERR Błąd paresera (składnia wyrażenia)."_w;

class Przeliczenie : public testy::TestDrukarki {
protected:
    // The dialog object is shared by every test and every opening.
    TPrzeliczanie& O() { return *Przeliczanie; }
    // The enabled look: panel enabled, both edits in colour 15383225, and black text in Edit1.
    bool PolaAktywne() {
        return O().Panel1->isEnabled() && formy::Kolor(O().Edit1) == 15383225 &&
               formy::Kolor(O().MaskEdit1) == 15383225 &&
               O().Edit1->palette().color(QPalette::Text) == QColor(Qt::black);
    }
    // The greyed look: panel disabled, both edits clGray, and MaskEdit1's text in the application
    // palette's Button colour.
    bool PolaWygaszone() {
        return !O().Panel1->isEnabled() && formy::Kolor(O().Edit1) == formy::clGray &&
               formy::Kolor(O().MaskEdit1) == formy::clGray &&
               O().MaskEdit1->palette().color(QPalette::Text) == QApplication::palette().color(QPalette::Button);
    }
    // Types the rate key by key from the first place, as a person does after a click.
    void WpiszKurs(const QString& klawisze) {
        QLineEdit* e = O().MaskEdit1;
        e->setFocus();
        // home(false) puts the cursor at the mask's first place without selecting, so the keys
        // fill the mask from the left.
        e->home(false);
        QTest::keyClicks(e, klawisze);
    }
};

// KursDoWyslania pads the whole part to four digits with leading zeros and the fraction to six
// with trailing zeros, then drops the comma. So "  12,5     " gives "0012500000" and "    ,      "
// gives ten zeros. Typed "00125" fills the four whole places with "0012" and the fraction with
// "5", giving "0012500000" too.
TEST_F(Przeliczenie, RateIsSentAsTenDigitsOverBothPrinters) {
    const struct {
        const char* ustawiony;  // set by the program, else typed
        const char* wpisany;
        const char* wyslany;
    } przypadki[] = {
        {"  12,5     ", nullptr, "0012500000"},
        {"1234,567890", nullptr, "1234567890"},
        {"    ,      ", nullptr, "0000000000"},
        {nullptr, "00125", "0012500000"},
        {nullptr, "1234567890", "1234567890"},
    };
    for (bool korvan : {false, true}) {
        if (korvan) DrukarkaKorvan(); else DrukarkaVelmira();
        ASSERT_TRUE(O().Otworz());  // the simulators start with the conversion off
        Pokaz(O());
        // A mouse click on RadioButton1 switches the conversion on. KORVAN then receives "on" =
        // "T".
        QTest::mouseClick(O().RadioButton1, Qt::LeftButton);
        Wpisz(&O(), "Edit1", "usd");
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string(korvan ? "KORVAN " : "VELMIRA ") + p.wyslany);
            if (p.ustawiony) {
                O().MaskEdit1->setText(p.ustawiony);
                EXPECT_EQ(Tekst(&O(), "MaskEdit1"), p.ustawiony);
            } else {
                O().MaskEdit1->setText("");
                WpiszKurs(p.wpisany);
            }
            EXPECT_EQ(O().KursDoWyslania(), p.wyslany);
            komunikaty.Czysc();
            Kliknij(&O(), "BitBtn3");
            EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kSukces});
            if (korvan) {
                const auto z = ZapytaniaKorvan().back();
                EXPECT_EQ(z.komenda, "currrateset");
                EXPECT_EQ(z.Wartosc("ra"), p.wyslany);
                EXPECT_EQ(z.Wartosc("na"), "USD");
                EXPECT_EQ(z.Wartosc("on"), "T");
            } else {
                // VELMIRA receives the fields "1;0", the "$A" mnemonic, the upper-cased symbol and
                // the ten-digit rate, the symbol and the rate each followed by CR.
                EXPECT_EQ(RozkazyVelmira().back().payload, std::string("1;0$AUSD\r") + p.wyslany + "\r");
            }
        }
        O().close();
    }
}

TEST_F(Przeliczenie, OpensWithThePrinterSettings) {
    // Settings on, direction "1", "EUR" and "4300000". The last six digits are the fraction, so
    // the mask shows "0004,300000".
    auto drukarka = DrukarkaVelmira();
    StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) {
        d.stan->przeliczanie = "1";
        d.stan->kierunek = "1";
        d.stan->walutaKursu = "EUR";
        d.stan->kurs = "4300000";
    });
    // The radio choice and greyed look set before opening must be replaced by what the printer
    // reports.
    O().RadioButton2->setChecked(true);
    O().WygasPola();
    PrzyOknie("Przeliczanie", [&](QDialog& o) {
        EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Przełączenie w tryb kasowy"));
        EXPECT_EQ(Tekst(&o, "Label30"), "PRZELICZANIE");
        EXPECT_TRUE(O().RadioButton1->isChecked());
        EXPECT_TRUE(O().RadioButton4->isChecked());
        EXPECT_TRUE(PolaAktywne());
        EXPECT_EQ(Tekst(&o, "Edit1"), "EUR");
        EXPECT_EQ(Tekst(&o, "MaskEdit1"), "0004,300000");
        Zdjecie(o, "przeliczanie");
    });
    Kliknij(Form1, "Przeliczanie1");
    EXPECT_EQ(modalne, std::vector<QString>{"Przeliczanie"});
    // The settings are read with "$B", the last VELMIRA command on opening.
    EXPECT_EQ(RozkazyVelmira().back().payload, "$B");

    // Off and direction 0 from the KORVAN printer, through its own window.
    modalne.clear();
    DrukarkaKorvan();
    // kurs_on "N" checks RadioButton2 and greys the fields. RadioButton3 is checked alongside it.
    StanKorvan([](sim::PersonaKorvan& p) {
        p.stan["kurs_on"] = "N";
        p.stan["kurs_na"] = "GBP";
    });
    PrzyOknie("Przeliczanie", [&](QDialog& o) {
        EXPECT_TRUE(O().RadioButton2->isChecked());
        EXPECT_TRUE(O().RadioButton3->isChecked());
        EXPECT_TRUE(PolaWygaszone());
        EXPECT_EQ(Tekst(&o, "Edit1"), "GBP");
        EXPECT_EQ(Tekst(&o, "MaskEdit1"), "0000,000000");
        Zdjecie(o, "przeliczanie-wylaczone");
    });
    Kliknij(Form77, "Przeliczanie1");
    EXPECT_EQ(modalne, std::vector<QString>{"Przeliczanie"});
    EXPECT_EQ(KomendyKorvan().back(), "currrateget");
}

// Statuses 3 and 17 are told with the status description, and 2 is not told again. No status opens
// the dialog.
TEST_F(Przeliczenie, FailedReadKeepsTheDialogClosedAndIsToldUnlessThePrinterToldIt) {
    const struct {
        int status;
        std::vector<std::string> komunikaty;
    } przypadki[] = {{3, {kBladOdczytu}}, {17, {kBladOdczytu}}, {2, {}}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.status);
        Atrapa().Zwroc("CurrRateGet", p.status);
        komunikaty.Czysc();
        Kliknij(Form1, "Przeliczanie1");
        EXPECT_TRUE(modalne.empty());
        EXPECT_EQ(komunikaty.Teksty(), p.komunikaty);
        if (!p.komunikaty.empty() && !komunikaty.Komunikaty().empty()) {
            EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, OpisStatusu(p.status));
        }
    }
}

// The arguments are on|direction|symbol|rate. RadioButton1 or 2 chooses the first field and
// RadioButton3 or 4 the second. The rate "0004,300000" is sent without its comma.
TEST_F(Przeliczenie, MouseReleaseRecoloursAndTheRadiosDecideWhatIsSent) {
    AtrapaUrzadzenia& a = Atrapa();
    a.wlaczony = true;
    a.kierunek = true;
    a.waluta = "EUR";
    a.kurs = "0004,300000";
    ASSERT_TRUE(O().Otworz());
    Pokaz(O());
    QTest::mouseClick(O().RadioButton2, Qt::LeftButton);
    EXPECT_TRUE(O().RadioButton2->isChecked());
    EXPECT_TRUE(PolaWygaszone());
    Zdjecie(O(), "przeliczanie-wygaszone");
    Kliknij(&O(), "BitBtn3");
    EXPECT_EQ(a.wywolania.back().operacja, "CurrRateSet");
    EXPECT_EQ(a.wywolania.back().argumenty, "0|1|EUR|0004300000");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kSukces});

    // A change the program makes keeps the look; the value sent follows the radio.
    O().RadioButton1->setChecked(true);
    EXPECT_TRUE(PolaWygaszone());
    QTest::mouseClick(O().RadioButton1, Qt::LeftButton);
    EXPECT_TRUE(PolaAktywne());
    QTest::mouseClick(O().RadioButton3, Qt::LeftButton);
    Kliknij(&O(), "BitBtn3");
    EXPECT_EQ(a.wywolania.back().argumenty, "1|0|EUR|0004300000");
}

// Greyed by a click on "Wyłączone", "Symbol:" and "Przelicznik:" look as the panel's other
// disabled captions do, and can be read on the background's darker end where they lie: the
// darkest point of each caption's text (luminance 0-255) is as dark as that of a disabled radio
// caption and well apart from the brightest point of its background. The picture shows the
// state a person gets: "Wyłączone" chosen, the panel greyed.
TEST_F(Przeliczenie, GreyedCaptionsHaveTheDisabledLookOfTheOthersAndCanBeRead) {
    Pokaz(O());
    QTest::mouseClick(O().RadioButton2, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(O().RadioButton2->isChecked());
    ASSERT_TRUE(PolaWygaszone());
    // The picture is of the whole dialog, so each caption's rectangle is mapped into dialog
    // coordinates before its pixels are read.
    const QImage obraz = QImage(Zdjecie(O(), "przeliczanie-szare-podpisy"));
    ASSERT_FALSE(obraz.isNull());
    // The darkest and the brightest point of a caption's text area (a radio button's without its
    // circle).
    const auto jasnosci = [&](const char* nazwa) {
        QWidget* w = Znajdz(&O(), nazwa);
        QRect tekst = w->rect();
        if (auto* r = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(r);
            tekst = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r);
        }
        const QRect r(w->mapTo(&O(), tekst.topLeft()), tekst.size());
        int najciemniej = 255, najjasniej = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const int l = qGray(obraz.pixel(x, y));
                najciemniej = std::min(najciemniej, l);
                najjasniej = std::max(najjasniej, l);
            }
        return std::pair{najciemniej, najjasniej};
    };
    // RadioButton4 is the disabled radio caption that the greyed labels are measured against.
    const auto [opcja, tloOpcji] = jasnosci("RadioButton4");
    for (const char* podpis : {"Label2", "Label3"}) {
        SCOPED_TRACE(podpis);
        EXPECT_FALSE(Znajdz(&O(), podpis)->isEnabled());
        const auto [tekst, tlo] = jasnosci(podpis);
        // The labels' darkest text must lie within 20 levels of the radio's, and at least 70
        // levels below their own brightest background.
        EXPECT_NEAR(tekst, opcja, 20);
        EXPECT_GE(tlo - tekst, 70);
    }
    EXPECT_GE(tloOpcji - opcja, 70);
}

TEST_F(Przeliczenie, FailedProgrammingIsToldWithTheStatusAndSilenceIsNoSuccess) {
    AtrapaUrzadzenia& a = Atrapa();
    ASSERT_TRUE(O().Otworz());
    Pokaz(O());
    // Status 2 is not told. Statuses 3 and 16 each give one kBladZapisu with the status
    // description.
    for (int status : {2, 3, 16}) {
        SCOPED_TRACE(status);
        a.Zwroc("CurrRateSet", status);
        komunikaty.Czysc();
        Kliknij(&O(), "BitBtn3");
        if (status == 2) {
            EXPECT_TRUE(komunikaty.Komunikaty().empty());
        } else {
            ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
            EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kBladZapisu);
            EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, OpisStatusu(status));
        }
    }
    O().close();

    for (bool korvan : {false, true}) {
        SCOPED_TRACE(korvan ? "KORVAN" : "VELMIRA");
        if (korvan) DrukarkaKorvan(); else DrukarkaVelmira();
        ASSERT_TRUE(O().Otworz());
        Pokaz(O());
        komunikaty.Czysc();
        if (korvan) {
            StanKorvan([](sim::PersonaKorvan& p) { p.milczace.insert("currrateset"); });
            Cisza();
        } else {
            Peer().UstawZachowanie({.cisza = true});
            Cisza();
        }
        Kliknij(&O(), "BitBtn3");
        // Normal answers and the deadline scale are put back before closing, so the next printer's
        // pass starts from the usual state.
        Peer().UstawZachowanie({});
        kv::UstawSkaleTerminow(1.0);
        O().close();
        // Silence is told once as silence, never as success.
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
        EXPECT_EQ(komunikaty.Komunikaty().back().komunikat, kv::kKomunikatCisza);
        EXPECT_EQ(komunikaty.Komunikaty().back().sposob, kv::kSposobCisza);
    }
}

}  // namespace
