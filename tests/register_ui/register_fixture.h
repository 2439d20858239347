#pragma once
// The fixture of the cash-register window tests: the GUI fixture (support/gui_fixture.h) plus a
// simulated register of a model with its databases on a pseudo-terminal, the port open as the
// connection leaves it, StatusKasy and ModelKasy filled by the register's own "$z" answer as
// detection fills them (TypKasy, LiczbaKlawiszySkrotu), and every window of the register side
// created as the start-up creates them (Form2, Form19 ... Form65, the common and database-file
// windows), destroyed after the test.
//
//     class PackagesProgram : public testy::TestOknaKasy {};
//     TEST_F(PackagesProgram, ProposesTheFirstFreeNumber) {
//         Kasa(5);                                         // LIRSO 2.01 on the line
//         Wstaw(0, 1, {"Skrzynka", "1.50", "0.00", "0.00"});   // as the program holds a record
//         Pokaz(*Form36);                                  // FormShow runs, as ShowModal would
//         EXPECT_EQ(Tekst(Form36, "Edit1"), "2");
//         EXPECT_EQ(Mnemoniki(), (std::vector<std::string>{"$c", "$r", "$r"}));
//         Zdjecie(*Form36, "opakowania-programowanie");
//     }
//     // Through the main window: the item, the check, the class the modal seam received.
//     Kliknij(Form2, "Odczyt5");
//     EXPECT_EQ(modalne, std::vector<QString>{"Form37"});
//
// Kasa(0) puts a register whose unique number no model has on the line: detection shows its
// message (dropped with the rest) and leaves TypKasy 0. The register can be made silent
// (Milcz, MilczNa), answer the next command with an error (BladNastepnego) or be cut off
// (ZamknijPort). One exchange can be made to fail as a register or a person makes it fail
// (Zawiedz: no answer, Escape while it is awaited, an answer that cannot be read). Messages of
// device code: Komunikaty() in UTF-8, as "message | remedy".
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common_ui/common_windows.h"
#include "core/cp1250.h"
#include "core/port.h"
#include "core/records.h"
#include "core/text.h"
#include "dbfiles_ui/dbfiles_windows.h"
#include "forms/window_registry.h"
#include "register_ui/databases/goods_members.h"
#include "register_ui/register_main_window.h"
#include "register_ui/register_windows.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "support/gui_fixture.h"
#include "support/wait.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"

namespace testy {

// The field separator of the register's database commands.
inline const std::string kFE = "\xFE";

// How one exchange fails (TestOknaKasy::Zawiedz): the register says nothing; the person presses
// Escape while its answer is awaited (the answer comes later, to be drained); or an answer comes
// that cannot be read (an error frame whose code is no number).
enum class Usterka { Cisza, Escape, Nieczytelna };
inline const char* OpisUsterki(Usterka u) {
    return u == Usterka::Cisza ? "Silent" : u == Usterka::Escape ? "Escaped" : "Unreadable";
}

class TestOknaKasy : public TestOkien {
protected:
    static inline const std::string& kFE = testy::kFE;
    // What a silent register's action says, once (as Komunikaty() lists it).
    static inline const std::string kBrakOdpowiedzi =
        "Urządzenie nie odpowiada. | Sprawdź połączenie urządzenia z komputerem.";
    // What an action ended with Escape during its wait says, once.
    static inline const std::string kPrzerwano =
        "Przerwano oczekiwanie na odpowiedź urządzenia. | "
        "Urządzenie mogło wykonać polecenie: sprawdź jego stan, zanim je powtórzysz.";
    // What an answer that cannot be read says, once.
    static std::string ZlaOdpowiedz() {
        return Cp1250DoUtf8(kKomunikatZlaOdpowiedzKasy) + " | " + Cp1250DoUtf8(kSposobZlaOdpowiedzKasy);
    }
    // PROGRAMUJ on a number whose record the register has not told.
    static inline const std::string kNieznanyNumer =
        "Nieznana odpowiedź kasy dla tego numeru rekordu. | Opuść pole numeru rekordu, aby odczytać rekord ponownie.";
    static QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
    // A name in the register's letters.
    static std::string Mazovia(const char* utf8) {
        std::string t = Utf8DoCp1250(utf8);
        return RecodePolish(2, 1, t);
    }

    void SetUp() override {
        TestOkien::SetUp();
        WyczyscRekordy();
        formy::WyczyscRejestrOkien();
        RejestrujOknaKasy();
        RejestrujOknaWspolne();
        RejestrujOknaPlikowBaz();
        for (auto& o : formy::OknaStartowe()) {
            o.utworz();
            zniszcz_.push_back(std::move(o.zniszcz));
        }
        formy::WyczyscRejestrOkien();
        // Real deadlines: a wait ends when its answer is there, however loaded the machine.
        // The silence helpers below shorten them for the waits nothing will end.
        kv::UstawSkaleTerminow(1.0);
    }
    void TearDown() override {
        if (escape_.joinable()) escape_.join();
        while (!zniszcz_.empty()) {
            zniszcz_.back()();
            zniszcz_.pop_back();
        }
        TestOkien::TearDown();
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        WyczyscRekordy();
    }

    // A register of the model code on the line with empty databases; StatusKasy and ModelKasy as
    // detection leaves them. Called again, the next register takes the line.
    void Kasa(int typ) {
        ModelKasy = {};
        StatusKasy.Wyczysc();
        kasa = std::make_shared<sim::PersonaKasy>(typ);
        baza = sim::DodajBazeDanych(*kasa);
        Urzadzenie(kasa, 2);
        OdczytajInformacjeKasy();
        Peer().podBlokada([&] { kasa->CzyscRozkazy(); });
        Peer().CzyscOdebrane();
        komunikaty.Czysc();
        wyjatki.clear();
        modalne.clear();
    }

    // Runs f on the register's state under the simulator's lock.
    void NaKasie(const std::function<void(sim::PersonaKasy&, sim::BazaDanychKasy&)>& f) {
        Peer().podBlokada([&] { f(*kasa, *baza); });
    }
    // Commands the register took since Kasa() (or CzyscRozkazy), and their mnemonics.
    std::vector<sim::RozkazKasy> Rozkazy() {
        std::vector<sim::RozkazKasy> r;
        Peer().podBlokada([&] { r = kasa->Rozkazy(); });
        return r;
    }
    // The payloads of the commands of this mnemonic since the last CzyscRozkazy.
    std::vector<std::string> Dane(const std::string& mnemonik) {
        std::vector<std::string> d;
        for (const auto& r : Rozkazy())
            if (r.mnemonik == mnemonik) d.push_back(r.dane);
        return d;
    }
    std::vector<std::string> Mnemoniki() {
        std::vector<std::string> m;
        for (const auto& r : Rozkazy()) m.push_back(r.mnemonik);
        return m;
    }
    void CzyscRozkazy() {
        Peer().podBlokada([&] { kasa->CzyscRozkazy(); });
        Peer().CzyscOdebrane();
    }

    // A record of database b for the current model: the name (UTF-8) first, every other field a
    // value of its form (amounts "<field>.25", other numbers 100 + field).
    std::vector<std::string> RekordBazy(std::uint8_t b, const char* nazwa) const {
        const kv::baza::UkladRekordu* u = kv::baza::UkladDla(b, ModelKasy.TypKasy);
        std::vector<std::string> p(u->LiczbaPol());
        for (std::size_t f = 0; f < p.size(); ++f) {
            const auto forma = kv::baza::FormaPola(*u, static_cast<std::uint8_t>(f));
            p[f] = forma == kv::baza::Forma::Kwota ? std::to_string(f) + ".25" : std::to_string(100 + f);
        }
        p[0] = Utf8DoCp1250(nazwa);
        return p;
    }
    // A goods record of the current model by meaning; members the model lacks are dropped.
    static std::vector<std::string> Towar(std::initializer_list<std::pair<towary::Czlon, std::string>> czlony) {
        std::vector<std::string> pola(towary::Rekord().size());
        for (const auto& [c, v] : czlony)
            if (const int f = towary::Pole(c); f != towary::kBrak) pola[static_cast<std::size_t>(f)] = v;
        return pola;
    }
    // Shows the window anew, as the main window's modal run does.
    static void PokazPonownie(QWidget& okno) {
        okno.hide();
        Pokaz(okno);
    }
    // Goes into the edit and leaves it for the next control, as a person does.
    static void Opusc(QWidget* pole, QWidget* dalej) {
        if (QApplication::focusWidget() != pole) pole->setFocus(Qt::TabFocusReason);
        dalej->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The items of a drop-down list, in order.
    static QStringList Pozycje(const QComboBox* lista) {
        QStringList p;
        for (int i = 0; i < lista->count(); ++i) p << lista->itemText(i);
        return p;
    }

    // The register says nothing from now on / to the next request of the mnemonic for record n.
    void Milcz(int ms = kCiszaCalkowitaMs) {
        Cisza(ms);
        Peer().podBlokada([&] { kasa->MilknijPo(0); });
    }
    // The other requests are still answered: no wait is cut below 1 s.
    void MilczNa(const std::string& mnemonik, int numer) {
        Cisza();
        Peer().podBlokada([&] { kasa->MilczNa(mnemonik, numer); });
    }
    // The next command (of the mnemonic, or any) is answered with the error code.
    void BladNastepnego(const std::string& kod, const std::string& mnemonik = "") {
        Peer().podBlokada([&] { kasa->BladNastepnego(kod, mnemonik); });
    }
    // The ktory-th next request of the mnemonic fails so; every other command is answered. After
    // the action, PoUsterce() before anything else goes to the register.
    void Zawiedz(const std::string& mnemonik, Usterka u, int ktory = 1) {
        sim::PersonaKasy::Obsluga zamiast = [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer&) {};
        if (u == Usterka::Cisza) Cisza();
        if (u == Usterka::Nieczytelna)
            zamiast = [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer& p) { p.Odpowiedz("\x1BR#Z01x\x1B\\"); };
        if (u == Usterka::Escape) {
            zamiast = [](sim::PersonaKasy&, const sim::RozkazKasy&, sim::PtyPeer& p) {
                p.Odpowiedz(sim::OdpowiedzKasyZ("00", "0"), {.opoznienieMs = kOdpowiedzPoEscapeMs});
            };
            NacisnijEscapeNa(mnemonik, ktory);
        }
        NaKasie([&](sim::PersonaKasy& k, sim::BazaDanychKasy&) { k.ZamiastNa(mnemonik, ktory, zamiast); });
    }
    // After a failed exchange: Escape has been pressed, and the answer it abandoned has come.
    void PoUsterce() {
        if (escape_.joinable()) escape_.join();
        testy::CzekajAz([&] { return Peer().WszystkoWyslane(); }, "the abandoned answer");
        Cisza(0);
    }

    // The serial link closes, as when the cable's port went away.
    static void ZamknijPort() {
        PortKomunikacyjny.Close();
    }

    // Puts record n into the register's database as the program would program it: the fields of
    // the record type of the current model as the program holds them (Windows-1250 names, "1.50"
    // amounts), the record number left out. No traffic on the line.
    // Records the program never writes (parking tickets, which the register issues itself) go
    // into the store as the register keeps them: each field ended by TAB, names in Mazovia.
    void Wstaw(std::uint8_t b, int numer, std::vector<std::string> pola) {
        const kv::baza::UkladRekordu* u = kv::baza::UkladDla(b, ModelKasy.TypKasy);
        ASSERT_NE(u, nullptr) << "no database " << int(b) << " on model " << int(ModelKasy.TypKasy);
        pola.resize(u->LiczbaPol());
        if (!u->zapis) {
            sim::BazaDanychKasy::Rekord r;
            for (const auto& p : u->linia) {
                if (p.pole == u->NumerRekordu()) continue;
                r.wartosci.push_back(p.forma == kv::baza::Forma::Nazwa ? Win1250ToMazovia(pola[p.pole]) : pola[p.pole]);
                r.konce += '\t';
            }
            NaKasie([&](sim::PersonaKasy&, sim::BazaDanychKasy& d) { d.Wstaw(b, numer, r); });
            return;
        }
        pola[u->NumerRekordu()] = std::to_string(numer);
        std::string payload;
        kv::baza::Odmowa o;
        ASSERT_TRUE(kv::baza::ZbudujPayloadZapisu(*u, b, pola, payload, o)) << o.komunikat;
        std::optional<std::string> odpowiedz;
        NaKasie([&](sim::PersonaKasy&, sim::BazaDanychKasy& d) { odpowiedz = d.Obsluz(payload); });
        ASSERT_EQ(odpowiedz, sim::OdpowiedzKasyZ("00", "0")) << baza->ostatniBlad;
    }
    // Record n of the register's database as the program would read it back (its fields as the
    // record type holds them, the record number empty), nullopt when the register has none.
    std::optional<std::vector<std::string>> Odczytaj(std::uint8_t b, int numer) {
        const kv::baza::UkladRekordu* u = kv::baza::UkladDla(b, ModelKasy.TypKasy);
        if (!u) return std::nullopt;
        const std::string zapytanie = b == 5 ? kv::baza::PayloadOdczytuTowaru(numer, ModelKasy.TypKasy)
                                             : kv::baza::PayloadOdczytuRekordu(b, numer);
        std::optional<std::string> odpowiedz;
        NaKasie([&](sim::PersonaKasy&, sim::BazaDanychKasy& d) { odpowiedz = d.Obsluz(zapytanie); });
        if (!odpowiedz || odpowiedz->compare(0, 4, "\x1BR#Z") == 0) return std::nullopt;
        std::vector<std::string> pola(u->LiczbaPol());
        kv::baza::Odmowa o;
        const auto sloty = b == 5 ? kv::baza::kSlotyTowaru : kv::baza::kSlotyRekordu;
        EXPECT_TRUE(kv::baza::WypelnijZOdpowiedzi(*u, kv::baza::CzesciOdpowiedzi(*odpowiedz, sloty), pola, o));
        return pola;
    }

    // Messages device code showed, in UTF-8: "message | remedy" (an information: its text).
    std::vector<std::string> Komunikaty() {
        std::vector<std::string> w;
        for (const auto& k : komunikaty.Komunikaty())
            w.push_back(k.informacja ? Utf8(k.komunikat) : Utf8(k.komunikat) + " | " + Utf8(k.sposob));
        return w;
    }
    static std::string Utf8(const std::string& cp1250) { return Cp1250DoUtf8(cp1250); }

    std::shared_ptr<sim::PersonaKasy> kasa;
    std::shared_ptr<sim::BazaDanychKasy> baza;

private:
    static void WyczyscRekordy() {
        ModelKasy = {};
        StatusKasy.Wyczysc();
        SumyKasy.Wyczysc();
        StawkiPTU.Wyczysc();
        BladUrzadzenia.Wyczysc();
        for (const kv::baza::UkladRekordu* u : kv::baza::WszystkieUklady())
            for (auto& p : u->rekord()) p.clear();
    }

    // Escape, posted once the ktory-th next request of the mnemonic has reached the register (a
    // device wait takes it from 0.5 s on); its answer comes well after that.
    static constexpr int kOdpowiedzPoEscapeMs = 2000;
    void NacisnijEscapeNa(const std::string& mnemonik, int ktory) {
        if (escape_.joinable()) escape_.join();
        const std::string ramka = "\x1BR" + mnemonik;
        auto ile = [ramka](const std::string& s) {
            std::size_t n = 0;
            for (auto p = s.find(ramka); p != std::string::npos; p = s.find(ramka, p + 1)) ++n;
            return n;
        };
        const std::size_t cel = ile(Peer().Odebrane()) + static_cast<std::size_t>(ktory);
        // The key is made here, on the window thread, where an input event takes its device.
        auto* klawisz = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QWidget* okno = Form2.get();
        escape_ = std::thread([this, ile, cel, klawisz, okno] {
            if (Peer().CzekajNa([&](const std::string& s) { return ile(s) >= cel; }, testy::kCzekajMs))
                QCoreApplication::postEvent(okno, klawisz);
            else
                delete klawisz;
        });
    }

    std::vector<std::function<void()>> zniszcz_;
    std::thread escape_;
};

}  // namespace testy
