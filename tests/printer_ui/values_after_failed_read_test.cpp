// What the printer windows show and program after a read that did not give its answer (the
// printer's error, an answer that cannot be read, silence): each window first shows a clean read
// of another printer whose values all differ, so the records still hold them; then the printer now
// on the line fails one query. Nothing of the earlier read is shown as this printer's, a value not
// read now is marked unread, and nothing is programmed that was not typed or read now.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/error_texts.h"
#include "forms/text_bridge.h"
#include "printer_ui/cash_state_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/periodic_report_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/printer_info_window.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/vat_rates_dialog.h"
#include "printer_ui/velmira_main_window.h"

namespace {

// How the read fails.
enum class Usterka { Odmowa, Nieczytelna, Cisza };

const char* const kNieodczytane = "-----";

// Values the first printer's read shows (the simulated printers' own values); the second
// printer's differ in every one, so none of them may be shown after its read failed.
const std::set<std::string> kWartosciPierwszej = {
    "ABC12345678", "150.00", "42", "07-03-09", "23.00", "8.00", "12.00", "Niezerowe",      // VELMIRA
    "1234,56", "9876,54", "23,00", "08,00", "2024-05-17", "2023-01-15", "145", "345", "2.03",  // KORVAN
};

class PoNieudanymOdczycie;

struct Wiersz {
    const char* nazwa;
    bool korvan;           // the family of both printers
    const char* zapytanie;  // the query of the second printer that fails
    std::function<void(PoNieudanymOdczycie&)> akcja;  // the window's action, both times
    // After the failed read: what the window shows (when it showed) and what went out.
    std::function<void(PoNieudanymOdczycie&)> sprawdz;
    bool oknoPoCiszy = false;  // the window still opens after silence
    const char* wersja = "4.01";  // the VELMIRA firmware: "2.01" gets the older information window
    const char* zdjecie = nullptr;  // the picture of the window after the printer's error answer
};

class PoNieudanymOdczycie : public testy::TestDrukarki, public ::testing::WithParamInterface<Usterka> {
public:
    // The texts (UTF-8) of every label and edit of the window named while it ran modally (empty
    // when it did not run).
    std::map<std::string, std::string> pokazane;

    void Zbieraj(const QString& okno) {
        PrzyOknie(okno, [this](QDialog& d) {
            pokazane = Teksty(d);
            if (zdjecie_) Zdjecie(d, zdjecie_);
        });
    }
    const char* zdjecie_ = nullptr;  // the picture the window's next showing saves
    static std::map<std::string, std::string> Teksty(const QWidget& okno) {
        std::map<std::string, std::string> t;
        for (const QLabel* l : okno.findChildren<QLabel*>()) t[l->objectName().toStdString()] = l->text().toStdString();
        for (const QLineEdit* e : okno.findChildren<QLineEdit*>())
            t[e->objectName().toStdString()] = e->text().toStdString();
        return t;
    }
    // None of the first printer's values is shown.
    void NicZPierwszej(const std::map<std::string, std::string>& t) {
        for (const auto& [nazwa, tekst] : t) EXPECT_EQ(kWartosciPierwszej.count(tekst), 0u) << nazwa << " shows " << tekst;
    }
    void Pokazuje(const std::map<std::string, std::string>& oczekiwane) {
        for (const auto& [nazwa, tekst] : oczekiwane) {
            ASSERT_TRUE(pokazane.count(nazwa)) << nazwa;
            EXPECT_EQ(pokazane.at(nazwa), tekst) << nazwa;
        }
    }
    void Nieodczytane(const std::vector<std::string>& nazwy) {
        for (const std::string& n : nazwy) {
            ASSERT_TRUE(pokazane.count(n)) << n;
            EXPECT_EQ(pokazane.at(n), kNieodczytane) << n;
        }
    }

    bool korvan_ = false;  // the family of the row

    // The second printer: the same family, model and firmware as the first, every value different.
    void DrugaDrukarka(bool korvan, const char* wersja) {
        if (korvan) {
            DrukarkaKorvan("KRATO DF FV", "2.05");
            StanKorvan([](sim::PersonaKorvan& p) {
                Ustaw(p.dane["scomm"], {{"nu", "XYZ98765432"}});
                Ustaw(p.dane["stot"], {{"fa", "5000"}, {"fb", "111"}, {"fn", "4"}, {"pa", "7777"}, {"pb", "222"},
                                       {"pn", "66"}, {"va", "22,00"}, {"vb", "7,00"}, {"vc", "4,00"}});
                auto& sfsk = p.dane["sfsk"];
                sfsk[1].wartosc = "6";    // RAM resets
                sfsk[2].wartosc = "58";   // daily reports
                sfsk[3].wartosc = "9";    // VAT-rate changes
                for (std::size_t i = 0; i < 7; ++i) sfsk[4 + i].wartosc = "07,00";
                sfsk[11].wartosc = "2025-02-03 08:00";
                Ustaw(p.dane["fmrecfisc"], {{"da", "2022-06-07 09:00"}});
            });
        } else {
            DrukarkaVelmira("KORVAN Velmira", wersja);
            StanVelmira([](sim::PersonaDrukarkiVelmira& d) {
                d.info23 = {"9",     "1",    "0",    "0",    "0",      "6",      "21",     "11",   "5",
                            "22.00", "7.00", "4.00", "1.00", "100.00", "101.00", "101.00", "31",   "0.00",
                            "0.00",  "0.00", "0.00", "0.00", "0.00",   "0.00",   "777.77", "XYZ98765432"};
                d.daty24[0] = "20";
                d.daty24[1] = "2";
                d.daty24[2] = "3";
                d.daty24[3] = "58";
            });
        }
    }
    // The query of the printer now on the line fails, every time it is asked.
    void Zawiedz(bool korvan, const std::string& zapytanie) {
        const Usterka u = GetParam();
        if (u == Usterka::Cisza) Cisza();
        if (korvan) {
            StanKorvan([&](sim::PersonaKorvan& p) {
                if (u == Usterka::Odmowa) p.bledyPolecen[zapytanie] = 3;
                if (u == Usterka::Cisza) p.milczace.insert(zapytanie);
                if (u == Usterka::Nieczytelna)
                    p.Dodaj(zapytanie, [](auto&, sim::OdpowiedzKorvan& o, auto&) { o.surowa = "\x02zz\x7f\x03"; });
            });
            return;
        }
        StanVelmira([&](sim::PersonaDrukarkiVelmira& d) {
            d.UstawObsluge(zapytanie, [u](sim::PersonaDrukarkiVelmira& p, const sim::RozkazVelmira&) -> std::string {
                if (u == Usterka::Odmowa) return p.Zamkniecie("5");
                if (u == Usterka::Nieczytelna) return "\x1BPx#Z" + p.idZamkniecia + "\x1B\\";  // a code that is no number
                return {};
            });
        });
    }
    // What the failure says first.
    std::string Powiedziane(bool korvan) const {
        switch (GetParam()) {
            case Usterka::Odmowa: return korvan ? "Błąd (kod błędu: 3)"_w : "Id: 01           Kod błędu: 5"_w;
            case Usterka::Nieczytelna: return kKomunikatZlaOdpowiedzDrukarki;
            case Usterka::Cisza: return kv::kKomunikatCisza;
        }
        return {};
    }

    // The rates programmed into the printer now on the line.
    std::vector<std::string> Programowanie(bool korvan) {
        if (!korvan) return Ladunki("$p");
        std::vector<std::string> w;
        for (const std::string& z : Zadania())
            if (z.rfind("vatset", 0) == 0) w.push_back(z);
        return w;
    }

    static std::vector<Wiersz> Wiersze();

private:
    static void Ustaw(std::vector<sim::PozycjaKorvan>& pozycje, const std::map<std::string, std::string>& wartosci) {
        for (auto& p : pozycje)
            if (auto w = wartosci.find(p.kod); w != wartosci.end()) p.wartosc = w->second;
    }
};

std::vector<Wiersz> PoNieudanymOdczycie::Wiersze() {
    using T = PoNieudanymOdczycie;
    const auto informacjeVelmira = [](T& t) {
        t.Zbieraj("Form3_df");
        t.Zbieraj("Form3");
        t.Kliknij(Form1, "Informacjeodrukarce1");
    };
    const auto informacjeKorvan = [](T& t) {
        t.Zbieraj("Form3_df");
        t.Kliknij(Form77, "Informacjeodrukarce1");
    };
    const std::vector<std::string> paragony = {"Label56", "Label50", "Label51", "Label52", "Label53", "Label54", "Label55"};
    const std::vector<std::string> faktury = {"Label13", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20"};
    const std::vector<std::string> stawki = {"Label32", "Label33", "Label34", "Label6", "Label35", "Label36", "Label37"};
    const auto i = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The VAT-rate dialog: opened, one rate typed, OK.
    const auto stawkiPTU = [](QWidget* glowne) {
        return [glowne](T& t) {
            t.Zbieraj("Form6");
            t.Kliknij(glowne, "ProgramowaniestawekPTU1");
            t.Pokaz(*Form6);
            t.Wpisz(Form6, "Edit1", "22,00");
            t.Kliknij(Form6, "BitBtn1");
            Form6->close();
        };
    };
    const auto stawkiNieodczytane = [](T& t) {
        for (int e = 1; e <= 7; ++e) EXPECT_EQ(t.pokazane.at("Edit" + std::to_string(e)), "00,00") << e;
        EXPECT_EQ(t.Programowanie(t.korvan_), std::vector<std::string>{}) << "rates not read now were programmed";
    };
    // The periodic report by numbers: the number choice asks for the count of daily reports.
    const auto okresowy = [](T& t) {
        t.Pokaz(*Form12);
        t.Kliknij(Form12, "RadioButton1");
        t.Kliknij(Form12, "RadioButton2");
        t.pokazane = Teksty(*Form12);
        Form12->close();
    };
    return {
        {"VELMIRA information, 23#s", false, "23#s", informacjeVelmira,
         [=](T& t) {
             t.Nieodczytane(i(i({"Label12", "Label29", "Label30", "Label38", "Label39"}, paragony), stawki));
             t.Pokazuje({{"Label21", "20-02-03"}, {"Label48", "58"}, {"Label31", "1.01"}});
         },
         false, "4.01", "informacje-velmira-nieodczytane"},
        {"VELMIRA information, 24#s", false, "24#s", informacjeVelmira,
         [](T& t) {
             t.Nieodczytane({"Label21", "Label48", "Label60"});
             t.Pokazuje({{"Label12", "Fiskalny"}, {"Label30", "XYZ98765432"}, {"Label29", "21-11-05"},
                         {"Label32", "22.00"}, {"Label56", "0.00"}, {"Label38", "31"}, {"Label39", "6"}});
         }},
        {"VELMIRA information, #v", false, "#v", informacjeVelmira,
         [](T& t) {
             t.Nieodczytane({"Label31"});
             t.Pokazuje({{"Label30", "XYZ98765432"}, {"Label48", "58"}});
         }},
        {"VELMIRA older information, 28#s", false, "28#s", informacjeVelmira,
         [](T& t) {
             EXPECT_TRUE(Form3->Label13->isVisibleTo(Form3.get()));
             // Not judged: the totals are this printer's, the state they are judged with is not.
             t.Nieodczytane({"Label13"});
             t.Pokazuje({{"Label30", "XYZ98765432"}, {"Label14", "0.00"}});
         },
         /*oknoPoCiszy*/ true, "2.01", "stan-totalizerow-nieodczytany"},
        {"VELMIRA older information, 24#s", false, "24#s", informacjeVelmira,
         [](T& t) {
             // The dates come from "24#s" alone: the information read answered, the dates not.
             t.Nieodczytane({"Label21", "Label48"});
             t.Pokazuje({{"Label12", "Fiskalny"}, {"Label30", "XYZ98765432"}, {"Label39", "6"}, {"Label31", "2.01"}});
         },
         false, "2.01", "informacje-daty-nieodczytane"},
        {"VELMIRA cash state, 23#s", false, "23#s",
         [](T& t) {
             t.Zbieraj("Form13");
             t.Kliknij(Form1, "Stankasy1");
         },
         [](T& t) { t.Nieodczytane({"Edit1"}); }, true, "4.01", "stan-kasy-nieodczytany"},
        {"VELMIRA VAT rates, 23#s", false, "23#s", stawkiPTU(Form1.get()), stawkiNieodczytane, true, "4.01",
         "stawki-ptu-nieodczytane"},
        {"VELMIRA periodic report count, 24#s", false, "24#s", okresowy,
         [](T& t) { EXPECT_EQ(t.pokazane.at("Edit2"), ""); }, true},
        {"KORVAN information, stot", true, "stot", informacjeKorvan,
         [=](T& t) {
             t.Nieodczytane(i(i(i({"Label38", "Label58"}, paragony), faktury), stawki));
             t.Pokazuje({{"Label12", "Fiskalny"}, {"Label30", "XYZ98765432"}, {"Label29", "2025-02-03"},
                         {"Label39", "6"}, {"Label48", "58"}, {"Label60", "9"}, {"Label21", "2022-06-07"},
                         {"Label31", "2.05"}});
         },
         false, "4.01", "informacje-korvan-sumy-nieodczytane"},
        {"KORVAN information, scomm", true, "scomm", informacjeKorvan,
         [](T& t) {
             // The mode is not known: neither "Fiskalny" nor "Niefiskalny", and the fiscal reads
             // are not sent on the strength of the earlier printer's mode.
             t.Nieodczytane({"Label12", "Label30", "Label29", "Label39", "Label48", "Label60", "Label21"});
             t.Pokazuje({{"Label38", "66"}, {"Label13", "50,00"}, {"Label56", "77,77"}, {"Label32", "22,00"}});
             const auto k = t.KomendyKorvan();
             EXPECT_EQ(std::count(k.begin(), k.end(), "sfsk") + std::count(k.begin(), k.end(), "fmrecfisc"), 0);
         },
         false, "4.01", "informacje-korvan-tryb-nieodczytany"},
        {"KORVAN information, sfsk", true, "sfsk", informacjeKorvan,
         [](T& t) {
             t.Nieodczytane({"Label29", "Label39", "Label48", "Label60"});
             t.Pokazuje({{"Label12", "Fiskalny"}, {"Label21", "2022-06-07"}, {"Label30", "XYZ98765432"}});
         }},
        {"KORVAN information, fmrecfisc", true, "fmrecfisc", informacjeKorvan,
         [](T& t) {
             t.Nieodczytane({"Label21"});
             t.Pokazuje({{"Label29", "2025-02-03"}, {"Label60", "9"}});
         }},
        {"KORVAN VAT rates, sfsk", true, "sfsk", stawkiPTU(Form77.get()), stawkiNieodczytane, true},
        {"KORVAN periodic report count, sfsk", true, "sfsk", okresowy,
         [](T& t) { EXPECT_EQ(t.pokazane.at("Edit2"), ""); }, true},
    };
}

TEST_P(PoNieudanymOdczycie, NothingOfTheEarlierPrinterIsShownOrProgrammed) {
    for (const Wiersz& w : Wiersze()) {
        SCOPED_TRACE(w.nazwa);
        korvan_ = w.korvan;
        // A clean read of the first printer, whose values the records then hold.
        if (w.korvan)
            DrukarkaKorvan("KRATO DF FV", "2.03");
        else
            DrukarkaVelmira("KORVAN Velmira", w.wersja);
        pokazane.clear();
        w.akcja(*this);
        bool pierwszaPokazana = false;
        for (const auto& [nazwa, tekst] : pokazane) pierwszaPokazana = pierwszaPokazana || kWartosciPierwszej.count(tekst);
        ASSERT_TRUE(pierwszaPokazana) << "the first printer's read shows none of its values";

        // The second printer fails one query.
        DrugaDrukarka(w.korvan, w.wersja);
        Zawiedz(w.korvan, w.zapytanie);
        zdjecie_ = GetParam() == Usterka::Odmowa ? w.zdjecie : nullptr;
        komunikaty.Czysc();
        modalne.clear();
        pokazane.clear();
        w.akcja(*this);
        const auto k = komunikaty.Teksty();
        ASSERT_FALSE(k.empty()) << "the failure was not told";
        EXPECT_EQ(k.front(), Powiedziane(w.korvan));
        NicZPierwszej(pokazane);
        EXPECT_EQ(Programowanie(w.korvan), std::vector<std::string>{});
        if (GetParam() == Usterka::Cisza && !w.oknoPoCiszy) {
            EXPECT_TRUE(pokazane.empty()) << "a window after silence";
        } else {
            ASSERT_FALSE(pokazane.empty()) << "no window";
            w.sprawdz(*this);
        }
        zdjecie_ = nullptr;
        Cisza(0);
    }
}

// The count of VAT-rate changes is a KORVAN reading: after a KORVAN printer has shown it, a
// VELMIRA printer's window, whose row the connection leaves shown, marks it unread.
using LiczbaZmianStawek = testy::TestDrukarki;
TEST_F(LiczbaZmianStawek, AVelmiraPrinterNeverShowsTheCountOfAKorvanPrinterReadBefore) {
    QString pokazane;
    PrzyOknie("Form3_df", [&](QDialog& d) { pokazane = Tekst(&d, "Label60"); });
    DrukarkaKorvan("KORVAN Velmira FV", "3.02");
    Form3_df->Panel2->show();  // as the connection shows it for a KORVAN printer
    Kliknij(Form77, "Informacjeodrukarce1");
    ASSERT_EQ(pokazane, "3");
    DrukarkaVelmira("KORVAN Velmira", "4.01");
    Kliknij(Form1, "Informacjeodrukarce1");
    EXPECT_EQ(modalne, (std::vector<QString>{"Form3_df", "Form3_df"}));
    EXPECT_EQ(pokazane, "-----");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// The control: in the offline KORVAN window no printer is read and the VAT-rate dialog prepares
// rate files, so the rates typed stay through a close and the next opening.
using StawkiOffline = testy::TestDrukarki;
TEST_F(StawkiOffline, RatesTypedInTheOfflineKorvanWindowSurviveACloseAndReopen) {
    Tozsamosc("KRATO OFFLINE", "", "");
    Kliknij(Form77, "ProgramowaniestawekPTU1");
    ASSERT_EQ(modalne, std::vector<QString>{"Form6"});
    Pokaz(*Form6);
    const std::vector<QString> stawki = {"22,00", "07,00", "05,00", "00,00", "100", "101", "101"};
    for (int i = 0; i < 7; ++i) Wpisz(Form6, ("Edit" + std::to_string(i + 1)).c_str(), stawki[i]);
    Kliknij(Form6, "BitBtn2");
    ASSERT_FALSE(Form6->isVisible());
    Kliknij(Form77, "ProgramowaniestawekPTU1");
    Pokaz(*Form6);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Form6->Edit[i]->text(), stawki[i]) << i;
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

INSTANTIATE_TEST_SUITE_P(KazdaUsterka, PoNieudanymOdczycie,
                         ::testing::Values(Usterka::Odmowa, Usterka::Nieczytelna, Usterka::Cisza),
                         [](const auto& i) {
                             return i.param == Usterka::Odmowa ? "ErrorAnswer"
                                    : i.param == Usterka::Nieczytelna ? "Unreadable"
                                                                      : "Silent";
                         });

}  // namespace
