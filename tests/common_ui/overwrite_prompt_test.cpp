// The overwrite question of the save dialogs.
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common_ui/overwrite_prompt.h"
#include "forms/file_flows.h"
#include "support/gui_fixture.h"

namespace {

class Nadpisanie : public testy::TestOkien {};

TEST_F(Nadpisanie, AnswersTheFileFlowAndForgetsItsLastAnswer) {
    TForm58 okno;
    okno.Utworz();
    Pokaz(okno);
    EXPECT_EQ(okno.windowTitle(), "OVERWRITTEN");
    EXPECT_EQ(Tekst(&okno, "Label1"), "INFORMACJA");
    EXPECT_EQ(Tekst(&okno, "Label2"), "Podany plik juz istnieje.");
    EXPECT_EQ(Tekst(&okno, "Label3"), "Czy nadpisać istniejący plik?");
    EXPECT_EQ(okno.size(), okno.Image1->size());
    Zdjecie(okno, "nadpisanie-pliku");
    okno.hide();

    const char* przycisk = nullptr;  // the button pressed in the next showing; none: closed without one
    odpowiedzModalna = [&](QDialog& d) {
        if (przycisk) d.findChild<QPushButton*>(przycisk)->click();
        return int(QDialog::Rejected);
    };
    przycisk = "BitBtn3";
    EXPECT_TRUE(formy::CzyNadpisac("/x/baza.txt"));
    EXPECT_EQ(okno.Nadpisac, 1);
    przycisk = nullptr;
    EXPECT_FALSE(formy::CzyNadpisac("/x/baza.txt"));
    EXPECT_EQ(okno.Nadpisac, 0);
    przycisk = "BitBtn4";
    EXPECT_FALSE(formy::CzyNadpisac("/x/baza.txt"));
    EXPECT_EQ(modalne, (std::vector<QString>{"Form58", "Form58", "Form58"}));
}

// The question comes right after the file name was confirmed with Enter: a second Enter must not
// overwrite the file. "NIE" holds the focus when the question shows.
TEST_F(Nadpisanie, EnterOnTheQuestionKeepsTheFile) {
    TForm58 okno;
    okno.Utworz();
    odpowiedzModalna = [&](QDialog& d) {
        Pokaz(d);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(okno.BitBtn4));
        KlawiszWOknie(d, Qt::Key_Return);
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(formy::CzyNadpisac("/x/baza.txt"));
    EXPECT_EQ(okno.Nadpisac, 0);
}

}  // namespace
