// "Zapis Bazy do Pliku" over the simulated register: the file choice with its suffix rule and
// overwrite question, the count, the one worker, the stop that waits for it.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "dbfiles/database_file.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "forms/max_length.h"
#include "register_dialog_fixture.h"

namespace {

const std::string kNaglowek = "@DEVICEVER:2.01\t\r\n";

class ZapisBazyOkno : public DialogiBazTest {
protected:
    void SetUp() override {
        DialogiBazTest::SetUp();
        okno = std::make_unique<TForm55>();
        okno->Utworz();
    }
    void TearDown() override {
        okno.reset();
        DialogiBazTest::TearDown();
    }
    // Opens the dialog for the item, as the main window does after its check, and starts a save
    // into the file chosen.
    void Zapisz(BazaDoZapisu b, const std::string& wybrany) {
        okno->Otworz(b, true);
        Pokaz(*okno);
        formy::UstawNastepnyPlik(QString::fromStdString(wybrany));
        Kliknij(okno.get(), "BitBtn1");
    }
    bool Koniec() { return Czekaj([&] { return !okno->Trwa(); }); }

    std::unique_ptr<TForm55> okno;
};

TEST_F(ZapisBazyOkno, LooksAsDesigned) {
    Kasa(5);
    okno->Otworz(BazaDoZapisu::Opakowania, true);
    Pokaz(*okno);
    EXPECT_EQ(okno->windowTitle(), "Zapis Bazy do Pliku");
    EXPECT_EQ(Tekst(okno.get(), "Label1"), "ZAPIS BAZY DO PLIKU");
    EXPECT_EQ(Tekst(okno.get(), "Label2"), "Ostatni rekord : ");
    EXPECT_EQ(Tekst(okno.get(), "Edit1"), "15");
    EXPECT_FALSE(Znajdz(okno.get(), "Edit1")->isEnabled());
    auto* limit = dynamic_cast<const formy::OgranicznikDlugosci*>(Znajdz<QLineEdit>(okno.get(), "Edit1")->validator());
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->Maks(), 5);
    EXPECT_EQ(Tekst(okno.get(), "Label3"), "<< OPERACJA ZAKOŃCZONA >>");
    EXPECT_FALSE(Widoczny(okno.get(), "Label3"));
    EXPECT_EQ(okno->size(), okno->Image1->size());
    Zdjecie(*okno, "zapis-bazy-do-pliku");
    Znajdz(okno.get(), "Label3")->show();
    Zdjecie(*okno, "zapis-bazy-do-pliku-koniec");
}

TEST_F(ZapisBazyOkno, SavesTheChosenDatabaseAndShowsTheEnd) {
    Kasa(5);
    Zaprogramuj(0, {1, 2});
    Zapisz(BazaDoZapisu::Opakowania, Bazy() + "/opakowania");
    ASSERT_TRUE(Koniec());
    std::string oczekiwane = kNaglowek + Linia(0, 1) + Linia(0, 2);
    for (int n = 3; n <= 15; ++n) oczekiwane += "\t0.00\t0.00\t0.00\t\r\n";
    EXPECT_EQ(Czytaj(Plik("opakowania.txt")), oczekiwane);
    EXPECT_EQ(RodzajBazy, 0);
    EXPECT_TRUE(Widoczny(okno.get(), "Label3"));
    EXPECT_EQ(Znajdz<QProgressBar>(okno.get(), "ProgressBar1")->value(), 0);
    EXPECT_EQ(Znajdz<QProgressBar>(okno.get(), "ProgressBar1")->maximum(), 15);
    EXPECT_TRUE(Znajdz(okno.get(), "BitBtn1")->isEnabled());
    EXPECT_TRUE(Widoczny(okno.get(), "BitBtn1"));  // the dialog stays open
    // The dialog's check, then the writer's check and its fifteen reads.
    const auto r = Rozkazy();
    EXPECT_EQ(std::count(r.begin(), r.end(), "$c"), 2);
    EXPECT_EQ(std::count(r.begin(), r.end(), "$r"), 15);
    EXPECT_TRUE(wyjatki.empty());
    // The next showing hides the end label again.
    okno->hide();
    Pokaz(*okno);
    EXPECT_FALSE(Widoczny(okno.get(), "Label3"));
}

TEST_F(ZapisBazyOkno, SuffixRuleAndTheQuestionOnTheNameWritten) {
    Kasa(1);
    const struct {
        const char* wybrany;
        const char* zapisany;
    } przypadki[] = {{"cennik", "cennik.txt"}, {"cennik.TXT", "cennik.TXT"}, {"cennik.Txt", "cennik.Txt.txt"}};
    for (const auto& p : przypadki) {
        Zapisz(BazaDoZapisu::Kasjerzy, Bazy() + "/" + p.wybrany);
        ASSERT_TRUE(Koniec()) << p.wybrany;
        EXPECT_EQ(Czytaj(Plik(p.zapisany)).substr(0, kNaglowek.size()), kNaglowek) << p.wybrany;
    }
    EXPECT_EQ(Pliki(), (std::vector<std::string>{"cennik.TXT", "cennik.Txt.txt", "cennik.txt"}));
    EXPECT_TRUE(modalne.empty());  // none of them existed

    // "cennik.Txt" exists now only as the name chosen; the question is about cennik.Txt.txt.
    Utworz("cennik.Txt", "inny");
    nadpisz = false;
    Zapisz(BazaDoZapisu::Kasjerzy, Bazy() + "/cennik.Txt");
    EXPECT_EQ(modalne, std::vector<QString>{"Form58"});
    EXPECT_EQ(Czytaj(Plik("cennik.Txt")), "inny");
}

TEST_F(ZapisBazyOkno, OverwriteNoKeepsTheFileAndStartsNothingYesReplacesIt) {
    Kasa(1);
    Zaprogramuj(2, {1});
    Utworz("kasjerzy.txt", "stary plik");
    for (const std::optional<bool> odpowiedz : {std::optional<bool>(false), std::optional<bool>()}) {
        nadpisz = odpowiedz;
        modalne.clear();
        Zapisz(BazaDoZapisu::Kasjerzy, Bazy() + "/kasjerzy");
        EXPECT_EQ(modalne, std::vector<QString>{"Form58"});
        EXPECT_FALSE(okno->Trwa());
        EXPECT_EQ(Czytaj(Plik("kasjerzy.txt")), "stary plik");
        EXPECT_EQ(Rozkazy(), std::vector<std::string>{"$c"});
        ZapomnijRozkazy();
    }
    nadpisz = true;
    Zapisz(BazaDoZapisu::Kasjerzy, Bazy() + "/kasjerzy");
    ASSERT_TRUE(Koniec());
    std::string domyslna = "\t\t0\t0\t";
    for (int i = 0; i < 20; ++i) domyslna += "0.00\t";
    domyslna += "0\t0\t\r\n";
    std::string oczekiwane = kNaglowek + Linia(2, 1);
    for (int n = 2; n <= 8; ++n) oczekiwane += domyslna;
    EXPECT_EQ(Czytaj(Plik("kasjerzy.txt")), oczekiwane);
    EXPECT_EQ(Pliki(), std::vector<std::string>{"kasjerzy.txt"});
}

TEST_F(ZapisBazyOkno, CountThatIsNoNumberStartsNothing) {
    Kasa(5);
    Zaprogramuj(5, {1});
    okno->Otworz(BazaDoZapisu::Towary, true);
    EXPECT_TRUE(Znajdz(okno.get(), "Edit1")->isEnabled());
    ZapomnijRozkazy();  // the information query of the opening
    Pokaz(*okno);
    Wpisz(okno.get(), "Edit1", "abc");
    formy::UstawNastepnyPlik(QString::fromStdString(Bazy() + "/towary"));
    Kliknij(okno.get(), "BitBtn1");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'abc' is not a valid integer value"});
    EXPECT_FALSE(okno->Trwa());
    EXPECT_TRUE(Pliki().empty());
    EXPECT_EQ(Rozkazy(), std::vector<std::string>{"$c"});
}

TEST_F(ZapisBazyOkno, SilentRegisterAtTheStartStartsNothing) {
    Kasa(5);
    okno->Otworz(BazaDoZapisu::Opakowania, true);
    Pokaz(*okno);
    Ucisz();
    formy::UstawNastepnyPlik(QString::fromStdString(Bazy() + "/opakowania"));
    Kliknij(okno.get(), "BitBtn1");
    EXPECT_FALSE(okno->Trwa());
    EXPECT_FALSE(std::filesystem::exists(Bazy()));  // no file dialog was opened
    EXPECT_TRUE(komunikaty.Komunikaty().empty());   // silence is not reported by the check
    EXPECT_EQ(Rozkazy(), std::vector<std::string>{"$c"});
}

TEST_F(ZapisBazyOkno, OneWorkerAtATime) {
    Kasa(5);
    Zaprogramuj(0, {1, 2, 3});
    Zwolnij(30);
    Zapisz(BazaDoZapisu::Opakowania, Bazy() + "/opakowania");
    ASSERT_TRUE(okno->Trwa());
    EXPECT_FALSE(Znajdz(okno.get(), "BitBtn1")->isEnabled());
    EXPECT_FALSE(Znajdz(okno.get(), "Label2")->isEnabled());
    // A click on the label, and the start of another dialog, do nothing while it runs: no check
    // of the register goes out beside the worker, no file is asked for.
    QTest::mouseClick(Znajdz(okno.get(), "Label2"), Qt::LeftButton);
    TForm55 drugi;
    drugi.Otworz(BazaDoZapisu::Opakowania, true);
    Pokaz(drugi);
    formy::UstawNastepnyPlik(QString::fromStdString(Bazy() + "/drugi"));
    Kliknij(&drugi, "BitBtn1");
    EXPECT_FALSE(drugi.Trwa());
    ASSERT_TRUE(Koniec());
    EXPECT_EQ(Ile("$c"), 2u);  // the dialog's check and the writer's
    EXPECT_EQ(Pliki(), std::vector<std::string>{"opakowania.txt"});
    EXPECT_TRUE(Znajdz(okno.get(), "BitBtn1")->isEnabled());
    EXPECT_TRUE(Znajdz(okno.get(), "Label2")->isEnabled());
}

TEST_F(ZapisBazyOkno, StopEndsTheWorkerBeforeItsNextRecordAndOnlyThenCloses) {
    Kasa(5);
    Zaprogramuj(0, {1, 2, 3, 4, 5, 6});
    Utworz("opakowania.txt", "stary");
    nadpisz = true;
    Zwolnij(40);
    Zapisz(BazaDoZapisu::Opakowania, Bazy() + "/opakowania");
    ASSERT_TRUE(Czekaj([&] { return Ile("$r") >= 3; }));
    Kliknij(okno.get(), "BitBtn2");
    // The click returns once the worker has ended: the dialog is closed, nothing runs.
    EXPECT_FALSE(okno->Trwa());
    EXPECT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(komunikaty.Zajety(), 0);  // the hourglass is back to normal
    const std::size_t odczyty = Ile("$r");
    EXPECT_LE(odczyty, 4u);  // the record being read when the stop came is finished
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    QApplication::processEvents();
    EXPECT_EQ(Ile("$r"), odczyty);
    EXPECT_FALSE(PrzerwijOperacje.load());  // the worker saw the stop
    // The lines read before the stop replace the file; no end label, the bar at 0.
    std::string oczekiwane = kNaglowek;
    for (int n = 1; n <= static_cast<int>(odczyty); ++n) oczekiwane += Linia(0, n);
    EXPECT_EQ(Czytaj(Plik("opakowania.txt")), oczekiwane);
    EXPECT_FALSE(Znajdz(okno.get(), "Label3")->isVisibleTo(okno.get()));
    EXPECT_EQ(Znajdz<QProgressBar>(okno.get(), "ProgressBar1")->value(), 0);
}

}  // namespace
