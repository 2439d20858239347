// The three error lists: texts by source, what each keeps between showings, typing limits,
// conversion errors and the next number after Enter.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "common_ui/printer_error_list.h"
#include "common_ui/register_error_list.h"
#include "common_ui/register_error_list_jx.h"
#include "core/cp1250.h"
#include "core/error_texts.h"
#include "core/records.h"
#include "forms/text_bridge.h"
#include "korvan/error_texts.h"
#include "support/gui_fixture.h"
#include "support/wait.h"

namespace {

// Splitting on '\n' keeps a trailing empty element, so text ending in a newline gives one more
// line; for example "a\nb\n" gives "a", "b", "".
QStringList Linie(const QObject* okno, const char* memo) {
    return okno->findChild<QPlainTextEdit*>(memo)->toPlainText().split('\n');
}

// Turns the cp1250 texts of the error tables into QString so they compare with what the memos
// show.
QString Q(const std::string& cp1250) { return formy::DoQt(cp1250); }

class WykazyBledow : public testy::TestOkien {
protected:
    // Clears the device status before and after each test so that a source set at index 0 or 30
    // does not carry into the next test.
    void SetUp() override {
        TestOkien::SetUp();
        StatusUrzadzenia = {};
    }
    void TearDown() override {
        StatusUrzadzenia = {};
        TestOkien::TearDown();
    }
    // Shows the window as the modal run would, and lets the test act on it.
    template <class F>
    void WOknie(F dzialanie) {
        // The action is captured by value, so the handler can still call it when ShowModal runs
        // after WOknie returns; the window is hidden and reported as Rejected, as if closed.
        odpowiedzModalna = [dzialanie](QDialog& d) {
            Pokaz(d);
            dzialanie(d);
            d.hide();
            return int(QDialog::Rejected);
        };
    }
};

TEST_F(WykazyBledow, PrinterListTakesAsManyDigitsAsItsOpenerAllows) {
    TForm15 okno;
    okno.Utworz();
    // The typed "123456" is cut to the opener's limit: 3 gives "123" and 4 gives "1234".
    for (auto [limit, wynik] : {std::pair{3, "123"}, std::pair{4, "1234"}}) {
        QString wpisane;
        WOknie([&](QDialog& d) {
            Wpisz(&d, "Edit1", "123456");
            wpisane = Tekst(&d, "Edit1");
        });
        okno.Otworz(limit);
        okno.ShowModal();
        EXPECT_EQ(wpisane, wynik) << limit;
    }
    EXPECT_EQ(modalne, (std::vector<QString>{"Form15", "Form15"}));
}

TEST_F(WykazyBledow, PrinterListVelmiraTextOfFourPairsShowsFiveLines) {
    StatusUrzadzenia[30] = "VELMIRA";
    TForm15 okno;
    okno.Utworz();
    Pokaz(okno);
    EXPECT_EQ(Tekst(&okno, "Edit1"), "1");
    Wpisz(&okno, "Edit1", "12");
    Kliknij(&okno, "BitBtn1");
    // OpisBledu(12, 'D') fills WyszukanyBlad with the expected lines; its first five descriptions
    // and remedies must match the memos line by line.
    OpisBledu(12, 'D');
    QStringList opisy, sposoby;
    for (int i = 0; i < 5; ++i) {
        opisy << Q(WyszukanyBlad.OpisyBledow[i]);
        sposoby << Q(WyszukanyBlad.SposobyUsuniecia[i]);
    }
    EXPECT_EQ(Linie(&okno, "Memo1"), opisy);
    EXPECT_EQ(Linie(&okno, "Memo2"), sposoby);
    // Four numbered pairs give four filled lines, and the text's closing newline gives the fifth,
    // empty one.
    EXPECT_TRUE(Linie(&okno, "Memo1")[3].startsWith("4. "));
    EXPECT_EQ(Linie(&okno, "Memo1")[4], "");
    Zdjecie(okno, "wykaz-bledow-drukarki");

    // Shown again: emptied, number 1.
    okno.hide();
    // Shown again after hiding, this window starts over with empty memos and number 1.
    Pokaz(okno);
    EXPECT_EQ(Tekst(&okno, "Memo1"), "");
    EXPECT_EQ(Tekst(&okno, "Edit1"), "1");
}

TEST_F(WykazyBledow, PrinterListKorvanSourcesUseTheKorvanTexts) {
    std::string komunikat, sposob;
    // The expected KORVAN texts for 382 come from DfErrorText, which must return 1 for that code
    // before the windows are compared with it.
    ASSERT_EQ(DfErrorText(382, 0, komunikat, sposob), 1);
    // There are three ways to pick the KORVAN texts: field 0 set to either KRATO name, or field 30
    // set to KORVAN. Each is tried in a fresh window with the rest of the status cleared.
    const std::pair<int, const char*> zrodla[] = {{0, "KRATO OFFLINE"}, {0, "KRATO DF FV"}, {30, "KORVAN"}};
    for (auto [pole, wartosc] : zrodla) {
        StatusUrzadzenia = {};
        StatusUrzadzenia[pole] = wartosc;
        TForm15 okno;
        okno.Utworz();
        Pokaz(okno);
        Wpisz(&okno, "Edit1", "382");
        // Return in Edit1 looks up the number just as the OK button does.
        Klawisz(&okno, "Edit1", Qt::Key_Return);
        EXPECT_EQ(Tekst(&okno, "Memo1"), Q(komunikat)) << wartosc;
        EXPECT_EQ(Tekst(&okno, "Memo2"), Q(sposob)) << wartosc;

        // A code without a text: the message, the memos as they were.
        Wpisz(&okno, "Edit1", "1");
        Kliknij(&okno, "BitBtn1");
        // Code 1 has no KORVAN text, so exactly one message is expected; it is cleared so the next
        // source starts with none.
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u) << wartosc;
        EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Brak błędu o podanym numerze."_w);
        EXPECT_EQ(komunikaty.Komunikaty()[0].sposob, "");
        EXPECT_EQ(Tekst(&okno, "Memo1"), Q(komunikat)) << wartosc;
        komunikaty.Czysc();
    }
}

TEST_F(WykazyBledow, RegisterListShowsTenLinesAndKeepsThemBetweenShowings) {
    TForm24 okno;
    okno.Utworz();
    Pokaz(okno);
    Wpisz(&okno, "Edit1", "1");
    Kliknij(&okno, "BitBtn1");
    // Ten empty strings with only the first set: this list always shows ten lines, filled or not.
    QStringList opisy(10), sposoby(10);
    opisy[0] = "Operacja niedozwolona w trybie fiskalnym.";
    sposoby[0] = "W trybie fiskalnym można dokonywać operacji tylko na bazie towarów i opakowań.";
    EXPECT_EQ(Linie(&okno, "Memo1"), opisy);
    EXPECT_EQ(Linie(&okno, "Memo2"), sposoby);
    Zdjecie(okno, "wykaz-bledow-kasy");
    // Unlike TForm15, hiding with BitBtn2 and showing again keeps both the number and the lines.
    Kliknij(&okno, "BitBtn2");
    EXPECT_FALSE(okno.isVisible());
    Pokaz(okno);
    EXPECT_EQ(Tekst(&okno, "Edit1"), "1");
    EXPECT_EQ(Linie(&okno, "Memo1"), opisy);
    // ANULUJ left the focus in Edit1, ready for the next number.
    EXPECT_EQ(okno.focusWidget(), okno.findChild<QWidget*>("Edit1"));
}

TEST_F(WykazyBledow, LirsoListAfterEnterPutsTheNextNumber) {
    TForm24_jx okno;
    okno.Utworz();
    Pokaz(okno);
    EXPECT_EQ(okno.findChild<QLineEdit*>("Edit1")->toolTip(),
              "Po naciśnięciu klawisza ENTER, automatycznie wstawiany jest kod następnego błedu!");
    EXPECT_EQ(okno.pos(), QPoint(180, 110));  // its own place, not the centre
    Wpisz(&okno, "Edit1", "79");
    // The keypad Enter key works as well as Return.
    Klawisz(&okno, "Edit1", Qt::Key_Enter);
    EXPECT_EQ(Tekst(&okno, "Memo1"), "Błędny format kodu ważonego.");
    EXPECT_EQ(Tekst(&okno, "Memo2"), "");
    // Right after the lookup the number is unchanged; the next number, 80, appears only later, so
    // the test polls until it does.
    EXPECT_EQ(Tekst(&okno, "Edit1"), "79");
    EXPECT_TRUE(testy::CzekajAz([&] { return Tekst(&okno, "Edit1") == "80"; }, "the next number in Edit1"));
    Zdjecie(okno, "wykaz-bledow-kasy-jx");

    // A number without a text: one empty line in each memo.
    Wpisz(&okno, "Edit1", "7");
    Kliknij(&okno, "BitBtn1");
    EXPECT_EQ(Tekst(&okno, "Memo1"), "");
    EXPECT_EQ(Tekst(&okno, "Memo2"), "");

    // OK looks up but sets no next number.
    Wpisz(&okno, "Edit1", "1");
    Kliknij(&okno, "BitBtn1");
    EXPECT_EQ(Tekst(&okno, "Memo1"), "Operacja niedozwolona w trybie fiskalnym.");
    // The wait of 800 ms is long enough for the next number to have appeared after Enter, so the
    // unchanged "1" shows that OK sets none.
    QTest::qWait(800);
    EXPECT_EQ(Tekst(&okno, "Edit1"), "1");
}

// The Lirso 3.01 numbers in the order of their table: ids, and the texts those ids hold.
TEST_F(WykazyBledow, LirsoNumbersMapToTheirTexts) {
    // Each row pairs a number with the text id it maps to; -1 means no text, and 0 and -1 as
    // numbers have none either.
    const struct {
        int numer, id;
    } wiersze[] = {
        {1, 300},   {6, 305},   {7, -1},    {8, 306},   {9, -1},    {10, -1},   {11, 372},  {12, 373},
        {13, 308},  {14, 309},  {15, -1},   {20, 310},  {25, 315},  {32, 316},  {34, 318},  {40, 374},
        {42, 376},  {43, 319},  {48, 378},  {49, 379},  {50, 320},  {58, 328},  {59, 380},  {60, 329},
        {64, 333},  {70, 334},  {75, 381},  {79, 384},  {80, 335},  {82, 337},  {90, 338},  {95, 343},
        {96, 382},  {97, -1},   {98, 383},  {100, 344}, {114, 358}, {115, -1},  {116, 360}, {125, 369},
        {126, -1},  {127, 370}, {128, -1},  {255, 371}, {0, -1},    {-1, -1},
    };
    for (const auto& w : wiersze) {
        EXPECT_EQ(IdTekstuBleduKasyJx(w.numer), w.id) << w.numer;
        if (w.id < 0) continue;
        // Numbers the other registers know share their text, without its closing backslash.
        std::string kasy = TekstBleduZTablicy(IdentyfikatorTekstuBledu(w.numer, kBladKasy));
        if (kasy.empty()) continue;
        if (kasy.back() == '\\') kasy.pop_back();
        EXPECT_EQ(TekstBleduZTablicy(w.id), kasy) << w.numer;
    }
}

// All three windows must report "x1" as the same conversion error when Return is pressed.
TEST_F(WykazyBledow, NumbersThatAreNotWholeNumbers) {
    StatusUrzadzenia[30] = "VELMIRA";
    TForm15 drukarki;
    TForm24 kasy;
    TForm24_jx kasyJx;
    for (OknoWykazuBledow* okno : std::initializer_list<OknoWykazuBledow*>{&drukarki, &kasy, &kasyJx}) {
        okno->Utworz();
        Pokaz(*okno);
        Wpisz(okno, "Edit1", "x1");
        Klawisz(okno, "Edit1", Qt::Key_Return);
        EXPECT_EQ(wyjatki, std::vector<QString>{"'x1' is not a valid integer value"}) << okno->objectName().toStdString();
        wyjatki.clear();
        // Empty: nothing at all.
        okno->findChild<QPlainTextEdit*>("Memo1")->setPlainText("przed");
        Wpisz(okno, "Edit1", "");
        Kliknij(okno, "BitBtn1");
        Klawisz(okno, "Edit1", Qt::Key_Return);
        EXPECT_EQ(wyjatki, std::vector<QString>{}) << okno->objectName().toStdString();
        EXPECT_EQ(Tekst(okno, "Memo1"), "przed");
        okno->hide();
    }
    // No next number after a conversion error.
    Pokaz(kasyJx);
    Wpisz(&kasyJx, "Edit1", "x1");
    Klawisz(&kasyJx, "Edit1", Qt::Key_Return);
    // After a conversion error no next number appears, even after the same 800 ms wait.
    QTest::qWait(800);
    EXPECT_EQ(Tekst(&kasyJx, "Edit1"), "x1");
    wyjatki.clear();

    // On the KORVAN source an empty number is a conversion error too.
    StatusUrzadzenia[30] = "KORVAN";
    Pokaz(drukarki);
    Wpisz(&drukarki, "Edit1", "");
    Kliknij(&drukarki, "BitBtn1");
    EXPECT_EQ(wyjatki, std::vector<QString>{"'' is not a valid integer value"});
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

}  // namespace
