// The printers' VAT-rate dialog over the simulated printers of both families: the rates of the
// opening, the question before programming the rates the printer holds, rate files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <filesystem>
#include <map>

#include "core/cp1250.h"
#include "korvan/frame.h"
#include "korvan/settings_commands.h"
#include "platform/whole_file.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/vat_rates_dialog.h"
#include "printer_ui/velmira_main_window.h"
#include "velmira/printer_files.h"
#include "velmira/printer_records.h"

namespace {

using Stawki = std::vector<QString>;

// How the KORVAN printer answers the "sfsk" read of the rates.
enum class Sfsk { Odpowiada, Odmowa, Nieczytelna, Cisza };

// The rate file loaded in the KORVAN dialog: none, a good one, or one the loader refuses (the
// name chosen names no file; another command's frame; an empty file; the rate frame cut before
// its first rate).
enum class PlikStawek { Brak, Dobry, Brakujacy, InnaRamka, Pusty, Uciety };

class StawkiPTU : public testy::TestDrukarki {
protected:
    // The KORVAN printer on the line answers "sfsk" from now on as `s` says: the error code 3,
    // a frame that cannot be read, or nothing.
    void OdczytStawek(Sfsk s) {
        if (s == Sfsk::Cisza) Cisza();
        StanKorvan([s](sim::PersonaKorvan& p) {
            p.bledyPolecen.erase("sfsk");
            p.nieczytelne.erase("sfsk");
            p.milczace.erase("sfsk");
            if (s == Sfsk::Odmowa) p.bledyPolecen["sfsk"] = 3;
            if (s == Sfsk::Nieczytelna) p.nieczytelne.insert("sfsk");
            if (s == Sfsk::Cisza) p.milczace.insert("sfsk");
        });
    }
    void Wczytaj(const std::string& plik) {
        formy::UstawNastepnyPlik(QString::fromStdString(plik));
        Kliknij(Form6, "BitBtn3");
    }
    // Opens the dialog from the main window of the printer's family, then shows it for the test.
    void Otworz(QDialog* glowne) {
        Kliknij(glowne, "ProgramowaniestawekPTU1");
        ASSERT_EQ(modalne.back(), "Form6");
        Pokaz(*Form6);
    }
    Stawki Edycje() {
        Stawki s;
        for (int i = 1; i <= 7; ++i) s.push_back(Tekst(Form6, ("Edit" + std::to_string(i)).c_str()));
        return s;
    }
    void Wpisz7(const Stawki& s) {
        for (int i = 0; i < 7; ++i) Wpisz(Form6, ("Edit" + std::to_string(i + 1)).c_str(), s[i]);
    }
    bool Pytanie() { return Widoczny(Form6, "GroupBox1"); }
    std::vector<std::string> Vatset() {
        std::vector<std::string> w;
        for (const auto& z : ZapytaniaKorvan())
            if (z.komenda == "vatset") {
                std::string p;
                for (const auto& poz : z.pozycje) p += poz.kod + poz.wartosc + "|";
                w.push_back(p);
            }
        return w;
    }
    std::vector<std::string> StawkiVelmira() { return Ladunki("$p"); }
    std::string Plik(const char* nazwa) { return dane.Sciezka() + "/" + nazwa; }
    static std::string Czytaj(const std::string& sciezka) {
        std::string t;
        EXPECT_TRUE(CzytajPlikCaly(sciezka, t)) << sciezka;
        return t;
    }
};

TEST_F(StawkiPTU, KorvanAsksBeforeProgrammingTheRatesItHoldsAndReadsThemAtEveryOk) {
    DrukarkaKorvan();
    Otworz(Form77.get());
    EXPECT_EQ(Edycje(), (Stawki{"23,00", "08,00", "05,00", "00,00", "100,00", "101,00", "101,00"}));
    EXPECT_EQ(Tekst(Form6, "Label2"), "PTU A");
    EXPECT_EQ(Tekst(Form6, "Label8"), "PTU G");

    Kliknij(Form6, "BitBtn1");
    ASSERT_TRUE(Pytanie());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "BitBtn7");
    EXPECT_EQ(Tekst(Form6, "Label61"), "Podane stawki są już zaprogramowane.");
    EXPECT_EQ(Tekst(Form6, "Label10"), "Czy powtórzyć programowanie?");
    Zdjecie(*Form6, "stawki-ptu-pytanie");
    Kliknij(Form6, "BitBtn7");
    EXPECT_FALSE(Pytanie());
    EXPECT_EQ(KomendyKorvan(), (std::vector<std::string>{"sfsk", "sfsk"}));

    Wpisz(Form6, "Edit1", "22,00");
    Kliknij(Form6, "BitBtn1");
    EXPECT_FALSE(Pytanie());
    ASSERT_EQ(Vatset(), (std::vector<std::string>{"va22,00|vb08,00|vc05,00|vd00,00|ve100,00|vf101,00|vg101,00|"}));
    // The printer now holds them: read again at OK, so OK asks; TAK sends them again.
    Kliknij(Form6, "BitBtn1");
    ASSERT_TRUE(Pytanie());
    EXPECT_EQ(Vatset().size(), 1u);
    Kliknij(Form6, "BitBtn6");
    EXPECT_FALSE(Pytanie());
    EXPECT_EQ(Vatset().size(), 2u);
    EXPECT_EQ(Vatset()[1], Vatset()[0]);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_TRUE(wyjatki.empty());
}

// The KORVAN OK programs only rates this showing has a source for: the opening read answered,
// or a rate file was loaded. After a failed opening the edits hold placeholders, and when the
// printer answers again at OK nothing is sent; the two lines say so. A rate file the loader
// refuses (told) is no source either. Each showing comes after one that both read the rates and
// loaded a file, so no source of an earlier showing counts.
TEST_F(StawkiPTU, KorvanOkProgramsOnlyRatesReadAtTheOpeningOrLoadedFromAFile) {
    const std::vector<std::string> zPliku = {"22,00", "07,00", "05,00", "00,00", "100,00", "101,00", "101,00"};
    Tozsamosc("KRATO DF FV", "2.03", "KORVAN");
    for (std::size_t i = 0; i < 7; ++i) StatusFiskalnyDf[4 + i] = zPliku[i];
    std::string ramka;
    ASSERT_EQ(DfVatSet(0, ramka), 1);
    ASSERT_TRUE(ZapiszPlikCaly(Plik("stawki.txt"), ramka));
    ASSERT_TRUE(ZapiszPlikCaly(Plik("inna.txt"), DfMakeFrameBezTokenu("sfsk", "")));
    ASSERT_TRUE(ZapiszPlikCaly(Plik("pusty.txt"), ""));
    ASSERT_TRUE(ZapiszPlikCaly(Plik("uciety.txt"), ramka.substr(0, ramka.find('\t'))));
    using enum PlikStawek;
    const std::map<PlikStawek, std::string> pliki = {{Dobry, Plik("stawki.txt")},   {Brakujacy, Plik("brak.txt")},
                                                     {InnaRamka, Plik("inna.txt")}, {Pusty, Plik("pusty.txt")},
                                                     {Uciety, Plik("uciety.txt")}};

    const std::string drukarki = "vb08,00|vc05,00|vd00,00|ve100,00|vf101,00|vg101,00|";
    const std::string pliku = "vb07,00|vc05,00|vd00,00|ve100,00|vf101,00|vg101,00|";
    using V = std::vector<std::string>;
    const std::string brak = "Nie odczytano stawek PTU z drukarki. / Stawki nie zostały zaprogramowane. Wybierz "
                             "„Programowanie stawek PTU” ponownie, gdy drukarka odpowiada."_w;
    struct Przypadek {
        Sfsk otwarcie;        // how the opening read ends; the printer answers at OK
        PlikStawek plik;      // the rate file loaded after the opening
        const char* wpisana;  // typed into Edit1 before OK (nullptr: nothing)
        V vatset;             // what OK programs
        bool pytanie;         // OK asks instead
    };
    const Przypadek przypadki[] = {
        {Sfsk::Odpowiada, Brak, nullptr, {}, true},
        {Sfsk::Odpowiada, Brak, "22,00", {"va22,00|" + drukarki}, false},
        {Sfsk::Odmowa, Brak, nullptr, {}, false},
        {Sfsk::Odmowa, Brak, "22,00", {}, false},
        {Sfsk::Nieczytelna, Brak, nullptr, {}, false},
        {Sfsk::Nieczytelna, Brak, "22,00", {}, false},
        {Sfsk::Cisza, Brak, nullptr, {}, false},
        {Sfsk::Cisza, Brak, "22,00", {}, false},
        {Sfsk::Odmowa, Dobry, nullptr, {"va22,00|" + pliku}, false},
        {Sfsk::Nieczytelna, Dobry, nullptr, {"va22,00|" + pliku}, false},
        {Sfsk::Cisza, Dobry, nullptr, {"va22,00|" + pliku}, false},
        {Sfsk::Odmowa, Dobry, "23,00", {"va23,00|" + pliku}, false},
        // A file the loader refuses, after each way the opening fails.
        {Sfsk::Odmowa, Brakujacy, nullptr, {}, false},
        {Sfsk::Odmowa, InnaRamka, nullptr, {}, false},
        {Sfsk::Odmowa, Pusty, "22,00", {}, false},
        {Sfsk::Odmowa, Uciety, nullptr, {}, false},
        {Sfsk::Nieczytelna, InnaRamka, nullptr, {}, false},
        {Sfsk::Nieczytelna, Uciety, nullptr, {}, false},
        {Sfsk::Cisza, Pusty, nullptr, {}, false},
        {Sfsk::Cisza, Brakujacy, nullptr, {}, false},
    };
    for (const auto& p : przypadki) {
        const char* const otwarcia[] = {"answered", "refused", "unreadable", "silent"};
        const char* const nazwyPlikow[] = {"none", "good", "missing", "another frame", "empty", "cut"};
        SCOPED_TRACE(testing::Message() << "opening " << otwarcia[int(p.otwarcie)] << ", file "
                                        << nazwyPlikow[int(p.plik)] << ", typed " << (p.wpisana ? p.wpisana : "-"));
        DrukarkaKorvan();
        Otworz(Form77.get());
        Wczytaj(Plik("stawki.txt"));
        ASSERT_EQ(Edycje()[0], "22,00");
        Form6->close();

        OdczytStawek(p.otwarcie);
        komunikaty.Czysc();
        Otworz(Form77.get());
        if (p.otwarcie != Sfsk::Odpowiada) {
            EXPECT_EQ(Edycje(), Stawki(7, "00,00"));
            EXPECT_FALSE(komunikaty.Komunikaty().empty()) << "the failed opening was not told";
        }
        OdczytStawek(Sfsk::Odpowiada);
        komunikaty.Czysc();
        if (p.plik != Brak) Wczytaj(pliki.at(p.plik));
        if (p.plik != Brak && p.plik != Dobry) {
            // Refused and told; the edits keep what the opening left.
            EXPECT_EQ(Edycje(), Stawki(7, "00,00"));
            V wczytanie;
            for (const auto& k : komunikaty.Komunikaty()) wczytanie.push_back(k.komunikat);
            EXPECT_EQ(wczytanie, V{"Błąd odczytu z pliku."_w});
            komunikaty.Czysc();
        }
        if (p.wpisana) Wpisz(Form6, "Edit1", p.wpisana);
        Kliknij(Form6, "BitBtn1");

        EXPECT_EQ(Vatset(), p.vatset);
        EXPECT_EQ(Pytanie(), p.pytanie);
        V powiedziane;
        for (const auto& k : komunikaty.Komunikaty()) powiedziane.push_back(k.komunikat + " / " + k.sposob);
        const bool zrodlo = p.otwarcie == Sfsk::Odpowiada || p.plik == Dobry;
        EXPECT_EQ(powiedziane, zrodlo ? V{} : V{brak});
        if (p.otwarcie == Sfsk::Odmowa && p.plik == Brak && !p.wpisana) Zdjecie(*Form6, "stawki-ptu-korvan-nieodczytane");
        if (p.pytanie) Kliknij(Form6, "BitBtn7");
        Form6->close();
        Cisza(0);
    }
    EXPECT_TRUE(wyjatki.empty());
}

TEST_F(StawkiPTU, VelmiraComparesWithTheRatesOfTheOpeningAndSendsThemAsTyped) {
    DrukarkaVelmira();
    Otworz(Form1.get());
    // "23#s" gives a point as separator; exempt and inactive rates come as 100 and 101.
    EXPECT_EQ(Edycje(), (Stawki{"23.00", "8.00", "5.00", "0.00", "100", "101", "101"}));
    Zdjecie(*Form6, "stawki-ptu");

    Kliknij(Form6, "BitBtn1");
    EXPECT_TRUE(Pytanie());
    Kliknij(Form6, "BitBtn7");
    EXPECT_TRUE(StawkiVelmira().empty());

    // A comma is another text: programmed at once, and each rate exactly as typed.
    Wpisz(Form6, "Edit1", "23,00");
    Wpisz(Form6, "Edit3", "5");
    Kliknij(Form6, "BitBtn1");
    EXPECT_FALSE(Pytanie());
    ASSERT_EQ(StawkiVelmira(), std::vector<std::string>{"7$p23,00/8.00/5/0.00/100/101/101/001\rSERWIS\r"});
    // Compared with the rates read at opening, not with those just programmed: sent again.
    Kliknij(Form6, "BitBtn1");
    EXPECT_FALSE(Pytanie());
    EXPECT_EQ(StawkiVelmira().size(), 2u);

    // TAK sends without a link check first.
    Wpisz7({"23.00", "8.00", "5.00", "0.00", "100", "101", "101"});
    Kliknij(Form6, "BitBtn1");
    ASSERT_TRUE(Pytanie());
    Peer().CzyscOdebrane();
    Kliknij(Form6, "BitBtn6");
    EXPECT_FALSE(Pytanie());
    EXPECT_EQ(Peer().Odebrane().rfind("\x1BP", 0), 0u) << "no DLE/ENQ before the command";
    EXPECT_EQ(StawkiVelmira().back(), "7$p23.00/8.00/5.00/0.00/100/101/101/001\rSERWIS\r");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(StawkiPTU, TheQuestionGoesWithACloseAndAFailedCheckLeavesNoRatesToCompareWith) {
    // No printer on the line: the VELMIRA check fails, the dialog still opens, with no rates of
    // any printer in it.
    Tozsamosc("KORVAN Velmira", "4.01", "VELMIRA");
    for (int i = 13; i <= 19; ++i) StatusUrzadzenia[i] = "23.00";  // as an earlier read left them
    Pokaz(*Form6);
    Wpisz(Form6, "Edit4", "23.00");
    Form6->close();
    Kliknij(Form1, "ProgramowaniestawekPTU1");
    EXPECT_EQ(modalne, std::vector<QString>{"Form6"});
    Pokaz(*Form6);
    EXPECT_EQ(Edycje(), Stawki(7, "00,00"));
    // The printer answers now, but the rates were not read at this showing's opening: OK says
    // so and sends nothing, whatever is typed.
    DrukarkaVelmira("KORVAN Velmira", "4.01");
    komunikaty.Czysc();
    Kliknij(Form6, "BitBtn1");
    EXPECT_FALSE(Pytanie());
    EXPECT_TRUE(StawkiVelmira().empty());
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"Nie odczytano stawek PTU z drukarki."_w});
    Form6->close();

    // Opened with the printer's rates: the same rates ask; closed with the question up, the
    // next showing starts without it, the rates as typed.
    Otworz(Form1.get());
    Kliknij(Form6, "BitBtn1");
    ASSERT_TRUE(Pytanie());
    Kliknij(Form6, "BitBtn2");
    EXPECT_FALSE(Form6->isVisible());
    Pokaz(*Form6);
    EXPECT_FALSE(Pytanie());
    EXPECT_EQ(Tekst(Form6, "Edit1"), "23.00");
    EXPECT_TRUE(StawkiVelmira().empty());
}

TEST_F(StawkiPTU, RateFilesHoldThePrinterFrameAndLoadBack) {
    struct Przypadek {
        const char* model;
        const char* protokol;
        bool korvan;  // the "vatset" frame, else the VELMIRA rate command
    };
    const Przypadek przypadki[] = {
        {"KORVAN Velmira", "VELMIRA", false},
        {"KRATO DF FV", "KORVAN", true},
        {"KRATO OFFLINE", "", true},  // the offline KORVAN window: no printer needed
    };
    const Stawki stawki{"22,00", "07,00", "5", "00,00", "100", "101", "101"};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.model);
        Tozsamosc(p.model, "1.00", p.protokol);
        LicznikRamek = 7;
        Pokaz(*Form6);
        Wpisz7(stawki);
        formy::UstawNastepnyPlik(QString::fromStdString(Plik("stawki")));
        Kliknij(Form6, "BitBtn5");
        std::string oczekiwane;
        if (p.korvan) {
            LicznikRamek = 7;
            ASSERT_EQ(DfVatSet(0, oczekiwane), 1);
            EXPECT_EQ(oczekiwane.rfind("\x02vatset\tva22,00\tvb07,00\tvc5\t", 0), 0u);
        } else {
            oczekiwane = RozkazStawekPTU();
            EXPECT_EQ(oczekiwane.rfind("1\x1BP7$p22,00/07,00/5/00,00/100/101/101/001\rSERWIS\r", 0), 0u);
        }
        EXPECT_EQ(Czytaj(Plik("stawki.txt")), oczekiwane);

        Wpisz7({"1", "1", "1", "1", "1", "1", "1"});
        formy::UstawNastepnyPlik(QString::fromStdString(Plik("stawki.txt")));
        Kliknij(Form6, "BitBtn3");
        // The VELMIRA reader gives every rate two decimals.
        const Stawki velmira{"22,00", "07,00", "05,00", "00,00", "100.00", "101.00", "101.00"};
        EXPECT_EQ(Edycje(), p.korvan ? stawki : velmira);
        EXPECT_TRUE(komunikaty.Komunikaty().empty());
        Form6->close();
    }
}

TEST_F(StawkiPTU, FileErrorsLeaveTheEditsAndAnyOldFileAsTheyWere) {
    const std::string stary = Plik("stawki.txt");
    ASSERT_TRUE(ZapiszPlikCaly(stary, "stary"));
    // A non-number rate in a VELMIRA file (the reader refuses it).
    S_D_SETPTU zle;
    const char* z[7] = {"23,00", "abc", "5,00", "0,00", "100", "101", "101"};
    for (int i = 0; i < 7; ++i) zle[i] = z[i];
    ASSERT_TRUE(ZapiszPlikCaly(Plik("zle.txt"), RozkazStawekPTU(zle)));
    const std::string folder = Plik("folder.txt");  // a name that cannot be written as a file
    ASSERT_TRUE(std::filesystem::create_directory(folder));

    struct Przypadek {
        const char* opis;
        const char* model;
        const char* protokol;
        const char* przycisk;
        std::string plik;           // chosen in the file dialog; empty: cancelled
        QString stawkaB;            // put into Edit2 first
        std::string komunikat;      // the one message
    };
    const std::string brak = Plik("brak.txt");
    const Przypadek przypadki[] = {
        {"cancelled load", "KORVAN Velmira", "VELMIRA", "BitBtn3", "", "08,00", "Błąd odczytu z pliku."_w},
        {"cancelled load", "KRATO DF FV", "KORVAN", "BitBtn3", "", "08,00", "Błąd odczytu z pliku."_w},
        {"missing file", "KRATO DF FV", "KORVAN", "BitBtn3", brak, "08,00", "Błąd odczytu z pliku."_w},
        {"missing file", "KORVAN Velmira", "VELMIRA", "BitBtn3", brak, "08,00", "Błąd odczytu z pliku."_w},
        {"non-number rate", "KORVAN Velmira", "VELMIRA", "BitBtn3", Plik("zle.txt"), "08,00", "Błąd odczytu z pliku."_w},
        {"rate with TAB", "KRATO OFFLINE", "", "BitBtn5", stary, "8\t00", "Application fatal  error (no.1)"},
        {"rate with /", "KORVAN Velmira", "VELMIRA", "BitBtn5", stary, "8/00", ""},
        {"folder as file", "KORVAN Velmira", "VELMIRA", "BitBtn5", folder, "08,00", "Błąd zapisu do pliku."_w},
        {"folder as file", "KRATO DF FV", "KORVAN", "BitBtn5", folder, "08,00", "Błąd zapisu do pliku."_w},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.opis) + " " + p.model);
        Tozsamosc(p.model, "1.00", p.protokol);
        Pokaz(*Form6);
        Wpisz7({"23,00", "08,00", "05,00", "00,00", "100", "101", "101"});
        Form6->Edit[1]->setText(p.stawkaB);  // as the program puts it, past any typing rule
        const Stawki przed = Edycje();
        komunikaty.Czysc();
        formy::UstawNastepnyPlik(QString::fromStdString(p.plik));
        Kliknij(Form6, p.przycisk);
        EXPECT_EQ(Edycje(), przed);
        ASSERT_FALSE(komunikaty.Komunikaty().empty());
        if (!p.komunikat.empty()) {
            EXPECT_EQ(komunikaty.Komunikaty().back().komunikat, p.komunikat);
            EXPECT_EQ(komunikaty.Komunikaty().back().sposob, "");
        }
        EXPECT_EQ(Czytaj(stary), "stary");
        Form6->close();
    }
    EXPECT_TRUE(wyjatki.empty());
}

}  // namespace
