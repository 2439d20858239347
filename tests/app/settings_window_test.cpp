// The settings window: port list, OFFLINE layout, confirm, return and exit buttons.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "app/application.h"
#include "app/settings_window.h"
#include "app/startup.h"
#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/port.h"
#include "core/records.h"
#include "core/settings.h"
#include "forms/application.h"
#include "forms/colours.h"
#include "forms/drop_down_list.h"
#include "forms/seams.h"
#include "forms/worker.h"
#include "offline/offline_main_window.h"
#include "platform/port_list.h"
#include "printer_ui/velmira_main_window.h"
#include "sim/pty_peer.h"
#include "sim/velmira_printer.h"
#include "support/bounded_wait.h"
#include "support/gui_fixture.h"

namespace fs = std::filesystem;

namespace {

class SettingsWindow : public testy::TestOkien {
protected:
    void SetUp() override {
        testy::Aplikacja<Aplikacja>();  // the program's own application object, before the fixture's
        TestOkien::SetUp();
        ::unsetenv("KALVARO_PORTS");
        Ustawienia = S_USTAWIENIA{};
        KoniecPrzyAnuluj = 0;
        // A sysfs tty folder of our own: one USB adapter, one serial port with a driver only,
        // and one tty without a device (not a serial port).
        sysfs = katalog.Sciezka() + "/tty";
        fs::create_directories(sysfs + "/ttyUSB0/device");
        fs::create_directories(katalog.Sciezka() + "/usb/1-1");
        std::ofstream(katalog.Sciezka() + "/usb/1-1/product") << "FT232R USB UART\n";
        fs::create_directories(katalog.Sciezka() + "/usb/1-1/1-1:1.0/ttyUSB0");
        fs::remove_all(sysfs + "/ttyUSB0/device");
        fs::create_directory_symlink(katalog.Sciezka() + "/usb/1-1/1-1:1.0/ttyUSB0", sysfs + "/ttyUSB0/device");
        fs::create_directories(sysfs + "/ttyS4/device");
        fs::create_directories(katalog.Sciezka() + "/drivers/serial8250");
        fs::create_directory_symlink(katalog.Sciezka() + "/drivers/serial8250", sysfs + "/ttyS4/device/driver");
        fs::create_directories(sysfs + "/tty0");
    }
    void TearDown() override {
        ::unsetenv("KALVARO_PORTS");
        TestOkien::TearDown();
    }
    // The window alone, its ports listed from the tty folder given. Its confirm button needs
    // the program's windows (SettingsWindowConfirm).
    std::unique_ptr<TCommSettings> Okno(const std::string& katalogSysfs) {
        formy::UstawKatalogPortow(katalogSysfs);
        auto o = std::make_unique<TCommSettings>();
        o->Utworz();
        return o;
    }

    KatalogTymczasowy katalog;
    std::string sysfs;
};

TEST_F(SettingsWindow, StartsAsTheDesignSays) {
    ::setenv("KALVARO_PORTS", "/tmp/kv-pty-a", 1);
    auto o = Okno(sysfs);
    EXPECT_EQ(o->windowTitle(), "Ustawienia");
    EXPECT_TRUE(o->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(o->size(), QSize(376, 269));  // the background picture's size
    EXPECT_EQ(o->ComboBox2->currentText(), "9600");
    EXPECT_EQ(o->ComboBox2->count(), 8);
    EXPECT_TRUE(o->ComboBox2->isEditable());
    EXPECT_EQ(o->ComboBox4->currentText(), "Xon/Xoff");
    EXPECT_EQ(o->ComboBox3->currentText(), QString::fromUtf8("Drukarki (protokół VELMIRA)"));
    EXPECT_EQ(o->ComboBox3->count(), 11);
    EXPECT_EQ(o->ComboBox3->itemText(10), "KESTRA");
    EXPECT_FALSE(o->ComboBox1->isEditable());
    EXPECT_EQ(o->ComboBox1->width(), 87);
    EXPECT_FALSE(o->CheckBox1->isChecked());
    EXPECT_TRUE(o->ComboBox3->isHidden());
    EXPECT_TRUE(o->Label4->isHidden());
    EXPECT_TRUE(o->BitBtn2->isHidden());
    EXPECT_FALSE(o->BitBtn1->isHidden());
    EXPECT_FALSE(o->BitBtn3->isHidden());
    for (const char* n : {"Image1", "Label1", "Label2", "Label3", "Label4", "Label5"})
        EXPECT_NE(o->findChild<QLabel*>(n), nullptr) << n;
    EXPECT_EQ(o->Label1->text(), "USTAWIENIA");
    Pokaz(*o);
    Zdjecie(*o, "ustawienia");
}

TEST_F(SettingsWindow, PortListFromTheSystemAndFromKalvaroPorts) {
    ::setenv("KALVARO_PORTS", "/tmp/kv-pty-a::/tmp/kv-pty-b", 1);
    auto o = Okno(sysfs);
    EXPECT_EQ(PortyWyliczone, 1);
    // The paths the user named come first, so the preselected entry is one of them.
    ASSERT_EQ(o->ComboBox1->count(), 4);
    EXPECT_EQ(o->ComboBox1->itemText(0), "/tmp/kv-pty-a   | KALVARO_PORTS");
    EXPECT_EQ(o->ComboBox1->itemText(2), "ttyS4   | serial8250");
    EXPECT_EQ(o->ComboBox1->itemText(3), "ttyUSB0   | FT232R USB UART");
    EXPECT_EQ(o->ComboBox1->currentIndex(), 0);

    // The path is the entry cut at its first blank; a name stands for /dev/<name>.
    const struct {
        int pozycja;
        const char* sciezka;
    } przypadki[] = {{0, "/tmp/kv-pty-a"}, {1, "/tmp/kv-pty-b"}, {2, "/dev/ttyS4"}, {3, "/dev/ttyUSB0"}};
    for (const auto& p : przypadki) {
        o->ComboBox1->setCurrentIndex(p.pozycja);
        EXPECT_TRUE(o->ZapamietajWybor());
        EXPECT_EQ(Ustawienia.sciezkaPortu, p.sciezka);
    }

    // The open list is 350 px wide, the field keeps its 87 px, open and closed.
    o->show();
    o->ComboBox1->showPopup();
    QWidget* lista = o->ComboBox1->view()->window();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->width(), 350);
    EXPECT_EQ(o->ComboBox1->width(), 87);
    o->ComboBox1->hidePopup();
    EXPECT_EQ(o->ComboBox1->width(), 87);
}

// A long path in the narrow field: closed, the field shows the path alone with both its ends
// (the end names the port) and the tooltip the whole entry; open, the list shows every entry
// whole.
TEST_F(SettingsWindow, ALongPortPathShowsBothEndsAndTheOpenListShowsWholeEntries) {
    const QString dluga = "/tmp/kalvaro-porty-wirtualne/drukarka-fiskalna-w-serwisie-A7";
    ::setenv("KALVARO_PORTS", (dluga + ":/tmp/kv-b").toUtf8().constData(), 1);
    auto o = Okno(sysfs);
    o->show();
    ASSERT_EQ(o->ComboBox1->currentIndex(), 0);
    const QString wpis = dluga + "   | KALVARO_PORTS";
    EXPECT_EQ(o->ComboBox1->currentText(), wpis);
    EXPECT_EQ(o->ComboBox1->toolTip(), wpis);
    const QString pole = o->ComboBox1->TekstPola();
    EXPECT_TRUE(pole.startsWith("/tm")) << pole.toStdString();
    EXPECT_TRUE(pole.endsWith("-A7")) << pole.toStdString();
    EXPECT_TRUE(pole.contains(QChar(0x2026))) << pole.toStdString();
    EXPECT_FALSE(pole.contains('|')) << pole.toStdString();
    EXPECT_LE(o->ComboBox1->fontMetrics().horizontalAdvance(pole), o->ComboBox1->width());
    EXPECT_EQ(o->ComboBox1->width(), 87);
    // The mouse resting on the field shows the whole path.
    o->activateWindow();
    QApplication::setActiveWindow(o.get());
    const QPoint nad(10, o->ComboBox1->height() / 2);
    QHelpEvent pomoc(QEvent::ToolTip, nad, o->ComboBox1->mapToGlobal(nad));
    QApplication::sendEvent(o->ComboBox1, &pomoc);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), wpis);
    QToolTip::hideText();
    const QString zdjecie = testy::KatalogZdjec() + "/ustawienia-dlugi-port.png";
    EXPECT_TRUE(o->grab().save(zdjecie));

    // A short entry fits whole, without its description.
    o->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(o->ComboBox1->TekstPola(), "/tmp/kv-b");
    EXPECT_EQ(o->ComboBox1->toolTip(), "/tmp/kv-b   | KALVARO_PORTS");

    o->ComboBox1->showPopup();
    QWidget* lista = o->ComboBox1->view()->window();
    const int potrzebna = o->ComboBox1->view()->fontMetrics().horizontalAdvance(wpis);
    EXPECT_GE(o->ComboBox1->view()->viewport()->width(), potrzebna) << "the longest entry is cut";
    EXPECT_GE(lista->width(), 350);
    EXPECT_EQ(o->ComboBox1->width(), 87);
    o->ComboBox1->hidePopup();
}

TEST_F(SettingsWindow, ADeviceWithoutADescriptionIsListedWithNothingAfterTheBar) {
    fs::create_directories(sysfs + "/ttyACM0/device");
    auto o = Okno(sysfs);
    EXPECT_EQ(o->ComboBox1->itemText(0), "ttyACM0   | ");
}

TEST_F(SettingsWindow, FallbackListWhenTheSystemHasNone) {
    auto o = Okno(katalog.Sciezka() + "/brak");
    EXPECT_EQ(PortyWyliczone, 0);
    const auto zastepcza = platform::ListaZastepcza();
    ASSERT_EQ(o->ComboBox1->count(), static_cast<int>(zastepcza.size()));
    EXPECT_EQ(o->ComboBox1->itemText(0).toStdString(), zastepcza.front());
    o->ComboBox1->setCurrentIndex(1);
    EXPECT_TRUE(o->ZapamietajWybor());
    EXPECT_EQ(Ustawienia.sciezkaPortu, "/dev/" + zastepcza[1]);
    o->show();
    o->ComboBox1->showPopup();
    EXPECT_EQ(o->ComboBox1->width(), 87);  // the width never changes with the fallback list
    EXPECT_LT(o->ComboBox1->view()->window()->width(), 350);
    EXPECT_EQ(o->ComboBox1->TekstPola(), QString::fromStdString(zastepcza[1]));
    o->ComboBox1->hidePopup();
}

TEST_F(SettingsWindow, OfflineToggleSwitchesTheTableBothWays) {
    auto o = Okno(sysfs);
    const long long kolor = TCommSettings::kKolorListy;
    auto sprawdz = [&](bool offline) {
        for (QWidget* w : {static_cast<QWidget*>(o->ComboBox1), static_cast<QWidget*>(o->ComboBox2),
                           static_cast<QWidget*>(o->ComboBox4)}) {
            EXPECT_EQ(w->isEnabled(), !offline) << w->objectName().toStdString();
            EXPECT_EQ(formy::Kolor(w), offline ? formy::clGray : kolor) << w->objectName().toStdString();
        }
        EXPECT_EQ(o->ComboBox3->isEnabled(), offline);
        EXPECT_EQ(o->ComboBox3->isHidden(), !offline);
        EXPECT_EQ(formy::Kolor(o->ComboBox3), offline ? kolor : formy::clGray);
        EXPECT_EQ(o->Label4->isHidden(), !offline);
    };
    Pokaz(*o);
    sprawdz(false);
    Kliknij(o.get(), "CheckBox1");
    sprawdz(true);
    Kliknij(o.get(), "CheckBox1");
    sprawdz(false);
}

// The confirm button with the program's windows made as the start-up makes them and a VELMIRA
// printer played by the simulator on a port listed through KALVARO_PORTS, after the system's
// ports of the tty tree above.
class SettingsWindowConfirm : public SettingsWindow {
protected:
    void SetUp() override {
        SettingsWindow::SetUp();
        kv::UstawSkaleTerminow(1.0);  // the printer answers: its status byte has its real 2 s
        ::setenv("KALVARO_PORTS", peer.Sciezka().c_str(), 1);
        formy::UstawKatalogPortow(sysfs);
        peer.UstawPersone(std::make_shared<sim::PersonaDrukarkiVelmira>());
        ModelKasy = S_K_DEVICE_TYPE{};
        UtworzOkna();
        rejestrator.emplace();  // after the message window, which takes the messages over
        CommSettings->show();
        auto* porty = CommSettings->ComboBox1;
        porty->setCurrentIndex(porty->findText(QString::fromStdString(peer.Sciezka()), Qt::MatchStartsWith));
        ASSERT_GE(porty->currentIndex(), 0) << "the simulator's port is not in the list";
    }
    void TearDown() override {
        rejestrator.reset();
        ZniszczOkna();
        PortKomunikacyjny.Close();
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        ModelKasy = S_K_DEVICE_TYPE{};
        kv::UstawSkaleTerminow(1.0);
        SettingsWindow::TearDown();
    }
    sim::PtyPeer peer;
    std::optional<RejestratorPowiadomien> rejestrator;
};

TEST_F(SettingsWindowConfirm, SpeedThatIsNotAWholeNumberIsRefusedWithAMessage) {
    for (const char* zla : {"abc", "", "96 00", "12.5", "99999999999"}) {
        rejestrator->Czysc();
        Ustawienia.predkosc = 4800;
        Wpisz(CommSettings, "ComboBox2", QString::fromUtf8(zla));
        Kliknij(CommSettings, "BitBtn1");
        EXPECT_EQ(Ustawienia.predkosc, 4800) << zla;
        ASSERT_EQ(rejestrator->Komunikaty().size(), 1u) << zla;
        EXPECT_NE(rejestrator->Komunikaty()[0].komunikat.find("szybkość"_w), std::string::npos);
    }
    // Nothing was handed over: no port opened, nothing sent, the settings window stays.
    EXPECT_FALSE(PortKomunikacyjny.IsOpen());
    EXPECT_EQ(peer.Odebrane(), "");
    EXPECT_TRUE(CommSettings->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form66->isVisible());
}

TEST_F(SettingsWindowConfirm, ConfirmStoresTheChoiceAndConnectsOrGoesOffline) {
    Wpisz(CommSettings, "ComboBox2", "19200");
    Wybierz(CommSettings, "ComboBox4", "RTS/CTS");
    Kliknij(CommSettings, "BitBtn1");
    EXPECT_EQ(Ustawienia.predkosc, 19200);
    EXPECT_EQ(Ustawienia.sterowaniePrzeplywem, "RTS/CTS");
    EXPECT_EQ(Ustawienia.rodzajUrzadzenia, "Drukarki (protokół VELMIRA)"_w);
    EXPECT_EQ(Ustawienia.sciezkaPortu, peer.Sciezka());
    EXPECT_TRUE(rejestrator->Komunikaty().empty());
    // Connected: the printer found on the line has its window.
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(CommSettings->isVisible());

    CommSettings->show();
    Kliknij(CommSettings, "CheckBox1");
    Wybierz(CommSettings, "ComboBox3", "Lirso 3.01");
    Kliknij(CommSettings, "BitBtn1");
    EXPECT_EQ(Ustawienia.rodzajUrzadzenia, "Lirso 3.01");
    // Offline: the model of the kind chosen and the offline editor's window.
    EXPECT_EQ(ModelKasy.TypKasy, 7);
    EXPECT_TRUE(Form66->isVisible());
    EXPECT_FALSE(Form1->isVisible());
}

// While a database worker runs (an offline save the editor's close left running) the confirm
// button neither reopens the link nor changes the model the worker writes by.
TEST_F(SettingsWindowConfirm, ConfirmWaitsForARunningDatabaseWorker) {
    formy::OperacjaOkna praca;
    ASSERT_TRUE(praca.Uruchom(testy::PracujDoZatrzymania));
    const S_USTAWIENIA przed = Ustawienia;
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "printer");
        rejestrator->Czysc();
        if (offline) {
            Kliknij(CommSettings, "CheckBox1");
            Wybierz(CommSettings, "ComboBox3", "Lirso 3.01");
        }
        Kliknij(CommSettings, "BitBtn1");
        ASSERT_EQ(rejestrator->Komunikaty().size(), 1u);
        EXPECT_EQ(rejestrator->Komunikaty()[0].komunikat, "Trwa operacja na bazie danych."_w);
        EXPECT_EQ(rejestrator->Komunikaty()[0].sposob, "Zaczekaj na jej zakończenie."_w);
        EXPECT_EQ(Ustawienia.rodzajUrzadzenia, przed.rodzajUrzadzenia);
        EXPECT_EQ(ModelKasy.TypKasy, 0);
        EXPECT_FALSE(PortKomunikacyjny.IsOpen());
        EXPECT_EQ(peer.Odebrane(), "");
        EXPECT_TRUE(CommSettings->isVisible());
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_FALSE(Form66->isVisible());
    }
    praca.PrzerwijICzekaj();
    Kliknij(CommSettings, "BitBtn1");
    EXPECT_EQ(ModelKasy.TypKasy, 7);
    EXPECT_TRUE(Form66->isVisible());
}

TEST_F(SettingsWindow, ReturnHidesAndExitEnds) {
    auto o = Okno(sysfs);
    Pokaz(*o);
    o->BitBtn2->show();
    KoniecPrzyAnuluj = 0;
    Kliknij(o.get(), "BitBtn2");
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(konce, 0);
    Pokaz(*o);
    KoniecPrzyAnuluj = 1;
    Kliknij(o.get(), "BitBtn2");
    EXPECT_EQ(konce, 1);
    KoniecPrzyAnuluj = 0;
    Pokaz(*o);
    Kliknij(o.get(), "BitBtn3");
    EXPECT_EQ(konce, 2);
}

TEST_F(SettingsWindow, OnlyDigitsTest) {
    EXPECT_TRUE(SameCyfry("0123456789"));
    EXPECT_FALSE(SameCyfry(""));
    EXPECT_FALSE(SameCyfry("12a"));
    EXPECT_FALSE(SameCyfry(" 1"));
    EXPECT_FALSE(SameCyfry("-1"));
}

}  // namespace
