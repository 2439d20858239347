// The windows during a device wait on the window thread: the person's input is dropped, but a
// window run modally meanwhile (the message that tells of the silence) takes keys and clicks,
// so it can be read and closed. A click whose press set off the wait (leaving a field that talks
// to the device) still clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/device_wait.h"
#include "forms/device_wait_events.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/seams.h"
#include "support/qt_app.h"
#include "support/recorder.h"

namespace {

TEST(CzekanieOkien, AWindowRunModallyDuringAWaitTakesInputAndNoOtherWindowDoes) {
    testy::Aplikacja();
    formy::PrzywrocSzwy();
    formy::PodlaczCzekanieOkien(true);
    QPushButton obok("obok");  // a button of a window that was there before the wait
    int obokKlikniecia = 0;
    QObject::connect(&obok, &QPushButton::clicked, [&] { ++obokKlikniecia; });
    obok.show();
    QDialog komunikat;
    auto* ok = new QPushButton("OK", &komunikat);
    int klikniecia = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++klikniecia; });
    {
        kv::CzekanieNaUrzadzenie czekanie(60000, kv::OdPoczatku);
        ASSERT_FALSE(czekanie.Pominiete());
        QTest::mouseClick(&obok, Qt::LeftButton);
        EXPECT_EQ(obokKlikniecia, 0) << "input during a wait is dropped";
        formy::UstawObslugeModalna([&](QDialog& d) {
            d.show();
            QTest::mouseClick(ok, Qt::LeftButton);
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Space);
            return 0;
        });
        formy::UruchomModalnie(komunikat);
        EXPECT_EQ(klikniecia, 2) << "the modal window's click and key";
        QTest::mouseClick(&obok, Qt::LeftButton);
        EXPECT_EQ(obokKlikniecia, 0) << "once it has closed, the wait drops input again";
    }
    QTest::mouseClick(&obok, Qt::LeftButton);
    EXPECT_EQ(obokKlikniecia, 1) << "after the wait, input counts";
    formy::PodlaczCzekanieOkien(false);
    formy::PrzywrocSzwy();
}

TEST(CzekanieOkien, AClickWhosePressLeavesAFieldThatWaitsStillClicks) {
    testy::Aplikacja();
    formy::PodlaczCzekanieOkien(true);
    QWidget okno;
    okno.resize(200, 100);
    auto* pole = new QLineEdit(&okno);
    auto* pudelko = new QCheckBox("SZTYWNA", &okno);
    pudelko->setGeometry(10, 50, 120, 22);
    auto* inne = new QCheckBox("CAŁKOWITA", &okno);
    inne->setGeometry(10, 75, 120, 22);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    pole->setFocus();
    QWindow* w = okno.windowHandle();
    const QPoint srodek = pudelko->geometry().center();
    int wyjscia = 0;
    // The field's exit reads from the device; the button is let go while it waits.
    formy::PrzyWyjsciu(pole, [&] {
        ++wyjscia;
        kv::CzekanieNaUrzadzenie czekanie(60000, kv::OdPoczatku);
        QTest::mouseRelease(w, Qt::LeftButton, {}, srodek);
        QTest::mouseClick(w, Qt::LeftButton, {}, inne->geometry().center());
    });
    QTest::mousePress(w, Qt::LeftButton, {}, srodek);
    QTest::qWait(50);
    EXPECT_EQ(wyjscia, 1);
    EXPECT_TRUE(pudelko->isChecked()) << "the click ticks the box";
    EXPECT_FALSE(pudelko->isDown()) << "the box is not left pressed";
    EXPECT_FALSE(inne->isChecked()) << "a whole click during the wait is dropped";
    QTest::mouseClick(w, Qt::LeftButton, {}, srodek);
    EXPECT_FALSE(pudelko->isChecked()) << "the next click takes the tick off";
    formy::PodlaczCzekanieOkien(false);
}

// Input the window system queued during a wait too short for the windows to be served (under
// 0.5 s) is dropped when the wait ends, not replayed once the windows take input again.
TEST(CzekanieOkien, InputQueuedDuringAShortWaitIsDroppedAtItsEnd) {
    testy::Aplikacja();
    formy::PodlaczCzekanieOkien(true);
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
    formy::PodlaczCzekanieOkien(false);
}

// A handler run from inside another (the outer one clicks a button) belongs to its action: once
// the inner one met a silent device, the outer one may send nothing more, and the silence is told
// once.
TEST(CzekanieOkien, AHandlerRunFromInsideAnotherEndsTheOuterAction) {
    testy::Aplikacja();
    RejestratorPowiadomien rejestrator;
    QPushButton wewnetrzny("wewnetrzny"), zewnetrzny("zewnetrzny");
    bool moznaWyslacPotem = true;
    formy::Obsluz(&wewnetrzny, [] { kv::ZakonczAkcje(kv::Czekanie::Termin); });
    formy::Obsluz(&zewnetrzny, [&] {
        wewnetrzny.click();
        moznaWyslacPotem = kv::MoznaWyslac();
        kv::ZakonczAkcje(kv::Czekanie::Termin);
    });
    zewnetrzny.click();
    EXPECT_FALSE(moznaWyslacPotem);
    ASSERT_EQ(rejestrator.Komunikaty().size(), 1u);
    EXPECT_EQ(rejestrator.Komunikaty()[0].komunikat, kv::kKomunikatCisza);
    EXPECT_TRUE(kv::MoznaWyslac()) << "the next action starts afresh";
}

}  // namespace
