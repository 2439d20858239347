// The windows during a device wait on the window thread, in a dialog run modally as the program
// runs its dialogs: the person's input is dropped, but a window run modally meanwhile (the
// message that tells of the silence) takes keys and clicks, so it can be read and closed. A click
// whose press set off the wait (leaving a field that talks to the device) still clicks when the
// wait got its answer, and only then. A close request waits for the action, and an action of a
// modal window opened inside another is an action of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTest>
#include <functional>
#include <map>
#include <utility>

#include "core/device_wait.h"
#include "core/port.h"
#include "forms/device_wait_events.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/seams.h"
#include "support/qt_app.h"
#include "support/recorder.h"

namespace {

class CzekanieOkien : public ::testing::Test {
protected:
    void SetUp() override {
        testy::Aplikacja();
        formy::PrzywrocSzwy();
        formy::PodlaczCzekanieOkien(true);
        // A modal run shows its dialog, does what the test set for it, and takes it down.
        formy::UstawObslugeModalna([this](QDialog& d) {
            d.show();
            if (auto a = przyModalnym_.find(&d); a != przyModalnym_.end()) a->second();
            d.hide();
            return 0;
        });
    }
    void TearDown() override {
        formy::PodlaczCzekanieOkien(false);
        formy::PrzywrocSzwy();
    }

    void PrzyModalnym(QDialog& d, std::function<void()> co) { przyModalnym_[&d] = std::move(co); }

    static void Obsluz(int razy = 5) {
        for (int i = 0; i < razy; ++i) QApplication::processEvents();
    }

    // A window with a field whose exit reads from the device and a check box beside it; the
    // test presses the box's middle with the focus in the field. A radio button below has a
    // mouse-up handler of the toolkit, counted.
    struct OknoZPolem {
        OknoZPolem() {
            okno.resize(200, 130);
            pole = new QLineEdit(&okno);
            pudelko = new QCheckBox("SZTYWNA", &okno);
            pudelko->setGeometry(10, 50, 120, 22);
            inne = new QCheckBox("CAŁKOWITA", &okno);
            inne->setGeometry(10, 75, 120, 22);
            opcja = new QRadioButton("ZŁOTY", &okno);
            opcja->setGeometry(10, 100, 120, 22);
            formy::PoWyborze(opcja, [this] { ++wybrania; });
            okno.show();
            okno.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
            pole->setFocus();
        }
        QWindow* Okno() { return okno.windowHandle(); }
        QPoint Srodek() const { return pudelko->geometry().center(); }
        void Wcisnij() {
            QTest::mousePress(Okno(), Qt::LeftButton, {}, Srodek());
            QTest::qWait(50);
        }

        QWidget okno;
        QLineEdit* pole;
        QCheckBox* pudelko;
        QCheckBox* inne;
        QRadioButton* opcja;
        int wybrania = 0;
    };

private:
    std::map<QDialog*, std::function<void()>> przyModalnym_;
};

// A control that counts the double-clicks it gets (a grid's cell opens its editor on one).
class Podwojne : public QWidget {
public:
    using QWidget::QWidget;
    int ile = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { ++ile; }
};

TEST_F(CzekanieOkien, AWindowRunModallyDuringAWaitTakesInputAndNoOtherWindowDoes) {
    // The window whose action waits, run modally: a button, and a menu with an item that has an
    // accelerator.
    QDialog okno;
    auto* przycisk = new QPushButton("obok", &okno);
    przycisk->move(0, 40);
    auto* podwojne = new Podwojne(&okno);
    podwojne->setGeometry(0, 80, 100, 30);
    auto* menu = new QMenuBar(&okno);
    QMenu* plik = menu->addMenu("&Plik");
    QAction* zapisz = plik->addAction("Zapisz");
    zapisz->setShortcut(Qt::CTRL | Qt::Key_S);
    int klikniecia = 0, wybrania = 0, rozwiniecia = 0;
    QObject::connect(przycisk, &QPushButton::clicked, [&] { ++klikniecia; });
    QObject::connect(zapisz, &QAction::triggered, [&] { ++wybrania; });
    QObject::connect(plik, &QMenu::aboutToShow, [&] {
        ++rozwiniecia;
        QMetaObject::invokeMethod(plik, &QMenu::close, Qt::QueuedConnection);
    });
    // What the person does to it, and what shows that it got through.
    struct Wejscie {
        const char* nazwa;
        std::function<void()> zrob;
        const int& skutek;
    };
    const std::vector<Wejscie> wejscia = {
        {"a click", [&] { QTest::mouseClick(przycisk, Qt::LeftButton); }, klikniecia},
        {"a double-click",
         [&] {
             QTest::mouseDClick(podwojne, Qt::LeftButton);
             QTest::mouseRelease(podwojne, Qt::LeftButton);
         },
         podwojne->ile},
        {"the item's accelerator", [&] { QTest::keyClick(&okno, Qt::Key_S, Qt::ControlModifier); }, wybrania},
        {"the menu's letter", [&] { QTest::keyClick(&okno, Qt::Key_P, Qt::AltModifier); }, rozwiniecia},
    };
    const auto nicNieDoszlo = [&](const char* kiedy) {
        for (const Wejscie& w : wejscia) {
            const int przed = w.skutek;
            w.zrob();
            Obsluz();
            EXPECT_EQ(w.skutek, przed) << w.nazwa << ": " << kiedy;
        }
    };
    QDialog komunikat;
    auto* ok = new QPushButton("OK", &komunikat);
    int okKlikniecia = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okKlikniecia; });
    PrzyModalnym(komunikat, [&] {
        QTest::mouseClick(ok, Qt::LeftButton);
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
    });
    bool uruchomiony = false;
    PrzyModalnym(okno, [&] {
        uruchomiony = true;
        okno.activateWindow();
        QApplication::setActiveWindow(&okno);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        {
            kv::CzekanieNaUrzadzenie czekanie(60000, kv::OdPoczatku);
            ASSERT_FALSE(czekanie.Pominiete());
            nicNieDoszlo("during the wait");
            formy::UruchomModalnie(komunikat);
            EXPECT_EQ(okKlikniecia, 2) << "the modal window's click and key";
            nicNieDoszlo("once the modal window has closed, the wait drops input again");
        }
        QApplication::setActiveWindow(&okno);
        for (const Wejscie& w : wejscia) {
            const int przed = w.skutek;
            w.zrob();
            Obsluz();
            EXPECT_GT(w.skutek, przed) << w.nazwa << " after the wait";
        }
    });
    formy::UruchomModalnie(okno);
    EXPECT_TRUE(uruchomiony) << "the window ran modally";
}

TEST_F(CzekanieOkien, AClickWhosePressLeavesAFieldThatWaitsStillClicks) {
    OknoZPolem o;
    int wyjscia = 0;
    // The field's exit reads from the device; the button is let go while it waits.
    formy::PrzyWyjsciu(o.pole, [&] {
        ++wyjscia;
        kv::CzekanieNaUrzadzenie czekanie(60000, kv::OdPoczatku);
        QTest::mouseRelease(o.Okno(), Qt::LeftButton, {}, o.Srodek());
        QTest::mouseClick(o.Okno(), Qt::LeftButton, {}, o.inne->geometry().center());
    });
    o.Wcisnij();
    EXPECT_EQ(wyjscia, 1);
    EXPECT_TRUE(o.pudelko->isChecked()) << "the click ticks the box";
    EXPECT_FALSE(o.pudelko->isDown()) << "the box is not left pressed";
    EXPECT_FALSE(o.inne->isChecked()) << "a whole click during the wait is dropped";
    QTest::mouseClick(o.Okno(), Qt::LeftButton, {}, o.Srodek());
    EXPECT_FALSE(o.pudelko->isChecked()) << "the next click takes the tick off";
}

// The release held during the wait clicks nothing when the wait ended without its answer, or
// when the exit, after a wait that got its answer, disabled the control that took the press or
// closed its window; the control is let go all the same. So for a check box, and for a radio
// button whose mouse-up handler of the toolkit (which a disabled control's release still reaches)
// must not run either; with the wait answered and the control as it was, the radio button is
// chosen and its handler runs once.
enum class PoWyjsciu { Escape, Cisza, Wylaczona, OknoZamkniete, Nic };
struct Puszczenie {
    const char* nazwa;
    PoWyjsciu co;
    bool opcja = false;  // the press on the radio button, not on the check box
};

class PuszczeniePoCzekaniu : public CzekanieOkien, public ::testing::WithParamInterface<Puszczenie> {};

TEST_P(PuszczeniePoCzekaniu, ClicksOnlyAfterAnAnswerOnAControlStillThere) {
    OknoZPolem o;
    const PoWyjsciu co = GetParam().co;
    QAbstractButton* cel = GetParam().opcja ? static_cast<QAbstractButton*>(o.opcja) : o.pudelko;
    const QPoint srodek = cel->geometry().center();
    bool pierwsze = true;  // only the first exit waits (a disabled control may hand the focus back)
    formy::PrzyWyjsciu(o.pole, [&] {
        if (!std::exchange(pierwsze, false)) return;
        {
            Port lacze;  // not open: a wait on it gets no answer
            kv::CzekanieNaUrzadzenie czekanie(60000, kv::OdPoczatku, lacze);
            QTest::mouseRelease(o.Okno(), Qt::LeftButton, {}, srodek);
            if (co == PoWyjsciu::Escape) {
                QTest::keyClick(o.Okno(), Qt::Key_Escape);
                EXPECT_EQ(czekanie.NaBajty(), kv::Czekanie::Przerwano);
            } else if (co == PoWyjsciu::Cisza) {
                EXPECT_EQ(czekanie.NaBajty(), kv::Czekanie::Termin);
            }
        }
        // What the exit does after a wait that got its answer.
        if (co == PoWyjsciu::Wylaczona) cel->setEnabled(false);
        if (co == PoWyjsciu::OknoZamkniete) o.okno.close();
    });
    QTest::mousePress(o.Okno(), Qt::LeftButton, {}, srodek);
    QTest::qWait(50);
    const bool klik = co == PoWyjsciu::Nic;
    EXPECT_EQ(cel->isChecked(), klik);
    EXPECT_EQ(o.wybrania, klik && GetParam().opcja ? 1 : 0);
    EXPECT_FALSE(cel->isDown());
    if (klik) return;
    // The next click of the person counts.
    cel->setEnabled(true);
    o.okno.show();
    QTest::mouseClick(o.Okno(), Qt::LeftButton, {}, srodek);
    EXPECT_TRUE(cel->isChecked());
    EXPECT_EQ(o.wybrania, GetParam().opcja ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Konce, PuszczeniePoCzekaniu,
                         ::testing::Values(Puszczenie{"Escape", PoWyjsciu::Escape},
                                           Puszczenie{"Silence", PoWyjsciu::Cisza},
                                           Puszczenie{"ControlDisabled", PoWyjsciu::Wylaczona},
                                           Puszczenie{"WindowClosed", PoWyjsciu::OknoZamkniete},
                                           Puszczenie{"RadioEscape", PoWyjsciu::Escape, true},
                                           Puszczenie{"RadioSilence", PoWyjsciu::Cisza, true},
                                           Puszczenie{"RadioDisabled", PoWyjsciu::Wylaczona, true},
                                           Puszczenie{"RadioWindowClosed", PoWyjsciu::OknoZamkniete, true},
                                           Puszczenie{"RadioAnswered", PoWyjsciu::Nic, true}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// Input the window system queued during a wait too short for the windows to be served (under
// 0.5 s) is dropped when the wait ends, not replayed once the windows take input again.
TEST_F(CzekanieOkien, InputQueuedDuringAShortWaitIsDroppedAtItsEnd) {
    QPushButton przycisk("przycisk");
    int klikniecia = 0;
    QObject::connect(&przycisk, &QPushButton::clicked, [&] { ++klikniecia; });
    przycisk.show();
    const auto spacja = [&] {
        QCoreApplication::postEvent(&przycisk, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        QCoreApplication::postEvent(&przycisk, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
    };
    {
        kv::CzekanieNaUrzadzenie czekanie(60000, kv::OdPoczatku);
        ASSERT_FALSE(czekanie.Pominiete());
        spacja();
    }
    QApplication::processEvents();
    EXPECT_EQ(klikniecia, 0) << "a key pressed during the wait";
    spacja();
    QApplication::processEvents();
    EXPECT_EQ(klikniecia, 1) << "the same key after the wait";
}

// A handler run from inside another (the outer one clicks a button) belongs to its action: once
// the inner one met a silent device, the outer one may send nothing more, and the silence is told
// once. One run in a modal window the outer one opens is an action of its own: its silence does
// not end the outer one.
struct Wewnetrzna {
    const char* nazwa;
    bool wOknieModalnym;
    bool zewnetrznaTrwa;
    std::size_t powiedziano;
};

class AkcjaWewnetrzna : public CzekanieOkien, public ::testing::WithParamInterface<Wewnetrzna> {};

TEST_P(AkcjaWewnetrzna, EndsTheOuterActionOnlyWhenRunFromItsOwnWindow) {
    const Wewnetrzna& p = GetParam();
    RejestratorPowiadomien rejestrator;
    QDialog modalne;
    auto* wewnetrzny = new QPushButton("wewnetrzny", &modalne);
    QPushButton zewnetrzny("zewnetrzny");
    bool moznaWyslacPotem = !p.zewnetrznaTrwa;
    formy::Obsluz(wewnetrzny, [] { kv::ZakonczAkcje(kv::Czekanie::Termin); });
    PrzyModalnym(modalne, [&] { wewnetrzny->click(); });
    formy::Obsluz(&zewnetrzny, [&] {
        if (p.wOknieModalnym)
            formy::UruchomModalnie(modalne);
        else
            wewnetrzny->click();
        moznaWyslacPotem = kv::MoznaWyslac();
        kv::ZakonczAkcje(kv::Czekanie::Termin);
    });
    zewnetrzny.click();
    EXPECT_EQ(moznaWyslacPotem, p.zewnetrznaTrwa);
    ASSERT_EQ(rejestrator.Komunikaty().size(), p.powiedziano);
    for (const auto& k : rejestrator.Komunikaty()) EXPECT_EQ(k.komunikat, kv::kKomunikatCisza);
    EXPECT_TRUE(kv::MoznaWyslac()) << "the next action starts afresh";
}

INSTANTIATE_TEST_SUITE_P(Miejsca, AkcjaWewnetrzna,
                         ::testing::Values(Wewnetrzna{"SameWindow", false, false, 1},
                                           Wewnetrzna{"ModalWindow", true, true, 2}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// A close request during the first wait of the work, which then shows a message: the window stays
// while the message is read, and closes once the work has returned. The work is a button's
// action; a handler run from inside it, which waits, after which the action serves the window
// thread's queue (as one waiting for a worker does); or the showing of the window (no action of
// its own), in a dialog a menu item runs modally.
enum class Praca { Akcja, HandlerWAkcji, Pokazanie };
struct Zamkniecie {
    const char* nazwa;
    Praca praca;
};

class ZamkniecieWCzekaniu : public CzekanieOkien, public ::testing::WithParamInterface<Zamkniecie> {};

class OknoZPokazaniem : public QDialog {
public:
    std::function<void()> przyPokazaniu;

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (!e->spontaneous() && przyPokazaniu) przyPokazaniu();
    }
};

TEST_P(ZamkniecieWCzekaniu, TakesEffectWhenTheWorkReturnsNotWhileItsMessageShows) {
    const Praca praca = GetParam().praca;
    OknoZPokazaniem okno;
    auto* przycisk = new QPushButton("PROGRAMUJ", &okno);
    auto* wewnetrzny = new QPushButton("wewnetrzny", &okno);
    QDialog komunikat;
    const auto czekaj = [&] {
        kv::CzekanieNaUrzadzenie czekanie(0, kv::OdPoczatku);
        ASSERT_FALSE(czekanie.Pominiete());
        QCoreApplication::postEvent(&okno, new QCloseEvent);  // comes in at the wait's end
    };
    formy::Obsluz(wewnetrzny, czekaj);
    formy::Obsluz(przycisk, [&] {
        if (praca == Praca::HandlerWAkcji) {
            wewnetrzny->click();
            Obsluz();
        } else {
            czekaj();
        }
        formy::UruchomModalnie(komunikat);
    });
    if (praca == Praca::Pokazanie) okno.przyPokazaniu = [&] {
        czekaj();
        formy::UruchomModalnie(komunikat);
    };
    std::vector<bool> otwartePrzyKomunikacie;
    PrzyModalnym(komunikat, [&] {
        Obsluz();  // the message's own modal run serves the queue
        otwartePrzyKomunikacie.push_back(okno.isVisible());
    });
    bool zamknietePoPracy = false;
    PrzyModalnym(okno, [&] {
        okno.przyPokazaniu = nullptr;
        if (praca != Praca::Pokazanie) przycisk->click();
        Obsluz();
        zamknietePoPracy = !okno.isVisible();
    });
    formy::Bezpiecznie([&] { formy::UruchomModalnie(okno); });  // as a menu item opens it
    EXPECT_EQ(otwartePrzyKomunikacie, std::vector<bool>{true});
    EXPECT_TRUE(zamknietePoPracy);
}

INSTANTIATE_TEST_SUITE_P(Prace, ZamkniecieWCzekaniu,
                         ::testing::Values(Zamkniecie{"ButtonAction", Praca::Akcja},
                                           Zamkniecie{"HandlerRunInsideTheAction", Praca::HandlerWAkcji},
                                           Zamkniecie{"ShowingTheWindow", Praca::Pokazanie}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
