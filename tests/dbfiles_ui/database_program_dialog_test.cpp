// "Programowanie Bazy z Pliku" over the simulated register: programming the loaded file, the
// question before the discounts of the VOLO, the count, the stop that waits for its worker.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "dbfiles/database_load.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "velmira/db_catalogue.h"
#include "register_dialog_fixture.h"

namespace {

class ProgramowanieBazyOkno : public DialogiBazTest {
protected:
    // The file of `ile` sample lines of database b loaded as the main window loads it, and the
    // dialog opened with its count.
    void Wczytaj(std::uint8_t b, int ile) {
        std::string tresc = Naglowek();
        for (int n = 1; n <= ile; ++n) tresc += Linia(b, n);
        Wczytaj(b, tresc);
    }
    void Wczytaj(std::uint8_t b, const std::string& tresc) {
        Utworz("plik.txt", tresc);
        RodzajBazy = b;
        Form56->Otworz(WczytaniePlikuBazy(Plik("plik.txt"), ZawartoscBufora::DlaBazy(b)));
        Pokaz(*Form56);
        CzyscRozkazy();
    }
    static bool Koniec() { return Czekaj([] { return !Form56->Trwa(); }); }
};

TEST_F(ProgramowanieBazyOkno, LooksAsDesigned) {
    Kasa(4);
    Wczytaj(4, 2);
    EXPECT_EQ(Form56->windowTitle(), "Programowanie Bazy z Pliku");
    EXPECT_EQ(Tekst(Form56, "Label1"), "PROGRAMOWANIE BAZY Z PLIKU");
    EXPECT_EQ(Tekst(Form56, "Label2"), "Podaj liczbę rekordów : ");
    EXPECT_EQ(Tekst(Form56, "Edit1"), "2");
    EXPECT_FALSE(Widoczny(Form56, "Label3"));
    EXPECT_FALSE(Widoczny(Form56, "GroupBox1"));
    EXPECT_EQ(Form56->size(), Form56->Image1->size());
    Zdjecie(*Form56, "programowanie-bazy-z-pliku");
    Kliknij(Form56, "BitBtn1");
    ASSERT_TRUE(Widoczny(Form56, "GroupBox1"));
    EXPECT_EQ(Tekst(Form56, "Label61"), "Załóż zworę serwisową!");
    EXPECT_EQ(Tekst(Form56, "Label6"), "Czy kontynuować programowanie rabatu?");
    Zdjecie(*Form56, "programowanie-bazy-z-pliku-pytanie");
    // Closed with the question open: the next showing does not offer it again.
    Kliknij(Form56, "BitBtn2");
    Pokaz(*Form56);
    EXPECT_FALSE(Widoczny(Form56, "GroupBox1"));
}

TEST_F(ProgramowanieBazyOkno, ProgramsTheLoadedFileAndShowsTheEnd) {
    Kasa(5);
    Wczytaj(2, 3);
    Kliknij(Form56, "BitBtn1");
    ASSERT_TRUE(Koniec());
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c", "#p", "#p", "#p", "$c"}));
    for (int n = 1; n <= 3; ++n) {
        auto oczekiwane = Probka(2, n);
        oczekiwane.back() = "";  // the record number is not read back
        EXPECT_EQ(Odczytaj(2, n), oczekiwane) << n;
    }
    EXPECT_TRUE(Widoczny(Form56, "Label3"));
    EXPECT_EQ(Znajdz<QProgressBar>(Form56, "ProgressBar1")->value(), 0);
    EXPECT_TRUE(Komunikaty().empty());
    // A smaller count programs only the first records.
    Wpisz(Form56, "Edit1", "1");
    CzyscRozkazy();
    Kliknij(Form56, "BitBtn1");
    ASSERT_TRUE(Koniec());
    EXPECT_EQ(Ile("#p"), 1u);
}

TEST_F(ProgramowanieBazyOkno, QuestionOnlyBeforeTheDiscountsOfTheVolo) {
    const struct {
        int model;
        std::uint8_t baza;
        bool pytanie;
    } przypadki[] = {{4, 4, true}, {5, 4, false}, {4, 2, false}, {4, 5, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE("model " + std::to_string(p.model) + " database " + std::to_string(p.baza));
        Kasa(p.model);
        Wczytaj(p.baza, 2);
        Kliknij(Form56, "BitBtn1");
        if (!p.pytanie) {
            EXPECT_FALSE(Widoczny(Form56, "GroupBox1"));
            ASSERT_TRUE(Koniec());
            EXPECT_EQ(Ile("#p"), 2u);
            continue;
        }
        ASSERT_TRUE(Widoczny(Form56, "GroupBox1"));
        EXPECT_TRUE(Znajdz(Form56, "BitBtn3")->hasFocus());
        EXPECT_FALSE(Form56->Trwa());
        Kliknij(Form56, "BitBtn4");  // no: nothing programmed
        EXPECT_FALSE(Widoczny(Form56, "GroupBox1"));
        EXPECT_FALSE(Form56->Trwa());
        EXPECT_EQ(Ile("#p"), 0u);
        Kliknij(Form56, "BitBtn1");
        Kliknij(Form56, "BitBtn3");  // yes: programmed, the question gone
        EXPECT_FALSE(Widoczny(Form56, "GroupBox1"));
        ASSERT_TRUE(Koniec());
        EXPECT_EQ(Ile("#p"), 2u);
    }
}

// The lines not programmed are named as a text editor numbers the file's lines, a saved file's
// header line included.
TEST_F(ProgramowanieBazyOkno, RefusedLinesAreNamedByTheirLinesInTheFile) {
    const struct {
        const char* opis;
        bool naglowek;
        const char* wiersze;
    } przypadki[] = {{"saved with its header", true, "3, 5."}, {"without a header", false, "2, 4."}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Kasa(5);
        komunikaty.Czysc();
        std::string tresc = p.naglowek ? Naglowek() : "";
        for (int n = 1; n <= 4; ++n) tresc += n % 2 ? Linia(0, n) : "\x11" + Linia(0, n);  // XON before the name
        Wczytaj(0, tresc);
        Kliknij(Form56, "BitBtn1");
        ASSERT_TRUE(Koniec());
        EXPECT_EQ(Ile("#p"), 2u);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{std::string("Nie zaprogramowano wierszy pliku. | Niedozwolony "
                                                                     "znak (NUL, ESC, XON, XOFF, 0xFE): ") +
                                                         p.wiersze});
    }
}

// A goods line with a VAT field other than one letter A..G is named at the end and not sent;
// the other goods go, on a chained model and on the VOLO.
TEST_F(ProgramowanieBazyOkno, GoodsLineWithAVatOutsideAToGIsNamedAndNotSent) {
    const struct {
        int model;
        const char* stawka;
    } przypadki[] = {{1, "Z"}, {5, ""}, {4, "a"}, {4, "BB"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE("model " + std::to_string(p.model) + " \"" + p.stawka + "\"");
        Kasa(p.model);
        komunikaty.Czysc();
        const auto& uklad = *kv::plik::UkladLiniiDla(kv::baza::kTowary, ModelKasy.TypKasy);
        auto zla = Probka(kv::baza::kTowary, 1);
        zla[static_cast<std::size_t>(kv::baza::Pole(*uklad.rekord, "StawkaPTU"))] = p.stawka;
        Wczytaj(kv::baza::kTowary, Naglowek() + kv::plik::LiniaPliku(uklad, zla) + Linia(kv::baza::kTowary, 2));
        Kliknij(Form56, "BitBtn1");
        ASSERT_TRUE(Koniec());
        EXPECT_EQ(Ile("#p"), 1u);
        EXPECT_FALSE(Odczytaj(kv::baza::kTowary, 1));
        EXPECT_TRUE(Odczytaj(kv::baza::kTowary, 2));
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Nie zaprogramowano wierszy pliku. | Stawka PTU inna niż "
                                                         "litera od A do G: 2."});
    }
}

TEST_F(ProgramowanieBazyOkno, CountThatIsNoNumberAndSilentRegisterStartNothing) {
    Kasa(5);
    Wczytaj(0, 2);
    Wpisz(Form56, "Edit1", "1x");
    Kliknij(Form56, "BitBtn1");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'1x' is not a valid integer value"});
    EXPECT_FALSE(Form56->Trwa());
    Milcz();
    Wpisz(Form56, "Edit1", "2");
    Kliknij(Form56, "BitBtn1");
    EXPECT_FALSE(Form56->Trwa());
    EXPECT_TRUE(Znajdz(Form56, "Edit1")->hasFocus());
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c"}));
    EXPECT_EQ(wyjatki.size(), 1u);
}

}  // namespace
