// The offline shortcut-key editor: set-up per model from the main window, the status list, the
// key file with its quantities in thousandths, a quantity that is no number, and a key file
// saved offline that programs a simulated register which saves it back the same.
#include <QComboBox>
#include <filesystem>

#include "core/cp1250.h"
#include "dbfiles/database_save.h"
#include "forms/drop_down_list.h"
#include "forms/file_flows.h"
#include "offline/offline_key_editor.h"
#include "offline/offline_main_window.h"
#include "offline_fixture.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "support/file_contents.h"
#include "velmira/register_info.h"

namespace {

using testy::Czytaj;

class EdytorKlawiszy : public testy::OknaOffline {
protected:
    formy::ModelSiatki* M() { return Form72->StringGrid1->Model(); }
    void Otworz(int typKasy, const std::string& nazwa, int klawisze) {
        Model(typKasy, nazwa);
        ModelKasy.LiczbaKlawiszySkrotu = klawisze;
        Kliknij(Form66, "BazaKlawiszySkrtu1");
        Pokaz(*Form72);
    }
    void Zapisz(const std::string& nazwa) {
        formy::UstawNastepnyPlik(QString::fromStdString(Sciezka(nazwa)));
        Kliknij(Form72, "BitBtn3");
        ASSERT_TRUE(Czekaj([] { return !Form72->ZapisTrwa(); }));
        QApplication::processEvents();
    }
    void Wiersz(int w, std::vector<std::string> komorki) {
        for (std::size_t k = 0; k < komorki.size(); ++k) M()->UstawKomorke(w, static_cast<int>(k), komorki[k]);
    }
    void KliknijKomorke(int w, int k) { TestOkien::KliknijKomorke(Form72->StringGrid1, w, k); }
};

TEST_F(EdytorKlawiszy, OneRowPerKeyOfTheModelAndThePaymentFormOnModel7) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        int klawisze;
        std::vector<std::string> tytuly;
        std::vector<int> szerokosci;
    };
    const std::vector<std::string> trzy{"NR.PLU", "ILOŚĆ"_w, "STATUS"};
    const Przypadek przypadki[] = {
        {1, "QRT", 60, trzy, {60, 80, 130}},
        {2, "Lirso 1.02 Standard", 10, trzy, {60, 80, 130}},
        {7, "Lirso 3.01", 10, {"NR.PLU", "ILOŚĆ"_w, "STATUS", "FORMA PŁATNOŚCI"_w}, {60, 80, 130, 130}},
        {5, "Lirso 2.01 Plus", 20, trzy, {60, 80, 130}},
    };
    for (const auto& p : przypadki) {
        M()->UstawKomorke(0, 0, "7");  // left from an earlier showing
        Otworz(p.typ, p.nazwa, p.klawisze);
        EXPECT_EQ(M()->LiczbaWierszy(), p.klawisze) << p.nazwa;
        EXPECT_EQ(M()->Tytuly(), p.tytuly) << p.nazwa;
        for (std::size_t k = 0; k < p.szerokosci.size(); ++k)
            EXPECT_EQ(Form72->StringGrid1->columnWidth(static_cast<int>(k)), p.szerokosci[k]) << p.nazwa << k;
        EXPECT_EQ(M()->Komorka(0, 0), "") << p.nazwa;
        // No statistics: every column takes typing.
        for (int k = 0; k < M()->LiczbaKolumn(); ++k) EXPECT_FALSE(M()->Rodzaj(k).tylkoDoOdczytu) << p.nazwa << k;
        if (p.typ == 7) Zdjecie(*Form72, "klawisze-offline-model-7");
        Form72->close();
    }
    EXPECT_EQ(modalne, (std::vector<QString>{"Form72", "Form72", "Form72", "Form72"}));
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(EdytorKlawiszy, VoloModelIsRefused) {
    Model(4, "VOLO");
    ModelKasy.LiczbaKlawiszySkrotu = 0;
    Kliknij(Form66, "BazaKlawiszySkrtu1");
    EXPECT_TRUE(modalne.empty());
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Niewłaściwe urządzenie.|To urządzenie nie ma bazy klawiszy skrótu."_w});
}

TEST_F(EdytorKlawiszy, StatusListWritesTheCodeAndATypedStatusStays) {
    Otworz(1, "QRT", 60);
    const int status = M()->KolumnaTytulu("STATUS");
    struct Przypadek {
        int wiersz;
        const char* komorka;     // before the click
        const char* pokazana;    // the item the list shows
        const char* wybrana;     // picked ("" none)
        const char* wynik;       // the cell afterwards
    };
    const Przypadek przypadki[] = {
        {0, "", "Kończy paragon", "", "1"},
        {1, "", "Kończy paragon", "Nie kończy paragonu", "0"},
        {2, "0", "Nie kończy paragonu", "Kończy paragon", "1"},
        {3, "1", "Kończy paragon", "", "1"},
        {4, "7", "", "", "7"},  // typed by hand: shown as no item, kept
    };
    for (const auto& p : przypadki) {
        M()->UstawKomorke(p.wiersz, status, p.komorka);
        KliknijKomorke(p.wiersz, status);
        ASSERT_TRUE(Form72->ListaStatusuKlawisza->isVisible()) << p.wiersz;
        EXPECT_EQ(Form72->ListaStatusuKlawisza->currentText(), QString::fromUtf8(p.pokazana)) << p.wiersz;
        if (*p.wybrana) Wybierz(Form72, "ListaStatusuKlawisza", QString::fromUtf8(p.wybrana));
        Form72->StringGrid1->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(M()->Komorka(p.wiersz, status), p.wynik) << p.wiersz;
    }
    // A typed status goes into the file as typed.
    Wiersz(4, {"5", "1"});
    for (int w = 0; w < 4; ++w) M()->UstawKomorke(w, 0, std::to_string(w + 1));
    Zapisz("status");
    EXPECT_EQ(Czytaj(Sciezka("status.txt")),
              "@DEVICEVER:QRT\t\r\n1\t\t1\t\r\n2\t\t0\t\r\n3\t\t1\t\r\n4\t\t1\t\r\n5\t1000\t7\t\r\n");
    KliknijKomorke(1, status);
    Zdjecie(*Form72, "klawisze-offline-lista");
}

TEST_F(EdytorKlawiszy, KeyFileLinesWithQuantitiesInThousandths) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        std::vector<std::vector<std::string>> wiersze;
        std::string plik;
    };
    const Przypadek przypadki[] = {
        {1, "QRT",
         {{"1", "1", "1"}, {"2", "1,5", "0"}, {"3", "2.25", "1"}, {"4", "0,0005", "0"}, {"5", "", ""}},
         "@DEVICEVER:QRT\t\r\n1\t1000\t1\t\r\n2\t1500\t0\t\r\n3\t2250\t1\t\r\n4\t0,5\t0\t\r\n5\t\t\t\r\n"},
        {7, "Lirso 3.01",
         {{"12", "2,5", "1", "3"}, {"7", "1", "0", "0"}},
         "@DEVICEVER:Lirso 3.01\t\r\n12\t2500\t1\t3\t\r\n7\t1000\t0\t0\t\r\n"},
        // Keys 1, 2 and 4: key 3 stays in its place as an empty line.
        {7, "Lirso 3.01",
         {{"1", "1", "1", "1"}, {"2", "1", "0", "2"}, {"", "", "", ""}, {"4", "3", "1", "0"}},
         "@DEVICEVER:Lirso 3.01\t\r\n1\t1000\t1\t1\t\r\n2\t1000\t0\t2\t\r\n\t\t\t\t\r\n4\t3000\t1\t0\t\r\n"},
        // Nothing typed: the header only.
        {2, "Lirso 1.02 Plus", {}, "@DEVICEVER:Lirso 1.02 Plus\t\r\n"},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        Otworz(p.typ, p.nazwa, p.typ == 1 ? 60 : 10);
        for (std::size_t w = 0; w < p.wiersze.size(); ++w) Wiersz(static_cast<int>(w), p.wiersze[w]);
        const std::string plik = "klawisze" + std::to_string(++n);
        Zapisz(plik);
        EXPECT_EQ(Czytaj(Sciezka(plik + ".txt")), p.plik) << n;
        Form72->close();
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_TRUE(wyjatki.empty());
}

TEST_F(EdytorKlawiszy, QuantityThatIsNoNumberWritesNothing) {
    Otworz(1, "QRT", 60);
    std::filesystem::create_directories(Sciezka(""));
    ASSERT_TRUE(ZapiszPlikCaly(Sciezka("stary.txt"), "stary"));
    Wiersz(0, {"1", "2", "1"});
    Wiersz(1, {"2", "1,5x", "1"});
    Wiersz(2, {"3", "abc", "1"});
    // One file name answers the one file dialog: a refused save never asks for a file.
    formy::UstawNastepnyPlik(QString::fromStdString(Sciezka("stary")));
    int pytania = 0;
    formy::UstawPytanieONadpisanie([&](const std::string&) { return ++pytania > 0; });
    const auto zapisz = [] {
        Kliknij(Form72, "BitBtn3");
        ASSERT_TRUE(Czekaj([] { return !Form72->ZapisTrwa(); }));
        QApplication::processEvents();
    };
    zapisz();
    EXPECT_EQ(wyjatki, std::vector<QString>{"'1,5x' is not a valid floating point value"});
    EXPECT_EQ(Czytaj(Sciezka("stary.txt")), "stary");

    // Only the first "." becomes ",", so "2.5.1" is no number either.
    wyjatki.clear();
    Wiersz(1, {"2", "2.5.1", "1"});
    M()->UstawKomorke(2, 1, "3");
    zapisz();
    EXPECT_EQ(wyjatki, std::vector<QString>{"'2,5.1' is not a valid floating point value"});
    EXPECT_EQ(Czytaj(Sciezka("stary.txt")), "stary");
    EXPECT_EQ(pytania, 0);

    // Mended, the file is written.
    wyjatki.clear();
    M()->UstawKomorke(1, 1, "2.5");
    zapisz();
    EXPECT_TRUE(wyjatki.empty());
    EXPECT_EQ(Czytaj(Sciezka("stary.txt")), "@DEVICEVER:QRT\t\r\n1\t2000\t1\t\r\n2\t2500\t1\t\r\n3\t3000\t1\t\r\n");
}

// A key file typed offline for model 7, loaded and programmed into a simulated register of
// that model, then saved from it: the register's file carries the same keys.
TEST_F(EdytorKlawiszy, FileSavedOfflineProgramsARegisterThatSavesItBack) {
    Otworz(7, "Lirso 3.01", 10);
    Wiersz(0, {"12", "2,5", "1", "3"});
    Wiersz(1, {"7", "1", "0", "0"});
    Wiersz(2, {"3", "0.25", "1", "2"});
    Zapisz("offline");
    ASSERT_TRUE(komunikaty.Komunikaty().empty());
    Form72->close();

    auto kasa = std::make_shared<sim::PersonaKasy>(7);
    auto baza = sim::DodajBazeDanych(*kasa);
    Urzadzenie(kasa, 2);
    OdczytajInformacjeKasy();
    ASSERT_EQ(ModelKasy.TypKasy, 7);
    StatusKasy.WersjaUrzadzenia() = "3.01";

    ASSERT_EQ(WczytaniePlikuBazy(Sciezka("offline.txt"), ZawartoscBufora::DlaBazy(1)), 3);
    EXPECT_EQ(WatekProgramowaniaBazy(*KopiaBuforaBazy(), 1, 3, kv::BezPostepu(), kv::BezPostepu()),
              WynikPracy::Zakonczona);
    EXPECT_EQ(WatekZapisuBazy(1, Sciezka("z-kasy.txt"), 4, kv::BezPostepu(), kv::BezPostepu()),
              WynikPracy::Zakonczona);
    // Key 4 was never programmed: the register-side writer gives its default line.
    EXPECT_EQ(Czytaj(Sciezka("z-kasy.txt")),
              "@DEVICEVER:3.01\t\r\n12\t2500\t1\t3\t\r\n7\t1000\t0\t0\t\r\n3\t250\t1\t2\t\r\n0\t0\t0\t0\t\r\n");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

}  // namespace
