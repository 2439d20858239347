// The cash-register information window, opened from the main window: what it reads, what it
// shows, the goods-group and parking-ticket lines by model, and a register that does not answer.
#include <gtest/gtest.h>

#include <QLabel>

#include "core/device_wait.h"
#include "register_fixture.h"
#include "register_ui/register_info_window.h"
#include "register_ui/register_main_window.h"

namespace {

class InformacjeOKasie : public testy::TestOknaKasy {
protected:
    // A register of the model with counts and totals of its own, the window opened from the menu.
    void Otworz(int typ) {
        Kasa(typ);
        NaKasie([typ](sim::PersonaKasy& k, sim::BazaDanychKasy&) {
            auto& s = k.Stan();
            s.liczby = {"15", "60", "8", "4", "8", "1200", "3", std::to_string(10 + typ), std::to_string(20 + typ)};
            s.sumy = {"12345", "100", "5", "0", "99999", "250", "7"};
            s.haslo = "1234";
        });
        Kliknij(Form2, "Informacjeokasie1");
    }
    bool Wlaczone(const char* nazwa) { return Znajdz(Form19, nazwa)->isEnabled(); }
};

TEST_F(InformacjeOKasie, ShowsWhatTheRegisterReportsAndItsLinesByModel) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        const char* numer;
        bool grupy, kwity;
    };
    // Model 1 after 5 and 6: its lines go grey again.
    const Przypadek przypadki[] = {
        {5, "Lirso Plus+ 2.01", "XMH12005345", true, false},
        {6, "Kestra 1.01", "XMK12006345", true, true},
        {1, "QRT", "XMB12001345", false, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.typ);
        modalne.clear();
        Otworz(p.typ);
        EXPECT_EQ(modalne, std::vector<QString>{"Form19"});
        EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$z", "$t", "$s"}));
        const std::vector<QString> informacje = {
            p.nazwa, "FISKALNY", "NIEZEROWE", "09-01-15", "5260250274", p.numer, "1234", "1.01",
            "15",    "60",       "8",         "4",        "8",          "1200",  "3"};
        for (int i = 0; i < 15; ++i) EXPECT_EQ(Form19->Informacje[i]->text(), informacje[i]) << "Label" << i + 17;
        EXPECT_EQ(Wlaczone("Label61"), p.grupy);
        EXPECT_EQ(Wlaczone("Label62"), p.grupy);
        EXPECT_EQ(Wlaczone("Label63"), p.kwity);
        EXPECT_EQ(Wlaczone("Label64"), p.kwity);
        if (p.grupy) {
            EXPECT_EQ(Tekst(Form19, "Label62"), QString::number(10 + p.typ));
        }
        if (p.kwity) {
            EXPECT_EQ(Tekst(Form19, "Label64"), QString::number(20 + p.typ));
        }
        EXPECT_EQ(Tekst(Form19, "Label39"), "123.45");
        EXPECT_EQ(Tekst(Form19, "Label43"), "999.99");
        EXPECT_EQ(Tekst(Form19, "Label45"), "0.07");
        EXPECT_EQ(Tekst(Form19, "Label47"), "23.00");
        EXPECT_EQ(Tekst(Form19, "Label51"), "100");
        EXPECT_EQ(Tekst(Form19, "Label53"), "600");
        if (p.typ == 6) {
            Pokaz(*Form19);
            Zdjecie(*Form19, "kasa-informacje");
            Form19->hide();
        }
    }
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
}

// A register silent to the check: the window still shows, but the values of the last reading
// are not shown as the register's: every value reads "-----".
TEST_F(InformacjeOKasie, SilentRegisterShowsTheWindowWithNothingRead) {
    Otworz(7);
    ASSERT_EQ(Tekst(Form19, "Label17"), "Lirso 3.01");
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.Stan().liczby[5] = "999"; });
    Milcz();
    modalne.clear();
    CzyscRozkazy();
    Kliknij(Form2, "Informacjeokasie1");
    EXPECT_EQ(modalne, std::vector<QString>{"Form19"});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
    for (const char* l : {"Label17", "Label30", "Label62", "Label39", "Label47"}) EXPECT_EQ(Tekst(Form19, l), "-----") << l;
}

// A register that answers its clock query in 2.2 s, Escape 0.7 s into the check's "$c" wait, the
// item again at once: the answer of the abandoned "$c" arrives well after the next command is
// ready to go. It is drained first, and the second showing reads as a clean one, with nothing
// said but the Escape.
TEST_F(InformacjeOKasie, AnswerAbandonedWithEscapeIsNotTakenForTheNextCommands) {
    for (const int typ : {5, 1}) {
        SCOPED_TRACE(typ);
        Otworz(typ);
        const auto etykiety = [] {
            std::vector<QString> w;
            for (QLabel* l : Form19->findChildren<QLabel*>()) w.push_back(l->objectName() + "=" + l->text());
            return w;
        };
        const std::vector<QString> czyste = etykiety();
        ASSERT_EQ(Tekst(Form19, "Label47"), "23.00");
        modalne.clear();
        CzyscRozkazy();
        NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.opoznienia["$c"] = 2200; });
        EscapePo("$c");
        Kliknij(Form2, "Informacjeokasie1");
        ASSERT_EQ(Komunikaty(), std::vector<std::string>{kPrzerwano});

        for (QLabel* l : Form19->Informacje) l->setText("?");
        for (QLabel* l : Form19->Sumy) l->setText("?");
        for (QLabel* l : Form19->Stawki) l->setText("?");
        Kliknij(Form2, "Informacjeokasie1");
        EXPECT_EQ(modalne, (std::vector<QString>{"Form19", "Form19"}));
        EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c", "$z", "$t", "$s"}));
        EXPECT_EQ(etykiety(), czyste);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{kPrzerwano});
    }
}

}  // namespace
