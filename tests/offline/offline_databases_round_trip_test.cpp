// Every database other than goods typed into its offline editor with Polish names and a record
// in the last slot, saved, loaded and programmed into a simulated register of the model, then
// saved from the register: each typed record comes back whole, field by field, and the register
// holds those records and no other.
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "core/cp1250.h"
#include "core/progress.h"
#include "dbfiles/database_file.h"
#include "offline/offline_cashier_editor.h"
#include "offline/offline_discount_editor.h"
#include "offline/offline_goods_group_editor.h"
#include "offline/offline_key_editor.h"
#include "offline/offline_package_editor.h"
#include "offline/offline_payment_form_editor.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "small_editor_fixture.h"
#include "velmira/register_info.h"

namespace {

using ObiegBazOffline = testy::EdytoryOffline;
using testy::Czytaj;

// The record lines of a file, less its header.
std::vector<std::vector<std::string>> Rekordy(const std::string& tekst) {
    std::vector<std::vector<std::string>> r;
    std::size_t od = tekst.find("\r\n");
    for (std::size_t cr; od != std::string::npos && (cr = tekst.find("\r\n", od + 2)) != std::string::npos; od = cr) {
        r.emplace_back();
        kv::plik::PolaLinii(tekst.substr(od + 2, cr - od - 2), false, r.back());
    }
    return r;
}
// The editor writes amounts with a comma as typed, the register with a point and its decimals:
// equal when they are the same number; any other text equal byte for byte.
bool TeSame(const std::string& wpisane, const std::string& zKasy) {
    if (wpisane == zKasy) return true;
    std::string a = wpisane;
    for (char& c : a)
        if (c == ',') c = '.';
    char* koniecA = nullptr;
    char* koniecB = nullptr;
    const double x = std::strtod(a.c_str(), &koniecA), y = std::strtod(zKasy.c_str(), &koniecB);
    return !a.empty() && !zKasy.empty() && *koniecA == 0 && *koniecB == 0 && x == y;
}

struct Przyp {
    int typ; const char* nazwa; std::uint8_t baza; const char* poz; EdytorBazyOffline* (*okno)();
    std::vector<std::pair<int, std::vector<std::string>>> wiersze;
};

TEST_F(ObiegBazOffline, TypedProgrammedAndSavedBackWhole) {
    // Rows by number (0 the first), the editable cells in the order of the columns; every
    // statistic of a typed row passed, as a technician walking the row does.
    auto F70 = [] () -> EdytorBazyOffline* { return Form70.get(); };
    auto F72 = [] () -> EdytorBazyOffline* { return Form72.get(); };
    auto F68 = [] () -> EdytorBazyOffline* { return Form68.get(); };
    auto F71 = [] () -> EdytorBazyOffline* { return Form71.get(); };
    auto F69 = [] () -> EdytorBazyOffline* { return Form69.get(); };
    auto F73 = [] () -> EdytorBazyOffline* { return Form73.get(); };
    std::vector<Przyp> pp = {
        {5, "Lirso 2.01 Plus", 0, "Bazaopakowa1", F70, {{0, {"BUTELKA ŻÓŁTA"_w, "0,50"}}, {1, {"SKRZYNKA", "12,3"}}, {14, {"KEG ĄĘŚĆ"_w, "150"}}}},
        {5, "Lirso 2.01 Plus", 1, "BazaKlawiszySkrtu1", F72, {{0, {"12", "2,5", "1"}}, {1, {"2750", "0,001", "0"}}, {9, {"7", "1", "2"}}}},
        {5, "Lirso 2.01 Plus", 2, "Bazakasjerw1", F68, {{0, {"ŁUCJA ŻAK"_w, "1234", "1", "27", "31", "0", "26", "1", "0"}}, {1, {"ZBYSZEK", "9", "16"}}, {7, {"ŚWIĘTY ĆMA"_w, "4321", "", "", "", "", "", "0", "1"}}}},
        {5, "Lirso 2.01 Plus", 3, "Bazaformpatnoci1", F71, {{0, {"GOTÓWKA"_w, "", "0"}}, {4, {"EURO ŁĄ"_w, "EUR", "5", "4,3215"}}, {7, {"KARTA ŻÓŁTA"_w, "", "1"}}}},
        {5, "Lirso 2.01 Plus", 4, "B1", F69, {{0, {"RABAT ŚWIĄT"_w, "5,00", "0", "0"}}, {1, {"NARZUT", "2,5", "1", "2"}}, {7, {"ZNIŻKA ĆMY"_w, "10", "0", "2"}}}},
        {5, "Lirso 2.01 Plus", 7, "BazaGrupTowarowych1", F73, {{0, {"PIECZYWO ŻYTNIE"_w}}, {1, {"NABIAŁ"_w}}, {15, {"WÓDKA ĄĘ"_w}}}},
        {2, "Lirso 1.02 Plus", 0, "Bazaopakowa1", F70, {{0, {"BUTELKA ŻÓŁTA"_w, "0,50"}}, {1, {"SKRZYNKA", "12,3"}}, {14, {"KEG ĄĘŚĆ"_w, "150"}}}},
        {2, "Lirso 1.02 Plus", 1, "BazaKlawiszySkrtu1", F72, {{0, {"12", "2,5", "1"}}, {1, {"2750", "0,001", "0"}}, {9, {"7", "1", "2"}}}},
        {2, "Lirso 1.02 Plus", 2, "Bazakasjerw1", F68, {{0, {"ŁUCJA ŻAK"_w, "1234"}}, {1, {"ZBYSZEK", "9"}}, {7, {"ŚWIĘTY ĆMA"_w, "4321"}}}},
        {2, "Lirso 1.02 Plus", 3, "Bazaformpatnoci1", F71, {{0, {"GOTÓWKA"_w, "0"}}, {1, {"CZEK ŻÓŁTY"_w, "2"}}, {3, {"KARTA ŻÓŁTA"_w, "1"}}}},
        {2, "Lirso 1.02 Plus", 4, "B1", F69, {{0, {"RABAT ŚWIĄT"_w, "5,00", "0", "0"}}, {1, {"NARZUT", "2,5", "1", "2"}}, {7, {"ZNIŻKA ĆMY"_w, "10", "0", "2"}}}},
    };
    for (auto& p : pp) {
        Model(p.typ, p.nazwa);
        ModelKasy.LiczbaKlawiszySkrotu = 10;
        Kliknij(Form66, p.poz);
        auto* o = p.okno();
        if (!o->isVisible()) Pokaz(*o);
        for (auto& [w, k] : p.wiersze) {
            Wiersz(o, w, k);
            for (int c = 0; c < M(o)->LiczbaKolumn(); ++c) o->StringGrid1->UstawBiezaca(w, c);
        }
        const std::string plik = "m" + std::to_string(p.typ) + "b" + std::to_string(p.baza) + ".txt";
        const std::string tekst = Zapisz(o, plik);
        o->close();
        SCOPED_TRACE("model " + std::to_string(p.typ) + " database " + std::to_string(p.baza));
        ASSERT_TRUE(komunikaty.Komunikaty().empty());
        auto kasa = std::make_shared<sim::PersonaKasy>(p.typ);
        auto baza = sim::DodajBazeDanych(*kasa);
        Urzadzenie(kasa, 2);
        OdczytajInformacjeKasy();
        EXPECT_EQ(ModelKasy.TypKasy, p.typ);
        const int linie = WczytaniePlikuBazy(Sciezka(plik), ZawartoscBufora::DlaBazy(p.baza));
        EXPECT_EQ(WatekProgramowaniaBazy(*KopiaBuforaBazy(), p.baza, linie, kv::BezPostepu(), kv::BezPostepu()),
                  WynikPracy::Zakonczona);
        const int n = LiczbaSlotowBazy(p.baza, static_cast<std::uint8_t>(p.typ));
        EXPECT_EQ(WatekZapisuBazy(p.baza, Sciezka("z-" + plik), n, kv::BezPostepu(), kv::BezPostepu()), WynikPracy::Zakonczona);
        EXPECT_TRUE(komunikaty.Komunikaty().empty());
        const auto wpisane = Rekordy(tekst);
        const auto zKasy = Rekordy(Czytaj(Sciezka("z-" + plik)));
        ASSERT_EQ(zKasy.size(), static_cast<std::size_t>(n));
        std::size_t nazwane = 0;
        for (auto& [w, komorki] : p.wiersze) {
            ++nazwane;
            const auto& a = wpisane.at(static_cast<std::size_t>(w));
            const auto& b = zKasy.at(static_cast<std::size_t>(w));
            EXPECT_EQ(a.at(0), komorki.at(0)) << "row " << w;
            ASSERT_EQ(a.size(), b.size()) << "row " << w;
            for (std::size_t f = 0; f < a.size(); ++f)
                EXPECT_TRUE(TeSame(a[f], b[f])) << "row " << w << " field " << f << ": " << a[f] << " / " << b[f];
        }
        std::size_t wKasie = 0;
        Peer().podBlokada([&] { wKasie = baza->Liczba(p.baza); });
        // A key line with an empty first field is sent too (only "0" is not): every key row of
        // the file is programmed, the empty ones as empty keys.
        EXPECT_EQ(wKasie, p.baza == 1 ? wpisane.size() : nazwane);
    }
}

}  // namespace
