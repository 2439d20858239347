// The cash-register header dialog over the simulated register: what each model's header command
// sends, what the opening reads back, the limits and marks of each model, and the header files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/cp1250.h"
#include "core/text.h"
#include "forms/file_flows.h"
#include "forms/max_length.h"
#include "register_fixture.h"
#include "register_ui/register_header_dialog.h"
#include "register_ui/register_main_window.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "velmira/frame.h"
#include "velmira/register_header.h"

namespace {

using testy::Czytaj;

namespace fs = std::filesystem;

class NaglowekKasy : public testy::TestOknaKasy {
protected:
    // The header item of the main window: the check, the opening steps, the dialog (not shown by
    // the modal seam); then the dialog shown as a person sees it.
    void Otworz() {
        // Runs the check and the header read; the first test shows the opening sends "$c" then
        // "$n".
        Kliknij(Form2, "Programowanienagwka1");
        // modalne collects the names of the dialogs opened modally, so its last entry is the
        // dialog this item just opened.
        ASSERT_EQ(modalne.back(), "Form20");
        Pokaz(*Form20);
    }
    void Zaznacz(const char* nazwa, bool zaznaczony = true) {
        auto* c = Znajdz<QCheckBox>(Form20, nazwa);
        // A program can tick a disabled box, so without this assert a test could tick a mark the
        // model does not have and still pass.
        ASSERT_TRUE(c->isEnabled()) << nazwa;
        c->setChecked(zaznaczony);
    }
    // Texts with Polish letters are put in as pasted (the key simulation knows only ASCII).
    void Wklej(const char* nazwa, const QString& tekst) { Znajdz<QLineEdit>(Form20, nazwa)->setText(tekst); }
    // The payload of the last "#n" the register took.
    std::string OstatnieN() {
        // Stays empty when no "#n" went out, so a test that expects a payload fails on a refused
        // or unsent write.
        std::string d;
        for (const auto& r : Rozkazy())
            if (r.mnemonik == "#n") d = r.ladunek;
        return d;
    }
};

// On model 1 a ticked centring mark pads the line to the middle of 20. For "ABC" that is (20 − 3)
// / 2 = 8 spaces before it; a 19-character line gets (20 − 19) / 2 = 0 and goes as typed.
TEST_F(NaglowekKasy, CentredLinesOfModelOneArePaddedToTheMiddleOfTwentyAndReadBackWithoutThePadding) {
    Kasa(1);
    Otworz();
    // The opening is the check plus one read of the header record.
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$n"}));
    const QString linia19 = "1234567890123456789";
    Wpisz(Form20, "Edit1", "ABC");
    Zaznacz("CheckBox6");
    Wpisz(Form20, "Edit2", linia19);
    Zaznacz("CheckBox7");
    Wklej("Edit3", "Sklep ŁÓDŹ");  // not marked: never padded
    Wpisz(Form20, "Edit4", "");
    Zaznacz("CheckBox9");  // an empty centred line stays empty
    CzyscRozkazy();
    Kliknij(Form20, "BitBtn1");
    // OK checks the register again and writes with "#n"; nothing reads the header back after the
    // write.
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "#n"}));
    // Each line ends in "\r" and the record ends in 0xFF. Polish letters go in the Mazovia code
    // page, and the padding is put in only on the way out.
    EXPECT_EQ(OstatnieN(), "#n        ABC\r" + linia19.toStdString() + "\r" + Win1250ToMazovia("Sklep ŁÓDŹ"_w) +
                               "\r\r\xFF");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});

    // The next opening reads the lines back as the record holds them; the centring marks stay.
    Wpisz(Form20, "Edit1", "inny");
    Otworz();
    EXPECT_EQ(Tekst(Form20, "Edit1"), "ABC");
    EXPECT_EQ(Tekst(Form20, "Edit2"), linia19);
    EXPECT_EQ(Tekst(Form20, "Edit3"), "Sklep ŁÓDŹ");
    EXPECT_TRUE(Znajdz<QCheckBox>(Form20, "CheckBox6")->isChecked());
    Zdjecie(*Form20, "naglowek-kasy-model1");
}

TEST_F(NaglowekKasy, OverLongCentredLinesFromAFileAreToldOnceAndSentUnchanged) {
    Kasa(2);
    Otworz();
    const std::string a(22, 'A'), b(22, 'B');
    const std::string plik = formy::KatalogPlikow("NAGLOWEK", true) + "/dlugie.txt";
    // The file holds a whole register frame, and its 22-character lines are longer than the 20 a
    // person can type.
    ASSERT_TRUE(formy::ZapiszPlik(plik, ZbudujRamke(kRamkaKasy, "#n" + a + "\r" + b + "\r\r\r\xFF")));
    formy::UstawNastepnyPlik(QString::fromStdString(plik));
    Kliknij(Form20, "BitBtn3");
    // Loading a file is not held to the field's typing limit.
    ASSERT_EQ(Tekst(Form20, "Edit1").toStdString(), a);  // longer than the typing limit
    Zaznacz("CheckBox6");
    Zaznacz("CheckBox7");
    CzyscRozkazy();
    Kliknij(Form20, "BitBtn1");
    // A centred line over the width gets no padding and is not cut.
    EXPECT_EQ(OstatnieN(), "#n" + a + "\r" + b + "\r\r\r\xFF");
    // Two lines are over the limit, yet the length message comes only once.
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Maksymalna długość pogrubionej linii to 20 znaków. | "});
}

// On model 5 each line ends in "\n", and each line's bold mark follows as "0" or "1" ended by
// 0xFE, in line order. Ticking CheckBox2 and CheckBox4 gives 0,1,0,1,0.
TEST_F(NaglowekKasy, BoldLinesGoAsAttributeNumbersAndTheRegisterDecidesTheTicks) {
    Kasa(5);
    Otworz();
    for (int i = 1; i <= 5; ++i) Wpisz(Form20, ("Edit" + std::to_string(i)).c_str(), QString("Linia %1").arg(i));
    Zaznacz("CheckBox2");
    Zaznacz("CheckBox4");
    CzyscRozkazy();
    Kliknij(Form20, "BitBtn1");
    EXPECT_EQ(OstatnieN(), "#nLinia 1\nLinia 2\nLinia 3\nLinia 4\nLinia 5\n0\xFE" "1\xFE" "0\xFE" "1\xFE" "0\xFE");

    // The box is unticked before reopening, so only a mark read back from the register can tick it
    // again.
    Zaznacz("CheckBox2", false);
    Otworz();
    EXPECT_TRUE(Znajdz<QCheckBox>(Form20, "CheckBox2")->isChecked());
    EXPECT_TRUE(Znajdz<QCheckBox>(Form20, "CheckBox4")->isChecked());
    EXPECT_EQ(Tekst(Form20, "Edit4"), "Linia 4");
    // A line the register holds without its attribute is unticked, not left as it was.
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().pogrubienie = {"0", "0", "0", "0", "0"}; });
    Otworz();
    for (const char* c : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
        EXPECT_FALSE(Znajdz<QCheckBox>(Form20, c)->isChecked()) << c;
    Zdjecie(*Form20, "naglowek-kasy-model5");
}

// Model 4 puts "\n" after every line, empty ones too, with no marks and no end byte.
TEST_F(NaglowekKasy, VoloLinesAreLfEndedWithNothingAfterThem) {
    Kasa(4);
    Otworz();
    const QString linia36 = "123456789012345678901234567890123456";
    // The field takes only 36 characters, so the "X" is dropped before OK.
    Wpisz(Form20, "Edit1", linia36 + "X");  // typing stops at 36
    Wpisz(Form20, "Edit5", "Koniec");
    CzyscRozkazy();
    Kliknij(Form20, "BitBtn1");
    EXPECT_EQ(OstatnieN(), "#n" + linia36.toStdString() + "\n\n\n\nKoniec\n");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(NaglowekKasy, EachOpeningSetsTheLimitMarksAndFileButtonsOfTheModel) {
    // One row per model: the typing limit, whether the bold marks (CheckBox1–5) and the centring
    // marks (CheckBox6–10) are enabled, and whether the load and save buttons (BitBtn3, BitBtn4)
    // are enabled.
    const struct {
        int model;
        int dlugosc;
        bool pogrubienie, centrowanie, pliki;
    } przypadki[] = {{3, 24, true, false, true},  {1, 20, false, true, true},  {4, 36, false, false, false},
                     {7, 20, true, false, true},  {2, 20, false, true, true},  {6, 20, true, false, true},
                     {5, 20, true, false, true},  {0, 20, false, false, false}};
    // The models come in mixed order, so a setting left over from the previous opening would show
    // up as a failure.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.model);
        Kasa(p.model);
        Otworz();
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(formy::DlugoscMaks(Znajdz<QLineEdit>(Form20, ("Edit" + std::to_string(i)).c_str())), p.dlugosc);
            EXPECT_EQ(Znajdz<QCheckBox>(Form20, ("CheckBox" + std::to_string(i)).c_str())->isEnabled(), p.pogrubienie);
            EXPECT_EQ(Znajdz<QCheckBox>(Form20, ("CheckBox" + std::to_string(i + 5)).c_str())->isEnabled(),
                      p.centrowanie);
        }
        EXPECT_EQ(Znajdz(Form20, "BitBtn3")->isEnabled(), p.pliki);
        EXPECT_EQ(Znajdz(Form20, "BitBtn4")->isEnabled(), p.pliki);
    }
    // The file buttons follow the model also when the register did not answer.
    Kasa(4);
    // With a silent register only the check goes out, and the buttons must still follow the model.
    Milcz();
    Otworz();
    EXPECT_FALSE(Znajdz(Form20, "BitBtn4")->isEnabled());
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
}

TEST_F(NaglowekKasy, SavedFileHoldsTheFrameTheRegisterReceivedUnderTheNameRule) {
    for (int model : {1, 6}) {
        SCOPED_TRACE(model);
        Kasa(model);
        Otworz();
        Wklej("Edit1", "Żółta 5");
        Wpisz(Form20, "Edit2", "tel. 22");
        Zaznacz(model == 1 ? "CheckBox6" : "CheckBox1");
        Peer().CzyscOdebrane();
        Kliknij(Form20, "BitBtn1");
        const std::string odebrane = Peer().Odebrane();
        // What the register received starts with ESC 'R' and the mnemonic, the check first.
        ASSERT_EQ(odebrane.substr(0, 4), "\x1BR$c");
        // The saved file must hold byte for byte the "#n" frame the register took.
        const std::string ramka = odebrane.substr(odebrane.find("\x1BR#n"));

        const std::string katalog = formy::KatalogPlikow("NAGLOWEK", false);
        const struct {
            const char* wpisana;
            const char* zapisana;
        } nazwy[] = {{"a", "a.txt"}, {"b.txt", "b.txt"}, {"c.TXT", "c.TXT"}, {"d.Txt", "d.Txt.txt"}};
        for (const auto& n : nazwy) {
            formy::UstawNastepnyPlik(QString::fromStdString(katalog + "/" + n.wpisana));
            Kliknij(Form20, "BitBtn4");
            EXPECT_EQ(Czytaj(katalog + "/" + n.zapisana), ramka) << n.wpisana;
        }
        // Exactly four entries, so no save left an extra or temporary file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(katalog), fs::directory_iterator{}), 4);
        fs::remove_all(katalog);
    }
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(NaglowekKasy, LinesHoldingXonOrXoffAreRefusedWithTheCauseAndNeitherSentNorSaved) {
    // XOFF would stop the link in the middle of the frame; XON would vanish from it.
    const std::string kOdmowa = "Rozkaz nie został wysłany do urządzenia. | Tekst zawiera znak XON (0x11) lub XOFF "
                                "(0x13), który wstrzymuje łącze z urządzeniem. Popraw dane i spróbuj ponownie.";
    // Each case pairs a model with a forbidden character: XOFF for models 1 and 5, XON for model
    // 4.
    const std::pair<int, QChar> przypadki[] = {{1, QChar(0x13)}, {4, QChar(0x11)}, {5, QChar(0x13)}};
    for (const auto& [model, znak] : przypadki) {
        SCOPED_TRACE(model);
        Kasa(model);
        Otworz();
        Wklej("Edit2", QString("Sklep") + znak + "Kowalski");
        CzyscRozkazy();
        Kliknij(Form20, "BitBtn1");
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
        // Checked at the link itself: the "#n" frame never reached the register.
        EXPECT_EQ(Peer().Odebrane().find("#n"), std::string::npos);
        std::vector<std::string> oczekiwane{kOdmowa};
        if (model != 4) {  // the VOLO has no header files
            const std::string katalog = formy::KatalogPlikow("NAGLOWEK", true);
            formy::UstawNastepnyPlik(QString::fromStdString(katalog + "/naglowek.txt"));
            Kliknij(Form20, "BitBtn4");
            // The refused save leaves no file behind, and the same refusal message is given again.
            EXPECT_FALSE(fs::exists(katalog + "/naglowek.txt"));
            oczekiwane.push_back(kOdmowa);
        }
        EXPECT_EQ(Komunikaty(), oczekiwane);
        // The line stays as typed, for the technician to mend.
        EXPECT_EQ(Tekst(Form20, "Edit2"), QString("Sklep") + znak + "Kowalski");
        // Hidden so that the next model's opening shows the dialog anew.
        Form20->hide();
    }
}

TEST_F(NaglowekKasy, AFileThatCannotBeWrittenIsToldAndTheOldOneKept) {
    Kasa(5);
    Otworz();
    const std::string plik = formy::KatalogPlikow("NAGLOWEK", true) + "/stary.txt";
    // The old content is larger than the write limit set below, so a save that fails partway would
    // show up as a shorter file.
    ASSERT_TRUE(formy::ZapiszPlik(plik, "stary"));
    Wklej("Edit1", "Nowy nagłówek");
    {
        // Limits files to 3 bytes inside this scope, so writing the new header fails; the limit
        // ends at the closing brace.
        LimitRozmiaruPliku pelnyDysk(3);
        ASSERT_TRUE(pelnyDysk.Ustawiony());
        formy::UstawNastepnyPlik(QString::fromStdString(plik));
        Kliknij(Form20, "BitBtn4");
    }
    // A second failure, a folder that does not exist, gives the same message.
    formy::UstawNastepnyPlik(QString::fromStdString(dane.Sciezka() + "/nie/ma/takiego"));
    Kliknij(Form20, "BitBtn4");
    // Neither failure touched the old file.
    EXPECT_EQ(Czytaj(plik), "stary");
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"Błąd zapisu do pliku. | ", "Błąd zapisu do pliku. | "}));
}

TEST_F(NaglowekKasy, LoadingAFileFillsLinesAndBoldMarksAndSendsNothing) {
    Kasa(7);
    Otworz();
    // Ticked beforehand, so the 0 loaded from the file must untick it.
    Zaznacz("CheckBox3");
    const std::string plik = formy::KatalogPlikow("NAGLOWEK", true) + "/jx.txt";
    ASSERT_TRUE(formy::ZapiszPlik(
        plik, ZbudujRamke(kRamkaKasy, "#n  Pierwsza\n" + Win1250ToMazovia("Druga ąę"_w) + "\n\n\n\n1\xFE" "0\xFE" "0\xFE" "0\xFE" "0\xFE")));
    CzyscRozkazy();
    formy::UstawNastepnyPlik(QString::fromStdString(plik));
    Kliknij(Form20, "BitBtn3");
    EXPECT_EQ(Tekst(Form20, "Edit1"), "Pierwsza");
    EXPECT_EQ(Tekst(Form20, "Edit2"), "Druga ąę");
    EXPECT_TRUE(Znajdz<QCheckBox>(Form20, "CheckBox1")->isChecked());
    EXPECT_FALSE(Znajdz<QCheckBox>(Form20, "CheckBox3")->isChecked());
    // Loading fills the dialog only; nothing is sent to the register.
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{});

    // A cancelled choice and a file that cannot be read change nothing.
    formy::UstawNastepnyPlik("");
    Kliknij(Form20, "BitBtn3");
    formy::UstawNastepnyPlik(QString::fromStdString(plik + ".brak"));
    Kliknij(Form20, "BitBtn3");
    EXPECT_EQ(Tekst(Form20, "Edit1"), "Pierwsza");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd odczytu z pliku. | "});
}

}  // namespace
