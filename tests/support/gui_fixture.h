#pragma once
// The fixture of window tests: the application headless, every seam reset, no message box or
// file dialog ever opened, the modal runs and the exception display recorded, a fresh data
// folder, device messages recorded, short device deadlines, and on demand a simulated device
// on a pseudo-terminal with the serial link open to it. Controls are driven by object name:
//
//     class VatRates : public testy::TestOkien {};
//     TEST_F(VatRates, RepeatPromptWhenRatesAreUnchanged) {
//         auto drukarka = Urzadzenie(std::make_shared<sim::PersonaDrukarkiVelmira>());
//         TForm6 okno; okno.Utworz(); Pokaz(okno);
//         Wpisz(okno, "Edit1", "23,00");
//         Kliknij(okno, "BitBtn1");
//         EXPECT_TRUE(Widoczny(okno, "GroupBox1"));
//         EXPECT_EQ(Tekst(okno, "Label61"), "Podane stawki są już zaprogramowane.");
//         EXPECT_EQ(wyjatki, std::vector<QString>{});
//         Zdjecie(okno, "stawki-ptu");     // build-test/tests/Form6-stawki-ptu.png, look at it
//     }
//
// What the windows asked for is in: modalne (object names of windows run modally, in order),
// wyjatki (texts shown by the exception display), formy::PokazaneKomunikaty() (message boxes),
// komunikaty.Komunikaty() (PokazBlad / PokazInformacje of device code), konce (program ends).
// Answers are queued with formy::UstawNastepnaOdpowiedz / formy::UstawNastepnyPlik, and a
// modal run is answered by odpowiedzModalna (default: Rejected without showing the window).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/deadlines.h"
#include "core/pc_clock.h"
#include "core/port.h"
#include "core/records.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/device_wait_events.h"
#include "forms/global_window.h"
#include "forms/grid.h"
#include "forms/handlers.h"
#include "forms/seams.h"
#include "sim/pty_peer.h"
#include "support/moment.h"
#include "support/pictures.h"
#include "support/qt_app.h"
#include "support/recorder.h"
#include "support/temp_dir.h"

namespace testy {

// What a helper looks in by object name: a window or control given by pointer, or a window's
// global (Form6), which, as any use of it, builds the window if it is not yet.
class Obiekt {
public:
    Obiekt(const QObject* o) : o_(o) {}
    template <class T>
    Obiekt(const formy::OknoGlobalne<T>& okno) : o_(okno.get()) {}
    const QObject* operator->() const { return o_; }
    operator const QObject*() const { return o_; }

private:
    const QObject* o_;
};

class TestOkien : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QCoreApplication::instance()) Aplikacja();
        formy::PrzywrocSzwy();
        formy::BezOkien(true);
        formy::UstawKatalogDanych(dane.Sciezka());
        formy::UstawObslugeModalna([this](QDialog& d) {
            modalne.push_back(d.objectName());
            return odpowiedzModalna ? odpowiedzModalna(d) : int(QDialog::Rejected);
        });
        formy::UstawWyswietlanieWyjatkow([this](const QString& t) { wyjatki.push_back(t); });
        formy::UstawZakonczenie([this] { ++konce; });
        // Real deadlines: a wait ends as soon as its answer is there, so an answering device
        // costs nothing, and a loaded machine cannot make an answer late. A test of a silent
        // device says how long its silence lasts (Cisza).
        kv::UstawSkaleTerminow(1.0);
        PrzerwijOperacje.store(false);
        formy::PodlaczCzekanieOkien(true);
    }
    void TearDown() override {
        if (osoba_.joinable()) osoba_.join();
        // Workers of the test are stopped and joined (a joinable thread left at exit aborts).
        formy::ZatrzymajWatki();
        formy::WznowPoZamknieciu();
        if (peer_) PortKomunikacyjny.Close();
        formy::PodlaczCzekanieOkien(false);
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(0);
        kv::UstawCisze(0);
        formy::UstawWyswietlanieWyjatkow(nullptr);
        formy::PrzywrocSzwy();
        PrzerwijOperacje.store(false);
    }

    // A simulated device on a pseudo-terminal, the serial link open to it (family 0: answers
    // end with "\", 1: with ETX, as PortKomunikacyjny.RodzinaUrzadzenia).
    template <class P>
    std::shared_ptr<P> Urzadzenie(std::shared_ptr<P> persona, int rodzina = 0) {
        if (!peer_) peer_ = std::make_unique<sim::PtyPeer>();
        peer_->UstawPersone(persona);
        if (!PortKomunikacyjny.IsOpen()) {
            EXPECT_EQ(PortKomunikacyjny.Open(0, peer_->Sciezka().c_str(), 9600), 0);
        }
        PortKomunikacyjny.RodzinaUrzadzenia = static_cast<std::uint8_t>(rodzina);
        return persona;
    }
    sim::PtyPeer& Peer() { return *peer_; }

    // The person presses Escape once the device has received `bajty` (after this call) and ms
    // more have passed; a device wait takes the key from 0.5 s on. The person runs on a thread of
    // its own; the key events are made here, on the window thread, as input events are, and go
    // to the application, which outlives every window (with no wait running, nothing takes
    // them). The next call, or the end of the test, waits for the person.
    void EscapePo(const std::string& bajty, int ms = 700) {
        if (osoba_.joinable()) osoba_.join();
        const std::size_t od = Peer().Odebrane().size();
        auto* wcisniecie = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        auto* puszczenie = new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        osoba_ = std::thread([this, bajty, ms, od, wcisniecie, puszczenie] {
            const auto doszly = [&](const std::string& s) { return s.find(bajty, od <= s.size() ? od : 0) != std::string::npos; };
            if (!Peer().CzekajNa(doszly, 20000)) {
                delete wcisniecie;
                delete puszczenie;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            QCoreApplication::postEvent(QCoreApplication::instance(), wcisniecie);
            QCoreApplication::postEvent(QCoreApplication::instance(), puszczenie);
        });
    }

    // A test of a silent device: no wait lasts longer than ms, whatever its real deadline, so the
    // silence costs ms a wait. While other commands are still answered, 1 s (kCiszaMs): an
    // answer comes within it however loaded the machine; shorter (kCiszaCalkowitaMs) only when
    // the device answers nothing at all. 0: the real deadlines again.
    static constexpr int kCiszaMs = 1000;
    static constexpr int kCiszaCalkowitaMs = 200;
    static void Cisza(int ms = kCiszaMs) { kv::UstawCisze(ms); }

    // The PC clock stands at the moment (Chwila, support/moment.h) until it is set again; the
    // real clock comes back when the test ends (TearDown resets every seam).
    static void ZegarStoi(std::tm chwila) {
        UstawZegarKomputera([chwila] { return chwila; });
    }

    // The control of the window by object name; fails the test when there is none.
    template <class W = QWidget>
    static W* Znajdz(Obiekt okno, const char* nazwa) {
        W* w = okno->findChild<W*>(QString::fromUtf8(nazwa));
        EXPECT_NE(w, nullptr) << "no " << nazwa << " in " << okno->objectName().toStdString();
        return w;
    }

    // Shows the window (not modal) and makes it active, as a person would see it. (The offscreen
    // platform does not activate a window shown again after it was hidden: set it active too.)
    static void Pokaz(QWidget& okno) {
        okno.show();
        okno.activateWindow();
        QApplication::setActiveWindow(&okno);
        QApplication::processEvents();
    }

    // Clicks a button, an action (menu item) or any other control by name, as a person can: a
    // hidden or disabled control fails the test and is not clicked.
    static void Kliknij(Obiekt okno, const char* nazwa) {
        if (auto* a = okno->findChild<QAction*>(QString::fromUtf8(nazwa))) {
            ASSERT_TRUE(a->isEnabled()) << nazwa << " is disabled";
            a->trigger();
            return;
        }
        QWidget* w = Znajdz(okno, nazwa);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << nazwa << " is not visible";
        ASSERT_TRUE(w->isEnabled()) << nazwa << " is disabled";
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            w->setFocus(Qt::MouseFocusReason);
            b->click();
        } else {
            QTest::mouseClick(w, Qt::LeftButton);
        }
        QApplication::processEvents();
    }

    // Focuses the edit (or editable list), selects what it holds and types the text key by key,
    // so typing limits, masks and change handlers act as for a person.
    static void Wpisz(Obiekt okno, const char* nazwa, const QString& tekst) {
        QWidget* w = Znajdz(okno, nazwa);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isEnabled()) << nazwa << " is disabled";
        w->setFocus(Qt::TabFocusReason);
        QLineEdit* e = qobject_cast<QLineEdit*>(w);
        if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
        ASSERT_NE(e, nullptr) << nazwa << " takes no typing";
        e->selectAll();
        if (!e->text().isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        e->home(false);
        // Letters outside ASCII (Polish letters) have no key code of their own: they are sent
        // as key events carrying the letter, as a keyboard layout sends them.
        for (const QChar c : tekst) {
            if (c.unicode() < 0x80)
                QTest::keyClick(e, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QApplication::processEvents();
    }

    // A click on the cell of the grid, scrolled into view first, as a person gives it.
    static void KliknijKomorke(formy::WidokSiatki* s, int w, int k) {
        s->scrollTo(s->Model()->index(w, k));
        const QRect r = s->visualRect(s->Model()->index(w, k));
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }

    // Presses a key in the control (Enter, Tab, ...).
    static void Klawisz(Obiekt okno, const char* nazwa, Qt::Key klawisz) {
        QWidget* w = Znajdz(okno, nazwa);
        ASSERT_NE(w, nullptr);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, klawisz);
        QApplication::processEvents();
    }

    // A close request of the window system (the title bar's close button, Alt+F4): the shown
    // window's platform window is asked to close, which gives the window the close event a
    // window manager's request gives.
    static void ZamknijZSystemu(QWidget& okno) {
        ASSERT_NE(okno.windowHandle(), nullptr) << okno.objectName().toStdString() << " is not shown";
        okno.windowHandle()->close();
        QApplication::processEvents();
    }

    // A key pressed and released as the keyboard sends it: to the window, which hands it to its
    // focused control (wherever the focus is now, not to a control the test names).
    static void KlawiszWOknie(QWidget& okno, Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        ASSERT_NE(okno.windowHandle(), nullptr) << okno.objectName().toStdString() << " is not shown";
        QTest::keyClick(okno.windowHandle(), klawisz, mod);
        QApplication::processEvents();
    }

    // Picks the item of a drop-down list by its text, as a person does with the mouse.
    static void Wybierz(Obiekt okno, const char* nazwa, const QString& pozycja) {
        auto* c = Znajdz<QComboBox>(okno, nazwa);
        ASSERT_NE(c, nullptr);
        const int i = c->findText(pozycja, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(i, 0) << "no item " << pozycja.toStdString() << " in " << nazwa;
        c->setCurrentIndex(i);
        emit c->activated(i);
        QApplication::processEvents();
    }

    // The text the control shows.
    static QString Tekst(Obiekt okno, const char* nazwa) {
        QWidget* w = Znajdz(okno, nazwa);
        return w ? formy::TekstKontrolki(w) : QString();
    }
    static bool Widoczny(Obiekt okno, const char* nazwa) {
        QWidget* w = Znajdz(okno, nazwa);
        return w && w->isVisible();
    }

    // The texts of the message boxes shown so far, in order.
    static std::vector<QString> Okienka() {
        std::vector<QString> w;
        for (const auto& k : formy::PokazaneKomunikaty()) w.push_back(k.tekst);
        return w;
    }

    // Saves a picture of the window as <build>/tests/<window>-<nazwa>.png and returns its path.
    static QString Zdjecie(QWidget& okno, const QString& nazwa) {
        const QString plik = PlikZdjecia(okno, nazwa);
        EXPECT_TRUE(okno.grab().save(plik)) << plik.toStdString();
        return plik;
    }

    KatalogTymczasowy dane;
    RejestratorPowiadomien komunikaty;
    std::vector<QString> modalne;
    std::vector<QString> wyjatki;
    std::function<int(QDialog&)> odpowiedzModalna;
    int konce = 0;

private:
    std::unique_ptr<sim::PtyPeer> peer_;
    std::thread osoba_;
};

}  // namespace testy
