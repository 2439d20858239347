// The date-time masks whose moment is sent to a printer: the accounting-currency change and the
// two document verifications. A mask that does not hold a whole, real date and time is refused
// with a message that names the field, and not a byte reaches the printer; a whole moment goes.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/cp1250.h"
#include "printer_ui/currency_change_dialog.h"
#include "printer_ui/daily_report_verification_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/receipt_verification_dialog.h"

namespace {

class MaskiDat;

struct MaskaDaty {
    const char* nazwa;
    std::function<formy::Formularz*()> okno;
    std::function<void(MaskiDat&, formy::Formularz&)> wypelnij;  // every other field as a person fills it
    const char* przycisk;                                        // sends the moment
    int miejsc;                                                  // digits of a whole moment
    std::string komunikat, sposob;
};

class MaskiDat : public testy::TestDrukarki, public ::testing::WithParamInterface<MaskaDaty> {
public:
    using TestDrukarki::Wpisz;
};

// Typed from the mask's first place; what the whole moment's digits are cut to.
const std::vector<QString> kZleMomenty = {
    "",              // emptied
    "2405",          // only the date's beginning
    "2413011230",    // month 13
    "2402301230",    // 30 February
    "2505172430",    // hour 24
    "2405171260",    // minute 60
};

TEST_P(MaskiDat, AnIncompleteOrImpossibleMomentIsRefusedAndNothingIsSent) {
    const MaskaDaty& m = GetParam();
    DrukarkaVelmira();
    formy::Formularz* o = m.okno();
    Pokaz(*o);
    m.wypelnij(*this, *o);
    for (const QString& zly : kZleMomenty) {
        SCOPED_TRACE(zly.toStdString());
        Wpisz(o, "MaskEdit1", zly.left(m.miejsc));
        komunikaty.Czysc();
        Peer().CzyscOdebrane();
        Kliknij(o, m.przycisk);
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
        EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, m.komunikat);
        EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, m.sposob);
        EXPECT_EQ(Peer().Odebrane(), "");
    }
    // 29 February of a leap year at the last minute of the day is a whole moment: it goes.
    Wpisz(o, "MaskEdit1", QString("240229235959").left(m.miejsc));
    Peer().CzyscOdebrane();
    Kliknij(o, m.przycisk);
    EXPECT_NE(Peer().Odebrane(), "");
    o->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Maski, MaskiDat,
    ::testing::Values(
        MaskaDaty{"CurrencyChange", [] { return &*ZmianaWalutyEwidencyjnej; },
                  [](MaskiDat& t, formy::Formularz& o) {
                      static_cast<TZmianaWalutyEwidencyjnej&>(o).Otworz();
                      t.Wpisz(&o, "Edit1", "EUR");
                  },
                  "BitBtn3", 12, "Niewłaściwa data, godzina zmiany"_w,
                  "Format: ROK - MIESIĄC - DZIEŃ   GODZINA:MINUTA:SEKUNDA"_w},
        MaskaDaty{"ReceiptVerification", [] { return &*WeryfikacjaParagonu; },
                  [](MaskiDat& t, formy::Formularz& o) {
                      t.Wpisz(&o, "Edit7", "4,60");
                      t.Wpisz(&o, "Edit8", "24,60");
                      t.Wpisz(&o, "Edit10", "ab12cd");
                      t.Wpisz(&o, "MaskEdit2", "abc12345678");
                  },
                  "BitBtn3", 10, "Błąd parametru."_w, "Niewłaścia data, godzina wystawienia paragonu"_w},
        MaskaDaty{"DailyReportVerification", [] { return &*WeryfikacjaRaportuDobowego; },
                  [](MaskiDat& t, formy::Formularz& o) {
                      t.Wpisz(&o, "Edit4", "12");
                      t.Wpisz(&o, "Edit3", "345");
                      t.Wpisz(&o, "Edit1", "67");
                      t.Wpisz(&o, "Edit19", "ff00aa");
                      t.Wpisz(&o, "MaskEdit2", "xyz00001234");
                  },
                  "BitBtn3", 10, "Błąd parametru."_w, "Niewłaścia data, godzina wystawienia paragonu"_w}),
    [](const ::testing::TestParamInfo<MaskaDaty>& i) { return std::string(i.param.nazwa); });

}  // namespace
