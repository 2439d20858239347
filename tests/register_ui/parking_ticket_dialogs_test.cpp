// The parking-ticket dialogs over a simulated model-6 register: a ticket the register issued
// read and shown in its labels, the delete confirmed or not, and what an error answer, an empty
// or retyped number field and a closed port do.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/text.h"
#include "forms/question_box.h"
#include "register_fixture.h"
#include "register_ui/databases/parking_ticket_delete_dialog.h"
#include "register_ui/databases/parking_ticket_read_dialog.h"

namespace {

using testy::kFE;

// Two tickets are put into database 8 of a model-6 register, then the read dialog (Form63) and the
// delete dialog (Form64) are driven by clicks and typing. After each action the tests check what
// the dialogs show and what the register received. The first test reads a ticket in both dialogs
// and answers no to a delete. The second deletes a ticket and then reads the missing ticket. The
// third covers an error answer to the delete, reads after the port is closed and a number the
// dialog refuses.
class Kwity : public testy::TestOknaKasy {
protected:
    // Each test starts with ticket 1 and ticket 2 stored and an empty command log, so Rozkazy()
    // and Mnemoniki() hold only what the test's own actions sent.
    void SetUp() override {
        testy::TestOknaKasy::SetUp();
        Kasa(6);
        Kwit(1, "WA 12345", "Żuk", {"12", "05", "2024", "14", "07"});
        Kwit(2, "KR 777", "Fiat", {"01", "01", "2025", "08", "30"});
        CzyscRozkazy();
    }
    // Ticket n as the register issued it: registration, make (UTF-8 here), date and time parts.
    void Kwit(int n, const char* numer, const char* marka, const std::vector<std::string>& czas) {
        // Wstaw converts name fields from Windows-1250 to Mazovia for records the register issues,
        // so the UTF-8 make is first brought to Windows-1250; the registration is not a name field
        // and is stored as given.
        std::vector<std::string> pola{numer, Utf8DoCp1250(marka)};
        pola.insert(pola.end(), czas.begin(), czas.end());
        Wstaw(8, n, pola);
    }
    // The seven labels in the order that kPierwszy and Kreski list the ticket's fields, so one
    // vector comparison checks every field.
    static std::vector<QString> Etykiety(const QWidget* okno) {
        std::vector<QString> t;
        for (const char* l : {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15"})
            t.push_back(Tekst(okno, l));
        return t;
    }
    // What the labels hold when no ticket is shown.
    static std::vector<QString> Kreski() { return std::vector<QString>(7, "---"); }
    // Ticket 1 as the labels show it: the make comes back as UTF-8 after it was stored in the
    // register's letters.
    const std::vector<QString> kPierwszy{"WA 12345", Q("Żuk"), "12", "05", "2024", "14", "07"};
};

TEST_F(Kwity, ShowingProposesTicketOneAndTheReadButtonReadsIt) {
    // Both dialogs read tickets the same way, so the same steps run on each; Form64 comes last, so
    // the checks after the loop find its delete question open.
    for (OknoKwitow* o : {static_cast<OknoKwitow*>(Form63.get()), static_cast<OknoKwitow*>(Form64.get())}) {
        SCOPED_TRACE(o->objectName().toStdString());
        // A stale text in a label shows that showing the dialog resets every label to "---".
        o->Label9->setText("stary");
        Pokaz(*o);
        EXPECT_EQ(Etykiety(o), Kreski());
        EXPECT_EQ(Tekst(o, "Edit1"), "1");
        EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "showing asks nothing";
        Kliknij(o, "BitBtn2");
        // The read is the second of the two commands: database 8, the separator, the number taken
        // from Edit1, then a TAB.
        ASSERT_EQ(Rozkazy().size(), 2u);
        EXPECT_EQ(Rozkazy()[1].mnemonik, "$r");
        EXPECT_EQ(Rozkazy()[1].dane, "8" + kFE + "1\t");
        EXPECT_EQ(Etykiety(o), kPierwszy);
        CzyscRozkazy();
    }
    // After a read in the delete dialog, focus goes to BitBtn3 of its question.
    EXPECT_EQ(QApplication::focusWidget(), Form64->PytanieKasowania()->Przycisk("BitBtn3"));
    Zdjecie(*Form64, "kwity-kasowanie");
    Kliknij(Form64, "BitBtn4");
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{}) << "no sends nothing";
    EXPECT_FALSE(Widoczny(Form64, "GroupBox1"));
    EXPECT_EQ(Etykiety(Form64.get()), kPierwszy) << "the ticket stays in the hidden box";
    EXPECT_EQ(QApplication::focusWidget(), Form64->Edit1);

    Pokaz(*Form63);
    // An empty number field is read as ticket 1.
    Wpisz(Form63, "Edit1", "");
    Kliknij(Form63, "BitBtn2");
    EXPECT_EQ(Etykiety(Form63.get()), kPierwszy) << "an empty number reads ticket 1";
    EXPECT_EQ(QApplication::focusWidget(), Form63->Edit1);
    Zdjecie(*Form63, "kwity-odczyt");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

TEST_F(Kwity, YesDeletesTheTicketShownAndAnErrorAnswerClearsTheLabels) {
    Pokaz(*Form64);
    Wpisz(Form64, "Edit1", "2");
    // Return in Edit1 only moves focus to BitBtn2; the read happens on the click that follows.
    Klawisz(Form64, "Edit1", Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form64->BitBtn2);
    Kliknij(Form64, "BitBtn2");
    ASSERT_EQ(Tekst(Form64, "Label9"), "KR 777");
    // Retyped meanwhile: the ticket shown goes, not the one typed.
    Wpisz(Form64, "Edit1", "1");
    CzyscRozkazy();
    Kliknij(Form64, "BitBtn3");
    // The delete uses the number of the ticket shown (2), even though Edit1 now says 1; the store
    // loses only ticket 2, and the dialog goes back to "---" with the question hidden.
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "#d", "$c"}));
    EXPECT_EQ(Rozkazy()[1].dane, "8" + kFE + "2\t");
    EXPECT_EQ(Odczytaj(8, 2), std::nullopt);
    EXPECT_NE(Odczytaj(8, 1), std::nullopt);
    EXPECT_EQ(Etykiety(Form64.get()), Kreski());
    EXPECT_FALSE(Widoczny(Form64, "GroupBox1"));
    EXPECT_EQ(QApplication::focusWidget(), Form64->Edit1);

    // Ticket 2 is gone: the register's error, "---", the number edit for the next try.
    Pokaz(*Form63);
    Kliknij(Form63, "BitBtn2");
    ASSERT_EQ(Etykiety(Form63.get()), kPierwszy);
    Wpisz(Form63, "Edit1", "2");
    Kliknij(Form63, "BitBtn2");
    EXPECT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Etykiety(Form63.get()), Kreski());
    EXPECT_EQ(QApplication::focusWidget(), Form63->Edit1);
}

TEST_F(Kwity, RefusedDeleteKeepsTheTicketAndAClosedPortChangesNothing) {
    Pokaz(*Form64);
    Kliknij(Form64, "BitBtn2");
    // The next #d is answered with error code 5, so the register refuses the delete: one message,
    // and the ticket stays both in the store and in the labels.
    BladNastepnego("5", "#d");
    Kliknij(Form64, "BitBtn3");
    EXPECT_EQ(Komunikaty().size(), 1u);
    EXPECT_EQ(Etykiety(Form64.get()), kPierwszy);
    EXPECT_FALSE(Widoczny(Form64, "GroupBox1"));
    EXPECT_NE(Odczytaj(8, 1), std::nullopt);

    Pokaz(*Form63);
    Kliknij(Form63, "BitBtn2");
    // With the port closed, the read of ticket 2 never reaches the register, so the labels still
    // hold ticket 1.
    ZamknijPort();
    Wpisz(Form63, "Edit1", "2");
    Kliknij(Form63, "BitBtn2");
    EXPECT_EQ(Etykiety(Form63.get()), kPierwszy) << "the labels keep the ticket";
    // The dialog's own check refuses a number that is not numeric before it uses the port, so the
    // closed port raises no exception.
    Wpisz(Form63, "Edit1", "x");
    Kliknij(Form63, "BitBtn2");
    EXPECT_EQ(wyjatki, std::vector<QString>{}) << "the check stops first";
}

}  // namespace
