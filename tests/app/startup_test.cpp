// Start-up and shutdown: the decimal separator, the windows and their order, the end of the
// program with and without a device object, and the exception display.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "all_windows_fixture.h"
#include "app/application.h"
#include "app/decimal_separator.h"
#include "app/message_window.h"
#include "app/settings_window.h"
#include "app/startup.h"
#include "core/captions.h"
#include "core/pos_device.h"
#include "core/records.h"
#include "core/settings.h"
#include "korvan/code_page.h"
#include "common_ui/application_control.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/seams.h"
#include "offline/offline_main_window.h"
#include "printer_ui/korvan_main_window.h"
#include "printer_ui/printer_info_window.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/velmira_main_window.h"
#include "register_ui/register_info_window.h"
#include "register_ui/register_main_window.h"
#include "support/fake_pos_device.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Environment of one start: a config folder of its own and the given locale.
class Srodowisko {
public:
    // Both variables are overwritten (third argument 1), so each test gets its own config folder
    // and locale whatever the shell had set.
    explicit Srodowisko(const char* locale) {
        ::setenv("XDG_CONFIG_HOME", katalog_.Sciezka().c_str(), 1);
        ::setenv("LC_ALL", locale, 1);
    }
    // Unsets both rather than restoring earlier values, so a later test starts with neither set.
    ~Srodowisko() {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("LC_ALL");
    }
    // The file the separator check writes, in the "kalvaro" folder below the config folder given
    // in XDG_CONFIG_HOME.
    std::string Plik() const { return katalog_.Sciezka() + "/kalvaro/decimal-separator"; }

private:
    // Declared as a member, so the folder exists before the constructor body reads its path, and
    // it outlives the environment variable pointing at it.
    KatalogTymczasowy katalog_;
};

// SprawdzSeparatorDziesietny fails on a "." locale and writes "," into the file, and
// SeparatorDziesietny then reads that file, so the check passes on the next call with the locale
// unchanged.
TEST(DecimalSeparator, APointIsCorrectedAndTheNextStartRuns) {
    Srodowisko s("C");
    EXPECT_EQ(SeparatorDziesietny(), ".");
    EXPECT_FALSE(SprawdzSeparatorDziesietny());
    std::ifstream plik(s.Plik());
    std::string tekst;
    std::getline(plik, tekst);
    EXPECT_EQ(tekst, ",");
    EXPECT_EQ(SeparatorDziesietny(), ",");
    EXPECT_TRUE(SprawdzSeparatorDziesietny());
}

TEST(DecimalSeparator, AFileThatCannotBeWrittenIsReportedWithWhatToDo) {
    Srodowisko s("C");
    // The config folder lies below a plain file: it cannot be made, not even by root.
    const std::string zajete = fs::path(s.Plik()).parent_path().parent_path().string() + "/plik";
    // A plain file at T/plik means T/plik/kalvaro cannot be created, so the write into the config
    // folder fails.
    std::ofstream(zajete) << "x";
    ::setenv("XDG_CONFIG_HOME", zajete.c_str(), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SprawdzSeparatorDziesietny());
    const std::string komunikat = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(komunikat.find(zajete + "/kalvaro/decimal-separator"), std::string::npos) << komunikat;
    EXPECT_NE(komunikat.find("LC_NUMERIC="), std::string::npos) << komunikat;
    EXPECT_EQ(std::count(komunikat.begin(), komunikat.end(), '\n'), 1) << komunikat;
    // Nothing was written, so the locale's "." is still the separator.
    EXPECT_EQ(SeparatorDziesietny(), ".");
}

TEST(DecimalSeparator, APolishLocaleRunsAtOnce) {
    Srodowisko s("pl_PL.UTF-8");
    // Under this locale the separator is already ",", so the check passes without creating the
    // file.
    EXPECT_TRUE(SprawdzSeparatorDziesietny());
    EXPECT_FALSE(fs::exists(s.Plik()));
}

// The whole program in a process of its own (run by the death tests below).
[[noreturn]] void PierwszyStart() {
    // argv must be char**, so the name sits in a writable array rather than a string literal.
    char nazwa[] = "kalvaro";
    char* argv[] = {nazwa, nullptr};
    const int kod = UruchomProgram(1, argv);
    // Checked after UruchomProgram returns: neither the application object nor the settings window
    // may exist.
    const bool bezOkien = QCoreApplication::instance() == nullptr && CommSettings.get() == nullptr;
    std::ifstream plik(PlikSeparatora());
    std::string separator;
    std::getline(plik, separator);
    std::error_code ec;
    fs::remove_all(std::getenv("XDG_CONFIG_HOME"), ec);  // this process ends without its clean-up
    // std::_Exit skips destructors and atexit handlers, so the exit code alone carries the result:
    // 0 only when the program returned 0, left no windows and wrote ",".
    std::_Exit(kod == 0 && bezOkien && separator == "," ? 0 : 1);
}

[[noreturn]] void DrugiStart() {
    char nazwa[] = "kalvaro";
    char* argv[] = {nazwa, nullptr};
    bool dobrze = false;
    // The callback checks the windows while the program runs, then ends it through
    // ZakonczAplikacje(true), which lets UruchomProgram return.
    const int kod = UruchomProgram(1, argv, [&] {
        const auto okna = Okna();
        // All 87 windows must exist, with the settings window first and visible, and the
        // application must carry its name.
        dobrze = okna.size() == 87 && okna.front() == CommSettings.get() && CommSettings->isVisible() &&
                 QApplication::applicationName() == "Kalvaro";
        // Any other visible window fails the start.
        for (auto* o : okna)
            if (o != CommSettings.get() && o->isVisible()) dobrze = false;
        ZakonczAplikacje(true);
    });
    std::error_code ec;
    fs::remove_all(std::getenv("XDG_CONFIG_HOME"), ec);
    // After the end, the settings window's pointer must be null again.
    std::_Exit(kod == 0 && dobrze && CommSettings.get() == nullptr ? 0 : 1);
}

// Under a "." locale it corrects the setting and
// ends with 0 before any window or application object exists.
TEST(StartupDeathTest, FirstStartUnderAPointLocaleEndsAtOnce) {
    // The threadsafe style re-runs the test binary up to this statement instead of forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Srodowisko s("C");
    // The child must end with code 0 and write something matching "decimal separator" to stderr.
    EXPECT_EXIT(PierwszyStart(), ::testing::ExitedWithCode(0), "decimal separator");
}

TEST(StartupDeathTest, SecondStartShowsTheSettingsWindowAndEndsThroughZakonczAplikacje) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Srodowisko s("C");
    // With "," already stored, the separator check passes and the start goes on to build the
    // windows.
    fs::create_directories(fs::path(s.Plik()).parent_path());
    std::ofstream(s.Plik()) << ",\n";
    // An empty pattern accepts any stderr; only the exit code matters here.
    EXPECT_EXIT(DrugiStart(), ::testing::ExitedWithCode(0), "");
}

class Startup : public testy::WszystkieOkna {
protected:
    void SetUp() override {
        WszystkieOkna::SetUp();
        // Ending the program is replaced by a counter, so actions that would end it only raise
        // konce.
        formy::UstawZakonczenie([this] { ++konce; });
    }
    int konce = 0;
};

TEST_F(Startup, WindowsAreCreatedInOrderAndHidden) {
    const auto okna = Okna();
    ASSERT_EQ(okna.size(), 87u);
    const char* poczatek[] = {"CommSettings", "Form1", "MessageBlox", "Form2", "Form4", "Form5"};
    // The first six windows in creation order.
    for (size_t i = 0; i < std::size(poczatek); ++i) EXPECT_EQ(okna[i]->objectName(), poczatek[i]);
    const char* koniec[] = {"ZmianaWalutyEwidencyjnej", "Przeliczanie", "WeryfikacjaRaportuDobowego",
                            "WeryfikacjaParagonu", "Form3_df", "Form3"};
    // The last six windows sit at indices 81 to 86, because 81 + 5 = 86, the last index of 87.
    for (size_t i = 0; i < std::size(koniec); ++i) EXPECT_EQ(okna[81 + i]->objectName(), koniec[i]);
    std::set<QString> nazwy;
    for (auto* o : okna) {
        nazwy.insert(o->objectName());
        EXPECT_FALSE(o->isVisible()) << o->objectName().toStdString();
    }
    // 87 distinct names for 87 windows means no name is used twice.
    EXPECT_EQ(nazwy.size(), 87u);
    EXPECT_FALSE(nazwy.count("Form4_df"));
    EXPECT_FALSE(nazwy.count("Form8_df"));
    EXPECT_EQ(Form1->objectName(), "Form1");
    EXPECT_EQ(MessageBlox->objectName(), "MessageBlox");
}

// The settings window (the main window), the message window (it takes over the messages) and
// the overwrite question (every file save asks it) are built at start-up; every other window
// waits for its first use, which builds it.
TEST_F(Startup, OnlyTheWindowsTheStartNeedsAreBuiltAtOnce) {
    ASSERT_EQ(LiczbaOkien(), 87u);
    std::vector<std::string> zbudowane;
    for (std::size_t i = 0; i < LiczbaOkien(); ++i)
        if (OknoZbudowane(i)) zbudowane.push_back(Okno(i)->objectName().toStdString());
    EXPECT_EQ(zbudowane, (std::vector<std::string>{"CommSettings", "MessageBlox", "Form58"}));
    EXPECT_FALSE(Form19.Zbudowane());
    // Reaching a control through -> builds the window on first use, so the label keeps its text.
    Form19->Label62->setText("x");  // a setting made on the window before it is ever shown
    EXPECT_TRUE(Form19.Zbudowane());
    EXPECT_TRUE(OknoZbudowane(17));
    EXPECT_EQ(Okno(17), Form19.get());
    EXPECT_EQ(Form19->Label62->text(), "x");
    EXPECT_FALSE(OknoZbudowane(18));  // the others still wait
}

// What a window shows, control by control and item by item: kind, name, place, state, text and
// what typing it takes.
std::vector<std::string> Wyglad(QWidget* okno) {
    // One string for the window, then one per child widget, then one per action, so two windows
    // compare equal line by line.
    std::vector<std::string> w;
    // QRect(10, 20, 30, 40) gives "10,20 30x40".
    const auto Prostokat = [](QRect r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    // The window's own line uses its size at origin 0,0, so where it sits on screen does not
    // matter.
    w.push_back(okno->objectName().toStdString() + " " + okno->windowTitle().toStdString() + " " +
                Prostokat(QRect(QPoint(), okno->size())));
    // findChildren searches recursively, so controls inside panels are listed too, in Qt's child
    // order.
    for (QWidget* k : okno->findChildren<QWidget*>()) {
        std::string o = std::string(k->metaObject()->className()) + " " + k->objectName().toStdString() + " " +
                        Prostokat(k->geometry()) + (k->isHidden() ? " ukryty" : "") +
                        (k->isEnabled() ? "" : " wygaszony") + " [" + formy::TekstKontrolki(k).toStdString() + "]";
        if (auto* e = qobject_cast<QLineEdit*>(k))
            o += " maks " + std::to_string(e->maxLength()) + " maska " + e->inputMask().toStdString() +
                 (e->validator() ? " walidator" : "") + (e->isReadOnly() ? " tylko do odczytu" : "");
        if (auto* c = qobject_cast<QComboBox*>(k))
            for (int i = 0; i < c->count(); ++i) o += " | " + c->itemText(i).toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(k)) o += b->isChecked() ? " zaznaczony" : "";
        // Views with a model add their row and column counts and every horizontal header.
        if (auto* v = qobject_cast<QAbstractItemView*>(k); v && v->model()) {
            o += " " + std::to_string(v->model()->rowCount()) + "x" + std::to_string(v->model()->columnCount());
            for (int c = 0; c < v->model()->columnCount(); ++c)
                o += " | " + v->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        }
        w.push_back(o);
    }
    for (QAction* a : okno->findChildren<QAction*>())
        w.push_back("akcja " + a->objectName().toStdString() + " [" + a->text().toStdString() + "]" +
                    (a->isEnabled() ? "" : " wygaszona") + (a->isVisible() ? "" : " ukryta") +
                    (a->isChecked() ? " zaznaczona" : ""));
    return w;
}

// A window built on its first use, late in a run, after a connection has filled the device
// records and another model and code page were chosen, is the window the start-up would have
// built: nothing in the making of a window reads what a run changes.
TEST_F(Startup, AWindowBuiltLateIsTheWindowTheStartWouldHaveBuilt) {
    std::vector<std::vector<std::string>> naStarcie;
    for (formy::Formularz* o : Okna()) naStarcie.push_back(Wyglad(o));
    // Destroying the windows lets UtworzOkna rebuild all 87 under the changed globals.
    ZniszczOkna();

    const auto model = ModelKasy;
    const auto kasa = StatusKasy;
    const auto drukarka = StatusUrzadzenia;
    const auto ustawienia = Ustawienia;
    const auto nazwa = NazwaIWersjaDrukarki;
    const auto strona = StronaKodowa;
    const auto rodzaj = RodzajBazy;
    // Each record the run can change gets a value unlike its start value, so any window reading
    // one would look different.
    ModelKasy = {7, 40, "LIRSO 3.01"};
    for (std::size_t i = 0; i < StatusKasy.pola.size(); ++i) StatusKasy[i] = "9";
    for (std::size_t i = 0; i < StatusUrzadzenia.pola.size(); ++i) StatusUrzadzenia[i] = "FV-EJ 5.01";
    Ustawienia = {"/dev/ttyUSB0", 115200, "OFFLINE", "RTS/CTS"};
    NazwaIWersjaDrukarki = "FV-EJ 5.01";
    StronaKodowa = 3;
    RodzajBazy = 7;

    UtworzOkna();
    ASSERT_EQ(LiczbaOkien(), naStarcie.size());
    for (std::size_t i = 0; i < LiczbaOkien(); ++i) {
        const std::vector<std::string> pozniej = Wyglad(Okno(i));
        // The failure message shows the first line, which names the window.
        EXPECT_EQ(pozniej, naStarcie[i]) << pozniej.front();
    }

    // Restored so later tests start from the start values again.
    ModelKasy = model;
    StatusKasy = kasa;
    StatusUrzadzenia = drukarka;
    Ustawienia = ustawienia;
    NazwaIWersjaDrukarki = nazwa;
    StronaKodowa = strona;
    RodzajBazy = rodzaj;
}

TEST_F(Startup, EndingWithoutADeviceObjectDeletesNothing) {
    // The fixture starts with no device object.
    ASSERT_EQ(PosDevice, nullptr);
    ZniszczOkna();
    EXPECT_EQ(PosDevice, nullptr);
    EXPECT_EQ(CommSettings.get(), nullptr);
    // Ending the program also resets the settings window pointer and empties the window list.
    EXPECT_TRUE(Okna().empty());
}

TEST_F(Startup, EndingWithADeviceObjectDeletesItOnce) {
    int zniszczenia = 0;
    PosDevice = new AtrapaUrzadzenia(&zniszczenia);
    ZniszczOkna();
    EXPECT_EQ(zniszczenia, 1);
    EXPECT_EQ(PosDevice, nullptr);
}

TEST_F(Startup, DeviceWindowsEndTheProgramAndReturnToSettings) {
    for (formy::Formularz* okno : std::initializer_list<formy::Formularz*>{Form1.get(), Form77.get(), Form2.get(), Form66.get()}) {
        const int przed = konce;
        okno->show();
        CommSettings->hide();
        // Any nonzero value works, so resetting it to 0 through the device menu is visible.
        KoniecPrzyAnuluj = 5;
        formy::ZnajdzAkcje(okno, "Wybrurzdzenia1")->trigger();
        EXPECT_EQ(KoniecPrzyAnuluj, 0);
        // Choosing a device shows the settings window again and leaves the device window open.
        EXPECT_TRUE(CommSettings->isVisible());
        EXPECT_TRUE(okno->isVisible());
        // Form2 and Form66 name their exit action differently from Form1 and Form77.
        const char* wyjscie = (okno == Form2.get() || okno == Form66.get()) ? "Wyjciezprogramu1" : "Wyjcie1";
        formy::ZnajdzAkcje(okno, wyjscie)->trigger();
        EXPECT_EQ(konce, przed + 1);
        okno->close();
        // Closing the device window ends the program a second time.
        EXPECT_EQ(konce, przed + 2) << okno->objectName().toStdString();
    }
}

TEST_F(Startup, MenuItemsTheDeviceSideSetAreThere) {
    const struct {
        formy::Formularz* okno;
        std::vector<const char*> nazwy;
    } menu[] = {
        {Form1.get(), {"Informacjeodrukarce1", "Fiskalizacja1", "Programowaniezegara1", "Programowaniedatyprzeglduokresowego1",
                 "Przeczeniewtrybkasowy1", "Raporty1", "Testy1", "ZmianaWalytyEwidencyjnej", "Weryfikacjawydrukw1"}},
        {Form77.get(), {"Wybrurzdzenia1", "Informacjeodrukarce1", "Programowanienagwka1", "Fiskalizacja1",
                  "ProgramowaniestawekPTU1", "Programowaniezegara1", "Programowaniedatyprzeglduokresowego1",
                  "ZawartoscWyswietlaczaOperatora", "Raporty1", "Raportdobowy1", "Raportmiesiczny1", "Raportokresowy1",
                  "Stankasy1", "Kontrola1", "Moliwosprzedaytowaru1", "Testy1", "Wykazbdw1", "Schematy1", "Oprogramie1",
                  "Wyjcie1", "Walutaewidencyjna1", "Weryfikacjanumerwkontrolnychdokumentw1"}},
        {Form2.get(), {"Programowanienagwka1", "ProgramowaniestawekPTU1", "Programowaniezegara1",
                 "ProgramowaniestawekPTUdlakursw1", "Programowaniedatyprzeglduserwisowego1", "Bazakasjerw1",
                 "Bazakierowcw1", "Bazaopakowa1", "Bazaformpatnoci1", "BazaKlawiszySkrtu1", "BazaGrupTowarowych1",
                 "BazaKwitwParkingowych1", "BazaKasjerw2", "BazaKierowcw2", "BazaOpakowa2", "BazaFormPatnoci2",
                 "Bazaklawiszyskrtu2", "BazaGrupTowarowych2", "BazaKasjerw3", "BazaKierowcw3", "BazaOpakowa3",
                 "BazaFormPatnoci3", "BazaKlawiszySkrtu3", "BazaGrupTowarowych3", "Programowanie2", "Kasowanie2",
                 "Programowanie4", "Kasowanie4", "Programowanie6", "Kasowanie6"}},
        {Form66.get(), {"Wybrurzdzenia1", "Programowanienagwka1", "Bazatowarw1", "Konwersja1", "Wyjciezprogramu1"}},
    };
    for (const auto& m : menu)
        for (const char* n : m.nazwy) {
            QAction* a = formy::ZnajdzAkcje(m.okno, n);
            ASSERT_NE(a, nullptr) << m.okno->objectName().toStdString() << " " << n;
            EXPECT_TRUE(a->isEnabled());
        }
    // The "Raporty1" action found is the submenu's own menuAction, not a separate action.
    EXPECT_EQ(formy::ZnajdzAkcje(Form1.get(), "Raporty1"), Form1->findChild<QMenu*>("Raporty1")->menuAction());
}

TEST_F(Startup, StatusLabelsAndPanelsStartAsDesigned) {
    for (QLabel* l : {Form1->Label7, Form1->Label8, Form1->Label9, Form1->Label14, Form1->Label15, Form1->Label16,
                      Form1->Label18})
        EXPECT_EQ(l->text(), "-----");
    EXPECT_TRUE(Form3->Panel1->isHidden());
    EXPECT_TRUE(Form3_df->Panel1->isHidden());
    EXPECT_TRUE(Form3_df->Panel2->isHidden());
    // Form3_df keeps its two panels at different heights: Panel1 at y 339, Panel2 at y 310.
    EXPECT_EQ(Form3_df->Panel1->y(), 339);
    EXPECT_EQ(Form3_df->Panel2->y(), 310);
}

TEST_F(Startup, KorvanWindowKeepsTheCodePage) {
    // The code page starts at 2.
    EXPECT_EQ(StronaKodowa, 2);
    Form77->show();
    // RadioButton1 sets it to 3 and RadioButton3 to 1.
    Form77->RadioButton1->click();
    EXPECT_EQ(StronaKodowa, 3);
    Form77->RadioButton3->click();
    EXPECT_EQ(StronaKodowa, 1);
    Form77->hide();
    Form77->show();  // each showing starts at Windows-1250
    EXPECT_EQ(StronaKodowa, 2);
    EXPECT_TRUE(Form77->RadioButton2->isChecked());
    Form77->hide();
}

// Qt's own dialogs speak Polish with the rest of the program: the application object loads
// Qt's Polish translation at start.
TEST_F(Startup, QtOwnFileDialogSpeaksPolish) {
    QFileDialog okno(nullptr, "", "", "Text (*.txt)");
    // A non-native dialog uses Qt's own widgets, and so Qt's loaded translation.
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    auto* przyciski = okno.findChild<QDialogButtonBox*>();
    ASSERT_NE(przyciski, nullptr);
    ASSERT_NE(przyciski->button(QDialogButtonBox::Cancel), nullptr);
    // remove('&') drops the keyboard-shortcut marker before comparing.
    EXPECT_EQ(przyciski->button(QDialogButtonBox::Cancel)->text().remove('&'), "Anuluj");
    EXPECT_EQ(przyciski->button(QDialogButtonBox::Save)->text().remove('&'), "Zachowaj");
}

// Throws from its event handler: stands for a slot that fails.
class Rzucajacy : public QObject {
public:
    int zdarzenia = 0;
    bool rzucInt = false;
    // Only QEvent::User throws; every other event goes to QObject as usual.
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++zdarzenia;
        // Throwing an int checks that an exception not derived from std::exception is also caught.
        if (rzucInt) throw 42;
        throw std::runtime_error("zepsute");
    }
};

TEST_F(Startup, AnExceptionThatReachesTheLoopIsShownAndTheProgramGoesOn) {
    Rzucajacy r;
    QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
    // sendPostedEvents delivers the event at once, so the throw happens inside this call, not
    // later in the loop.
    QCoreApplication::sendPostedEvents(&r);
    r.rzucInt = true;
    QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&r);
    // Both events arrive, so the first exception did not stop the program.
    EXPECT_EQ(r.zdarzenia, 2);
    const auto k = formy::PokazaneKomunikaty();
    ASSERT_EQ(k.size(), 2u);
    EXPECT_TRUE(k[0].tekst.contains("zepsute"));
    EXPECT_TRUE(k[1].tekst.contains(QString::fromUtf8("Nieznany wyjątek.")));
}

}  // namespace
