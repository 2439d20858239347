// The windows while the program waits for a printer that does not answer: they repaint, Escape
// ends the wait with its own message, clicks and keys are dropped, timers and queued calls wait,
// a second exchange is refused, a close request waits for the action, and an action of several
// commands stops at its first silent one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/records.h"
#include "forms/application.h"
#include "forms/global_window.h"
#include "printer_ui/daily_report_dialog.h"
#include "printer_ui/printer_fixture.h"
#include "printer_ui/printer_tests_dialog.h"
#include "support/wait.h"
#include "velmira/printer_reports.h"

namespace {

using Zegar = std::chrono::steady_clock;
using testy::MsOd;

// A window that notes every time it is painted, and whether a device wait was running then; a
// resize asks for a repaint, as a window manager's resize does.
class Sonda : public QWidget {
public:
    Sonda() { resize(120, 60); }
    std::vector<bool> malowania;
    std::function<void()> przyMalowaniu;

protected:
    void paintEvent(QPaintEvent*) override {
        malowania.push_back(kv::CzekanieNaWatkuOkien());
        QPainter(this).fillRect(rect(), Qt::white);
        if (przyMalowaniu) przyMalowaniu();
    }
    void resizeEvent(QResizeEvent*) override { update(); }
};

class CzekanieNaDrukarke : public testy::TestDrukarki {
protected:
    void TearDown() override {
        if (osoba_.joinable()) osoba_.join();
        TestDrukarki::TearDown();
    }

    // A VELMIRA printer that answers its status bytes but stays silent on the given command.
    void MilczacaNa(const std::string& mnemonik) {
        DrukarkaVelmira();
        StanVelmira([&](sim::PersonaDrukarkiVelmira& d) {
            d.UstawObsluge(mnemonik, [](sim::PersonaDrukarkiVelmira&, const sim::RozkazVelmira&) { return std::string(); });
        });
    }

    // What a person does while the program waits: once the printer has received `bajty`, and
    // 0.7 s more (past the point where the windows are served), runs `co` on its own thread.
    void WTrakcieCzekania(const std::string& bajty, std::function<void()> co) {
        osoba_ = std::thread([this, bajty, co = std::move(co)] {
            if (!Peer().CzekajNa([&](const std::string& s) { return s.find(bajty) != std::string::npos; }, 20000))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            co();
        });
    }

    // Input made here on the window thread (an input event takes its device there) and posted
    // by WTrakcieCzekania's person.
    struct Wejscie {
        QObject* cel;
        QEvent* zdarzenie;
    };
    static std::vector<Wejscie> Klawisz(QWidget* w, int klawisz) {
        return {{w, new QKeyEvent(QEvent::KeyPress, klawisz, Qt::NoModifier)},
                {w, new QKeyEvent(QEvent::KeyRelease, klawisz, Qt::NoModifier)}};
    }
    static std::vector<Wejscie> Klik(QWidget* w) {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        const QPointF g = w->mapToGlobal(p);
        return {{w, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier)},
                {w, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier)}};
    }
    static void Wyslij(std::vector<Wejscie> wejscie) {
        for (const Wejscie& w : wejscie) QCoreApplication::postEvent(w.cel, w.zdarzenie);
    }

private:
    std::thread osoba_;
};

// Each window below is opened as the program opens it, run modally: a wait inside it is one of
// a modal run, and still drops input, ends at Escape and holds a close request.

TEST_F(CzekanieNaDrukarke, EscapeEndsTheWaitAtOnceWithItsOwnMessage) {
    MilczacaNa("#r");
    kv::UstawTerminyKlas(60000);  // the daily report would be waited for a minute
    PrzyOknie("Form10", [&](QDialog& okno) {
        WTrakcieCzekania("#r", [escape = Klawisz(&okno, Qt::Key_Escape)] { Wyslij(escape); });
        const auto start = Zegar::now();
        Kliknij(&okno, "BitBtn1");
        EXPECT_LT(MsOd(start), 30000);
        EXPECT_FALSE(okno.isVisible());  // the report window closes as after any answer
    });
    formy::OtworzModalnie(Form10);
    EXPECT_EQ(modalne, std::vector<QString>{"Form10"});
    const auto k = komunikaty.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatPrzerwano);
    EXPECT_EQ(Cp1250DoUtf8(k[0].komunikat), "Przerwano oczekiwanie na odpowiedź urządzenia.");
}

TEST_F(CzekanieNaDrukarke, WindowsRepaintDuringALongWaitAndTimersAndQueuedCallsWaitForItsEnd) {
    MilczacaNa("#r");
    kv::UstawTerminyKlas(2000);
    Sonda sonda;
    Pokaz(sonda);
    sonda.malowania.clear();
    std::vector<bool> tykniecia, wywolania;
    QTimer zegar;
    zegar.setInterval(10);
    QObject::connect(&zegar, &QTimer::timeout, [&] { tykniecia.push_back(kv::CzekanieNaWatkuOkien()); });
    PrzyOknie("Form10", [&](QDialog& okno) {
        WTrakcieCzekania("#r", [&] {
            QCoreApplication::postEvent(&sonda, new QResizeEvent(QSize(130, 60), QSize(120, 60)));
            formy::NaWatkuOkienPozniej([&] { wywolania.push_back(kv::CzekanieNaWatkuOkien()); });
        });
        zegar.start();
        Kliknij(&okno, "BitBtn1");
    });
    formy::OtworzModalnie(Form10);
    // The window was painted while the printer was awaited; the timer did not fire inside the
    // wait, nor did the queued call run there, but both went on after it.
    EXPECT_NE(std::find(sonda.malowania.begin(), sonda.malowania.end(), true), sonda.malowania.end());
    for (int i = 0; i < 20 && (tykniecia.empty() || wywolania.empty()); ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    zegar.stop();
    EXPECT_FALSE(tykniecia.empty());
    EXPECT_EQ(std::find(tykniecia.begin(), tykniecia.end(), true), tykniecia.end());
    EXPECT_EQ(wywolania, std::vector<bool>{false});
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
}

// The test receipt is four commands; the printer is silent on the first. A click on OK and an
// Enter during the wait are dropped: nothing more goes out, during the wait or after it.
TEST_F(CzekanieNaDrukarke, ClickDuringTheWaitSendsNothingAndTheActionStopsAtItsSilentCommand) {
    MilczacaNa("$e");
    kv::UstawTerminyKlas(1500);
    // Another window with a button and an edit, which show whether any input reached them.
    QWidget inne;
    auto* przycisk = new QPushButton("X", &inne);
    auto* pole = new QLineEdit(&inne);
    pole->move(0, 40);
    int klikniecia = 0;
    QObject::connect(przycisk, &QPushButton::clicked, [&] { ++klikniecia; });
    Pokaz(inne);
    PrzyOknie("Form16", [&](QDialog& okno) {
        Wpisz(&okno, "Edit1", "Chleb");
        QWidget* ok = Znajdz(&okno, "BitBtn1");
        std::vector<Wejscie> wejscie = Klik(ok);
        for (int k : {Qt::Key_Return, Qt::Key_Space})
            for (const Wejscie& w : Klawisz(ok, k)) wejscie.push_back(w);
        for (const Wejscie& w : Klik(przycisk)) wejscie.push_back(w);
        for (const Wejscie& w : Klawisz(pole, Qt::Key_A)) wejscie.push_back(w);
        WTrakcieCzekania("0$e", [wejscie] { Wyslij(wejscie); });
        Kliknij(&okno, "BitBtn1");
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(okno.isVisible());
    });
    formy::OtworzModalnie(Form16);
    EXPECT_EQ(klikniecia, 0);
    EXPECT_EQ(pole->text(), "");
    EXPECT_EQ(Ladunki(), std::vector<std::string>{"0$e"});
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
}

// Something run from a window served during the wait cannot start another exchange on the link,
// and a close request for the window waits until the action has returned.
TEST_F(CzekanieNaDrukarke, SecondExchangeIsRefusedAndACloseRequestWaitsForTheAction) {
    MilczacaNa("$e");
    kv::UstawTerminyKlas(1500);
    Sonda sonda;
    Pokaz(sonda);
    std::vector<bool> otwartePodczas;
    sonda.przyMalowaniu = [&] {
        if (!kv::CzekanieNaWatkuOkien()) return;
        EXPECT_FALSE(kv::MoznaWyslac());
        VlmMonthlyReport();  // refused: nothing goes out, nothing is shown
        otwartePodczas.push_back(Form16->isVisible());
    };
    PrzyOknie("Form16", [&](QDialog& okno) {
        Wpisz(&okno, "Edit1", "Chleb");
        WTrakcieCzekania("0$e", [&] {
            QCoreApplication::postEvent(&okno, new QCloseEvent);
            QCoreApplication::postEvent(&sonda, new QResizeEvent(QSize(130, 60), QSize(120, 60)));
        });
        Kliknij(&okno, "BitBtn1");
        EXPECT_FALSE(otwartePodczas.empty());
        EXPECT_EQ(std::find(otwartePodczas.begin(), otwartePodczas.end(), false), otwartePodczas.end());
        for (int i = 0; i < 10 && okno.isVisible(); ++i) QApplication::processEvents();
        EXPECT_FALSE(okno.isVisible()) << "closed once the action has returned";
    });
    formy::OtworzModalnie(Form16);
    EXPECT_EQ(Ladunki(), std::vector<std::string>{"0$e"});
    EXPECT_EQ(komunikaty.Teksty(), std::vector<std::string>{kv::kKomunikatCisza});
}

}  // namespace
