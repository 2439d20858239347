#pragma once
// A simulated cash register with its databases on the line, for the database-file jobs: the
// job runs on the test's thread (as on a worker), the register on the simulator's.
#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/cp1250.h"
#include "core/records.h"
#include "dbfiles/database_load.h"
#include "progress_recorder.h"
#include "platform/whole_file.h"
#include "sim/register_db_store.h"
#include "support/file_contents.h"
#include "velmira/db_record_io.h"
#include "velmira/db_samples.h"
#include "velmira/register_line.h"

class BazaNaLinii : public KasaNaLinii {
protected:
    void WyczyscRekordy() override {
        BladUrzadzenia.Wyczysc();
        ModelKasy = {};
        StatusKasy.Wyczysc();
        BuforBazy.Wyczysc();
        ZawartoscBuforaBazy = {};
        PierwszyWierszBufora = 1;
        PrzerwijOperacje = false;
        for (const kv::baza::UkladRekordu* u : kv::baza::WszystkieUklady())
            for (auto& p : u->rekord()) p.clear();
    }
    void PrzygotujKase(sim::PersonaKasy& k) override { baza = sim::DodajBazeDanych(k); }

    // A register of the model on the line with the version "2.01" and the name given.
    void Kasa(int model, const std::string& nazwa = "") {
        Polacz(model);
        StatusKasy.WersjaUrzadzenia() = "2.01";
        StatusKasy.NazwaUrzadzenia() = nazwa;
        dialog.Zeruj();
        archiwum.Zeruj();
        rozkazyPrzed = 0;
    }

    // A sample record (db_samples.h) of the database under number n, for the current model.
    std::vector<std::string> Probka(std::uint8_t b, int n) {
        return PrzykladowyRekord(*kv::baza::UkladDla(b, ModelKasy.TypKasy), n);
    }
    // Programs records into the register as the program would, then forgets that traffic.
    void Zaprogramuj(std::uint8_t b, const std::vector<int>& numery) {
        const kv::baza::UkladRekordu& u = *kv::baza::UkladDla(b, ModelKasy.TypKasy);
        for (int n : numery) {
            const auto p = Probka(b, n);
            std::copy(p.begin(), p.end(), u.rekord().begin());
            ASSERT_EQ(KasaWriteDbRecord(true, b, ModelKasy.TypKasy), 0) << baza->ostatniBlad;
        }
        for (auto& p : u.rekord()) p.clear();
        ZapomnijRuch();
    }
    // Forgets the traffic so far: what the register took and what was told.
    void ZapomnijRuch() {
        peer.CzyscOdebrane();
        peer.podBlokada([&] { rozkazyPrzed = kasa->Rozkazy().size(); });
        rej.Czysc();
    }
    // Mnemonics of the commands the register took since the last Zaprogramuj ("$c", "$r" ...).
    // A command the register left unanswered may still be on its way when the job has given up
    // on it: `conajmniej` waits (up to 5 s) until that many have come.
    std::vector<std::string> Rozkazy(std::size_t conajmniej = 0) {
        std::vector<std::string> w;
        for (int proba = 0; proba < 500; ++proba) {
            w.clear();
            peer.podBlokada([&] {
                for (std::size_t i = rozkazyPrzed; i < kasa->Rozkazy().size(); ++i) w.push_back(kasa->Rozkazy()[i].mnemonik);
            });
            if (w.size() >= conajmniej) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return w;
    }
    std::size_t Ile(const std::string& mnemonik) {
        const auto r = Rozkazy();
        return static_cast<std::size_t>(std::count(r.begin(), r.end(), mnemonik));
    }

    std::string Plik(const std::string& nazwa) const { return dane.Sciezka() + "/" + nazwa; }
    // Names in the data folder but the trace.
    std::vector<std::string> Pliki() const {
        std::vector<std::string> w;
        for (const auto& e : std::filesystem::directory_iterator(dane.Sciezka()))
            if (e.path().filename() != kPlikSladu) w.push_back(e.path().filename().string());
        std::sort(w.begin(), w.end());
        return w;
    }

    std::shared_ptr<sim::BazaDanychKasy> baza;
    RejestratorPostepu dialog, archiwum;
    std::size_t rozkazyPrzed = 0;
};
