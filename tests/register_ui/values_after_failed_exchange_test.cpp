// What the register windows and the database-file runs show and use after an exchange that did
// not end with its answer (the register silent, Escape while the answer was awaited, an answer
// that cannot be read): each window first shows a clean reading, so values of an earlier read
// exist, then the same window's exchange fails. Nothing is shown as the register's that it did
// not send in this showing, and no run claims an end it did not reach.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dbfiles_ui/archive_dialog.h"
#include "forms/question_box.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "dbfiles_ui/register_dialog_fixture.h"
#include "register_ui/databases/goods_delete_dialog.h"
#include "register_ui/fare_vat_letters_dialog.h"
#include "register_ui/register_clock_dialog.h"
#include "register_ui/register_header_dialog.h"
#include "register_ui/register_info_window.h"
#include "register_ui/register_service_date_dialog.h"
#include "register_ui/register_vat_rates_dialog.h"

namespace {

using testy::Usterka;

// Declared ahead because the case callbacks below take the fixture by reference before its class
// is complete.
class PoNieudanejWymianie;

// One case: the register model, a clean showing of the window, the action during which the named
// exchange is made to fail, and the checks of what the window then shows or does.
struct Przypadek {
    const char* nazwa;
    int model;
    const char* mnemonik;  // the exchange that fails
    int ktory;             // its ktory-th request of the action
    std::function<void(PoNieudanejWymianie&)> przygotuj;  // a clean showing first
    std::function<void(PoNieudanejWymianie&)> akcja;      // the action whose exchange fails
    // Runs after the failure's message was read; it checks the window and may drive it further, as
    // the save and archive cases do.
    std::function<void(PoNieudanejWymianie&)> sprawdz;
};

// Parameterized by the kind of failure; each instance runs every case of Przypadki in turn against
// that one kind.
class PoNieudanejWymianie : public DialogiBazTest, public ::testing::WithParamInterface<Usterka> {
public:
    // Every label of the list shows the text.
    template <class Etykiety>
    static void Wszystkie(const Etykiety& etykiety, const QString& tekst) {
        // Texts go through formy::TekstKontrolki, so labels and edits can share one list; a
        // mismatch names the widget.
        for (const QWidget* l : etykiety)
            EXPECT_EQ(formy::TekstKontrolki(l), tekst) << l->objectName().toStdString();
    }
    // Looks up the widgets named prefix plus number from od to od+ile-1, so ("Label", 22, 7) gives
    // Label22 to Label28.
    static std::vector<QWidget*> Nazwane(testy::Obiekt okno, const char* przedrostek, int od, int ile) {
        std::vector<QWidget*> w;
        for (int i = od; i < od + ile; ++i) w.push_back(Znajdz(okno, (przedrostek + std::to_string(i)).c_str()));
        return w;
    }
    // What the failure says, once.
    std::string Powiedziane() const {
        // Escape gives the interrupted message, an unreadable answer the one built by
        // ZlaOdpowiedz, and the silent register the no-answer message.
        return GetParam() == Usterka::Escape ? kPrzerwano : GetParam() == Usterka::Nieczytelna ? ZlaOdpowiedz() : kBrakOdpowiedzi;
    }

    static std::vector<Przypadek> Przypadki();
};

std::vector<Przypadek> PoNieudanejWymianie::Przypadki() {
    using T = PoNieudanejWymianie;
    auto informacje = [](T& t) {
        t.Kliknij(Form2, "Informacjeokasie1");
        // The model and the first rate are asserted so the clean reading is known to have filled
        // the window.
        ASSERT_EQ(t.Tekst(Form19, "Label17"), "Kestra 1.01");
        ASSERT_EQ(t.Tekst(Form19, "Label47"), "23.00");
        // The register's rates change, so an earlier reading would show.
        t.NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().stawki[0] = "800"; });
    };
    // Edit1 goes from the register's 23.00 to 22,00 so that BitBtn1 programs at once instead of
    // asking whether to repeat unchanged rates.
    auto stawki = [](T& t) {
        t.Kliknij(Form2, "ProgramowaniestawekPTU1");
        ASSERT_EQ(t.Tekst(Form21, "Label22"), "23.00");
        t.Pokaz(*Form21);
        t.Wpisz(Form21, "Edit1", "22,00");
    };
    auto stawkiNieodczytane = [](T& t) {
        // Both "#s" cases end here: every active-rate label dashed instead of a stale 23.00.
        t.Wszystkie(t.Nazwane(Form21, "Label", 22, 7), "-----");
        EXPECT_EQ(t.Dane("#s").size(), 1u);
        Form21->hide();
    };
    return {
        {"the information window, $z", 6, "$z", 1, informacje, [](T& t) { t.Kliknij(Form2, "Informacjeokasie1"); },
         [](T& t) {
             EXPECT_EQ(t.modalne.back(), "Form19");
             // Every group of the window shows dashes; the screenshot is taken only for the silent
             // register.
             t.Wszystkie(Form19->Informacje, "-----");
             t.Wszystkie(std::vector<QLabel*>{Form19->Label62, Form19->Label64}, "-----");
             t.Wszystkie(Form19->Sumy, "-----");
             t.Wszystkie(Form19->Stawki, "-----");
             if (t.GetParam() == Usterka::Cisza) {
                 t.Pokaz(*Form19);
                 t.Zdjecie(*Form19, "informacje-nieodczytane");
                 Form19->hide();
             }
         }},
        {"the information window, $s", 6, "$s", 1, informacje, [](T& t) { t.Kliknij(Form2, "Informacjeokasie1"); },
         [](T& t) {
             EXPECT_EQ(t.Tekst(Form19, "Label17"), "Kestra 1.01");  // read in this showing
             EXPECT_EQ(t.Tekst(Form19, "Label39"), "123.45");
             // What was read before the failing "$s" stays; only the rates are dashed.
             t.Wszystkie(Form19->Stawki, "-----");
         }},
        {"the header, $n", 5, "$n", 1,
         [](T& t) {
             // A bold first line is set in the register so that text left from the clean reading
             // would show after the failure.
             t.NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) {
                 k.Stan().linie[0] = "SKLEP";
                 k.Stan().pogrubienie[0] = "1";
             });
             t.Kliknij(Form2, "Programowanienagwka1");
             ASSERT_EQ(t.Tekst(Form20, "Edit1"), "SKLEP");
             ASSERT_TRUE(Form20->CheckBox[0]->isChecked());
         },
         [](T& t) { t.Kliknij(Form2, "Programowanienagwka1"); },
         [](T& t) {
             // All five lines empty and all five bold boxes clear; none keeps SKLEP or its tick.
             t.Wszystkie(Form20->Edit, "");
             for (int i = 0; i < 5; ++i) EXPECT_FALSE(Form20->CheckBox[i]->isChecked()) << i;
         }},
        {"the VAT rates, opening", 5, "$s", 1,
         [](T& t) {
             t.Kliknij(Form2, "ProgramowaniestawekPTU1");
             ASSERT_EQ(t.Tekst(Form21, "Edit1"), "23.00");
         },
         [](T& t) { t.Kliknij(Form2, "ProgramowaniestawekPTU1"); },
         [](T& t) {
             t.Wszystkie(t.Nazwane(Form21, "Label", 22, 7), "-----");
             // The edits fall back to "00,00" rather than keeping the 23.00 of the clean showing.
             t.Wszystkie(Form21->Edit, "00,00");
         }},
        {"the VAT rates, #s", 5, "#s", 1, stawki, [](T& t) { t.Kliknij(Form21, "BitBtn1"); }, stawkiNieodczytane},
        {"the VAT rates, $s after #s", 5, "$s", 2, stawki, [](T& t) { t.Kliknij(Form21, "BitBtn1"); },
         stawkiNieodczytane},
        {"the clock, #c", 5, "#c", 1,
         [](T& t) {
             t.Kliknij(Form2, "Programowaniezegara1");
             ASSERT_EQ(t.Tekst(Form22, "Label5"), "24-05-07 09:03:00");
             t.Pokaz(*Form22);
             t.Wpisz(Form22, "Edit1", "30");
         },
         [](T& t) { t.Kliknij(Form22, "BitBtn1"); },
         [](T& t) {
             // The failed "#c" leaves the all-zero placeholder instead of the clock time read
             // before.
             EXPECT_EQ(t.Tekst(Form22, "Label5"), "0000-00-00 00:00:00");
             Form22->hide();
         }},
        {"the fare VAT letters, #k", 4, "#k", 1,
         [](T& t) {
             t.Kliknij(Form2, "ProgramowaniestawekPTUdlakursw1");
             ASSERT_EQ(t.Tekst(Form23, "Label18"), "A");
             t.Pokaz(*Form23);
             for (int i = 1; i <= 7; ++i) t.Wybierz(Form23, ("ComboBox" + std::to_string(i)).c_str(), "G");
         },
         [](T& t) { t.Kliknij(Form23, "BitBtn1"); },
         [](T& t) {
             // The active letters show "---" instead of the A read in the clean showing.
             t.Wszystkie(Form23->Aktywne, "---");
             Form23->hide();
         }},
        {"the service date, $i", 6, "$i", 1,
         [](T& t) {
             t.Kliknij(Form2, "Programowaniedatyprzeglduserwisowego1");
             ASSERT_EQ(t.Tekst(Form65, "Edit4"), "601200300");
         },
         [](T& t) { t.Kliknij(Form2, "Programowaniedatyprzeglduserwisowego1"); },
         [](T& t) {
             // After a failed "$i" the days and the phone are blank and the picker shows its
             // no-date text, not the phone or date of the clean showing.
             EXPECT_EQ(t.Tekst(Form65, "Edit1"), "");
             EXPECT_EQ(t.Tekst(Form65, "Edit4"), "");
             EXPECT_EQ(Form65->DateTimePicker1->text(), "-----");
             if (t.GetParam() == Usterka::Cisza) {
                 t.Pokaz(*Form65);
                 t.Zdjecie(*Form65, "przeglad-nieodczytany");
                 Form65->hide();
             }
         }},
        {"the goods save, $z", 5, "$z", 1,
         [](T& t) {
             t.Kliknij(Form2, "BazaTowarw2");
             ASSERT_EQ(t.Tekst(Form55, "Edit1"), "3000");
         },
         [](T& t) { t.Kliknij(Form2, "BazaTowarw2"); },
         [](T& t) {
             // The goods count of 3000 read before is not kept.
             EXPECT_EQ(t.Tekst(Form55, "Edit1"), "");
             // A count typed starts the save.
             t.Zaprogramuj(5, {1});
             t.Pokaz(*Form55);
             // A count typed by hand stands in for the one not read, so the save runs through,
             // writes towary.txt and shows Label3.
             t.Wpisz(Form55, "Edit1", "1");
             t.WybierzPlik("towary");
             t.Kliknij(Form55, "BitBtn1");
             ASSERT_TRUE(t.Czekaj([] { return !Form55->Trwa(); }));
             EXPECT_EQ(t.Pliki(), std::vector<std::string>{"towary.txt"});
             EXPECT_TRUE(t.Widoczny(Form55, "Label3"));
             Form55->hide();
         }},
        {"the archive, $z", 5, "$z", 1, [](T& t) { t.Kliknij(Form2, "Archiwizacjastanukasy1"); },
         [](T& t) { t.Kliknij(Form2, "Archiwizacjastanukasy1"); },
         [](T& t) {
             t.Pokaz(*Form59);
             t.komunikaty.Czysc();
             t.WybierzPlik("archiwum");
             t.Kliknij(Form59, "BitBtn1");
             // Without a goods count the archive refuses before starting: it says so, is not
             // running, and leaves no archiwum.txt.
             EXPECT_EQ(t.Komunikaty(), std::vector<std::string>{"Nie odczytano liczby towarów z kasy. | Archiwum nie "
                                                                "zostało zapisane. Wybierz „Archiwizacja stanu kasy” "
                                                                "ponownie, gdy kasa odpowiada."});
             EXPECT_FALSE(Form59->Trwa());
             const auto pliki = t.Pliki();
             EXPECT_EQ(std::count(pliki.begin(), pliki.end(), "archiwum.txt"), 0);
             Form59->hide();
         }},
        {"the goods delete, $z after the delete", 5, "$z", 1,
         [](T& t) {
             t.Zaprogramuj(5, {3, 7});
             StatusKasy.LiczbaTowarowKasy() = "0";  // as a reading before the goods were programmed left it
             t.Pokaz(*Form27);
             ASSERT_EQ(t.Tekst(Form27, "Edit1"), "3");
             t.Kliknij(Form27, "BitBtn2");
         },
         [](T& t) { t.Kliknij(Form27, "BitBtn3"); },
         [](T& t) {
             // A failed count must not be taken as an empty database: the window stays open, good
             // 3 stays deleted and good 7 stays.
             EXPECT_TRUE(Form27->isVisible()) << "closed as if the database were empty";
             EXPECT_FALSE(t.Odczytaj(5, 3));
             EXPECT_TRUE(t.Odczytaj(5, 7));
             Form27->hide();
         }},
    };
}

TEST_P(PoNieudanejWymianie, NothingIsShownOrUsedAsTheRegistersThatItDidNotSendNow) {
    for (const Przypadek& p : Przypadki()) {
        SCOPED_TRACE(p.nazwa);
        Kasa(p.model);
        p.przygotuj(*this);
        // An ASSERT inside przygotuj ends only that lambda, so its fatal failure is caught here
        // and ends the test before a failure is armed on a bad setup.
        if (HasFatalFailure()) return;
        // Messages and commands are cleared so the first message read afterwards is the failure's
        // own, not one of the clean showing.
        komunikaty.Czysc();
        CzyscRozkazy();
        // Arms the failure for the ktory-th request with this mnemonic during the action, e.g. 2
        // for the "$s" that follows "#s" when the rates are programmed.
        Zawiedz(p.mnemonik, GetParam(), p.ktory);
        p.akcja(*this);
        PoUsterce();
        const auto k = Komunikaty();
        ASSERT_FALSE(k.empty());
        // Only the first message must be exactly the failure's text; later ones are left to each
        // case.
        EXPECT_EQ(k.front(), Powiedziane());
        p.sprawdz(*this);
    }
}

INSTANTIATE_TEST_SUITE_P(KazdaUsterka, PoNieudanejWymianie,
                         ::testing::Values(Usterka::Cisza, Usterka::Escape, Usterka::Nieczytelna),
                         [](const auto& i) { return std::string(testy::OpisUsterki(i.param)); });

}  // namespace
