#pragma once
// Window tests of the database-file dialogs over a simulated cash register with its databases:
// the register on the line, the overwrite question answered as the test says, files in the
// test's data folder, and waits that serve the window thread while a worker runs.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common_ui/overwrite_prompt.h"
#include "core/records.h"
#include "dbfiles/database_file.h"
#include "forms/worker.h"
#include "platform/whole_file.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "support/gui_fixture.h"
#include "velmira/db_record_io.h"
#include "velmira/db_samples.h"

class DialogiBazTest : public testy::TestOkien {
protected:
    void SetUp() override {
        TestOkien::SetUp();
        Wyczysc();
        pytanie = std::make_unique<TForm58>();
        odpowiedzModalna = [this](QDialog& d) {
            if (d.objectName() == "Form58" && nadpisz.has_value())
                d.findChild<QPushButton*>(*nadpisz ? "BitBtn3" : "BitBtn4")->click();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        formy::ZatrzymajWatki();
        pytanie.reset();
        TestOkien::TearDown();
        Wyczysc();
    }
    static void Wyczysc() {
        BladUrzadzenia.Wyczysc();
        ModelKasy = {};
        StatusKasy.Wyczysc();
        BuforBazy.Wyczysc();
        RodzajBazy = 0;
        for (const kv::baza::UkladRekordu* u : kv::baza::WszystkieUklady())
            for (auto& p : u->rekord()) p.clear();
    }

    // A register of the model on the line with its databases, as detection leaves it: version
    // "2.01", the name given, the model's key count.
    void Kasa(int model, const std::string& nazwa = "", int klawisze = 20) {
        auto k = std::make_shared<sim::PersonaKasy>(model);
        baza = sim::DodajBazeDanych(*k);
        kasa = Urzadzenie(k, 2);
        ModelKasy.TypKasy = static_cast<std::uint8_t>(model);
        ModelKasy.LiczbaKlawiszySkrotu = klawisze;
        StatusKasy.WersjaUrzadzenia() = "2.01";
        StatusKasy.NazwaUrzadzenia() = nazwa;
    }

    std::vector<std::string> Probka(std::uint8_t b, int n) {
        return PrzykladowyRekord(*kv::baza::UkladDla(b, ModelKasy.TypKasy), n);
    }
    // The line a sample record gives in a database file.
    std::string Linia(std::uint8_t b, int n) {
        return kv::plik::LiniaPliku(*kv::plik::UkladLiniiDla(b, ModelKasy.TypKasy), Probka(b, n));
    }
    // Programs sample records into the register, then forgets that traffic.
    void Zaprogramuj(std::uint8_t b, const std::vector<int>& numery) {
        const kv::baza::UkladRekordu& u = *kv::baza::UkladDla(b, ModelKasy.TypKasy);
        for (int n : numery) {
            const auto p = Probka(b, n);
            std::copy(p.begin(), p.end(), u.rekord().begin());
            ASSERT_EQ(KasaWriteDbRecord(true, b, ModelKasy.TypKasy), 0) << baza->ostatniBlad;
        }
        for (auto& p : u.rekord()) p.clear();
        ZapomnijRozkazy();
    }
    void ZapomnijRozkazy() {
        Peer().podBlokada([&] { rozkazyPrzed = kasa->Rozkazy().size(); });
        komunikaty.Czysc();
    }
    // Mnemonics of the commands the register took since the last Zaprogramuj ("$c", "$r" ...).
    std::vector<std::string> Rozkazy() {
        std::vector<std::string> w;
        Peer().podBlokada([&] {
            for (std::size_t i = rozkazyPrzed; i < kasa->Rozkazy().size(); ++i) w.push_back(kasa->Rozkazy()[i].mnemonik);
        });
        return w;
    }
    std::size_t Ile(const std::string& mnemonik) {
        const auto r = Rozkazy();
        return static_cast<std::size_t>(std::count(r.begin(), r.end(), mnemonik));
    }
    // Every answer of the register comes that much later.
    void Zwolnij(int ms) { Peer().UstawZachowanie({.opoznienieMs = ms}); }
    void Ucisz() { Peer().UstawZachowanie({.cisza = true}); }

    std::string Bazy() const { return dane.Sciezka() + "/BAZY"; }
    std::string Plik(const std::string& nazwa) const { return Bazy() + "/" + nazwa; }
    static std::string Czytaj(const std::string& sciezka) {
        std::string s;
        CzytajPlikCaly(sciezka, s);
        return s;
    }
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

    // Serves the window thread until the condition holds (generous time-out).
    template <class F>
    static bool Czekaj(F warunek) {
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!warunek()) {
            if (std::chrono::steady_clock::now() > koniec) return false;
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QApplication::processEvents();
        return true;
    }
    // Until no database worker runs and what it left for the window thread is done.
    static bool CzekajNaKoniecPracy() { return Czekaj([] { return !formy::OperacjaOkna::TrwaJakakolwiek(); }); }

    std::shared_ptr<sim::PersonaKasy> kasa;
    std::shared_ptr<sim::BazaDanychKasy> baza;
    std::unique_ptr<TForm58> pytanie;
    std::optional<bool> nadpisz;  // the answer to the overwrite question; none: closed without one
    std::size_t rozkazyPrzed = 0;
};
