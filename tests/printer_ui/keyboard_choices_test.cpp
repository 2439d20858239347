// A choice of a radio button or check box made with the keyboard does what the same click does,
// in every window whose handler of that choice was bound to the mouse's release: the conversion
// settings (on / off enable or grey the symbol and the rate) and the KORVAN header's bold and
// wide boxes (an over-long line is told). Each row makes the choice once with the mouse and once
// with a key, each time in a new window prepared alike, and both leave the window as expected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "core/cp1250.h"
#include "forms/colours.h"
#include "printer_ui/currency_conversion_dialog.h"
#include "printer_ui/korvan_header_dialog.h"
#include "printer_ui/printer_fixture.h"

namespace {

class WyborKlawiszem;

struct Wybor {
    const char* nazwa;
    std::function<std::unique_ptr<formy::Formularz>()> okno;  // made
    std::function<void(formy::Formularz&)> przygotuj;           // once shown
    const char* kontrolka;                                      // the mouse clicks it
    const char* fokus;                                          // the key is pressed here
    Qt::Key klawisz;
    std::function<std::string(WyborKlawiszem&, formy::Formularz&)> stan;
    std::string oczekiwany;
};

class WyborKlawiszem : public testy::TestDrukarki, public ::testing::WithParamInterface<Wybor> {
public:
    std::string Komunikaty() {
        std::string t;
        for (const auto& k : komunikaty.Komunikaty()) t += " | " + k.komunikat;
        return t;
    }
};

// A dialog of type T, its controls made.
template <class T>
std::unique_ptr<formy::Formularz> Okno() {
    auto o = std::make_unique<T>();
    o->Utworz();
    return o;
}

// The conversion dialog: which radio is on, and whether the symbol and the rate are usable.
std::function<void(formy::Formularz&)> Przeliczenie(bool wlaczone) {
    return [wlaczone](formy::Formularz& f) {
        auto& o = static_cast<TPrzeliczanie&>(f);
        (wlaczone ? o.RadioButton1 : o.RadioButton2)->setChecked(true);
        wlaczone ? o.UaktywnijPola() : o.WygasPola();
    };
}
std::string StanPrzeliczania(WyborKlawiszem&, formy::Formularz& f) {
    auto& o = static_cast<TPrzeliczanie&>(f);
    const bool czynne = o.Panel1->isEnabled() && formy::Kolor(o.Edit1) == 15383225 &&
                        formy::Kolor(o.MaskEdit1) == 15383225;
    const bool wygaszone = !o.Panel1->isEnabled() && formy::Kolor(o.Edit1) == formy::clGray &&
                           formy::Kolor(o.MaskEdit1) == formy::clGray;
    return std::string(o.RadioButton1->isChecked() ? "Włączone" : "Wyłączone") +
           (czynne ? ", pola czynne" : wygaszone ? ", pola wygaszone" : ", pola pomieszane");
}

// The KORVAN header with line 1 of 25 characters, bold already when `pogrubiona`.
std::function<void(formy::Formularz&)> Linia1(bool pogrubiona) {
    return [pogrubiona](formy::Formularz& f) {
        auto& o = static_cast<TForm4_df&>(f);
        o.Edit[0]->setText(QString(25, 'k'));
        o.CheckBox[0]->setChecked(pogrubiona);
        o.Edit[1]->setFocus();  // leaving line 1 tells an over-long line by itself
    };
}
std::string StanNaglowka(WyborKlawiszem& t, formy::Formularz& f) {
    auto& o = static_cast<TForm4_df&>(f);
    const bool czerwona = o.Edit[0]->palette().color(QPalette::Text) == QColor(Qt::red);
    return std::string("b ") + (o.CheckBox[0]->isChecked() ? "1" : "0") + " w " + (o.CheckBox[50]->isChecked() ? "1" : "0") +
           (czerwona ? ", czerwona" : ", czarna") + t.Komunikaty();
}

const std::string kDlugosc = " | Maksymalna długość pogrubionej/poszerzonej linii to 20 znaków"_w;

TEST_P(WyborKlawiszem, DoesWhatTheClickDoes) {
    const Wybor& w = GetParam();
    const auto sprobuj = [&](bool mysz) {
        SCOPED_TRACE(mysz ? "mouse" : "key");
        std::unique_ptr<formy::Formularz> o = w.okno();
        Pokaz(*o);
        w.przygotuj(*o);
        komunikaty.Czysc();
        if (mysz) {
            QTest::mouseClick(Znajdz(o.get(), w.kontrolka), Qt::LeftButton);
        } else {
            Znajdz(o.get(), w.fokus)->setFocus(Qt::TabFocusReason);
            KlawiszWOknie(*o, w.klawisz);
        }
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Znajdz(o.get(), w.kontrolka));
        return w.stan(*this, *o);
    };
    EXPECT_EQ(sprobuj(true), w.oczekiwany);
    EXPECT_EQ(sprobuj(false), w.oczekiwany);
}

INSTANTIATE_TEST_SUITE_P(
    Wybory, WyborKlawiszem,
    ::testing::Values(
        Wybor{"ConversionOnBySpace", Okno<TPrzeliczanie>, Przeliczenie(false), "RadioButton1", "RadioButton1", Qt::Key_Space,
              StanPrzeliczania, "Włączone, pola czynne"},
        Wybor{"ConversionOnByArrow", Okno<TPrzeliczanie>, Przeliczenie(false), "RadioButton1", "RadioButton2", Qt::Key_Left,
              StanPrzeliczania, "Włączone, pola czynne"},
        Wybor{"ConversionOffBySpace", Okno<TPrzeliczanie>, Przeliczenie(true), "RadioButton2", "RadioButton2", Qt::Key_Space,
              StanPrzeliczania, "Wyłączone, pola wygaszone"},
        Wybor{"ConversionOffByArrow", Okno<TPrzeliczanie>, Przeliczenie(true), "RadioButton2", "RadioButton1", Qt::Key_Right,
              StanPrzeliczania, "Wyłączone, pola wygaszone"},
        Wybor{"HeaderBoldBySpace", Okno<TForm4_df>, Linia1(false), "CheckBox1", "CheckBox1", Qt::Key_Space, StanNaglowka,
              "b 1 w 0, czerwona" + kDlugosc},
        Wybor{"HeaderWideBySpace", Okno<TForm4_df>, Linia1(false), "CheckBox51", "CheckBox51", Qt::Key_Space,
              StanNaglowka, "b 0 w 1, czerwona" + kDlugosc},
        Wybor{"HeaderBoldOffBySpace", Okno<TForm4_df>, Linia1(true), "CheckBox1", "CheckBox1", Qt::Key_Space,
              StanNaglowka, "b 0 w 0, czarna"}),
    [](const ::testing::TestParamInfo<Wybor>& i) { return std::string(i.param.nazwa); });

}  // namespace
