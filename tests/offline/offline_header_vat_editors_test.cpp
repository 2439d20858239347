// The offline header and VAT-rate editors: the window per model, the frame files they write,
// the refusals, and the files read back by the frame-file readers.
#include <QCheckBox>
#include <QLineEdit>
#include <cstdio>
#include <filesystem>

#include "core/cp1250.h"
#include "core/records.h"
#include "core/text.h"
#include "dbfiles/frame_files.h"
#include "forms/file_flows.h"
#include "forms/max_length.h"
#include "offline/offline_header_editor.h"
#include "offline/offline_main_window.h"
#include "offline/offline_vat_rates_editor.h"
#include "offline_fixture.h"
#include "support/file_contents.h"
#include "velmira/register_header.h"

namespace {

using testy::Czytaj;

// The escape byte that frames every header and rate file: each expected file below starts with ESC
// "R" and ends with ESC "\\", with the payload and two check characters between.
const std::string ESC = "\x1B";

// Fixture for the header editor (Form75) and the rate editor (Form76); each save helper queues a
// path with formy::UstawNastepnyPlik and then clicks the editor's BitBtn1.
class EdytoryRamek : public testy::OknaOffline {
protected:
    // Tests hand the save helpers names without ".txt" but read "<name>.txt" back, so the
    // extension comes from the save flow, not from this path.
    std::string Plik(const char* katalog, const std::string& nazwa) const {
        return dane.Sciezka() + "/" + katalog + "/" + nazwa;
    }
    // Opens the window as the main window's item does, and shows it.
    template <class F>
    void Otworz(int typKasy, const char* nazwa, const char* pozycja, F& okno) {
        Model(typKasy, nazwa);
        Kliknij(Form66, pozycja);
        Pokaz(okno);
    }
    // The path has to be queued before the click, because the click both asks for the file and
    // writes it.
    void ZapiszNaglowek(const std::string& nazwa) {
        formy::UstawNastepnyPlik(QString::fromStdString(Plik("NAGLOWEK", nazwa)));
        Kliknij(Form75, "BitBtn1");
    }
    void ZapiszStawki(const std::string& nazwa) {
        formy::UstawNastepnyPlik(QString::fromStdString(Plik("STAWKI", nazwa)));
        Kliknij(Form76, "BitBtn1");
    }
    // Sets the seven rate fields directly, with no key events; stawki must hold at least seven
    // entries.
    void Wpisz7(const std::vector<const char*>& stawki) {
        for (int i = 0; i < 7; ++i) Form76->Edit[i]->setText(QString::fromUtf8(stawki[static_cast<std::size_t>(i)]));
    }
};

TEST_F(EdytoryRamek, HeaderLengthAndBoxesFollowTheModelAndOnlyEverEnable) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        // The maximum length that each of the five line fields must report for this model.
        int dlugosc;
        bool atrybuty, pogrubienie;  // enabled columns after showing
    };
    // One run: a column enabled for an earlier model stays enabled.
    const Przypadek przypadki[] = {
        {2, "Lirso 1.02 Plus", 20, false, true}, {3, "GRAVENT", 24, true, true},
        {5, "Lirso 2.01 Plus", 20, true, true},  {4, "VOLO", 20, true, true},
    };
    // Text put in before the first showing; every later showing must leave it there.
    Form75->Edit[0]->setText("tekst");
    // The models run in the order 2, 3, 5, 4 with attribute boxes off only for model 2, so no case
    // ever expects a box to turn off again.
    for (const auto& p : przypadki) {
        Otworz(p.typ, p.nazwa, "Programowanienagwka1", *Form75);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(formy::DlugoscMaks(Form75->Edit[i]), p.dlugosc) << p.nazwa;
            EXPECT_EQ(Form75->CheckBox[i]->isEnabled(), p.atrybuty) << p.nazwa;
            // CheckBox[i] and CheckBox[i + 5] are the two boxes that belong to line i.
            EXPECT_EQ(Form75->CheckBox[i + 5]->isEnabled(), p.pogrubienie) << p.nazwa;
        }
        EXPECT_EQ(Form75->Edit[0]->text(), "tekst") << "showing clears nothing";
        Form75->close();
    }
    // Each Otworz records one modal showing of Form75, so there are four entries.
    EXPECT_EQ(modalne, (std::vector<QString>{"Form75", "Form75", "Form75", "Form75"}));

    // The limit holds for typing.
    Otworz(3, "GRAVENT", "Programowanienagwka1", *Form75);
    // Thirty key presses into Edit2 (Edit[1]): GRAVENT keeps 24 of them and model 7 keeps 20.
    Wpisz(Form75, "Edit2", QString(30, 'x'));
    EXPECT_EQ(Form75->Edit[1]->text(), QString(24, 'x'));
    Form75->close();
    Otworz(7, "Lirso 3.01", "Programowanienagwka1", *Form75);
    Wpisz(Form75, "Edit2", QString(30, 'x'));
    EXPECT_EQ(Form75->Edit[1]->text(), QString(20, 'x'));
}

TEST_F(EdytoryRamek, HeaderFilesOfBothLayoutsAndTheirReadBack) {
    // Model 2: a bold line of three letters is centred within 20 characters.
    Otworz(2, "Lirso 1.02 Plus", "Programowanienagwka1", *Form75);
    Zdjecie(*Form75, "naglowek-offline-model-2");
    // On model 2, "abc" with CheckBox6 ticked is centred in 20: (20 - 3) / 2 = 8 spaces, then four
    // "\r" for the empty lines, the byte 0xFF and two hex characters.
    Wpisz(Form75, "Edit1", "abc");
    Kliknij(Form75, "CheckBox6");
    ZapiszNaglowek("centrowany");
    EXPECT_EQ(Czytaj(Plik("NAGLOWEK", "centrowany.txt")),
              ESC + "R#n        abc\r\r\r\r\xFF" "2D" + ESC + "\\");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_TRUE(modalne == std::vector<QString>{"Form75"}) << "no message after a save";
    // Cleared first, so the check proves the reader filled Linia[0]; the centring spaces do not
    // come back.
    Rekord<S_K_HDR> = {};
    ASSERT_TRUE(WczytaniePlikuNaglowka(Plik("NAGLOWEK", "centrowany.txt")));
    EXPECT_EQ(Rekord<S_K_HDR>.Linia[0], "abc");
    Form75->close();

    // Model 5: every attribute box ticked gives the digit 1 five times; Polish letters go out in
    // Mazovia and come back.
    Otworz(5, "Lirso 2.01 Plus", "Programowanienagwka1", *Form75);
    const char* linie[] = {"A", "B", "C", "D", "Łódź"};
    for (int i = 0; i < 5; ++i) {
        Form75->Edit[i]->setText(QString::fromUtf8(linie[i]));
        Form75->CheckBox[i]->setChecked(true);
    }
    ZapiszNaglowek("atrybuty");
    // The "_w" text is Windows-1250, and the file must carry these letters in Mazovia, so the
    // expected bytes are converted.
    const std::string lodz = Win1250ToMazovia("Łódź"_w);
    // Model 5 payload: "#n", the five lines each ended by "\n", then the digit 1 and the byte 0xFE
    // for each ticked box.
    std::string oczekiwany = "#nA\nB\nC\nD\n" + lodz + "\n1\xFE" "1\xFE" "1\xFE" "1\xFE" "1\xFE";
    // The check characters are 0xFF XORed with every payload byte, written as two upper-case hex
    // digits; ESC and "R" are left out. For example, a one-byte payload 0x41 would give 0xFF ^
    // 0x41 = 0xBE, so "BE".
    std::uint8_t suma = 0xFF;
    for (unsigned char c : oczekiwany) suma ^= c;
    char cyfry[3];
    std::snprintf(cyfry, sizeof cyfry, "%02X", suma);
    EXPECT_EQ(Czytaj(Plik("NAGLOWEK", "atrybuty.txt")), ESC + "R" + oczekiwany + cyfry + ESC + "\\");
    Rekord<S_K_HDR> = {};
    ASSERT_TRUE(WczytaniePlikuNaglowka(Plik("NAGLOWEK", "atrybuty.txt")));
    for (int i = 0; i < 5; ++i) {
        // Lines read back are compared in Windows-1250, so the reader turns the Mazovia bytes
        // back; each ticked box comes back as Pogrubienie 1.
        EXPECT_EQ(Rekord<S_K_HDR>.Linia[i], Utf8DoCp1250(linie[i]));
        EXPECT_EQ(Rekord<S_K_HDR>.Pogrubienie[i], 1);
    }
    Zdjecie(*Form75, "naglowek-offline-model-5");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(EdytoryRamek, HeaderSaveIsRefusedOnAModelWithoutAHeaderLayout) {
    Otworz(4, "VOLO", "Programowanienagwka1", *Form75);
    ASSERT_TRUE(Form75->isVisible());
    // The old file exists before the refused save, so the test can show that the save leaves it
    // untouched.
    std::filesystem::create_directories(Plik("NAGLOWEK", ""));
    ASSERT_TRUE(ZapiszPlikCaly(Plik("NAGLOWEK", "stary.txt"), "stary"));
    Wpisz(Form75, "Edit1", "abc");
    ZapiszNaglowek("stary");
    EXPECT_EQ(Komunikaty(),
              std::vector<std::string>{"Niewłaściwe urządzenie.|Edytor nie ma układu nagłówka tego urządzenia."_w});
    EXPECT_EQ(Czytaj(Plik("NAGLOWEK", "stary.txt")), "stary");
    // The file was not even asked for: the next save of a model with a layout takes it.
    komunikaty.Czysc();
    Otworz(7, "Lirso 3.01", "Programowanienagwka1", *Form75);
    Kliknij(Form75, "BitBtn1");
    // Any content other than "stary" shows that model 7 rewrote the file.
    EXPECT_NE(Czytaj(Plik("NAGLOWEK", "stary.txt")), "stary");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(EdytoryRamek, RatesInHundredthsAndTheirReadBack) {
    Otworz(5, "Lirso 2.01 Plus", "ProgramowaniestawekPTU1", *Form76);
    // A first showing puts "00,00" in all seven rate fields.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Form76->Edit[i]->text(), "00,00");
    Zdjecie(*Form76, "stawki-offline");
    struct Przypadek {
        std::vector<const char*> stawki;
        std::string dane;      // the payload
        const char* cyfry;     // its check digits
        std::vector<std::string> odczyt;  // StawkiPTU after reading the file back
    };
    // Rates go out in hundredths with either "," or ".": "23,00" becomes 2300, "8,00" becomes 800,
    // "100" becomes 10000 and "0,53" becomes 53. Read back, 800 gives "08.00" while 10000 gives
    // "100".
    const Przypadek przypadki[] = {
        {{"23,00", "8,00", "5,00", "0", "100", "101", "00,00"}, "#s2300\t800\t500\t0\t10000\t10100\t0\t", "AB",
         {"23.00", "08.00", "05.00", "00.00", "100", "101", "00.00"}},
        {{"0,53", "23.45", "0", "0", "0", "0", "0"}, "#s53\t2345\t0\t0\t0\t0\t0\t", "90",
         {"0.53", "23.45", "00.00", "00.00", "00.00", "00.00", "00.00"}},
    };
    for (const auto& p : przypadki) {
        Wpisz7(p.stawki);
        ZapiszStawki("stawki");
        EXPECT_EQ(Czytaj(Plik("STAWKI", "stawki.txt")), ESC + "R" + p.dane + p.cyfry + ESC + "\\") << p.dane;
        // Cleared so that every value compared comes from the reader.
        StawkiPTU = {};
        ASSERT_TRUE(WczytaniePlikuStawek(Plik("STAWKI", "stawki.txt")));
        for (int i = 0; i < 7; ++i) EXPECT_EQ(StawkiPTU[i], p.odczyt[static_cast<std::size_t>(i)]) << p.dane << i;
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    EXPECT_TRUE(wyjatki.empty());
    // Texts stay for the next showing.
    Kliknij(Form76, "BitBtn2");
    Otworz(5, "Lirso 2.01 Plus", "ProgramowaniestawekPTU1", *Form76);
    // The second case's "23.45" is still there as typed, not reformatted.
    EXPECT_EQ(Form76->Edit[1]->text(), "23.45");
}

TEST_F(EdytoryRamek, RateThatIsNoNumberStoresAndWritesNothing) {
    Otworz(1, "QRT", "ProgramowaniestawekPTU1", *Form76);
    std::filesystem::create_directories(Plik("STAWKI", ""));
    ASSERT_TRUE(ZapiszPlikCaly(Plik("STAWKI", "stare.txt"), "stare"));
    struct Przypadek {
        const char* tekst;
        QString blad;
    };
    // These are exception texts. In "1.2.3" the first "." became "," before parsing; "1E99" fails
    // with a different message from the parse failures.
    const Przypadek przypadki[] = {
        {"", "'' is not a valid floating point value"},
        {"2,3,4", "'2,3,4' is not a valid floating point value"},
        {"1.2.3", "'1,2.3' is not a valid floating point value"},
        {"1E99", "Invalid floating point operation"},
    };
    for (const auto& p : przypadki) {
        // Only the seventh rate varies, and the first six are valid, so the failure comes from the
        // seventh alone.
        Wpisz7({"23,00", "8,00", "5,00", "0", "100", "101", p.tekst});
        StawkiPTU = {};
        // A marker in StawkiPTU[0] shows that a failed save stores none of the six valid rates.
        StawkiPTU[0] = "przed";
        wyjatki.clear();
        ZapiszStawki("stare");
        EXPECT_EQ(wyjatki, std::vector<QString>{p.blad}) << p.tekst;
        EXPECT_EQ(StawkiPTU[0], "przed") << p.tekst;
        EXPECT_EQ(Czytaj(Plik("STAWKI", "stare.txt")), "stare") << p.tekst;
    }
}

}  // namespace
