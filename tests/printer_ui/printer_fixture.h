#pragma once
// The fixture of the printer window tests, on the toolkit's window fixture
// (support/gui_fixture.h: driving controls by name, pictures, recorded messages and modal runs).
// For each test every printer window, and the shared error list, diagrams and about box, is
// created into its global (Form1, Form77, Form3_df, ...) and destroyed after it; the identity,
// status and KORVAN records start empty and the code page at Windows-1250. A printer of either
// family goes on the line on demand, with that family's device object as PosDevice, or a fake
// device object stands in for the status paths. A modal run shows the window, runs the action
// the test set for it (look, click, take a picture) and closes it:
//
//     class ClockDialog : public testy::TestDrukarki {};
//     TEST_F(ClockDialog, FilledFromTheVelmiraPrinter) {
//         auto drukarka = DrukarkaVelmira("KORVAN Velmira", "4.01");   // fields 0, 1 and 30
//         PrzyOknie("Form7", [&](QDialog& o) {
//             EXPECT_EQ(Tekst(&o, "Label5"), "09-03-07 14:05:30");
//             Zdjecie(o, "zegar");
//         });
//         Kliknij(Form1, "Programowaniezegara1");
//         EXPECT_EQ(modalne, std::vector<QString>{"Form7"});
//         EXPECT_EQ(RozkazyVelmira().back().payload, "#c");
//     }
//
//     auto korvan = DrukarkaKorvan("KORVAN Velmira FV EJ", "5.01");   // field 30 "KORVAN"
//     StanKorvan([](sim::PersonaKorvan& p) { p.dane["sprn"] = {{"pe", "8"}}; });
//     EXPECT_EQ(ZapytaniaKorvan().back().komenda, "!sprn");
//
//     AtrapaUrzadzenia& a = Atrapa();        // PosDevice for status paths, no line needed
//     a.Zwroc("EcBufInfoGet", 16);
//
// Messages of device code are in komunikaty.Komunikaty() (Windows-1250), message boxes in
// formy::PokazaneKomunikaty(), the names of the windows run modally in modalne. Device waits
// are not shortened (they end when the answer is there); a test of silence calls
// Cisza() first.
#include <QApplication>
#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common_ui/common_windows.h"
#include "core/deadlines.h"
#include "core/pos_device.h"
#include "core/text.h"
#include "core/records.h"
#include "forms/window_registry.h"
#include "korvan/code_page.h"
#include "korvan/frame.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan/records.h"
#include "printer_ui/printer_windows.h"
#include "sim/korvan_printer_commands.h"
#include "sim/velmira_printer_settings.h"
#include "support/fake_pos_device.h"
#include "support/gui_fixture.h"
#include "velmira/velmira_device.h"

namespace testy {

class TestDrukarki : public TestOkien {
protected:
    void SetUp() override {
        TestOkien::SetUp();
        StatusUrzadzenia.Wyczysc();
        TekstyDLE.Wyczysc();
        TekstyENQ.Wyczysc();
        BladUrzadzenia.Wyczysc();
        StatusUrzadzeniaDf.Wyczysc();
        TotalizeryDf.Wyczysc();
        StatusFiskalnyDf.Wyczysc();
        ZapisFiskalizacjiDf.Wyczysc();
        LicznikRamek = 0;
        PosStatus = 0;
        PosDevice = nullptr;
        formy::WyczyscRejestrOkien();
        RejestrujOknaWspolne();
        RejestrujOknaDrukarek();
        okna_ = formy::OknaStartowe();
        for (auto& o : okna_) o.utworz();
        StronaKodowa = 2;
        // Every wait ends as soon as its bytes are there, so answering printers cost nothing
        // here, and a loaded machine cannot make an answer late. Silence: Cisza().
        kv::UstawSkaleTerminow(1.0);
        odpowiedzModalna = [this](QDialog& d) {
            d.show();
            QApplication::processEvents();
            if (auto a = akcje_.find(d.objectName()); a != akcje_.end()) a->second(d);
            d.close();
            QApplication::processEvents();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        odpowiedzModalna = nullptr;
        for (auto o = okna_.rbegin(); o != okna_.rend(); ++o) o->zniszcz();
        okna_.clear();
        formy::WyczyscRejestrOkien();
        PosDevice = nullptr;
        urzadzenie_.reset();
        TestOkien::TearDown();
        StronaKodowa = 2;
    }

    // What the test does while the named window runs modally (it is shown then, and closed
    // after the action).
    void PrzyOknie(const QString& nazwa, std::function<void(QDialog&)> akcja) { akcje_[nazwa] = std::move(akcja); }

    // The identity fields the protocol choice and the model lists read.
    static void Tozsamosc(const std::string& model, const std::string& wersja, const std::string& protokol) {
        StatusUrzadzenia[0] = model;
        StatusUrzadzenia[1] = wersja;
        StatusUrzadzenia[30] = protokol;
    }

    // A VELMIRA-protocol printer on the line, answering "#v" with the model and firmware, which
    // the identity fields hold too (field 30 as given); PosDevice its device object.
    std::shared_ptr<sim::DrukarkaVelmiraZUstawieniami> DrukarkaVelmira(const std::string& model = "KORVAN Velmira-A",
                                                                      const std::string& wersja = "4.01",
                                                                      const std::string& protokol = "VELMIRA") {
        auto d = std::make_shared<sim::DrukarkaVelmiraZUstawieniami>();
        d->model = model;
        d->wersja = wersja;
        velmira_ = d;
        Urzadzenie(d, 0);
        Tozsamosc(model, wersja, protokol);
        UstawUrzadzenie(std::make_unique<VlmraPrtoDev>());
        return d;
    }

    // A KORVAN-protocol printer on the line, answering "sid" with the model and firmware, which
    // the identity fields hold too (field 30 "KORVAN"); the frame counter at 0, PosDevice its
    // device object.
    std::shared_ptr<sim::PersonaKorvan> DrukarkaKorvan(const std::string& model = "KRATO DF FV",
                                                       const std::string& wersja = "2.03") {
        auto p = sim::NowaPelnaPersonaKorvan();
        p->dane["sid"] = {{"nm", model}, {"vr", wersja}, {"pv", "1.10"}};
        korvan_ = p;
        Urzadzenie(p, 1);
        LicznikRamek = 0;
        Tozsamosc(model, wersja, "KORVAN");
        UstawUrzadzenie(std::make_unique<KrvnPrtoDev>());
        return p;
    }

    // A fake device object as PosDevice (support/fake_pos_device.h).
    AtrapaUrzadzenia& Atrapa() {
        auto a = std::make_unique<AtrapaUrzadzenia>();
        AtrapaUrzadzenia& wynik = *a;
        UstawUrzadzenie(std::move(a));
        return wynik;
    }

    // Changes the printer's state on the simulator's thread.
    template <class F>
    void StanVelmira(F f) {
        Peer().podBlokada([&] { f(*velmira_); });
    }
    template <class F>
    void StanKorvan(F f) {
        Peer().podBlokada([&] { f(*korvan_); });
    }

    // What the printer received: VELMIRA command frames, KORVAN request frames.
    std::vector<sim::RozkazVelmira> RozkazyVelmira() {
        std::vector<sim::RozkazVelmira> r;
        StanVelmira([&](sim::PersonaDrukarkiVelmira& d) { r = d.rozkazy; });
        return r;
    }
    std::vector<sim::ZapytanieKorvan> ZapytaniaKorvan() {
        std::vector<sim::ZapytanieKorvan> z;
        StanKorvan([&](sim::PersonaKorvan& p) { z = p.zapytania; });
        return z;
    }
    // The payloads of the VELMIRA command frames received, in order (status bytes are not frames);
    // given a command ("$c"), those of its frames only.
    std::vector<std::string> Ladunki(const std::string& mnemonik = {}) {
        std::vector<std::string> l;
        for (const auto& r : RozkazyVelmira())
            if (mnemonik.empty() || r.mnemonik == mnemonik) l.push_back(r.payload);
        return l;
    }
    // The KORVAN command words received, in order ("!sprn" keeps its "!").
    std::vector<std::string> KomendyKorvan() {
        std::vector<std::string> k;
        for (const auto& z : ZapytaniaKorvan()) k.push_back(z.komenda);
        return k;
    }
    // Every KORVAN request received as its word and its items, "dbchkline vt=2 na=X".
    std::vector<std::string> Zadania() {
        std::vector<std::string> w;
        for (const auto& z : ZapytaniaKorvan()) {
            std::string t = z.komenda;
            for (const auto& p : z.pozycje) t += " " + p.kod + "=" + p.wartosc;
            w.push_back(t);
        }
        return w;
    }

    // A Windows-1250 text in the printer's letters (Mazovia), as it goes on the line.
    static std::string Mazovia(std::string cp1250) { return RecodePolish(2, 1, cp1250); }

public:
    // For the rows of a test's table: a menu item of a main window; a button of a window, shown
    // first unless it is already.
    static void Menu(QWidget* okno, const char* pozycja) { Kliknij(okno, pozycja); }
    static void Przycisk(QWidget* okno, const char* przycisk) {
        if (!okno->isVisible()) Pokaz(*okno);
        Kliknij(okno, przycisk);
    }

private:
    void UstawUrzadzenie(std::unique_ptr<CPosDevice> u) {
        PosDevice = nullptr;
        urzadzenie_ = std::move(u);
        PosDevice = urzadzenie_.get();
    }

    std::vector<formy::OknoStartowe> okna_;
    std::map<QString, std::function<void(QDialog&)>> akcje_;
    std::unique_ptr<CPosDevice> urzadzenie_;
    std::shared_ptr<sim::DrukarkaVelmiraZUstawieniami> velmira_;
    std::shared_ptr<sim::PersonaKorvan> korvan_;
};

}  // namespace testy
