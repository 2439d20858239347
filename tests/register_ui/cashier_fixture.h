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

inline const std::string kFE = "\xFE";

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

    // The payloads of the commands of this mnemonic since the last CzyscRozkazy.
    std::vector<std::string> Dane(const std::string& mnemonik) {
        std::vector<std::string> d;
        for (const auto& r : Rozkazy())
            if (r.mnemonik == mnemonik) d.push_back(r.dane);
        return d;
    }
    // Shows the window anew, as the main window's modal run does.
    static void PokazPonownie(QWidget& okno) {
        okno.hide();
        Pokaz(okno);
    }
    // Goes into the number edit and leaves it for the next control, as a person does.
    static void Opusc(QLineEdit* numer, QWidget* dalej) {
        if (QApplication::focusWidget() != numer) numer->setFocus(Qt::TabFocusReason);
        dalej->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    static QStringList Pozycje(const formy::ListaRozwijana* lista) {
        QStringList p;
        for (int i = 0; i < lista->count(); ++i) p << lista->itemText(i);
        return p;
    }
    // A name in the register's letters.
    static std::string Mazovia(const char* utf8) {
        std::string t = Utf8DoCp1250(utf8);
        return RecodePolish(2, 1, t);
    }

    // A record of database 2 of the current model as the program holds it: the name (UTF-8
    // here), password "1234", every amount "<field>.25", every other field "<100 + field>";
    // the caller sets flags and report codes.
    std::vector<std::string> Wzor(const char* nazwa) {
        const kv::baza::UkladRekordu* u = kv::baza::UkladDla(2, ModelKasy.TypKasy);
        std::vector<std::string> p(u->LiczbaPol());
        for (std::size_t f = 0; f < p.size(); ++f) {
            const auto forma = kv::baza::FormaPola(*u, static_cast<std::uint8_t>(f));
            p[f] = forma == kv::baza::Forma::Kwota ? std::to_string(f) + ".25" : std::to_string(100 + f);
        }
        p[0] = Utf8DoCp1250(nazwa);
        p[1] = "1234";
        return p;
    }
};

}  // namespace testy
