// The printers' service-date dialogs over the simulated printers: the count and the date kept in
// step with the printer's date, the limits, what the printer receives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "core/captions.h"
#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/pos_device.h"
#include "core/text.h"
#include "korvan/settings_commands.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/korvan_service_date_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/service_date_dialog.h"
#include "printer_ui/velmira_main_window.h"
#include "velmira/printer_records.h"

namespace {

const QDate kDataDrukarki(2009, 3, 5);
const QString kZlyFormat = "Wprowadzono dane nie zgonde z formatem!";

class DataPrzegladu : public testy::TestDrukarki {
protected:
    void TearDown() override {
        CzasPC = S_D_SYSTEM_DATE_TIME();
        TestDrukarki::TearDown();
    }
    // A VELMIRA printer whose clock reads 09-03-05 10:00:00.
    void Velmira(const std::string& model = "KORVAN Velmira-A", const std::string& wersja = "4.01",
                 const std::string& protokol = "VELMIRA") {
        DrukarkaVelmira(model, wersja, protokol);
        StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) { d.stan->zegar = {"09", "03", "05", "10", "00", "00"}; });
    }
    void OtworzVelmira() {
        Kliknij(Form1, "Programowaniedatyprzeglduokresowego1");
        ASSERT_EQ(modalne.back(), "Form8");
        Pokaz(*Form8);
    }
    static QDate Data(QWidget* okno) { return Znajdz<QDateEdit>(okno, "DateTimePicker1")->date(); }
    // A date picked as a person picks it: the picker has the focus and its change signal runs.
    static void Wybierz(QWidget* okno, QDate d) {
        auto* p = Znajdz<QDateEdit>(okno, "DateTimePicker1");
        p->setFocus();
        QApplication::processEvents();
        p->setDate(d);
        QApplication::processEvents();
    }
    static bool Czerwony(QWidget* okno) {
        return Znajdz<QLineEdit>(okno, "Edit1")->palette().color(QPalette::Text) == QColor(Qt::red);
    }
    static QString Panel(QWidget* okno) { return Widoczny(okno, "GroupBox1") ? Tekst(okno, "Label4") : QString(); }
    std::vector<std::string> Wyslane() { return Ladunki("$o"); }
};

TEST_F(DataPrzegladu, VelmiraKeepsCountAndDateInStepWithThePrintersDate) {
    Velmira();
    OtworzVelmira();
    EXPECT_EQ(RozkazyVelmira().back().payload, "#c");
    EXPECT_EQ(Tekst(Form8, "Edit1"), "730");
    EXPECT_EQ(Data(Form8.get()), QDate(2011, 3, 5));
    EXPECT_EQ(Tekst(Form8, "Label3"), "Data przeglądu : ");
    EXPECT_EQ(Tekst(Form8, "Label5"), "Numer telefoniczny punktu serwisowego");
    Zdjecie(*Form8, "data-przegladu");

    Wpisz(Form8, "Edit1", "14");
    EXPECT_EQ(Data(Form8.get()), QDate(2009, 3, 19));
    Wybierz(Form8.get(), kDataDrukarki.addDays(20));
    EXPECT_EQ(Tekst(Form8, "Edit1"), "20");
    EXPECT_EQ(Data(Form8.get()), kDataDrukarki.addDays(20));
    // 20 days before: the count stays 20, so the date stays where it was picked; leaving the
    // picker says so and starts again at 730 days.
    Wybierz(Form8.get(), kDataDrukarki.addDays(-20));
    EXPECT_EQ(Tekst(Form8, "Edit1"), "20");
    EXPECT_EQ(Data(Form8.get()), kDataDrukarki.addDays(-20));
    Znajdz(Form8, "Edit2")->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(komunikaty.Teksty(), std::vector<std::string>{"Błąd daty"_w});
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "Wybrana data wcześniejsza od bierzącej daty w drukarce."_w);
    EXPECT_EQ(Tekst(Form8, "Edit1"), "730");
    EXPECT_EQ(Data(Form8.get()), QDate(2011, 3, 5));
    // When the count changes, the date moves after the printer's date.
    Wpisz(Form8, "Edit1", "10");
    Wybierz(Form8.get(), kDataDrukarki.addDays(-20));
    EXPECT_EQ(Tekst(Form8, "Edit1"), "20");
    EXPECT_EQ(Data(Form8.get()), kDataDrukarki.addDays(20));

    // A thousand days and more: red, and programming stops at the limit.
    Wybierz(Form8.get(), kDataDrukarki.addDays(1000));
    EXPECT_EQ(Tekst(Form8, "Edit1"), "1000");
    EXPECT_TRUE(Czerwony(Form8.get()));
    Kliknij(Form8, "BitBtn1");
    EXPECT_EQ(Panel(Form8.get()), "Maksymalna liczba dni wynosi 999.");
    Zdjecie(*Form8, "data-przegladu-komunikat");
    Kliknij(Form8, "BitBtn3");
    EXPECT_FALSE(Widoczny(Form8, "GroupBox1"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit1");
    Wpisz(Form8, "Edit1", "999");
    EXPECT_FALSE(Czerwony(Form8.get()));
    EXPECT_TRUE(Wyslane().empty());
    EXPECT_EQ(Okienka(), std::vector<QString>{});
}

TEST_F(DataPrzegladu, CountBelowAThousandTakesTheDesktopsTextColourAndRedFromAThousand) {
    // A desktop whose text is not black, so that "the desktop's colour" and black differ.
    const QPalette poprzednia = QApplication::palette();
    QPalette ciemnoniebieska = poprzednia;
    const QColor kolor(20, 40, 140);
    ciemnoniebieska.setColor(QPalette::Text, kolor);
    QApplication::setPalette(ciemnoniebieska);
    Velmira();
    OtworzVelmira();
    auto tekstu = [] { return Znajdz<QLineEdit>(Form8, "Edit1")->palette().color(QPalette::Text); };
    // Typed counts take at most three digits; a thousand days and more come from the picker.
    Wpisz(Form8, "Edit1", "999");
    EXPECT_EQ(tekstu(), kolor);
    Wybierz(Form8.get(), kDataDrukarki.addDays(1000));
    EXPECT_EQ(Tekst(Form8, "Edit1"), "1000");
    EXPECT_EQ(tekstu(), QColor(Qt::red));
    Wpisz(Form8, "Edit1", "5");
    EXPECT_EQ(tekstu(), kolor);
    Wybierz(Form8.get(), kDataDrukarki.addDays(998));
    EXPECT_EQ(tekstu(), kolor);
    QApplication::setPalette(poprzednia);
}

TEST_F(DataPrzegladu, VelmiraSendsTheCountAndThePhoneInMazovia) {
    struct Przypadek {
        const char* model;
        const char* wersja;
        const char* protokol;
        QString liczba;
        std::string wyslane;  // the days sent; empty: nothing sent
        bool czternascie;     // the two-week message
    };
    const Przypadek przypadki[] = {
        {"KORVAN Velmira FV EJ", "5.01", "VELMIRA", "13", "", true},
        {"KORVAN Velmira FV EJ", "5.01", "VELMIRA", "30", "16", false},
        {"KORVAN Velmira", "4.01", "VELMIRA", "14", "0", false},
        {"KORVAN Velmira FV EJ", "5.02", "VELMIRA", "13", "13", false},
        {"KORVAN Velmira FV EJ", "5.01", "KORVAN Velmira", "13", "13", false},
        {"KORVAN Velmira-A", "4.01", "VELMIRA", "730", "730", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.model) + " " + p.wersja + " " + p.protokol + " " + p.liczba.toStdString());
        Velmira(p.model, p.wersja, p.protokol);
        NazwaIWersjaDrukarki = std::string(p.model) + " 1.01";
        StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) { d.rozkazy.clear(); });
        OtworzVelmira();
        Wpisz(Form8, "Edit1", p.liczba);
        Znajdz<QLineEdit>(Form8, "Edit2")->setText("Łódź 601-222");  // Polish letters cannot be typed by the test
        Kliknij(Form8, "BitBtn1");
        if (p.wyslane.empty()) {
            EXPECT_TRUE(Wyslane().empty());
        } else {
            EXPECT_EQ(Wyslane(), std::vector<std::string>{"0$o" + p.wyslane + "/" + Win1250ToMazovia("Łódź 601-222"_w) + "\r"});
        }
        if (p.czternascie) {
            EXPECT_EQ(Panel(Form8.get()), "Minimalny okres jaki można zaprogramować w przypadku drukarki " +
                                        QString::fromStdString(NazwaIWersjaDrukarki) + " to 2 tygodnie (14dni).");
            Zdjecie(*Form8, "data-przegladu-14-dni");
        } else {
            EXPECT_EQ(Panel(Form8.get()), "Data przeglądu została zaprogramowana.");
        }
        Kliknij(Form8, "BitBtn3");
        Form8->close();
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(DataPrzegladu, VelmiraShowsNoSuccessWithoutThePrintersOwnAnswer) {
    Velmira();
    OtworzVelmira();
    // An error answer: told by the command, no success text.
    StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) { d.bledy.push_back("5"); });
    Kliknij(Form8, "BitBtn1");
    EXPECT_EQ(Wyslane().size(), 1u);
    EXPECT_EQ(Panel(Form8.get()), "");
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
    // Silence after the command.
    Cisza();
    StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) {
        d.UstawObsluge("0$o", [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); });
    });
    Kliknij(Form8, "BitBtn1");
    EXPECT_EQ(Wyslane().size(), 2u);
    EXPECT_EQ(Panel(Form8.get()), "");
}

TEST_F(DataPrzegladu, VelmiraCountThatIsNoNumber) {
    Velmira();
    OtworzVelmira();
    Wpisz(Form8, "Edit1", "abc");
    // Each key typed changes the text, and each text says it.
    EXPECT_EQ(Okienka(), (std::vector<QString>{kZlyFormat, kZlyFormat, kZlyFormat}));
    EXPECT_EQ(Data(Form8.get()), QDate(2011, 3, 5));
    Kliknij(Form8, "BitBtn1");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'abc' is not a valid integer value"});
    // An empty count stops quietly.
    Wpisz(Form8, "Edit1", "");
    Kliknij(Form8, "BitBtn1");
    EXPECT_EQ(wyjatki.size(), 1u);
    EXPECT_EQ(Okienka().size(), 3u);
    EXPECT_TRUE(Wyslane().empty());
}

// A printer whose clock gives no date: said once at opening (as silence when it is silent, by the
// printer's own error when it refuses the read), the picker shows no date, typing the count
// raises no box, and the count alone is programmed.
TEST_F(DataPrzegladu, VelmiraWithoutThePrintersDateSaysSoOnceAndKeepsTheCount) {
    for (const std::string przypadek : {"no date in the answer", "silent", "error answer"}) {
        SCOPED_TRACE(przypadek);
        const bool cisza = przypadek == "silent", blad = przypadek == "error answer";
        Velmira();
        Rekord<S_D_CLK> = {};
        komunikaty.Czysc();
        if (cisza) {
            Cisza();
            Peer().UstawZachowanie({.cisza = true});
        } else if (blad) {
            StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) { d.bledy.push_back("5"); });
        } else {
            StanVelmira([](sim::DrukarkaVelmiraZUstawieniami& d) {
                d.UstawObsluge("#c", [](sim::PersonaDrukarkiVelmira& p, const sim::RozkazVelmira&) { return p.Zamkniecie(); });
            });
        }
        OtworzVelmira();
        Peer().UstawZachowanie({});
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(0);
        const auto teksty = komunikaty.Teksty();
        ASSERT_EQ(teksty.size(), 1u);
        if (blad)
            EXPECT_EQ(teksty[0].rfind("Id: ", 0), 0u) << teksty[0];
        else
            EXPECT_EQ(teksty[0], cisza ? kv::kKomunikatCisza : "Nie odczytano zegara drukarki."_w);
        auto* data = Znajdz<QDateEdit>(Form8, "DateTimePicker1");
        EXPECT_FALSE(data->isEnabled());
        EXPECT_EQ(data->text(), "nieznana");
        const std::size_t okienka = Okienka().size();
        Wpisz(Form8, "Edit1", "4x");
        Wpisz(Form8, "Edit1", "45");
        EXPECT_FALSE(Czerwony(Form8.get()));
        EXPECT_EQ(Okienka().size(), okienka);  // no box for any key
        EXPECT_EQ(data->text(), "nieznana");
        Zdjecie(*Form8, cisza ? "data-przegladu-cisza" : blad ? "data-przegladu-blad-zegara" : "data-przegladu-bez-zegara");
        if (!cisza) {
            Kliknij(Form8, "BitBtn1");
            ASSERT_FALSE(Wyslane().empty());
            EXPECT_EQ(Wyslane().back().substr(0, 6), "0$o45/");
            EXPECT_EQ(Panel(Form8.get()), "Data przeglądu została zaprogramowana.");
            Kliknij(Form8, "BitBtn3");
        }
        Form8->close();
    }
    // A later showing that reads the clock shows the date again.
    Velmira();
    OtworzVelmira();
    EXPECT_TRUE(Znajdz<QDateEdit>(Form8, "DateTimePicker1")->isEnabled());
    EXPECT_EQ(Data(Form8.get()), QDate(2009, 3, 5).addDays(45));
}

class DataPrzegladuKorvan : public DataPrzegladu {
protected:
    // A KORVAN printer whose clock reads 2009-03-05 10:00:00.
    void Korvan() {
        DrukarkaKorvan();
        StanKorvan([](sim::PersonaKorvan& p) { p.stan["zegar"] = "2009-03-05 10:00:00"; });
    }
    // Opens the window made for this use and runs the test's steps while it is shown.
    void Otworz(std::function<void(QWidget&)> kroki) {
        PrzyOknie("Form8_df", [&](QDialog& d) { kroki(d); });
        Kliknij(Form77, "Programowaniedatyprzeglduokresowego1");
        EXPECT_EQ(modalne.back(), "Form8_df");
        EXPECT_EQ(Form8_df, nullptr);
    }
    std::vector<std::pair<std::string, std::string>> Maintenance() {
        std::vector<std::pair<std::string, std::string>> w;
        for (const auto& z : ZapytaniaKorvan())
            if (z.komenda == "maintenance") w.emplace_back(z.Wartosc("te"), z.Wartosc("da"));
        return w;
    }
};

TEST_F(DataPrzegladuKorvan, SendsTheDateAndTheTextRecodedOnce) {
    Korvan();
    StronaKodowa = 1;  // Mazovia
    Otworz([&](QWidget& o) {
        EXPECT_EQ(Tekst(&o, "Edit1"), "730");
        EXPECT_EQ(Data(&o), QDate(2011, 3, 5));
        EXPECT_EQ(Tekst(&o, "Label3"), "Data przegladu : ");
        EXPECT_EQ(Tekst(&o, "Label5"), "Tekst informacyjny przypominajacy o przegladzie");
        Zdjecie(o, "data-przegladu-korvan");
        Znajdz<QLineEdit>(&o, "Edit2")->setText("Przegląd: źródło");
        Kliknij(&o, "BitBtn1");
        EXPECT_EQ(Panel(&o), "Data przeglądu została zaprogramowana.");
        Zdjecie(o, "data-przegladu-korvan-komunikat");
        Kliknij(&o, "BitBtn3");
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit2");
    });
    EXPECT_EQ(KomendyKorvan().front(), "rtcget");
    ASSERT_EQ(Maintenance().size(), 1u);
    EXPECT_EQ(Maintenance()[0].first, Win1250ToMazovia("Przegląd: źródło"_w));
    EXPECT_EQ(Maintenance()[0].second, "2011-03-05");
    // The printer's clock stays in CzasPC.
    EXPECT_EQ(CzasPC[0], "2009");
    EXPECT_EQ(CzasPC[2], "5");
}

TEST_F(DataPrzegladuKorvan, ThePickedDateAlwaysFollowsTheCountAndTheLimits) {
    Korvan();
    Otworz([&](QWidget& o) {
        Wpisz(&o, "Edit1", "20");
        // 20 days before the printer's date: the same count, and the date shown is the one sent.
        Wybierz(&o, kDataDrukarki.addDays(-20));
        EXPECT_EQ(Tekst(&o, "Edit1"), "20");
        EXPECT_EQ(Data(&o), kDataDrukarki.addDays(20));
        Kliknij(&o, "BitBtn1");
        EXPECT_EQ(Panel(&o), "Data przeglądu została zaprogramowana.");
        Kliknij(&o, "BitBtn3");

        Wybierz(&o, kDataDrukarki.addDays(1000));
        EXPECT_EQ(Tekst(&o, "Edit1"), "1000");
        EXPECT_TRUE(Czerwony(&o));
        Kliknij(&o, "BitBtn1");
        EXPECT_EQ(Panel(&o), "Maksymalna liczba dni wynosi 999!");
        Kliknij(&o, "BitBtn3");

        Wpisz(&o, "Edit1", "");
        Kliknij(&o, "BitBtn1");
        EXPECT_EQ(wyjatki, std::vector<QString>{"'' is not a valid integer value"});
    });
    ASSERT_EQ(Maintenance().size(), 1u);
    EXPECT_EQ(Maintenance()[0].second, kDataDrukarki.addDays(20).toString("yyyy-MM-dd").toStdString());
}

TEST_F(DataPrzegladuKorvan, ShowsNoSuccessWithoutThePrintersNoerr) {
    for (const bool cisza : {false, true}) {
        SCOPED_TRACE(cisza ? "silent" : "command error");
        Korvan();
        StanKorvan([&](sim::PersonaKorvan& p) {
            if (cisza)
                p.milczace.insert("maintenance");
            else
                p.bledyPolecen["maintenance"] = 33;
        });
        Cisza(cisza ? kCiszaMs : 0);
        komunikaty.Czysc();
        Otworz([&](QWidget& o) {
            Kliknij(&o, "BitBtn1");
            EXPECT_EQ(Panel(&o), "");
        });
        EXPECT_FALSE(Maintenance().empty());
        const auto teksty = komunikaty.Teksty();
        ASSERT_EQ(teksty.size(), 1u);
        if (cisza) {
            EXPECT_EQ(teksty[0], kv::kKomunikatCisza);
        }
    }
}

TEST_F(DataPrzegladuKorvan, WithoutThePrintersDateNothingIsSent) {
    Korvan();
    Cisza();
    StanKorvan([](sim::PersonaKorvan& p) { p.milczace.insert("rtcget"); });
    // CzasPC holds the PC's clock, as the clock window leaves it: no date of the printer.
    std::string tekst;
    DfRtcGet(CzasPC, 0, 1, tekst);
    ASSERT_FALSE(CzasPC[0].empty());
    Otworz([&](QWidget& o) {
        EXPECT_EQ(Znajdz<QDateEdit>(&o, "DateTimePicker1")->text(), "nieznana");
        Kliknij(&o, "BitBtn1");
        EXPECT_EQ(Panel(&o), "");
    });
    ASSERT_FALSE(komunikaty.Komunikaty().empty());
    EXPECT_EQ(komunikaty.Komunikaty().back().komunikat, "Błąd daty"_w);
    EXPECT_EQ(komunikaty.Komunikaty().back().sposob, OpisStatusu(STATUS_POS_RTCGET_ERR));
    EXPECT_TRUE(Maintenance().empty());
}

}  // namespace
