#pragma once
// Every window of the program, created hidden as the start-up creates them, with no message box
// or file dialog ever opened and no serial port of the machine listed. Tests that walk all
// windows derive from one of the two fixtures below and go through Okna().
#include <gtest/gtest.h>

#include <QObject>
#include <string>

#include "app/application.h"
#include "app/startup.h"
#include "forms/seams.h"
#include "support/gui_fixture.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace testy {

// The object name of a window or control, "(none)" for none, as the walks report them.
inline std::string Nazwa(const QObject* o) { return o ? o->objectName().toStdString() : std::string("(none)"); }

class WszystkieOkna : public ::testing::Test {
protected:
    void SetUp() override {
        Aplikacja<::Aplikacja>();
        formy::PrzywrocSzwy();
        formy::BezOkien(true);
        formy::UstawKatalogPortow(katalog.Sciezka() + "/brak");
        UtworzOkna();
    }
    void TearDown() override {
        ZniszczOkna();
        formy::PrzywrocSzwy();
    }
    KatalogTymczasowy katalog;
};

// The same windows on the window-test fixture (its seams, its simulated device on demand), for
// walks that type into them with a device on the line. The windows are left to the test's own
// tear-down.
class WszystkieOknaZUrzadzeniem : public TestOkien {
protected:
    void SetUp() override {
        Aplikacja<::Aplikacja>();
        TestOkien::SetUp();
        formy::UstawKatalogPortow(dane.Sciezka() + "/brak");
        UtworzOkna();
    }
};

}  // namespace testy
