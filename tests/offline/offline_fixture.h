#pragma once
// The fixture of the offline windows: every window of the offline editor and the shared windows
// created through the registry, as at start-up, and destroyed after the test; ModelKasy set per
// test with Model(); BuforBazy and its mark reset.
#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common_ui/common_windows.h"
#include "core/records.h"
#include "dbfiles/database_load.h"
#include "dbfiles/database_save.h"
#include "forms/window_registry.h"
#include "offline/offline_windows.h"
#include "platform/whole_file.h"
#include "support/file_contents.h"
#include "support/gui_fixture.h"
#include "support/wait.h"

namespace testy {

class OknaOffline : public TestOkien {
protected:
    void SetUp() override {
        TestOkien::SetUp();
        formy::WyczyscRejestrOkien();
        RejestrujOknaOffline();
        RejestrujOknaWspolne();
        for (auto& o : formy::OknaStartowe()) {
            o.utworz();
            zniszcz_.push_back(std::move(o.zniszcz));
        }
        formy::WyczyscRejestrOkien();
        zapamietanyModel_ = ModelKasy;
        ZawartoscBuforaBazy = {};
        PierwszyWierszBufora = 1;
    }
    void TearDown() override {
        formy::ZatrzymajWatki();
        while (!zniszcz_.empty()) {
            zniszcz_.back()();
            zniszcz_.pop_back();
        }
        ModelKasy = zapamietanyModel_;
        ZawartoscBuforaBazy = {};
        PierwszyWierszBufora = 1;
        TestOkien::TearDown();
    }

    static void Model(int typKasy, const std::string& nazwa) {
        ModelKasy.TypKasy = static_cast<std::uint8_t>(typKasy);
        ModelKasy.NazwaModeluOffline = nazwa;
    }
    // Waits (generously) until the condition holds, serving the window thread.
    static bool Czekaj(const std::function<bool()>& warunek) { return testy::CzekajAz(warunek); }

    // The messages shown, "headline|hint".
    std::vector<std::string> Komunikaty() {
        std::vector<std::string> t;
        for (const auto& k : komunikaty.Komunikaty()) t.push_back(k.komunikat + "|" + k.sposob);
        return t;
    }

    std::string Sciezka(const std::string& nazwa) const { return dane.Sciezka() + "/BAZY/" + nazwa; }

private:
    std::vector<std::function<void()>> zniszcz_;
    S_K_DEVICE_TYPE zapamietanyModel_;
};

}  // namespace testy
