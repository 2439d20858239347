#pragma once
// The fixture of tests of the seams themselves and of the program's end, without windows of
// their own: the application headless, every seam (message boxes, file dialogs, modal runs, the
// clock, the data folder, the program's end) at its start value, and no shutdown in progress,
// before and after each test.
#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/seams.h"
#include "support/qt_app.h"

namespace testy {

class TestSzwow : public ::testing::Test {
protected:
    void SetUp() override {
        Aplikacja();
        formy::PrzywrocSzwy();
        formy::WznowPoZamknieciu();
    }
    void TearDown() override {
        formy::PrzywrocSzwy();
        formy::WznowPoZamknieciu();
    }
};

}  // namespace testy
