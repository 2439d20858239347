// The cash-register service-date dialog over the simulated register (models 6 and 7): days and
// date kept in step with the register's clock, the 999-day limit, what "$h" carries.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPalette>

#include "core/cp1250.h"
#include "core/text.h"
#include "register_fixture.h"
#include "register_ui/register_clock_dialog.h"
#include "register_ui/register_main_window.h"
#include "register_ui/register_service_date_dialog.h"
#include "register_ui/register_vat_rates_dialog.h"
#include "support/case_name.h"

namespace {

// The simulated register's clock date and its stored service date.
const QDate kDataKasy(2024, 5, 7);
const QDate kPrzeglad(2025, 6, 30);
const QString kBlednyFormat = "Wprowadzono dane nie zgonde z formatem!";

class PrzegladSerwisowy : public testy::TestOknaKasy, public ::testing::WithParamInterface<int> {
protected:
    void Otworz() {
        Kliknij(Form2, "Programowaniedatyprzeglduserwisowego1");
        ASSERT_EQ(modalne.back(), "Form65");
        Pokaz(*Form65);
    }
    QDate Data() { return Znajdz<QDateEdit>(Form65, "DateTimePicker1")->date(); }
    // A date picked as a person picks it (the picker's own change signal runs).
    void Wybierz(QDate d) {
        auto* p = Znajdz<QDateEdit>(Form65, "DateTimePicker1");
        p->setFocus();
        p->setDate(d);
        QApplication::processEvents();
    }
    bool Czerwony() {
        return Znajdz<QLineEdit>(Form65, "Edit1")->palette().color(QPalette::Text) == QColor(Qt::red);
    }
    std::vector<std::string> WyslaneH() {
        std::vector<std::string> w;
        for (const auto& r : Rozkazy())
            if (r.mnemonik == "$h") w.push_back(r.ladunek);
        return w;
    }
};

TEST_P(PrzegladSerwisowy, OpeningShowsTheStoredDateTheDaysToItAndThePhone) {
    Kasa(GetParam());
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().serwis[3] = Win1250ToMazovia("Łódź 601"_w); });
    Otworz();
    // The check, the service record, the clock, and the clock again for the days set.
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$i", "$c", "$c"}));
    EXPECT_EQ(Tekst(Form65, "Edit1"), QString::number(kDataKasy.daysTo(kPrzeglad)));
    EXPECT_EQ(Data(), kPrzeglad);
    EXPECT_EQ(Tekst(Form65, "Edit4"), "Łódź 601");
    EXPECT_EQ(Znajdz(Form65, "Edit1")->toolTip(),
              "Liczba dni pozostałych do daty przeglądu (od bierzącej daty w kasie)");
    EXPECT_EQ(Okienka(), std::vector<QString>{});
    Zdjecie(*Form65, "przeglad-serwisowy-model" + QString::number(GetParam()));
}

TEST_P(PrzegladSerwisowy, EachDaysChangeAsksTheClockAndMovesThePicker) {
    Kasa(GetParam());
    Otworz();
    CzyscRozkazy();
    Wpisz(Form65, "Edit1", "30");
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c"}));
    EXPECT_EQ(Data(), kDataKasy.addDays(30));
    EXPECT_FALSE(Czerwony());

    // The register's clock moved on: the next change counts from its new date.
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().zegar[2] = "08"; });
    Wpisz(Form65, "Edit1", "1000");
    EXPECT_EQ(Data(), kDataKasy.addDays(1001));
    EXPECT_TRUE(Czerwony());
    Wpisz(Form65, "Edit1", "999");
    EXPECT_FALSE(Czerwony());

    // Not a number: the message, nothing else changes and the register is not asked.
    CzyscRozkazy();
    Wpisz(Form65, "Edit1", "9x");
    EXPECT_EQ(Okienka(), std::vector<QString>{kBlednyFormat});
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c"}));  // for the "9"
    EXPECT_EQ(Data(), kDataKasy.addDays(1 + 9));
}

TEST_P(PrzegladSerwisowy, AtMost999DaysAreProgrammed) {
    Kasa(GetParam());
    Otworz();
    Wpisz(Form65, "Edit1", "1000");
    CzyscRozkazy();
    Kliknij(Form65, "BitBtn1");
    ASSERT_TRUE(Widoczny(Form65, "GroupBox1"));
    EXPECT_EQ(Tekst(Form65, "Label4"), "Maksymalna liczba dni wynosi 999!");
    EXPECT_TRUE(Znajdz(Form65, "BitBtn3")->hasFocus());
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});
    Zdjecie(*Form65, "przeglad-serwisowy-999-model" + QString::number(GetParam()));
    Kliknij(Form65, "BitBtn3");
    EXPECT_FALSE(Widoczny(Form65, "GroupBox1"));
    EXPECT_TRUE(Znajdz(Form65, "Edit1")->hasFocus());

    Wpisz(Form65, "Edit1", "999");
    CzyscRozkazy();
    Kliknij(Form65, "BitBtn1");
    const QDate d = kDataKasy.addDays(999);
    const std::string data = d.toString("yy").toStdString() + "\xFE" + d.toString("MM").toStdString() + "\xFE" +
                             d.toString("dd").toStdString() + "\xFE";
    EXPECT_EQ(WyslaneH(), std::vector<std::string>{"$h" + data + "601200300\n"});
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Ok. | Data przeglądu serwisowego została zaprogramowana."});
    EXPECT_FALSE(Widoczny(Form65, "GroupBox1"));
}

TEST_P(PrzegladSerwisowy, APickedDateIsSentAsTwoDigitPartsWithThePhoneInMazovia) {
    Kasa(GetParam());
    Otworz();
    Znajdz<QLineEdit>(Form65, "Edit4")->setText("Serwis Żółw 22");
    Wybierz(QDate(2009, 3, 5));
    // Signed: a date before the register's counts back and stays where it was picked.
    EXPECT_EQ(Tekst(Form65, "Edit1"), QString::number(kDataKasy.daysTo(QDate(2009, 3, 5))));
    EXPECT_EQ(Data(), QDate(2009, 3, 5));
    CzyscRozkazy();
    Kliknij(Form65, "Label5");  // the phone's caption programs as well
    EXPECT_EQ(WyslaneH(), std::vector<std::string>{"$h09\xFE" "03\xFE" "05\xFE" + Win1250ToMazovia("Serwis Żółw 22"_w) + "\n"});
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) {
        EXPECT_EQ(k.Stan().serwis, (std::array<std::string, 4>{"09", "03", "05", Win1250ToMazovia("Serwis Żółw 22"_w)}));
    });
}

TEST_P(PrzegladSerwisowy, ADateTenDaysBackIsMinusTenAndStays) {
    Kasa(GetParam());
    Otworz();
    Wybierz(kDataKasy.addDays(10));
    EXPECT_EQ(Tekst(Form65, "Edit1"), "10");
    Wybierz(kDataKasy.addDays(-10));
    EXPECT_EQ(Tekst(Form65, "Edit1"), "-10");
    EXPECT_EQ(Data(), kDataKasy.addDays(-10));
    EXPECT_FALSE(Czerwony());
}

TEST_P(PrzegladSerwisowy, ARegisterWithoutAServiceDateOpensAtItsOwnDate) {
    Kasa(GetParam());
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().serwis = {"00", "00", "00", ""}; });
    Otworz();
    EXPECT_EQ(Tekst(Form65, "Edit1"), "0");
    EXPECT_EQ(Data(), kDataKasy);
    EXPECT_EQ(Okienka(), std::vector<QString>{});
    EXPECT_EQ(wyjatki, std::vector<QString>{});

    // A register clock that is no date either: the format message, and the picker shows no date
    // (not the one of the showing before); picking a date then fails the date conversion.
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().zegar = {"24", "13", "40", "0", "0", "0"}; });
    Otworz();
    EXPECT_EQ(Okienka(), std::vector<QString>{kBlednyFormat});
    EXPECT_EQ(Form65->DateTimePicker1->text(), "-----");
    EXPECT_EQ(modalne.back(), "Form65");
    Wybierz(QDate(2030, 1, 1));
    EXPECT_EQ(wyjatki, std::vector<QString>{"'24-13-40 00:00:00' is not a valid date and time"});
}

TEST_P(PrzegladSerwisowy, ErrorsOfTheDaysFieldAndOfTheRegisterAreShownWithoutOk) {
    Kasa(GetParam());
    Otworz();
    Znajdz<QLineEdit>(Form65, "Edit1")->setText("abc");
    CzyscRozkazy();
    Kliknij(Form65, "BitBtn1");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'abc' is not a valid integer value"});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});

    Wpisz(Form65, "Edit1", "5");
    BladNastepnego("2", "$h");
    Kliknij(Form65, "BitBtn1");
    ASSERT_EQ(Komunikaty().size(), 1u);
    EXPECT_NE(Komunikaty()[0].find("Kod błędu: 2"), std::string::npos) << Komunikaty()[0];

    ZamknijPort();
    komunikaty.Czysc();
    Kliknij(Form65, "BitBtn1");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Open port error. | "});
}

INSTANTIATE_TEST_SUITE_P(Modele, PrzegladSerwisowy, ::testing::Values(6, 7),
                         [](const auto& i) { return "Model" + std::to_string(i.param); });

// Every settings item of the main window after a failed check: the dialog is shown, nothing
// more is asked.
class UstawieniaKasyBezOdpowiedzi : public testy::TestOknaKasy {};

TEST_F(UstawieniaKasyBezOdpowiedzi, EachDialogOpensUnreadAfterAFailedCheck) {
    const struct {
        const char* pozycja;
        const char* okno;
    } pozycje[] = {{"Programowanienagwka1", "Form20"}, {"ProgramowaniestawekPTU1", "Form21"},
                   {"Programowaniezegara1", "Form22"}, {"ProgramowaniestawekPTUdlakursw1", "Form23"},
                   {"Programowaniedatyprzeglduserwisowego1", "Form65"}};
    Kasa(6);
    Milcz();
    for (const auto& p : pozycje) {
        SCOPED_TRACE(p.pozycja);
        modalne.clear();
        CzyscRozkazy();
        komunikaty.Czysc();
        Kliknij(Form2, p.pozycja);
        EXPECT_EQ(modalne, std::vector<QString>{p.okno});
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});  // told once, nothing read
    }
    EXPECT_EQ(Tekst(Form22, "Label5"), "0000-00-00 00:00:00");
    EXPECT_EQ(Tekst(Form21, "Label22"), "-----");
}

}  // namespace
