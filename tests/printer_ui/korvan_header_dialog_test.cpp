// Header dialog of KORVAN-protocol printers (TForm4_df): the two limits checked before anything
// is sent or saved, the over-length marks, "&", the code page, header files, and the new window
// of each use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/cp1250.h"
#include "forms/seams.h"
#include "korvan/code_page.h"
#include "korvan/header_commands.h"
#include "printer_ui/korvan_header_dialog.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_fixture.h"
#include "support/file_contents.h"

namespace {

using testy::Czytaj;

// These byte strings are compared with the stored message and hint, byte for byte, so they must
// match exactly what the dialog reports.
const std::string kDlugosc = "Maksymalna d\xB3ugo\x9C\xE6 pogrubionej/poszerzonej linii to 20 znak\xF3w";
const std::string kAtrybuty = "Maksymalna ilo\x9C\xE6 znak\xF3w formatuj\xB9" "cych w linii to 3 znaki";
const std::string kBlad = "B\xB3\xB9" "d";

// The column order sets where each group of boxes starts. A column's ten boxes begin at ten times
// its value, so b starts at 0, h at 20 and w at 50.
enum Kolumna { b, c, h, i, u, w };

class NaglowekKorvan : public testy::TestDrukarki {
public:
    // Each test gets its own dialog, with its controls made, opened and shown, so focus moves,
    // keys and mouse clicks reach real widgets.
    void SetUp() override {
        TestDrukarki::SetUp();
        okno = std::make_unique<TForm4_df>();
        okno->Utworz();
        formy::OtworzOkno(*okno);
        Pokaz(*okno);
    }
    // The dialog is destroyed before the base teardown runs, while the shared fixture it reports
    // into still exists.
    void TearDown() override {
        okno.reset();
        TestDrukarki::TearDown();
    }
    // Maps a column and a 1-based line to the box array. For example, Pole(w, 2) is CheckBox[5 *
    // 10 + 2 - 1], which is CheckBox[51].
    QCheckBox* Pole(Kolumna a, int linia) const { return okno->CheckBox[a * 10 + linia - 1]; }
    // Sets line n's text and checks the listed boxes directly. Boxes that are not listed keep
    // their state, which is why the limit cases clear the form first.
    void Linia(int n, const QString& tekst, std::initializer_list<Kolumna> atrybuty = {}) {
        okno->Edit[n - 1]->setText(tekst);
        for (Kolumna a : atrybuty) Pole(a, n)->setChecked(true);
    }
    // A line counts as marked only when its text colour is exactly red. Any other colour,
    // including the palette default, counts as unmarked.
    bool Czerwona(int n) const {
        return okno->Edit[n - 1]->palette().color(QPalette::Text) == QColor(Qt::red);
    }
    // Counts exact matches of the command name among all commands the simulated printer has
    // received so far. Callers therefore compare a count taken before an action with one taken
    // after it.
    int Wyslane(const char* komenda) {
        const auto k = KomendyKorvan();
        return int(std::count(k.begin(), k.end(), komenda));
    }
    // Header files are written and read under the NAGLOWEK folder of the test's data path.
    std::string Katalog() const { return dane.Sciezka() + "/NAGLOWEK"; }

    std::unique_ptr<TForm4_df> okno;
};

TEST_F(NaglowekKorvan, LengthAndAttributeLimitsAreCheckedBeforeSending) {
    struct Przypadek {
        const char* nazwa;
        std::function<void(NaglowekKorvan&)> uloz;
        std::string podpowiedz;  // empty: accepted and sent
    };
    // A refused case expects exactly one error message. Its hint lists each broken rule, and each
    // rule ends in CR LF.
    const Przypadek przypadki[] = {
        {"bold 20", [](NaglowekKorvan& t) { t.Linia(1, QString(20, 'x'), {b}); }, ""},
        {"bold 21", [](NaglowekKorvan& t) { t.Linia(1, QString(21, 'x'), {b}); }, kDlugosc + "\r\n"},
        {"wide 21", [](NaglowekKorvan& t) { t.Linia(4, QString(21, 'x'), {w, c}); }, kDlugosc + "\r\n"},
        {"25 with c", [](NaglowekKorvan& t) { t.Linia(2, QString(25, 'x'), {c}); }, ""},
        {"25 with h", [](NaglowekKorvan& t) { t.Linia(2, QString(25, 'x'), {h}); }, ""},
        {"25 with i", [](NaglowekKorvan& t) { t.Linia(2, QString(25, 'x'), {i}); }, ""},
        {"25 with u", [](NaglowekKorvan& t) { t.Linia(2, QString(25, 'x'), {u}); }, ""},
        {"three attributes", [](NaglowekKorvan& t) { t.Linia(7, "abc", {b, h, u}); }, ""},
        {"four on line 7", [](NaglowekKorvan& t) { t.Linia(7, "abc", {b, c, h, i}); },
         kAtrybuty + " (linia 7)\r\n"},
        {"both kinds",
         [](NaglowekKorvan& t) {
             t.Linia(9, "", {c, h, i, u, w});
             t.Linia(3, QString(30, 'y'), {w});
             t.Linia(5, QString(25, 'z'), {b});
             t.Linia(7, "abc", {b, c, h, i});
         },
         kDlugosc + "\r\n" + kAtrybuty + " (linia 7)\r\n" + kAtrybuty + " (linia 9)\r\n"},
    };
    // The printer is connected once for every case. Counts are taken relative to przed because
    // earlier accepted cases have already sent hdrset.
    DrukarkaKorvan();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // ClrForm empties the lines and boxes, so a case does not inherit the attributes set by
        // the case before it.
        okno->ClrForm();
        komunikaty.Czysc();
        const int przed = Wyslane("hdrset");
        p.uloz(*this);
        Kliknij(okno.get(), "BitBtn1");
        // An accepted header sends exactly one more hdrset and tells nothing. A refused header
        // sends none.
        if (p.podpowiedz.empty()) {
            EXPECT_TRUE(komunikaty.Komunikaty().empty());
            EXPECT_EQ(Wyslane("hdrset"), przed + 1);
        } else {
            ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
            EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kBlad);
            EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, p.podpowiedz);
            EXPECT_EQ(Wyslane("hdrset"), przed);
        }
    }
}

TEST_F(NaglowekKorvan, BoldBoxCheckedByKeyMarksTheLineAndOkRefusesIt) {
    DrukarkaKorvan();
    // Thirty characters is over the bold limit of 20. Checking the bold box with Space below
    // therefore marks the line at once, sets ZaDluga[0] and tells the rule, all before OK is
    // pressed.
    Wpisz(okno.get(), "Edit1", QString(30, 'k'));
    Klawisz(okno.get(), "CheckBox1", Qt::Key_Space);
    EXPECT_TRUE(Pole(b, 1)->isChecked());
    EXPECT_TRUE(okno->ZaDluga[0]);
    EXPECT_TRUE(Czerwona(1));
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kDlugosc});  // as a click tells it
    komunikaty.Czysc();
    // While the mark stands, OK reports only the general error and sends nothing.
    Kliknij(okno.get(), "BitBtn1");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kBlad});
    EXPECT_EQ(Wyslane("hdrset"), 0);
    // Unchecked by key, the same line goes out.
    Klawisz(okno.get(), "CheckBox1", Qt::Key_Space);
    EXPECT_FALSE(Czerwona(1));
    Kliknij(okno.get(), "BitBtn1");
    EXPECT_EQ(Wyslane("hdrset"), 1);
}

TEST_F(NaglowekKorvan, MouseOnTheBoldOrWideBoxTellsAndClearsTheMark) {
    // Clicking the wide box on a 30-character line tells the length rule as the message itself,
    // with an empty hint.
    Wpisz(okno.get(), "Edit2", QString(30, 'm'));
    QTest::mouseClick(Pole(w, 2), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Pole(w, 2)->isChecked());
    EXPECT_TRUE(Czerwona(2));
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kDlugosc});
    EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "");

    komunikaty.Czysc();
    // Bold is set without a click, so the line now has two reasons to be marked. Clicking wide off
    // therefore leaves it red, as bold still applies.
    Pole(b, 2)->setChecked(true);
    QTest::mouseClick(Pole(w, 2), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Czerwona(2));  // still bold
    // Clearing the remaining box removes the mark. The text goes back to the application palette's
    // colour for a line edit, and ZaDluga[1] is cleared.
    QTest::mouseClick(Pole(b, 2), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Pole(b, 2)->isChecked());
    EXPECT_FALSE(Czerwona(2));
    EXPECT_EQ(okno->Edit[1]->palette().color(QPalette::Text), QApplication::palette(okno->Edit[1]).color(QPalette::Text));
    EXPECT_FALSE(okno->ZaDluga[1]);
    // Leaving an over-long line tells it too.
    komunikaty.Czysc();
    // With bold on and 25 characters typed, the key sent to Edit3 takes focus away from Edit2, and
    // that departure alone is enough to tell the rule.
    Pole(b, 2)->setChecked(true);
    Wpisz(okno.get(), "Edit2", QString(25, 'n'));
    Klawisz(okno.get(), "Edit3", Qt::Key_End);
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kDlugosc});
}

TEST_F(NaglowekKorvan, AmpersandIsProgrammedSavedAndLoadedAsOne) {
    auto drukarka = DrukarkaKorvan();
    Wpisz(okno.get(), "Edit1", "A&B");
    // CheckBox21 is Pole(h, 1), which is CheckBox[20].
    Kliknij(okno.get(), "CheckBox21");  // h, line 1
    Kliknij(okno.get(), "BitBtn1");
    // In the header the printer stores, the typed ampersand appears doubled, following the h
    // attribute's prefix.
    StanKorvan([](sim::PersonaKorvan& p) { EXPECT_EQ(p.stan["naglowek"].substr(0, 8), "&hA&&B\n\n"); });

    // The name is queued without an extension, and the saved file is then found with .txt
    // appended.
    formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/firma"));
    Kliknij(okno.get(), "BitBtn5");
    const std::string plik = Katalog() + "/firma.txt";
    ASSERT_TRUE(std::filesystem::exists(plik));
    // The file holds the same escaped text as the frame, written after hdrset, a tab and tx.
    EXPECT_NE(Czytaj(plik).find("hdrset\ttx&hA&&B\n"), std::string::npos);
    EXPECT_EQ(Wyslane("hdrset"), 1);  // saving sends nothing

    // Button1 empties the form, so the reload proves that the file alone restores the text, the h
    // box and Edit11. Edit11 shows 3 for A&B because the doubled ampersand is undone on load.
    Kliknij(okno.get(), "Button1");
    EXPECT_EQ(Tekst(okno.get(), "Edit1"), "");
    formy::UstawNastepnyPlik(QString::fromStdString(plik));
    Kliknij(okno.get(), "BitBtn4");
    EXPECT_EQ(Tekst(okno.get(), "Edit1"), "A&B");
    EXPECT_TRUE(Pole(h, 1)->isChecked());
    EXPECT_EQ(Tekst(okno.get(), "Edit11"), "3");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(NaglowekKorvan, LettersAreRecodedOnceForThePrinterAndTheFileStaysWindows1250) {
    DrukarkaKorvan();
    // The page chosen here shapes the bytes sent to the printer. The checks after OK and save show
    // that neither the field nor the file follow it.
    StronaKodowa = 1;  // Mazovia
    okno->Edit[0]->setText(QString::fromUtf8("Łódź"));
    Kliknij(okno.get(), "BitBtn1");
    StanKorvan([](sim::PersonaKorvan& p) { EXPECT_EQ(p.stan["naglowek"].substr(0, 5), "\x9C\xA2" "d\xA6\n"); });
    // The field still reads as typed after sending, so the recoding is applied only to the
    // outgoing copy.
    EXPECT_EQ(Tekst(okno.get(), "Edit1"), QString::fromUtf8("Łódź"));

    formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/lodz.txt"));
    Kliknij(okno.get(), "BitBtn5");
    // The saved file keeps the Windows-1250 bytes whatever page is selected.
    EXPECT_NE(Czytaj(Katalog() + "/lodz.txt").find("tx\xA3\xF3" "d\x9F\n"), std::string::npos);
}

TEST_F(NaglowekKorvan, MissingFileEmptiesTheForm) {
    // Lines with text and attributes show that a failed read empties the form instead of keeping
    // it.
    Linia(1, "stary", {b, c});
    Linia(6, "tekst", {u});
    formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/brak.txt"));
    Kliknij(okno.get(), "BitBtn4");
    // A missing file is reported once, and the form is emptied completely: every text field, every
    // box, and Edit21 reading 0.
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"B\xB3\xB9" "d odczytu z pliku."});
    for (QLineEdit* e : okno->Edit) EXPECT_EQ(e->text(), "");
    for (QCheckBox* p : okno->CheckBox) EXPECT_FALSE(p->isChecked());
    EXPECT_EQ(Tekst(okno.get(), "Edit21"), "0");
    // A cancelled load leaves the form as it is.
    Linia(2, "zostaje", {i});
    formy::UstawNastepnyPlik("");
    Kliknij(okno.get(), "BitBtn4");
    EXPECT_EQ(Tekst(okno.get(), "Edit2"), "zostaje");
    EXPECT_TRUE(Pole(i, 2)->isChecked());
}

TEST_F(NaglowekKorvan, LoadedWideLineOverTheLimitIsRedAtOnceAndRefused) {
    S_D_KRATO_DF_HDRSET r;
    DfHdrClear(r);
    r.Linie[4] = std::string(25, 'W');
    r.FlagiW[4] = 1;
    std::filesystem::create_directories(Katalog());
    const std::string plik = Katalog() + "/szeroki.txt";
    // DfHdrSet is given the plik prefix and the path, and must return 1 so that the file exists
    // before loading.
    ASSERT_EQ(DfHdrSet(r, "plik" + plik), 1);

    auto drukarka = DrukarkaKorvan();
    formy::UstawNastepnyPlik(QString::fromStdString(plik));
    // Loading marks the line, sets ZaDluga[4] and shows 25 in Edit15, but tells nothing. The
    // refusal comes only when OK or save is pressed.
    Kliknij(okno.get(), "BitBtn4");
    EXPECT_TRUE(Pole(w, 5)->isChecked());
    EXPECT_TRUE(Czerwona(5));
    EXPECT_TRUE(okno->ZaDluga[4]);
    EXPECT_EQ(Tekst(okno.get(), "Edit15"), "25");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    Kliknij(okno.get(), "BitBtn1");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kBlad});
    EXPECT_EQ(Wyslane("hdrset"), 0);
    // Saving is refused the same way, before the file dialog.
    formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/nie.txt"));
    Kliknij(okno.get(), "BitBtn5");
    EXPECT_FALSE(std::filesystem::exists(Katalog() + "/nie.txt"));
}

// The printer's refusal and a file that cannot be written are told; the form stays for another try.
TEST_F(NaglowekKorvan, RefusalAndUnwritableFileAreToldAndTheFormStays) {
    DrukarkaKorvan();
    // A short line with two attributes passes the dialog's checks, so the refusal below comes from
    // the simulated printer answering hdrset with 2005.
    Linia(3, "Sklep", {c, u});
    StanKorvan([](sim::PersonaKorvan& p) { p.bledyPolecen["hdrset"] = 2005; });
    Kliknij(okno.get(), "BitBtn1");
    auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    // The code appears in the message and is explained in the hint.
    EXPECT_EQ(k[0].komunikat, "Błąd (kod błędu: 2005)"_w);
    EXPECT_EQ(k[0].sposob, "Błąd stawek VAT, nagłówka, zegara, stanu fiskalnego, dat lub numerów raportów, bufora "
                           "tekstu lub transakcji albo daty przeglądu (kod błędu 2005). Szczegóły w dokumentacji "
                           "drukarki."_w);

    komunikaty.Czysc();
    std::filesystem::create_directories(Katalog() + "/zajety.txt");  // a folder in the file's place
    formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/zajety.txt"));
    // Writing to a path that is a folder fails and is told as a write error. Neither failure
    // clears the form or closes the dialog.
    Kliknij(okno.get(), "BitBtn5");
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{"B\xB3\xB9" "d zapisu do pliku."});
    EXPECT_EQ(Tekst(okno.get(), "Edit3"), "Sklep");
    EXPECT_TRUE(Pole(c, 3)->isChecked());
    EXPECT_TRUE(Pole(u, 3)->isChecked());
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(NaglowekKorvan, LineHoldingXonOrXoffIsRefusedWithTheCauseAndNeitherSentNorSaved) {
    DrukarkaKorvan();
    // Character 0x13 is refused both by OK and by save, each telling the same cause. That gives
    // two identical messages, and the text is left for editing.
    Linia(2, QString("Sklep") + QChar(0x13));
    Kliknij(okno.get(), "BitBtn1");
    EXPECT_EQ(Wyslane("hdrset"), 0);
    formy::UstawNastepnyPlik(QString::fromStdString(Katalog() + "/naglowek.txt"));
    Kliknij(okno.get(), "BitBtn5");
    EXPECT_FALSE(std::filesystem::exists(Katalog() + "/naglowek.txt"));
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 2u);
    for (const auto& m : k) {
        EXPECT_EQ(m.komunikat, "Ramka nie została wysłana. Tekst zawiera znak XON (0x11) lub XOFF (0x13), który "
                               "wstrzymuje łącze z urządzeniem."_w);
    }
    EXPECT_EQ(Tekst(okno.get(), "Edit2"), QString("Sklep") + QChar(0x13));
}

TEST_F(NaglowekKorvan, EachUseFromTheKorvanWindowStartsEmpty) {
    // The fixture's dialog is dropped, so only the main window creates header dialogs here.
    okno.reset();
    DrukarkaKorvan();
    // This runs when Form4_df is shown modally. It checks that the global points to this dialog,
    // then fills it, including a bold 24-character line that is over the limit, and photographs
    // it.
    PrzyOknie("Form4_df", [&](QDialog& d) {
        ASSERT_EQ(&d, Form4_df);
        EXPECT_EQ(Tekst(&d, "Edit1"), "");
        Form4_df->Edit[0]->setText("Pierwszy");
        Form4_df->CheckBox[0]->setChecked(true);
        Form4_df->Edit[3]->setText(QString::fromUtf8("Żółta 5, Kraków"));
        Form4_df->CheckBox[13]->setChecked(true);
        Form4_df->CheckBox[53]->setChecked(true);
        Form4_df->Edit[5]->setText(QString(24, 'r'));
        Form4_df->CheckBox[5]->setChecked(true);
        Zdjecie(d, "naglowek-korvan");
    });
    Kliknij(Form77, "Programowanienagwka1");
    // Once the dialog has closed, the global is null, so the next use from the menu must build a
    // new dialog.
    EXPECT_EQ(Form4_df, nullptr);
    PrzyOknie("Form4_df", [&](QDialog& d) {
        EXPECT_EQ(Tekst(&d, "Edit1"), "");
        EXPECT_EQ(Tekst(&d, "Edit21"), "0");
        EXPECT_FALSE(Form4_df->CheckBox[0]->isChecked());
        EXPECT_FALSE(Form4_df->ZaDluga[5]);
    });
    Kliknij(Form77, "Programowanienagwka1");
    EXPECT_EQ(modalne, (std::vector<QString>{"Form4_df", "Form4_df"}));
}

}  // namespace
