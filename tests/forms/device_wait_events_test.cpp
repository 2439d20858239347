// The windows during a device wait on the window thread: the person's input is dropped, but a
// window run modally meanwhile (the message that tells of the silence) takes keys and clicks,
// so it can be read and closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "core/device_wait.h"
#include "forms/device_wait_events.h"
#include "forms/seams.h"
#include "support/qt_app.h"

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

}  // namespace
