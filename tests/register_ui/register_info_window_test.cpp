// The cash-register information window, opened from the main window: what it reads, what it
// shows, the goods-group and parking-ticket lines by model, and a register that does not answer.
#include <gtest/gtest.h>

#include <QLabel>
#include <chrono>
#include <thread>

#include "core/deadlines.h"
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

// Every class bound at 1 s, the register's clock answer 2.2 s late, Escape 0.7 s into the check's
// "$c" wait, the item again at once. The abandoned answer is owed for as long as the check's
// reader would have waited (500 polls, 6000 on a VOLO), not only its class's second: a showing
// whose drain ends first sends nothing and says so, and the next one waits for that answer and
// then reads as a clean one.
TEST_F(InformacjeOKasie, AnAnswerPastItsClassBoundIsOwedAsLongAsItsReaderWouldWait) {
    const auto etykiety = [] {
        std::vector<QString> w;
        for (QLabel* l : Form19->findChildren<QLabel*>()) w.push_back(l->objectName() + "=" + l->text());
        return w;
    };
    const std::string zalegla = Cp1250DoUtf8(kv::kKomunikatZalegla) + " | " + Cp1250DoUtf8(kv::kSposobZalegla);
    for (const int typ : {4, 5}) {
        SCOPED_TRACE(typ);
        kv::UstawTerminyKlas(0);
        Otworz(typ);
        const std::vector<QString> czyste = etykiety();
        ASSERT_EQ(Tekst(Form19, "Label18"), "FISKALNY");
        kv::UstawTerminyKlas(1000);
        CzyscRozkazy();
        NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.opoznienia["$c"] = 2200; });
        EscapePo("$c");
        Kliknij(Form2, "Informacjeokasie1");
        ASSERT_EQ(Komunikaty(), std::vector<std::string>{kPrzerwano});

        std::vector<std::string> powiedziane = {kPrzerwano};
        for (int i = 0; i < 4 && Dane("$z").empty(); ++i) {
            for (QLabel* l : Form19->Informacje) l->setText("?");
            for (QLabel* l : Form19->Sumy) l->setText("?");
            for (QLabel* l : Form19->Stawki) l->setText("?");
            const std::size_t wyslane = Rozkazy().size();
            Kliknij(Form2, "Informacjeokasie1");
            if (Rozkazy().size() == wyslane) powiedziane.push_back(zalegla);  // refused: nothing went out
        }
        EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c", "$z", "$t", "$s"}));
        EXPECT_EQ(etykiety(), czyste);
        EXPECT_EQ(Komunikaty(), powiedziane);
        NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.opoznienia.clear(); });
    }
}

// A VOLO that never answers the check ended with Escape: its answer is owed as long as the
// 6000-poll read would have waited, so the next showing sends nothing and says so; once that time
// has passed the check goes out again. (Every class bound 1 s; the fixed deadlines at a
// twentieth, so the 6000 polls last 4.7 s.)
TEST_F(InformacjeOKasie, AVoloThatNeverAnswersHoldsTheNextActionsForItsReadersBound) {
    Otworz(4);
    kv::UstawTerminyKlas(1000);
    kv::UstawSkaleTerminow(0.05);
    NaKasie([](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.MilknijPo(0); });
    CzyscRozkazy();
    EscapePo("$c");
    const auto start = std::chrono::steady_clock::now();
    Kliknij(Form2, "Informacjeokasie1");
    ASSERT_EQ(Komunikaty(), std::vector<std::string>{kPrzerwano});

    Kliknij(Form2, "Informacjeokasie1");
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"});
    ASSERT_EQ(Komunikaty().size(), 2u);
    EXPECT_EQ(Komunikaty()[1], Cp1250DoUtf8(kv::kKomunikatZalegla) + " | " + Cp1250DoUtf8(kv::kSposobZalegla));

    const int czytnik = kv::TerminPolli(kv::kPolliKasyModel4, kv::kMsNaPollKasy);
    ASSERT_LT(testy::MsOd(start), czytnik) << "the machine was too slow to see the refusal in time";
    std::this_thread::sleep_until(start + std::chrono::milliseconds(czytnik + 500));
    Kliknij(Form2, "Informacjeokasie1");
    EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$c"}));
    EXPECT_EQ(Komunikaty().back(), kBrakOdpowiedzi);
}

}  // namespace
