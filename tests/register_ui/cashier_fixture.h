#pragma once
// The fixture of the cashier and driver dialog tests: the register fixture, the payloads the
// register took, records with a recognisable value in every field, and the shared lists and
// permission codes cleared after each test.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <string>
#include <vector>

#include "core/cp1250.h"
#include "core/text.h"
#include "forms/drop_down_list.h"
#include "register_fixture.h"
#include "register_ui/databases/cashier_data.h"
#include "register_ui/databases/cashier_read_dialog.h"
#include "register_ui/databases/driver_read_dialog.h"

namespace testy {

class TestKasjerow : public TestOknaKasy {
protected:
    void TearDown() override {
        for (auto& e : ListaKasjerow) e.Wyczysc();
        for (auto& e : ListaKasjerowGravent) e.Wyczysc();
        for (auto& e : ListaKasjerowLirsoOmra) e.Wyczysc();
        for (auto& e : ListaKasjerowKestra) e.Wyczysc();
        for (auto& e : ListaKasjerowLirsoJx) e.Wyczysc();
        for (auto& e : ListaKierowcow) e.Wyczysc();
        RaportyKasjera.fill(0);
        TestOknaKasy::TearDown();
    }

    // A record of database 2 of the current model as the program holds it: the name (UTF-8
    // here), password "1234", every amount "<field>.25", every other field "<100 + field>";
    // the caller sets flags and report codes.
    std::vector<std::string> Wzor(const char* nazwa) {
        std::vector<std::string> p = RekordBazy(2, nazwa);
        p[1] = "1234";
        return p;
    }
};

}  // namespace testy
