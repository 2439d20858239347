// The questions asked inside the program's windows (delete, statistics, service jumper, repeat
// of the VAT rates, fiscalisation, the service-date message). Every window the start-up makes,
// and the KORVAN service-date window made for each use, is searched for them; each one found has
// its row below. Closed with its question up and shown again, the window has no question, and
// the old question's buttons, pressed as a click held through the closing would press them, do
// nothing: no message, no window run, no control shown or hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <set>
#include <string>
#include <vector>

#include "all_windows_fixture.h"
#include "app/startup.h"
#include "forms/form.h"
#include "forms/question_box.h"
#include "forms/seams.h"
#include "core/records.h"
#include "printer_ui/korvan_service_date_dialog.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "velmira/register_info.h"

namespace {

using testy::Nazwa;

const std::set<std::string> kPytania = {
    "Form5.GroupBox1",   // fiscalisation: the number typed, TAK sends it
    "Form6.GroupBox1",   // printer VAT rates: the same rates again
    "Form8.GroupBox1",   // printer service date: the message panel
    "Form8_df.GroupBox1",
    "Form21.GroupBox1",  // register VAT rates: the same rates again
    "Form65.GroupBox1",  // register service date: over 999 days
    "Form27.GroupBox1",  // delete questions
    "Form32.GroupBox1",
    "Form35.GroupBox1",
    "Form38.GroupBox1",
    "Form41.GroupBox1",
    "Form44.GroupBox1",
    "Form47.GroupBox1",
    "Form50.GroupBox1",
    "Form53.GroupBox1",
    "Form62.GroupBox1",
    "Form64.GroupBox1",
    "Form28.GroupBox1",  // statistics questions
    "Form30.GroupBox1",
    "Form33.GroupBox3",
    "Form36.GroupBox1",
    "Form39.GroupBox1",
    "Form60.GroupBox1",
    "Form48.GroupBox1",  // service jumper: VOLO discounts, and their file and the archive
    "Form56.GroupBox1",
    "Form59.GroupBox1",
};

class PytaniaOkien : public testy::WszystkieOknaZUrzadzeniem {
protected:
    void TearDown() override {
        ZniszczOkna();
        TestOkien::TearDown();
        ModelKasy = {};
        StatusKasy.Wyczysc();
    }
    // The controls the person sees in the window.
    static std::set<const QWidget*> Widoczne(const QWidget* okno) {
        std::set<const QWidget*> w;
        for (const QWidget* k : okno->findChildren<QWidget*>())
            if (k->isVisible()) w.insert(k);
        return w;
    }
};

TEST_F(PytaniaOkien, AQuestionLeftUpGoesWithItsWindowAndItsButtonsAnswerNothing) {
    // A register with its databases on the line, so that the register windows stay open.
    auto kasa = std::make_shared<sim::PersonaKasy>(5);
    sim::DodajBazeDanych(*kasa);
    Urzadzenie(kasa, 2);
    OdczytajInformacjeKasy();
    std::vector<formy::Formularz*> okna = Okna();
    TForm8_df korvan;
    korvan.Utworz();
    okna.push_back(&korvan);

    std::set<std::string> znalezione;
    for (formy::Formularz* okno : okna) {
        for (formy::PolePytania* pytanie : okno->findChildren<formy::PolePytania*>()) {
            const std::string nazwa = Nazwa(okno) + "." + Nazwa(pytanie);
            SCOPED_TRACE(nazwa);
            znalezione.insert(nazwa);
            Pokaz(*okno);
            pytanie->Pokaz();
            ASSERT_TRUE(pytanie->isVisible());
            okno->close();
            ASSERT_FALSE(okno->isVisible());

            Pokaz(*okno);
            EXPECT_FALSE(pytanie->isVisible());
            const auto widoczne = Widoczne(okno);
            const auto okienka = formy::PokazaneKomunikaty().size();
            const auto powiadomienia = komunikaty.Komunikaty().size();
            const auto uruchomione = modalne.size();
            const auto bajty = Peer().Odebrane().size();
            for (QPushButton* b : pytanie->findChildren<QPushButton*>()) b->click();
            QApplication::processEvents();
            EXPECT_FALSE(pytanie->isVisible());
            EXPECT_TRUE(okno->isVisible());
            EXPECT_EQ(Widoczne(okno), widoczne) << "a button of the old question changed the window";
            EXPECT_EQ(formy::PokazaneKomunikaty().size(), okienka);
            EXPECT_EQ(komunikaty.Komunikaty().size(), powiadomienia);
            EXPECT_EQ(modalne.size(), uruchomione);
            EXPECT_EQ(Peer().Odebrane().size(), bajty) << "sent to the device";
            EXPECT_EQ(wyjatki, std::vector<QString>{});
            okno->hide();
        }
    }
    EXPECT_EQ(znalezione, kPytania) << "every question of the program has its row";
}

}  // namespace
