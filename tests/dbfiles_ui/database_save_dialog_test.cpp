// "Zapis Bazy do Pliku" over the simulated register: the file choice with its suffix rule and
// overwrite question, the count, the one worker, the stop that waits for it.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "support/recorder.h"

#include "dbfiles_ui/database_save_dialog.h"
#include "forms/max_length.h"
#include "register_dialog_fixture.h"
#include "support/file_contents.h"

namespace {

using testy::Czytaj;

class ZapisBazyOkno : public DialogiBazTest {
protected:
    // Opens the dialog for the item, as the main window does after its check, and starts a save
    // into the file chosen.
    void Zapisz(kv::baza::Baza b, const std::string& wybrany) {
        Form55->Otworz(b, true);
        Pokaz(*Form55);
        CzyscRozkazy();
        WybierzPlik(wybrany);
        Kliknij(Form55, "BitBtn1");
    }
    static bool Koniec() { return Czekaj([] { return !Form55->Trwa(); }); }
    static std::string Domyslne(int ile, const std::string& linia) {
        std::string w;
        for (int i = 0; i < ile; ++i) w += linia;
        return w;
    }
};

TEST_F(ZapisBazyOkno, LooksAsDesigned) {
    Kasa(5);
    Form55->Otworz(kv::baza::Baza::Opakowania, true);
    Pokaz(*Form55);
    EXPECT_EQ(Form55->windowTitle(), "Zapis Bazy do Pliku");
    EXPECT_EQ(Tekst(Form55, "Label1"), "ZAPIS BAZY DO PLIKU");
    EXPECT_EQ(Tekst(Form55, "Label2"), "Ostatni rekord : ");
    EXPECT_EQ(Tekst(Form55, "Edit1"), "15");
    EXPECT_FALSE(Znajdz(Form55, "Edit1")->isEnabled());
    auto* limit = dynamic_cast<const formy::OgranicznikDlugosci*>(Znajdz<QLineEdit>(Form55, "Edit1")->validator());
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->Maks(), 5);
    EXPECT_EQ(Tekst(Form55, "Label3"), "<< OPERACJA ZAKOŃCZONA >>");
    EXPECT_FALSE(Widoczny(Form55, "Label3"));
    EXPECT_EQ(Form55->size(), Form55->Image1->size());
    Zdjecie(*Form55, "zapis-bazy-do-pliku");
    Znajdz(Form55, "Label3")->show();
    Zdjecie(*Form55, "zapis-bazy-do-pliku-koniec");
}

TEST_F(ZapisBazyOkno, SavesTheChosenDatabaseAndShowsTheEnd) {
    Kasa(5);
    Zaprogramuj(0, {1, 2});
    Zapisz(kv::baza::Baza::Opakowania, "opakowania");
    ASSERT_TRUE(Koniec());
    EXPECT_EQ(Czytaj(Plik("opakowania.txt")),
              Naglowek() + Linia(0, 1) + Linia(0, 2) + Domyslne(13, "\t0.00\t0.00\t0.00\t\r\n"));
    EXPECT_EQ(RodzajBazy, 0);
    EXPECT_TRUE(Widoczny(Form55, "Label3"));
    EXPECT_EQ(Znajdz<QProgressBar>(Form55, "ProgressBar1")->value(), 0);
    EXPECT_EQ(Znajdz<QProgressBar>(Form55, "ProgressBar1")->maximum(), 15);
    EXPECT_TRUE(Znajdz(Form55, "BitBtn1")->isEnabled());
    EXPECT_TRUE(Form55->isVisible());  // the dialog stays open
    // The dialog's check, then the writer's check and its fifteen reads.
    EXPECT_EQ(Ile("$c"), 2u);
    EXPECT_EQ(Ile("$r"), 15u);
    EXPECT_TRUE(wyjatki.empty());
    // The next showing hides the end label again.
    Form55->hide();
    Pokaz(*Form55);
    EXPECT_FALSE(Widoczny(Form55, "Label3"));
}

TEST_F(ZapisBazyOkno, SuffixRuleAndTheQuestionOnTheNameWritten) {
    Kasa(1);
    const struct {
        const char* wybrany;
        const char* zapisany;
    } przypadki[] = {{"cennik", "cennik.txt"}, {"cennik.TXT", "cennik.TXT"}, {"cennik.Txt", "cennik.Txt.txt"}};
    for (const auto& p : przypadki) {
        Zapisz(kv::baza::Baza::Kasjerzy, p.wybrany);
        ASSERT_TRUE(Koniec()) << p.wybrany;
        EXPECT_EQ(Czytaj(Plik(p.zapisany)).substr(0, Naglowek().size()), Naglowek()) << p.wybrany;
    }
    EXPECT_EQ(Pliki(), (std::vector<std::string>{"cennik.TXT", "cennik.Txt.txt", "cennik.txt"}));
    EXPECT_TRUE(modalne.empty());  // none of them existed

    // A file named as chosen is not the one written: the question is about cennik.Txt.txt.
    std::filesystem::remove(Plik("cennik.Txt.txt"));
    Utworz("cennik.Txt", "inny");
    Zapisz(kv::baza::Baza::Kasjerzy, "cennik.Txt");
    ASSERT_TRUE(Koniec());
    EXPECT_TRUE(modalne.empty());
    nadpisz = false;
    Zapisz(kv::baza::Baza::Kasjerzy, "cennik.Txt");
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
        Zapisz(kv::baza::Baza::Kasjerzy, "kasjerzy");
        EXPECT_EQ(modalne, std::vector<QString>{"Form58"});
        EXPECT_FALSE(Form55->Trwa());
        EXPECT_EQ(Czytaj(Plik("kasjerzy.txt")), "stary plik");
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
    }
    nadpisz = true;
    Zapisz(kv::baza::Baza::Kasjerzy, "kasjerzy");
    ASSERT_TRUE(Koniec());
    EXPECT_EQ(Czytaj(Plik("kasjerzy.txt")),
              Naglowek() + Linia(2, 1) + Domyslne(7, "\t\t0\t0\t" + Domyslne(20, "0.00\t") + "0\t0\t\r\n"));
    EXPECT_EQ(Pliki(), std::vector<std::string>{"kasjerzy.txt"});
}

TEST_F(ZapisBazyOkno, CountThatIsNoNumberStartsNothing) {
    Kasa(5);
    Zaprogramuj(5, {1});
    Form55->Otworz(kv::baza::Baza::Towary, true);
    EXPECT_TRUE(Znajdz(Form55, "Edit1")->isEnabled());
    Pokaz(*Form55);
    CzyscRozkazy();
    Wpisz(Form55, "Edit1", "abc");
    WybierzPlik("towary");
    Kliknij(Form55, "BitBtn1");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'abc' is not a valid integer value"});
    EXPECT_FALSE(Form55->Trwa());
    EXPECT_TRUE(Pliki().empty());
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
}

TEST_F(ZapisBazyOkno, SilentRegisterAtTheStartStartsNothing) {
    Kasa(5);
    Form55->Otworz(kv::baza::Baza::Opakowania, true);
    Pokaz(*Form55);
    CzyscRozkazy();
    Milcz();
    WybierzPlik("opakowania");
    Kliknij(Form55, "BitBtn1");
    EXPECT_FALSE(Form55->Trwa());
    EXPECT_FALSE(std::filesystem::exists(Bazy()));  // no file dialog was opened
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});  // the silence is told, once
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
}

// ZAMKNIJ during a save keeps the lines written so far under the chosen name, a file that looks
// whole: once the dialog has closed, how many of the records asked for it holds is told.
TEST_F(ZapisBazyOkno, StoppedSaveTellsHowManyRecordsTheFileHolds) {
    struct Uwaga : RejestratorPowiadomien {
        std::vector<bool> dialogWidoczny;  // at each message
        void PokazInformacje(const std::string& t) override {
            dialogWidoczny.push_back(Form55->isVisible());
            RejestratorPowiadomien::PokazInformacje(t);
        }
    } uwaga;
    Kasa(5);
    Zaprogramuj(0, {1, 2, 3, 4, 5});
    Utworz("opakowania.txt", "stary\r\n");
    nadpisz = true;
    MilczNa("$r", 3);  // record 3 is still awaited when ZAMKNIJ comes
    Cisza(0);          // the real deadline: only the stop ends that wait
    Form55->Otworz(kv::baza::Baza::Opakowania, true);
    Form55->Edit1->setText("5");  // five of the fifteen slots asked for
    Pokaz(*Form55);
    CzyscRozkazy();
    WybierzPlik("opakowania");
    Kliknij(Form55, "BitBtn1");
    ASSERT_TRUE(Czekaj([&] { return Ile("$r") >= 3; }));
    Kliknij(Form55, "BitBtn2");
    ASSERT_TRUE(Czekaj([&] { return !uwaga.Komunikaty().empty(); }));
    EXPECT_EQ(Czytaj(Plik("opakowania.txt")), Naglowek() + Linia(0, 1) + Linia(0, 2));
    ASSERT_EQ(uwaga.Komunikaty().size(), 1u);
    EXPECT_TRUE(uwaga.Komunikaty()[0].informacja);
    EXPECT_EQ(uwaga.Komunikaty()[0].komunikat, "Zapis przerwany: plik zawiera tylko 2 z 5 rekordów."_w);
    EXPECT_EQ(uwaga.dialogWidoczny, std::vector<bool>{false});
    // A save that ran to its end says nothing when the dialog is closed.
    uwaga.Czysc();
    Zapisz(kv::baza::Baza::Kasjerzy, "kasjerzy");
    ASSERT_TRUE(Koniec());
    Kliknij(Form55, "BitBtn2");
    QApplication::processEvents();
    EXPECT_TRUE(uwaga.Komunikaty().empty());
}

TEST_F(ZapisBazyOkno, OneWorkerAtATime) {
    Kasa(5);
    Zaprogramuj(0, {1, 2, 3});
    Zwolnij(30);
    Zapisz(kv::baza::Baza::Opakowania, "opakowania");
    ASSERT_TRUE(Form55->Trwa());
    EXPECT_FALSE(Znajdz(Form55, "BitBtn1")->isEnabled());
    EXPECT_FALSE(Znajdz(Form55, "Label2")->isEnabled());
    // A click on the label, and the start of another dialog, do nothing while it runs: no check
    // of the register goes out beside the worker, no file is asked for.
    QTest::mouseClick(Znajdz(Form55, "Label2"), Qt::LeftButton);
    TForm55 drugi;
    drugi.Otworz(kv::baza::Baza::Opakowania, true);
    Pokaz(drugi);
    WybierzPlik("drugi");
    Kliknij(&drugi, "BitBtn1");
    EXPECT_FALSE(drugi.Trwa());
    ASSERT_TRUE(Koniec());
    EXPECT_EQ(Ile("$c"), 2u);  // the dialog's check and the writer's
    EXPECT_EQ(Pliki(), std::vector<std::string>{"opakowania.txt"});
    EXPECT_TRUE(Znajdz(Form55, "BitBtn1")->isEnabled());
    EXPECT_TRUE(Znajdz(Form55, "Label2")->isEnabled());
}

}  // namespace
