// The window toolkit: dialog base, rows, handlers with conversion errors, question box, focus
// helpers, field binding, window registry; each on a small window made here.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/port.h"
#include "core/records.h"
#include "forms/binding.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/dates.h"
#include "forms/dialog.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/menus.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "forms/widgets.h"
#include "forms/window_registry.h"
#include "sim/pty_peer.h"
#include "support/gui_fixture.h"
#include "support/wait.h"

namespace {

// A dialog as the device windows are written: rows, buttons, a question, handlers.
class Proba : public formy::Dialog {
public:
    Proba() : Dialog({"Form99", "  Baza opakowań ( programowanie )", "BAZA OPAKOWAŃ  ( PROGRAMOWANIE )", {420, 300}}) {
        formy::Wiersze w(this, {.x = 30, .y = 60, .krok = 28, .podpis = 130, .pole = 60});
        w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 2});
        w.Pole("Label3", KV(Edit2), "NAZWA", {.maks = 18, .szerokosc = 160});
        w.Pole("Label4", KV(Edit4), "KWOTA PRZYJĘĆ", {.maks = 9, .tekst = "00,00", .wlaczone = false});
        w.Wartosc("Label5", KV(Label7), "NUMER");
        w.Lista("Label6", KV(ComboBox1), "Lista opakowań", true, {"Skrzynka", "Butelka"});
        auto p = formy::Przyciski(this, {30, 250}, {{KV(BitBtn2), "PROGRAMUJ"}, {KV(BitBtn1), "ANULUJ"}});
        GroupBox1 = formy::PolePytania::Utworz(
            this, "GroupBox1", {{"Label61", "Czy wyzerować statystyki?"}},
            {{KV(BitBtn3), "TAK", [this] { ++zerowania; }}, {KV(BitBtn4), "NIE", [this] { Programuj(); }},
             {KV(BitBtn5), "ANULUJ", {}}},
            "BitBtn3");
        formy::Obsluz(p["BitBtn2"], [this] { Programuj(); });
        formy::Obsluz(BitBtn1, [this] { close(); });
    }

    void Programuj() {
        const int n = formy::Calkowita(Edit1);  // a text that is no number ends the handler here
        const std::string ramka = "P" + std::to_string(n);
        PortKomunikacyjny.Write(static_cast<unsigned>(ramka.size()), ramka.data());
        ++zapisy;
    }

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label7 = nullptr;
    formy::ListaRozwijana* ComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    formy::PolePytania* GroupBox1 = nullptr;
    int zapisy = 0, zerowania = 0;
};

class Toolkit : public testy::TestOkien {};

TEST_F(Toolkit, DialogLookFromOneDescription) {
    Proba o;
    EXPECT_EQ(o.objectName(), "Form99");
    EXPECT_EQ(o.windowTitle(), QString::fromUtf8("  Baza opakowań ( programowanie )"));
    EXPECT_TRUE(o.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(o.size(), QSize(420, 300));
    EXPECT_EQ(o.Image1->geometry(), QRect(0, 0, 420, 300));
    EXPECT_EQ(o.Image1->objectName(), "Image1");
    ASSERT_NE(o.Naglowek(), nullptr);
    EXPECT_EQ(o.Naglowek()->objectName(), "Label1");
    EXPECT_EQ(Tekst(&o, "Label1"), QString::fromUtf8("BAZA OPAKOWAŃ  ( PROGRAMOWANIE )"));
    const QRect n = o.Naglowek()->geometry();
    EXPECT_LE(std::abs(n.left() + n.right() - 419), 1);  // centred
    EXPECT_GE(n.width(), o.Naglowek()->sizeHint().width());

    // No heading, or a heading of another name.
    formy::Dialog bez({"Form79", "Status", "", {200, 100}});
    EXPECT_EQ(bez.Naglowek(), nullptr);
    EXPECT_EQ(bez.findChild<QLabel*>("Label1"), nullptr);
    formy::Dialog inny({"Form5", "Fiskalizacja", "FISKALIZACJA", {300, 200}, "Label9"});
    EXPECT_EQ(inny.Naglowek()->objectName(), "Label9");
    EXPECT_EQ(inny.findChild<QLabel*>("Label1"), nullptr);

    // Centred on the screen when shown.
    Pokaz(o);
    const QRect ekran = o.screen()->availableGeometry();
    EXPECT_LE(std::abs(o.frameGeometry().center().x() - ekran.center().x()), 1);
    EXPECT_LE(std::abs(o.frameGeometry().center().y() - ekran.center().y()), 1);
    Zdjecie(o, "toolkit-dialog");
    o.hide();
}

TEST_F(Toolkit, RowsPlaceCaptionsBesideTheirControls) {
    Proba o;
    // Every member was set by its factory, under its own name.
    for (QObject* k : std::initializer_list<QObject*>{o.Edit1, o.Edit2, o.Edit4, o.Label7, o.ComboBox1, o.BitBtn1,
                                                      o.BitBtn2, o.BitBtn3, o.BitBtn4, o.BitBtn5, o.GroupBox1})
        ASSERT_NE(k, nullptr);
    EXPECT_EQ(o.Edit2->objectName(), "Edit2");
    EXPECT_EQ(o.Edit1->geometry(), QRect(160, 60, 60, 21));
    EXPECT_EQ(o.Edit2->geometry(), QRect(160, 88, 160, 21));
    EXPECT_EQ(o.ComboBox1->geometry(), QRect(160, 172, 60, 21));
    EXPECT_EQ(o.Edit4->text(), "00,00");
    EXPECT_FALSE(o.Edit4->isEnabled());
    EXPECT_EQ(o.Label7->text(), "---");
    EXPECT_TRUE(o.ComboBox1->isEditable());
    // Each caption ends before its control and is centred on the row's height.
    const char* podpisy[][2] = {{"Label2", "Edit1"}, {"Label3", "Edit2"}, {"Label4", "Edit4"}, {"Label5", "Label7"},
                                {"Label6", "ComboBox1"}};
    for (auto& p : podpisy) {
        QWidget* podpis = Znajdz(&o, p[0]);
        QWidget* pole = Znajdz(&o, p[1]);
        EXPECT_LT(podpis->geometry().right(), pole->x()) << p[0];
        EXPECT_EQ(podpis->x(), 30);
        EXPECT_LE(std::abs(podpis->geometry().center().y() - pole->geometry().center().y()), 1) << p[0];
    }
    EXPECT_EQ(Tekst(&o, "Label4"), QString::fromUtf8("KWOTA PRZYJĘĆ"));
    // Typing limit from the row.
    Wpisz(&o, "Edit1", "123");
    EXPECT_EQ(o.Edit1->text(), "12");
    // Buttons in a row, 10 apart, with icons that fit their words.
    EXPECT_EQ(o.BitBtn2->pos(), QPoint(30, 250));
    EXPECT_EQ(o.BitBtn1->x(), o.BitBtn2->geometry().right() + 11);
    EXPECT_FALSE(o.BitBtn1->icon().isNull());
}

TEST_F(Toolkit, LabelWithoutWidthIsAsWideAsItsText) {
    formy::Formularz o("Form98", "x", {400, 100});
    QLabel* l = formy::Etykieta(&o, "Label1", 10, 10, "NAZWA");
    EXPECT_EQ(l->width(), l->sizeHint().width());
    QLineEdit* e = formy::Pole(&o, "Edit1", {120, 10, 100, 21});
    EXPECT_FALSE(l->geometry().intersects(e->geometry()));
    QLabel* w = formy::Etykieta(&o, "Label2", 10, 40, "NAZWA DŁUGA", 30);
    EXPECT_EQ(w->width(), 30);
}

TEST_F(Toolkit, WrongMemberTypeIsAFaultOfTheWindowCode) {
    formy::Formularz o("Form98", "x", {400, 100});
    QLabel* zly = nullptr;
    EXPECT_THROW(formy::Pole(&o, KV(zly), {0, 0, 10, 10}), std::logic_error);
    QLineEdit* pola[2] = {};
    for (int i = 0; i < 2; ++i) formy::Pole(&o, formy::Nazwa(pola[i], formy::Nr("Edit", i + 5)), {0, 30 * i, 50, 21});
    EXPECT_EQ(pola[1]->objectName(), "Edit6");
    EXPECT_EQ(formy::Litera("PTU ", 6), "PTU G");
}

TEST_F(Toolkit, ConversionErrorIsShownInsideTheHandlerAndNothingIsSent) {
    sim::PtyPeer peer;
    ASSERT_EQ(PortKomunikacyjny.Open(0, peer.Sciezka().c_str(), 9600), 0);
    Proba o;
    Pokaz(o);
    const struct {
        const char* wpisane;
        const char* blad;  // nullptr: sent
    } przypadki[] = {{"1a", "'1a' is not a valid integer value"}, {"", "'' is not a valid integer value"}, {"7", nullptr}};
    for (const auto& p : przypadki) {
        wyjatki.clear();
        peer.CzyscOdebrane();
        const int zapisy = o.zapisy;
        o.Edit1->setText(p.wpisane);
        Kliknij(&o, "BitBtn2");
        if (p.blad) {
            EXPECT_EQ(wyjatki, std::vector<QString>{QString::fromUtf8(p.blad)}) << p.wpisane;
            EXPECT_EQ(o.zapisy, zapisy);
        } else {
            EXPECT_TRUE(wyjatki.empty());
            EXPECT_EQ(o.zapisy, zapisy + 1);
            EXPECT_TRUE(peer.CzekajNa([](const std::string& b) { return b == "P7"; }, 2000));
        }
    }
    // Nothing reached the line for the refused texts.
    peer.CzyscOdebrane();
    o.Edit1->setText("x");
    Kliknij(&o, "BitBtn2");
    EXPECT_FALSE(peer.CzekajNa([](const std::string& b) { return !b.empty(); }, 100));
    PortKomunikacyjny.Close();
    o.hide();
}

TEST_F(Toolkit, HandlerWrapperCatchesAnyException) {
    formy::Formularz o("Form98", "x", {200, 100});
    QPushButton* b = formy::Przycisk(&o, "BitBtn1", {0, 0, 80, 25}, "OK");
    int po = 0;
    formy::Obsluz(b, [&] {
        throw 42;  // not even an exception class
        ++po;
    });
    QTimer* t = formy::Zegar(&o, "Timer1", 5);
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(t->objectName(), "Timer1");
    formy::Obsluz(t, [&] { throw std::runtime_error("Zegar stoi."); });
    b->click();
    t->start();
    // The timer goes on throwing until it is stopped: two shown are enough.
    ASSERT_TRUE(testy::CzekajAz([&] { return wyjatki.size() >= 2; }, "two exceptions shown"));
    t->stop();
    EXPECT_EQ(wyjatki[0], QString::fromUtf8("Nieznany wyjątek."));
    EXPECT_EQ(wyjatki[1], QString::fromUtf8("Zegar stoi."));
    EXPECT_EQ(po, 0);
    EXPECT_THROW(formy::Rzeczywista(QString("1.5")), kv::BladKonwersji);
    EXPECT_DOUBLE_EQ(formy::Rzeczywista(QString("1,5")), 1.5);
}

TEST_F(Toolkit, QuestionBoxIsCentredFocusedAndHiddenAfterAnyButton) {
    Proba o;
    Pokaz(o);
    formy::PolePytania* q = o.GroupBox1;
    EXPECT_FALSE(q->isVisible());
    q->Linia("Label61")->setText(QString::fromUtf8("Czy wyzerować statystyki?"));
    q->Pokaz();
    EXPECT_TRUE(q->isVisible());
    EXPECT_EQ(q->x(), (420 - q->width()) / 2);
    EXPECT_EQ(q->y(), (300 - q->height()) / 2);
    EXPECT_EQ(QApplication::focusWidget(), o.BitBtn3);
    // Its lines and buttons fit inside it.
    for (QWidget* w : q->findChildren<QWidget*>()) EXPECT_TRUE(q->rect().contains(w->geometry())) << w->objectName().toStdString();
    Zdjecie(o, "toolkit-pytanie");

    Kliknij(&o, "BitBtn3");
    EXPECT_EQ(o.zerowania, 1);
    EXPECT_FALSE(q->isVisible());

    // An action that throws leaves the box shown (the rest of its handler is skipped).
    o.Edit1->setText("zz");
    q->Pokaz();
    Kliknij(&o, "BitBtn4");
    EXPECT_EQ(wyjatki.size(), 1u);
    EXPECT_TRUE(q->isVisible());
    Kliknij(&o, "BitBtn5");  // no action: only hides
    EXPECT_FALSE(q->isVisible());
    EXPECT_EQ(o.zapisy, 0);

    // The truncating formula with an odd difference, and a box larger than the window.
    QWidget okno;
    okno.resize(101, 51);
    auto* duzy = formy::PolePytania::Utworz(&okno, "GroupBox2", {{"Label1", "?"}}, {{"BitBtn1", "OK", {}}}, "BitBtn1",
                                           {40, 20});
    duzy->Pokaz();
    EXPECT_EQ(duzy->pos(), QPoint(30, 15));
    okno.resize(20, 10);
    duzy->Pokaz();
    EXPECT_EQ(duzy->pos(), QPoint(-10, -5));
    o.hide();
}

// A question belongs to the showing that asked it: the window closed (by its ANULUJ) or hidden
// with the question up shows again without it, and the old question's buttons answer nothing;
// asked again, it answers as before.
TEST_F(Toolkit, QuestionBoxGoesWithItsWindowsShowing) {
    Proba o;
    formy::PolePytania* q = o.GroupBox1;
    for (const auto& [jak, zamknij] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"ANULUJ", [&] { Kliknij(&o, "BitBtn1"); }}, {"hidden", [&] { o.hide(); }}}) {
        SCOPED_TRACE(jak);
        Pokaz(o);
        q->Pokaz();
        ASSERT_TRUE(q->isVisible());
        zamknij();
        ASSERT_FALSE(o.isVisible());
        Pokaz(o);
        EXPECT_FALSE(q->isVisible());
        for (const char* przycisk : {"BitBtn3", "BitBtn4"}) q->Przycisk(przycisk)->click();
        EXPECT_EQ(o.zerowania, 0);
        EXPECT_EQ(o.zapisy, 0);
    }
    q->Pokaz();
    Kliknij(&o, "BitBtn3");
    EXPECT_EQ(o.zerowania, 1);
    EXPECT_FALSE(q->isVisible());
    o.hide();
}

TEST_F(Toolkit, FocusEnterExitAndKeys) {
    Proba o;
    QCheckBox* c = formy::PoleWyboru(&o, "CheckBox1", {300, 60, 100, 21}, "SZTYWNA");
    formy::CzerwonyPrzyFokusie(c, 5836043);
    std::vector<std::string> zdarzenia;
    formy::PrzyWejsciu(o.Edit2, [&] { zdarzenia.push_back("wejscie"); });
    formy::PrzyWyjsciu(o.Edit2, [&] { zdarzenia.push_back("wyjscie"); });
    formy::PrzyEnter(o.Edit1, [&] { o.BitBtn2->setFocus(); });
    formy::EnterJakTab(o.Edit2);
    int zmiany = 0;
    formy::PrzyZmianieListy(o.ComboBox1, [&] { ++zmiany; });
    int klikniecia = 0;
    formy::PrzyKliknieciu(o.Label7, [&] { ++klikniecia; });
    Pokaz(o);

    EXPECT_EQ(formy::Kolor(c), 5836043);
    c->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(formy::Kolor(c), formy::clRed);
    o.Edit2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(formy::Kolor(c), 5836043);
    EXPECT_EQ(zdarzenia, std::vector<std::string>{"wejscie"});

    // Window activation and pop-ups are not entering or leaving.
    QFocusEvent aktywacja(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(o.Edit2, &aktywacja);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(o.Edit2, &popup);
    EXPECT_EQ(zdarzenia.size(), 1u);

    // Enter in Edit2 moves on as Tab would: the exit runs.
    QTest::keyClick(o.Edit2, Qt::Key_Return);
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"wejscie", "wyjscie"}));
    EXPECT_NE(QApplication::focusWidget(), o.Edit2);
    Klawisz(&o, "Edit1", Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), o.BitBtn2);

    // The list's change: by the person only.
    o.ComboBox1->setCurrentIndex(1);
    o.ComboBox1->setEditText("abc");
    EXPECT_EQ(zmiany, 0);
    Wybierz(&o, "ComboBox1", "Skrzynka");
    EXPECT_EQ(zmiany, 1);
    Wpisz(&o, "ComboBox1", "Bu");
    EXPECT_EQ(zmiany, 1 + 3);  // the clearing and each of the two keys
    Kliknij(&o, "Label7");
    EXPECT_EQ(klikniecia, 1);
    o.hide();
}

// Enter in a field presses no button and adds nothing to a list; Enter bound to a field runs its
// handler only. A focused push button takes Return, keypad Enter and Space as one click each, and
// a held Enter as one. Buttons made outside the factory, or after the window was shown, are no
// default buttons either.
TEST_F(Toolkit, EnterClicksOnlyTheFocusedButton) {
    Proba o;
    auto* obcy = new QPushButton("OBCY", o.Klient());  // not made by formy::Przycisk
    obcy->setObjectName("BitBtn9");
    obcy->setGeometry(300, 250, 90, 25);
    QCheckBox* pole = formy::PoleWyboru(&o, "CheckBox1", {300, 60, 100, 21}, "SZTYWNA");
    formy::ListaRozwijana* stala = formy::Lista(&o, "ComboBox2", {300, 90, 80, 21}, false, {"A", "B"});
    int enterWEdit1 = 0;
    formy::PrzyEnter(o.Edit1, [&] { ++enterWEdit1; });
    Pokaz(o);
    auto* pozniejszy = new QPushButton("POTEM", o.Klient());
    pozniejszy->setObjectName("BitBtn8");
    pozniejszy->setGeometry(300, 220, 90, 25);
    pozniejszy->show();
    pozniejszy->setFocus(Qt::TabFocusReason);

    std::map<std::string, int> klikniecia;
    for (QPushButton* b : o.findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        QObject::connect(b, &QPushButton::clicked, [&klikniecia, n = b->objectName().toStdString()] { ++klikniecia[n]; });
    }
    const auto enter = [](QWidget* w, Qt::Key klawisz) {
        w->setFocus(Qt::TabFocusReason);
        // Where the keyboard sends it: the focused widget (an editable list's edit, if it has it).
        QTest::keyClick(QApplication::focusWidget(), klawisz,
                        klawisz == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::processEvents();
    };

    Wpisz(&o, "ComboBox1", QString::fromUtf8("Słoik"));
    for (QWidget* w : std::initializer_list<QWidget*>{o.Edit2, o.ComboBox1, pole, stala, o.Edit1})
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) enter(w, k);
    EXPECT_TRUE(klikniecia.empty());
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(o.ComboBox1->count(), 2);
    EXPECT_EQ(o.ComboBox1->currentText(), QString::fromUtf8("Słoik"));
    EXPECT_FALSE(pole->isChecked());
    EXPECT_EQ(enterWEdit1, 2);

    // A text the program set, naming an item other than the chosen one, stays as it is: neither
    // Enter (with the text selected whole, as Tab leaves it) nor leaving the list changes it or
    // tells the change handler of a change.
    int zmiany = 0;
    formy::PrzyZmianieListy(o.ComboBox1, [&] { ++zmiany; });
    o.ComboBox1->setCurrentIndex(0);
    o.ComboBox1->setEditText("Butelka");
    enter(o.ComboBox1, Qt::Key_Return);
    o.Edit2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(zmiany, 0);
    EXPECT_EQ(o.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(o.ComboBox1->currentText(), "Butelka");

    enter(obcy, Qt::Key_Return);
    enter(obcy, Qt::Key_Enter);
    QTest::keyClick(obcy, Qt::Key_Space);
    QKeyEvent trzymany(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), /*autorep*/ true);
    QApplication::sendEvent(obcy, &trzymany);
    enter(pozniejszy, Qt::Key_Return);
    EXPECT_EQ(klikniecia, (std::map<std::string, int>{{"BitBtn9", 3}, {"BitBtn8", 1}}));
    for (QPushButton* b : o.findChildren<QPushButton*>()) EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    EXPECT_TRUE(wyjatki.empty());
    o.hide();
}

// A focus the program gives (a question's NIE, the first field) is drawn from the first showing,
// before any Tab: the person sees which button Enter would press.
TEST_F(Toolkit, AFocusedButtonShowsItsFocusWithoutATabFirst) {
    Proba o;
    Pokaz(o);
    o.BitBtn1->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(o.BitBtn1->hasFocus());
    const QImage zFokusem = o.BitBtn1->grab().toImage();
    o.Edit1->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QImage bezFokusu = o.BitBtn1->grab().toImage();
    EXPECT_NE(zFokusem, bezFokusu) << "the focused button looks the same as an unfocused one";
    o.hide();
}

// Defaults by moment, controls with a default only, and a flag only "1" or "0" sets.
TEST_F(Toolkit, BindingDefaultsByMomentAndAStrictFlag) {
    Proba o;
    QCheckBox* c = formy::PoleWyboru(&o, "CheckBox1", {300, 60, 100, 21}, "SZTYWNA");
    constexpr unsigned kPierwsza = 1, kDruga = 2;
    const formy::Wiazanie pola{{o.Edit2, 0, "A", formy::Postac::Tekst, kPierwsza},
                               {o.Edit2, formy::kBezPola, "", formy::Postac::Tekst, kDruga},
                               {o.Label7, formy::kBezPola, "---"},
                               {c, 1, "0", formy::Postac::FlagaScisla},
                               {o.Edit1, 2, {}, formy::Postac::Tekst, 0}};
    RekordTekstowy<3> r;
    r[0] = "Woda";
    r[1] = "1";
    r[2] = "5";
    o.Label7->setText("7");
    pola.ZRekordu(r);
    EXPECT_EQ(o.Edit2->text(), "Woda");
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(o.Edit1->text(), "5");
    EXPECT_EQ(o.Label7->text(), "7") << "an entry without a field is no part of a load";
    EXPECT_TRUE(pola.Rowne(r));
    for (const char* inna : {"", "2", "-"}) {
        r[1] = inna;
        pola.ZRekordu(r);
        EXPECT_TRUE(c->isChecked()) << "field \"" << inna << "\"";
    }
    r[1] = "0";
    pola.ZRekordu(r);
    EXPECT_FALSE(c->isChecked());
    RekordTekstowy<3> zapis;
    pola.DoRekordu(zapis);
    EXPECT_EQ(zapis, r);

    pola.Domyslne(kPierwsza);
    EXPECT_EQ(o.Edit2->text(), "A");
    EXPECT_EQ(o.Label7->text(), "---");
    EXPECT_EQ(o.Edit1->text(), "5") << "an entry of no moment keeps its control";
    o.Label7->setText("7");
    pola.Domyslne(kDruga);
    EXPECT_EQ(o.Edit2->text(), "");
    EXPECT_EQ(o.Label7->text(), "---");
    EXPECT_TRUE(pola.ZPolami());
    EXPECT_FALSE((formy::Wiazanie{{o.Label7, formy::kBezPola, "---"}}.ZPolami()));
}

TEST_F(Toolkit, BindingRoundTripWithPolishLetters) {
    Proba o;
    QCheckBox* c = formy::PoleWyboru(&o, "CheckBox1", {300, 60, 100, 21}, "SZTYWNA");
    formy::Wiazanie pola{{o.Edit2, 0}, {o.Edit4, 2, "00,00"}, {o.Label7, 4, "---"}, {c, 3, "0", formy::Postac::Flaga},
                         {o.ComboBox1, 1}};
    RekordTekstowy<5> r;
    r[0] = "Łódź żółta"_w;
    r[1] = "Skrzynka";
    r[2] = "12,50";
    r[3] = "1";
    r[4] = "7";
    pola.ZRekordu(r);
    EXPECT_EQ(o.Edit2->text(), QString::fromUtf8("Łódź żółta"));
    EXPECT_EQ(o.ComboBox1->currentText(), "Skrzynka");
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(o.Label7->text(), "7");
    EXPECT_TRUE(pola.Rowne(r));

    RekordTekstowy<5> kopia;
    pola.DoRekordu(kopia);
    EXPECT_EQ(kopia, r);
    o.Edit2->setText(QString::fromUtf8("Ćma"));
    EXPECT_FALSE(pola.Rowne(r));
    pola.DoRekordu(kopia);
    EXPECT_EQ(kopia[0], "Ćma"_w);

    pola.Domyslne();
    EXPECT_EQ(o.Edit2->text(), "");
    EXPECT_EQ(o.Edit4->text(), "00,00");
    EXPECT_EQ(o.Label7->text(), "---");
    EXPECT_FALSE(c->isChecked());

    // A run of edits to consecutive fields.
    std::array<QLineEdit*, 2> edyty{o.Edit1, o.Edit2};
    S_D_DEVICE_STATUS status;
    status[13] = "23,00";
    status[14] = "08.00";
    formy::ZRekordu(edyty, status, 13);
    EXPECT_EQ(o.Edit2->text(), "08.00");
    EXPECT_TRUE(formy::Rowne(edyty, status, 13));
    o.Edit2->setText("08,00");
    EXPECT_FALSE(formy::Rowne(edyty, status, 13));
    formy::DoRekordu(edyty, status, 13);
    EXPECT_EQ(status[14], "08,00");
}

// A row of buttons and a menu are descriptions that carry their actions: each runs through the
// handler wrapper (an exception is shown and the rest of the handler skipped), a close button
// leaves the first field focused for the next showing, and KV names members of either kind a
// submenu has.
TEST_F(Toolkit, ButtonRowsAndMenusCarryTheirActions) {
    formy::Formularz o("Form98", "x", {400, 200});
    QLineEdit* e = formy::Pole(&o, "Edit1", {10, 10, 60, 21});
    QLineEdit* drugie = formy::Pole(&o, "Edit2", {10, 40, 60, 21});
    QPushButton *ok = nullptr, *anuluj = nullptr;
    int programowania = 0, po = 0;
    formy::Przyciski(&o, {10, 150},
                     {{KV(ok), "OK", [&] {
                           ++programowania;
                           formy::Calkowita(e);  // "x" ends the handler here
                           ++po;
                       }},
                      {KV(anuluj), "ANULUJ", formy::FokusIZamknij(e)}});
    EXPECT_THROW(formy::FokusIZamknij(nullptr), std::logic_error);

    QAction *wybor = nullptr, *raporty = nullptr, *dobowy = nullptr;
    QMenu* kontrola = nullptr;
    formy::DodajMenu(o.Menu(), {
        {KV(wybor), "Wybór urządzenia"},
        {KV(raporty), "Raporty", {
            {KV(dobowy), "Raport dobowy", [&] { throw std::runtime_error("Brak papieru."); }},
            formy::Separator("N1"),
            {KV(kontrola), "Kontrola bazy danych", {{"Kontrola1", "Towary zablokowane", [&] { ++po; }}}},
        }},
    });
    // The members and names, as findChild sees them.
    EXPECT_EQ(wybor, formy::ZnajdzAkcje(&o, "wybor"));
    EXPECT_EQ(wybor->text(), QString::fromUtf8("Wybór urządzenia"));
    EXPECT_EQ(raporty, formy::ZnajdzAkcje(&o, "raporty"));
    ASSERT_NE(raporty->menu(), nullptr);
    EXPECT_EQ(kontrola->menuAction(), formy::ZnajdzAkcje(&o, "kontrola"));
    EXPECT_EQ(dobowy->parent(), raporty->menu());
    QAction* separator = formy::ZnajdzAkcje(&o, "N1");
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    QMenu* zlyTyp = nullptr;
    EXPECT_THROW(formy::DodajMenu(o.Menu(), {{KV(zlyTyp), "Pozycja"}}), std::logic_error);

    Pokaz(o);
    e->setText("x");
    drugie->setFocus();
    Kliknij(&o, "ok");
    EXPECT_EQ(programowania, 1);
    EXPECT_EQ(wyjatki, std::vector<QString>{"'x' is not a valid integer value"});
    dobowy->trigger();
    ASSERT_EQ(wyjatki.size(), 2u);
    EXPECT_EQ(wyjatki[1], "Brak papieru.");
    formy::ZnajdzAkcje(&o, "Kontrola1")->trigger();
    EXPECT_EQ(po, 1);
    Kliknij(&o, "anuluj");
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(o.focusWidget(), e);
}

TEST_F(Toolkit, FactoriesTheDesignsNeed) {
    formy::Formularz o("Form98", "x", {400, 200});
    QLineEdit* m = formy::PoleMaski(&o, "MaskEdit1", {10, 10, 140, 21}, "00-00-00 00:00;1;_");
    EXPECT_EQ(formy::TekstKontrolki(m), "__-__-__ __:__");
    QLineEdit* e = formy::Pole(&o, "Edit5", {10, 40, 40, 21}, 2);
    e->setText("1");
    formy::GoraDol* g = formy::StrzalkiGoraDol(&o, "UpDown1", {50, 40, 16, 21}, e, 1, 4, 1);
    for (int i = 0; i < 5; ++i) g->Gora()->click();
    EXPECT_EQ(e->text(), "4");  // stops at the maximum
    e->setText("2");
    g->Dol()->click();
    EXPECT_EQ(e->text(), "1");  // starts from what the edit holds
    g->Dol()->click();
    EXPECT_EQ(e->text(), "1");

    QProgressBar* p = formy::PasekPostepu(&o, "ProgressBar1", {10, 80, 200, 16});
    EXPECT_EQ(p->value(), 0);
    EXPECT_FALSE(p->isTextVisible());
    EXPECT_EQ(formy::Kolor(p), formy::clWhite);

    QDateEdit* d = formy::Data(&o, "DateTimePicker1", {10, 110, 120, 21}, QDate(2024, 5, 17));
    EXPECT_EQ(formy::TekstKontrolki(d), "2024-05-17");
    formy::Ksztalt* k = formy::Prostokat(&o, "Shape2", {0, 0, 400, 200}, 0xC0C0C0, formy::clBlack);
    EXPECT_EQ(k->Wypelnienie(), 0xC0C0C0u);
    Pokaz(o);
    Wpisz(&o, "MaskEdit1", "240517");
    EXPECT_EQ(formy::TekstKontrolki(m), "24-05-17 __:__");
    Wpisz(&o, "MaskEdit1", "2405171230");
    EXPECT_EQ(formy::TekstKontrolki(m), "24-05-17 12:30");
    Zdjecie(o, "toolkit-kontrolki");
    o.hide();
}

// A date picker is walked as a person expects: Left and Right select the year, month or day (and
// stop at the ends), digits change the selected part, Tab and Shift+Tab leave it at once.
TEST_F(Toolkit, ADatePickerWalksItsPartsWithTheArrowsAndTabLeavesIt) {
    formy::Formularz o("Form98", "x", {400, 200});
    QLineEdit* przed = formy::Pole(&o, "Edit1", {10, 10, 60, 21});
    QDateEdit* d = formy::Data(&o, "DateTimePicker1", {10, 40, 120, 21}, QDate(2024, 5, 17));
    QLineEdit* po = formy::Pole(&o, "Edit2", {10, 70, 60, 21});
    Pokaz(o);
    d->setFocus(Qt::TabFocusReason);
    d->setCurrentSection(QDateTimeEdit::YearSection);
    KlawiszWOknie(o, Qt::Key_Right);
    EXPECT_EQ(d->currentSection(), QDateTimeEdit::MonthSection);
    KlawiszWOknie(o, Qt::Key_Right);
    KlawiszWOknie(o, Qt::Key_Right);  // stays on the last part
    EXPECT_EQ(d->currentSection(), QDateTimeEdit::DaySection);
    EXPECT_EQ(QApplication::focusWidget(), d);
    KlawiszWOknie(o, Qt::Key_Left);
    KlawiszWOknie(o, Qt::Key_0);
    KlawiszWOknie(o, Qt::Key_9);
    EXPECT_EQ(d->date(), QDate(2024, 9, 17));
    KlawiszWOknie(o, Qt::Key_Left);
    KlawiszWOknie(o, Qt::Key_Left);
    KlawiszWOknie(o, Qt::Key_Left);
    EXPECT_EQ(d->currentSection(), QDateTimeEdit::YearSection);
    EXPECT_EQ(QApplication::focusWidget(), d);
    KlawiszWOknie(o, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), po);
    KlawiszWOknie(o, Qt::Key_Backtab, Qt::ShiftModifier);
    KlawiszWOknie(o, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), przed);
    EXPECT_EQ(d->date(), QDate(2024, 9, 17));
    o.hide();
}

TEST(DatesOfMasks, OnlyAWholeRealMomentPasses) {
    const struct {
        const char* tekst;
        bool pelna;
    } przypadki[] = {
        {"24-05-17 12:30:15", true},  {"24-05-17 12:30", true},    {"24-02-29 23:59:59", true},
        {"00-02-29 00:00:00", true},  // 2000 was a leap year
        {"25-02-29 12:00:00", false}, {"24-13-01 12:00:00", false}, {"24-00-10 12:00:00", false},
        {"24-04-31 12:00:00", false}, {"24-05-17 24:00:00", false}, {"24-05-17 12:60:00", false},
        {"24-05-17 12:30:60", false}, {"24-05-17 12:30:1 ", false}, {"25-01-     :  :  ", false},
        {"  -  -     :  :  ", false}, {"24-05-17", false},          {"", false},
    };
    for (const auto& p : przypadki) EXPECT_EQ(formy::PelnaDataICzas(QString::fromUtf8(p.tekst)), p.pelna) << p.tekst;
}

// The program has eighty-odd windows: a word's icon is decoded once and shared by every button
// that shows it, and a background gradient is painted when its window is, not held as a
// window-sized picture by every window, shown or not.
TEST_F(Toolkit, PicturesOfButtonsAndBackgroundsCostNothingPerWindow) {
    formy::Formularz a("Form97", "a", {200, 100}), b("Form96", "b", {200, 100});
    QPushButton* ok1 = formy::Przycisk(&a, "BitBtn1", {10, 10, 75, 25}, "OK");
    QPushButton* ok2 = formy::Przycisk(&b, "BitBtn1", {10, 10, 75, 25}, "  ok ");
    QPushButton* nie = formy::Przycisk(&b, "BitBtn2", {90, 10, 75, 25}, "NIE");
    ASSERT_FALSE(ok1->icon().isNull());
    EXPECT_EQ(ok1->icon().cacheKey(), ok2->icon().cacheKey());
    EXPECT_NE(ok1->icon().cacheKey(), nie->icon().cacheKey());

    const QColor gora(236, 240, 250), dol(160, 176, 214);
    QLabel* tlo = formy::Obraz(&a, "Image1", {0, 0, 200, 100}, gora, dol);
    EXPECT_TRUE(tlo->pixmap().isNull());
    EXPECT_EQ(tlo->geometry(), QRect(0, 0, 200, 100));
    EXPECT_EQ(a.Klient()->children().first(), tlo);  // below every control
    const QImage obraz = tlo->grab().toImage();
    const auto Blisko = [](QColor x, QColor y) {
        return std::abs(x.red() - y.red()) <= 2 && std::abs(x.green() - y.green()) <= 2 &&
               std::abs(x.blue() - y.blue()) <= 2;
    };
    for (int x : {0, 199}) {
        EXPECT_TRUE(Blisko(obraz.pixelColor(x, 0), gora)) << x;
        EXPECT_TRUE(Blisko(obraz.pixelColor(x, 99), dol)) << x;
        const QColor srodek = obraz.pixelColor(x, 50);
        EXPECT_TRUE(Blisko(srodek, QColor((gora.red() + dol.red()) / 2, (gora.green() + dol.green()) / 2,
                                          (gora.blue() + dol.blue()) / 2)))
            << srodek.name().toStdString();
    }
}

TEST_F(Toolkit, RegistryCreatesInStartUpOrderAndDestroysEverything) {
    formy::WyczyscRejestrOkien();
    static formy::Formularz* drugie = nullptr;
    struct Okno : formy::Formularz {
        Okno() : Formularz("FormX", "x", {10, 10}) {}
    };
    static formy::OknoGlobalne<Okno> pierwsze;
    std::vector<int> kolejnosc;
    formy::ZarejestrujOkno(formy::OknoStartowe{
        5, [&] { kolejnosc.push_back(5); return drugie = new formy::Formularz("FormY", "y", {10, 10}); },
        [] { delete drugie; drugie = nullptr; }});
    formy::ZarejestrujOkno(1, pierwsze, [&] { kolejnosc.push_back(1); });
    auto okna = formy::OknaStartowe();
    ASSERT_EQ(okna.size(), 2u);
    for (auto& o : okna) o.utworz();
    EXPECT_EQ(kolejnosc, (std::vector<int>{1, 5}));
    EXPECT_NE(pierwsze.get(), nullptr);
    for (auto it = okna.rbegin(); it != okna.rend(); ++it) it->zniszcz();
    EXPECT_EQ(pierwsze.get(), nullptr);
    EXPECT_EQ(drugie, nullptr);
    // Two windows at one place are a fault.
    formy::ZarejestrujOkno(1, pierwsze);
    formy::ZarejestrujOkno(1, pierwsze);
    EXPECT_THROW(formy::OknaStartowe(), std::logic_error);
    formy::WyczyscRejestrOkien();
}

// A window records what reaches it, in order.
std::vector<std::string> g_dziennik;
struct Zapisujace : formy::Formularz {
    Zapisujace() : Formularz("FormZ", "z", {100, 50}) {
        g_dziennik.push_back("konstruktor");
        Label1 = formy::Etykieta(this, "Label1", 0, 0, "-----");
    }
    void FormCreate() override { g_dziennik.push_back("FormCreate " + Label1->text().toStdString()); }
    QLabel* Label1;
};

// A window the start-up leaves to its first use is built by that use, before the use reaches
// it, as it would have been at start-up; from then on it is the same window. Windows with a
// step of their own, and those registered to be built at once, are built at start-up.
TEST_F(Toolkit, AWindowLeftToItsFirstUseIsBuiltByItAsAtStartUp) {
    formy::WyczyscRejestrOkien();
    static formy::OknoGlobalne<Zapisujace> naZadanie, odRazu, zKrokiem;
    g_dziennik.clear();
    formy::ZarejestrujOkno(3, naZadanie);
    formy::ZarejestrujOkno(1, odRazu, {}, formy::Budowa::OdRazu);
    formy::ZarejestrujOkno(2, zKrokiem, [] { g_dziennik.push_back("krok"); });
    auto okna = formy::OknaStartowe();
    for (auto& o : okna) o.odloz ? o.odloz() : static_cast<void>(o.utworz());
    EXPECT_TRUE(odRazu.Zbudowane());
    EXPECT_TRUE(zKrokiem.Zbudowane());
    EXPECT_EQ(g_dziennik, (std::vector<std::string>{"konstruktor", "FormCreate -----", "konstruktor",
                                                    "FormCreate -----", "krok"}));

    g_dziennik.clear();
    EXPECT_FALSE(naZadanie.Zbudowane());
    EXPECT_FALSE(okna[2].zbudowane());
    naZadanie->Label1->setText("COM3");  // a setting made before the window is ever shown
    EXPECT_EQ(g_dziennik, (std::vector<std::string>{"konstruktor", "FormCreate -----"}));
    Zapisujace* okno = naZadanie.get();
    EXPECT_EQ(okno->Label1->text(), "COM3");
    EXPECT_EQ(okno->objectName(), "FormZ");
    EXPECT_EQ(okna[2].utworz(), okno);
    EXPECT_EQ(&*naZadanie, okno);
    EXPECT_EQ(g_dziennik.size(), 2u);  // built once

    // At the end a window not built yet stays so, whatever reaches its global while the others go.
    for (auto& o : okna)
        if (o.porzuc) o.porzuc();
    for (auto it = okna.rbegin(); it != okna.rend(); ++it) it->zniszcz();
    EXPECT_EQ(naZadanie.get(), nullptr);
    EXPECT_EQ(odRazu.get(), nullptr);
    formy::WyczyscRejestrOkien();
    formy::ZarejestrujOkno(3, naZadanie);
    okna = formy::OknaStartowe();
    okna[0].odloz();
    okna[0].porzuc();
    EXPECT_EQ(naZadanie.get(), nullptr);
    EXPECT_FALSE(naZadanie.Zbudowane());
    formy::WyczyscRejestrOkien();
}

}  // namespace
