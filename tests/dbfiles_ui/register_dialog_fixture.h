#pragma once
// Window tests of the database-file dialogs: the register-window fixture (a simulated register
// with its databases on the line, every window created as at start-up) plus the overwrite
// question answered as the test says, files of the data folder's BAZY, sample records, a slow
// register, and waits that serve the window thread while a worker runs.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dbfiles/database_file.h"
#include "dbfiles/database_load.h"
#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "forms/worker.h"
#include "platform/whole_file.h"
#include "register_ui/register_fixture.h"
#include "support/file_contents.h"
#include "velmira/db_samples.h"
#include "support/wait.h"

class DialogiBazTest : public testy::TestOknaKasy {
protected:
    void SetUp() override {
        TestOknaKasy::SetUp();
        odpowiedzModalna = [this](QDialog& d) {
            if (d.objectName() == "Form58" && nadpisz.has_value())
                d.findChild<QPushButton*>(*nadpisz ? "BitBtn3" : "BitBtn4")->click();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        formy::ZatrzymajWatki();
        TestOknaKasy::TearDown();
        BuforBazy.Wyczysc();
        ZawartoscBuforaBazy = {};
        PierwszyWierszBufora = 1;
        RodzajBazy = 0;
    }

    // A sample record of the database under number n on the current model (velmira/db_samples.h),
    // and the line it gives in a database file.
    std::vector<std::string> Probka(std::uint8_t b, int n) {
        return PrzykladowyRekord(*kv::baza::UkladDla(b, ModelKasy.TypKasy), n);
    }
    std::string Linia(std::uint8_t b, int n) {
        return kv::plik::LiniaPliku(*kv::plik::UkladLiniiDla(b, ModelKasy.TypKasy), Probka(b, n));
    }
    // The sample lines 1..n of database b, as a file of database b holds them after its header.
    std::string Linie(std::uint8_t b, int n) {
        std::string t;
        for (int i = 1; i <= n; ++i) t += Linia(b, i);
        return t;
    }
    // Sample records into the register's database, without traffic.
    void Zaprogramuj(std::uint8_t b, const std::vector<int>& numery) {
        for (int n : numery) Wstaw(b, n, Probka(b, n));
    }
    static std::vector<int> Od1Do(int n) {
        std::vector<int> w;
        for (int i = 1; i <= n; ++i) w.push_back(i);
        return w;
    }
    std::size_t Ile(const std::string& mnemonik) {
        const auto m = Mnemoniki();
        return static_cast<std::size_t>(std::count(m.begin(), m.end(), mnemonik));
    }
    // Every answer of the register comes that much later.
    void Zwolnij(int ms) { Peer().UstawZachowanie({.opoznienieMs = ms}); }

    // "@DEVICEVER:" with the register's version.
    static std::string Naglowek() { return kv::plik::NaglowekPliku(StatusKasy.WersjaUrzadzenia()); }
    std::string Bazy() const { return dane.Sciezka() + "/BAZY"; }
    std::string Plik(const std::string& nazwa) const { return Bazy() + "/" + nazwa; }
    void Utworz(const std::string& nazwa, const std::string& tresc) {
        std::filesystem::create_directories(Bazy());
        ASSERT_TRUE(ZapiszPlikCaly(Plik(nazwa), tresc));
    }
    // The names in BAZY.
    std::vector<std::string> Pliki() const {
        std::vector<std::string> w;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(Bazy(), ec)) w.push_back(e.path().filename().string());
        std::sort(w.begin(), w.end());
        return w;
    }
    // The next file dialog chooses this file of BAZY (empty: cancelled).
    void WybierzPlik(const std::string& nazwa) {
        formy::UstawNastepnyPlik(nazwa.empty() ? QString() : QString::fromStdString(Plik(nazwa)));
    }

    // "Programowanie Bazy z Pliku" / "Baza Opakowań" as the main window opens it: the file of
    // BAZY with the header and the sample packages 1..n, loaded, and the dialog shown.
    void PokazProgramowaniePakietow(const std::string& nazwa, int n) {
        Utworz(nazwa, Naglowek() + Linie(0, n));
        RodzajBazy = 0;
        Form56->Otworz(WczytaniePlikuBazy(Plik(nazwa), ZawartoscBufora::DlaBazy(0)));
        Pokaz(*Form56);
    }

    // "Archiwizacja" as the main window opens it (the register's information read), and its
    // START of an archive run into, or a restore from, the file of BAZY.
    static void PokazArchiwizacje() {
        Form59->Otworz(true);
        Pokaz(*Form59);
    }
    void Archiwizuj(const std::string& nazwa) {
        Form59->RadioButton1->setChecked(true);
        WybierzPlik(nazwa);
        Kliknij(Form59, "BitBtn1");
    }
    void Przywroc(const std::string& nazwa) {
        Form59->RadioButton2->setChecked(true);
        WybierzPlik(nazwa);
        Kliknij(Form59, "BitBtn1");
    }

    // Serves the window thread until the condition holds (generous time-out).
    template <class F>
    static bool Czekaj(F warunek) {
        return testy::CzekajAz(warunek);
    }

    std::optional<bool> nadpisz;  // the answer to the overwrite question; none: closed without one
};
