// Loading database files and programming the register from their lines.
#include "dbfiles/database_load.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "core/text.h"
#include "dbfiles/database_file.h"
#include "platform/whole_file.h"
#include "velmira/db_catalogue.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"

// These two describe the text in BuforBazy[0], and WczytaniePlikuBazy sets both together with it.
ZawartoscBufora ZawartoscBuforaBazy;
// This is the file line number of the first record line: 2 when a header line was dropped, so
// messages name lines the way the file numbers them.
int PierwszyWierszBufora = 1;

int WczytaniePlikuBazy(const std::string& plik, ZawartoscBufora zawartosc) {
    std::string tekst;
    bool przeczytany;
    {
        KursorZajety kursor;
        przeczytany = CzytajPlikCaly(plik, tekst);
    }
    // On a failed read, the buffer and both settings are left as they were and 0 lines are
    // reported.
    if (!przeczytany) {
        PokazBlad(kBladOdczytuPliku, "");
        return 0;
    }
    const std::string_view bez = kv::plik::BezNaglowka(tekst);
    // This is decided before the erase, because erasing from tekst invalidates the view bez.
    const bool bezNaglowka = bez.size() != tekst.size();
    if (bezNaglowka) tekst.erase(0, tekst.size() - bez.size());
    BuforBazy[0] = std::move(tekst);
    PierwszyWierszBufora = bezNaglowka ? 2 : 1;
    ZawartoscBuforaBazy = zawartosc;
    // The count is the number of CRs, so a last line without a CR is not counted.
    return static_cast<int>(kv::plik::LiczbaLinii(BuforBazy[0]));
}

std::shared_ptr<const TekstPliku> KopiaBuforaBazy() {
    // The buffer text is paired with its first line number for a programming run.
    return std::make_shared<const TekstPliku>(TekstPliku{BuforBazy[0], PierwszyWierszBufora});
}

void PokazZaDuzoWierszy(std::size_t liczbaWierszy, bool konwersja) {
    const std::string co = konwersja ? "przekonwertować"_w : "zaprogramować"_w;
    const std::string nic = konwersja ? "przekonwertowane"_w : "zaprogramowane"_w;
    PokazBlad("Plik ma zbyt wiele wierszy."_w,
              "Plik ma "_w + std::to_string(liczbaWierszy) + " wierszy, a " + co + " można najwyżej "_w +
                  std::to_string(kMaksWierszyTekstu) + ". Nic nie zostało "_w + nic +
                  "; sprawdź, czy to właściwy plik bazy."_w);
}

std::string NumeryWierszy(const std::vector<int>& wiersze) {
    std::string lista;
    // At most the first ten numbers are listed; a longer list ends with ", …".
    for (std::size_t i = 0; i < wiersze.size() && i < 10; ++i) lista += (i ? ", " : "") + std::to_string(wiersze[i]);
    return lista + (wiersze.size() > 10 ? ", …"_w : "");
}

std::string ListaWierszy(const std::vector<int>& wiersze) {
    // The closing dot is added only when the list is shown whole.
    return NumeryWierszy(wiersze) + (wiersze.size() > 10 ? "" : ".");
}

int LiczbaSlotowBazy(std::uint8_t baza, std::uint8_t typKasy) {
    const int n = kv::baza::LiczbaSlotow(baza, typKasy);
    // A model without a positive slot count falls back to kv::baza::NajwiekszySlotow for the
    // database.
    return n > 0 ? n : kv::baza::NajwiecejSlotow(baza);
}

int NajwiekszyNumerZPliku(std::uint8_t baza, std::uint8_t typKasy) {
    // VOLO goods numbers are bounded by kNajwiekszyNumerTowaruVolo rather than by a slot count.
    if (baza == kv::baza::kTowary && kv::baza::Volo(typKasy)) return kv::baza::kNajwiekszyNumerTowaruVolo;
    return LiczbaSlotowBazy(baza, typKasy);
}

namespace {

using kv::baza::Przyczyna;

// The causes in the order the message lists them.
constexpr Przyczyna kPrzyczyny[] = {Przyczyna::ZlaLiczba,    Przyczyna::ZlaStawka,         Przyczyna::ZakazanyZnak,
                                    Przyczyna::ZaDlugiTekst, Przyczyna::ZaDlugaRamka,      Przyczyna::NumerPozaZakresem,
                                    Przyczyna::Inna,         Przyczyna::OdmowaKasy};

// The cause as the message names it, before the line numbers.
std::string NazwaPrzyczyny(Przyczyna p, int slotow) {
    switch (p) {
        case Przyczyna::ZlaLiczba: return "Niepoprawna liczba"_w;
        case Przyczyna::ZlaStawka: return "Stawka PTU inna niż litera od A do G"_w;
        case Przyczyna::ZakazanyZnak: return "Niedozwolony znak (NUL, ESC, XON, XOFF, 0xFE)"_w;
        case Przyczyna::ZaDlugiTekst: return "Nazwa dłuższa niż "_w + std::to_string(kMaksDlugoscRekodowania) + " znaków"_w;
        case Przyczyna::ZaDlugaRamka: return "Ramka dłuższa niż 2047 bajtów"_w;
        // The numbers after it are lines of the file, not record numbers.
        case Przyczyna::NumerPozaZakresem: return "Wiersze z numerem rekordu spoza 1–"_w + std::to_string(slotow);
        case Przyczyna::OdmowaKasy: return "Odrzucone przez kasę"_w;
        case Przyczyna::Inna: break;
    }
    return "Baza, której ten model kasy nie programuje"_w;
}

}  // namespace

void OdrzuconeWiersze::Dodaj(Przyczyna przyczyna, int wiersz, int slotow) {
    // Lines are grouped by the cause's enum value. The slot count is kept only for
    // NumerPozaZakresem, with the last such call winning, and it names the range in that cause's
    // message line.
    wiersze_[static_cast<std::size_t>(przyczyna)].push_back(wiersz);
    if (przyczyna == Przyczyna::NumerPozaZakresem) slotow_ = slotow;
}

bool OdrzuconeWiersze::Puste() const {
    for (const auto& w : wiersze_)
        if (!w.empty()) return false;
    return true;
}

const std::vector<int>& OdrzuconeWiersze::Wiersze(Przyczyna przyczyna) const {
    return wiersze_[static_cast<std::size_t>(przyczyna)];
}

std::string OdrzuconeWiersze::Opis() const {
    // The assert keeps kPrzyczyny as long as kPrzyczyn, so every cause appears once; causes are
    // listed in kPrzyczyny order.
    static_assert(std::size(kPrzyczyny) == kPrzyczyn);
    std::string opis;
    for (const Przyczyna p : kPrzyczyny) {
        const std::vector<int>& w = Wiersze(p);
        if (w.empty()) continue;
        if (!opis.empty()) opis += '\n';
        opis += NazwaPrzyczyny(p, slotow_) + ": " + ListaWierszy(w);
    }
    return opis;
}

const std::string kNieZaprogramowanoWierszy = "Nie zaprogramowano wierszy pliku."_w;

bool KoncowyPing() {
    PingKasy();
    // This is true when the final ping left the device action unended; Programuj reads false as
    // silence or a stop.
    return !kv::AkcjaZakonczona();
}

void PokazOdrzuconeWiersze(const OdrzuconeWiersze& odrzucone) {
    if (!odrzucone.Puste()) PokazBlad(kNieZaprogramowanoWierszy, odrzucone.Opis());
}

namespace {

// One programming run over a text.
struct Zadanie {
    std::string_view tekst;
    int liczba;
    bool towary;
    std::uint8_t baza;   // the database sent: 5 for goods
    std::uint8_t model;  // the layout the lines are read in
};

// After a send the register did not take: a refusal lets the run go on (the line is named at
// the end); a closed port or a register that no longer answers ends the run.
bool KasaJest() {
    // The checks run in this order: a closed port or an already ended action ends the run without
    // a ping, and only after both does a ping tell a refusal (0) from a register that has stopped
    // answering.
    if (!PortKomunikacyjny.IsOpen()) return false;  // "Open port error." shown by the writer
    if (kv::AkcjaZakonczona()) return false;        // the record got no answer: told already
    if (PingKasy() == 0) return true;
    kv::PowiedzOBrakuOdpowiedzi();
    return false;
}

// Whether the line is sent: goods always; keys unless the goods number is "0"; the others
// unless the first field is empty.
bool DoWyslania(const Zadanie& z, const std::vector<std::string>& pola) {
    if (z.towary) return true;
    // front() always exists, because PolaLinii gives at least one field even for an empty line.
    const std::string& pierwsze = pola.front();
    // Key lines are skipped when the goods number is "0", other databases' lines when the first
    // field is empty. Skipped lines still count toward progress.
    return z.baza == kv::baza::kKlawisze ? pierwsze != "0" : !pierwsze.empty();
}

// The number of the record a line fills: goods their own, the others their position.
std::optional<long long> NumerRekordu(const kv::baza::UkladRekordu& u) {
    const std::string& t = u.rekord()[u.NumerRekordu()];
    try {
        // std::stoll reads a leading number, so "12a" gives 12; a text with no number, or one out
        // of range, gives nullopt.
        return std::stoll(t);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

WynikPracy Programuj(const Zadanie& z, kv::Postep& dialog, kv::Postep& archiwum, const OpcjeProgramowania& opcje,
                     OdrzuconeWiersze& odrzucone) {
    kv::AkcjaUrzadzenia akcja;  // a run ends at the first record that gets no answer
    const std::vector<std::string_view> linie = kv::plik::LiniePliku(z.tekst);
    // The size check comes before any register traffic, so a file with too many lines sends
    // nothing.
    if (linie.size() > static_cast<std::size_t>(kMaksWierszyTekstu)) {
        PokazZaDuzoWierszy(linie.size());
        return WynikPracy::BladPliku;
    }
    if (!SprawdzKase()) {
        if (ZatrzymanieZadane()) return WynikPracy::Przerwana;  // the wait ended on a stop
        // The check's silence has been told (once for the run); a closed port by the check.
        return WynikPracy::KasaMilczy;
    }
    // Goods only through their own programmer.
    const kv::plik::UkladLinii* uklad =
        z.towary == (z.baza == kv::baza::kTowary) ? kv::plik::UkladLiniiDla(z.baza, z.model) : nullptr;
    // liczba is clamped to the lines present, so 500 over a 320-line text runs 320 lines, and a
    // negative count runs none.
    const int rekordy = uklad ? std::clamp(z.liczba, 0, static_cast<int>(linie.size())) : 0;
    dialog.Maksimum(rekordy);
    // 0xFF counts as a field end only when goods lines are read in a VOLO model's layout.
    const bool ffJakoTab = z.towary && kv::baza::Volo(z.model);
    const std::uint8_t typKasy = ModelKasy.TypKasy;
    // Record numbers are checked against the bound for ModelKasy.TypKasy, not for the model the
    // lines are read in.
    const int slotow = NajwiekszyNumerZPliku(z.baza, typKasy);
    std::vector<std::string> pola;
    for (int i = 0; i < rekordy; ++i) {
        if (ZatrzymanieZadane()) {
            // On a stop, goods runs ping the register before leaving.
            if (z.towary) PingKasy();
            return WynikPracy::Przerwana;
        }
        kv::plik::PolaLinii(linie[static_cast<std::size_t>(i)], ffJakoTab, pola);
        const std::span<std::string> rekord = uklad->rekord->rekord();
        // Each line fills the record of the reading layout, with slot number i + 1.
        const bool liczbyDobre = kv::plik::RekordZLinii(*uklad, pola, i + 1, rekord);
        if (DoWyslania(z, pola)) {
            std::string payload;
            kv::baza::Odmowa odmowa;
            const kv::baza::UkladRekordu* naLinii = kv::baza::UkladDla(z.baza, typKasy);
            // This is a file line number: with the header dropped, pierwszyWiersz is 2, so the
            // first record line is named 2.
            const int wiersz = opcje.pierwszyWiersz + i;
            // Each line gets one cause, from the first check that fails: numbers, then frame
            // building, then the record number range, then the register's answer.
            if (!liczbyDobre) {
                odrzucone.Dodaj(Przyczyna::ZlaLiczba, wiersz);
            } else if (!naLinii || !kv::baza::ZbudujPayloadZapisu(*naLinii, z.baza, naLinii->rekord(), payload, odmowa)) {
                odrzucone.Dodaj(naLinii ? odmowa.przyczyna : Przyczyna::Inna, wiersz);
            } else if (const auto numer = NumerRekordu(*naLinii); !numer || *numer < 1 || *numer > slotow) {
                odrzucone.Dodaj(Przyczyna::NumerPozaZakresem, wiersz, slotow);
            } else if (KasaWriteDbRecord(false, z.baza, typKasy) != 0) {
                // If the register is still reachable, it only refused this record and the run goes
                // on; otherwise the run ends as stopped or silent.
                if (!KasaJest()) return ZatrzymanieZadane() ? WynikPracy::Przerwana : WynikPracy::KasaMilczy;
                odrzucone.Dodaj(Przyczyna::OdmowaKasy, wiersz);
            }
        }
        // Progress advances for every line, whether sent or skipped.
        dialog.Pozycja(i + 1);
        archiwum.Krok();
    }
    if (!KoncowyPing()) return ZatrzymanieZadane() ? WynikPracy::Przerwana : WynikPracy::KasaMilczy;
    // The progress is reset only after a good final ping.
    dialog.Pozycja(0);
    dialog.Koniec();
    return WynikPracy::Zakonczona;
}

WynikPracy Uruchom(const Zadanie& z, kv::Postep& dialog, kv::Postep& archiwum, const OpcjeProgramowania& opcje) {
    OdrzuconeWiersze wlasne;
    // When the caller supplies a collector, the rejected lines go there and the caller shows them;
    // otherwise they are shown here, and only after a completed run.
    OdrzuconeWiersze& odrzucone = opcje.odrzucone ? *opcje.odrzucone : wlasne;
    const WynikPracy w = Programuj(z, dialog, archiwum, opcje, odrzucone);
    if (w == WynikPracy::Zakonczona && !opcje.odrzucone) PokazOdrzuconeWiersze(wlasne);
    return w;
}

}  // namespace

WynikPracy ProgramowanieTowarowZTekstu(std::string_view tekst, int liczba, std::uint8_t model, kv::Postep& dialog,
                                       kv::Postep& archiwum, const OpcjeProgramowania& opcje) {
    // Goods are read in the given model's layout and sent as database 5, with payloads built for
    // ModelKasy.TypKasy.
    return Uruchom({tekst, liczba, true, 5, model}, dialog, archiwum, opcje);
}

WynikPracy ProgramowanieBazyZTekstu(std::string_view tekst, int liczba, std::uint8_t baza, kv::Postep& dialog,
                                    kv::Postep& archiwum, const OpcjeProgramowania& opcje) {
    // Other databases are read in the layout of ModelKasy.TypKasy itself.
    return Uruchom({tekst, liczba, false, baza, ModelKasy.TypKasy}, dialog, archiwum, opcje);
}

WynikPracy WatekProgramowaniaBazy(const TekstPliku& tekst, std::uint8_t rodzajBazy, int liczba, kv::Postep& dialog,
                                  kv::Postep& archiwum) {
    const OpcjeProgramowania opcje{tekst.pierwszyWiersz};
    if (rodzajBazy == kv::baza::kTowary)
        return ProgramowanieTowarowZTekstu(tekst.tekst, liczba, ModelKasy.TypKasy, dialog, archiwum, opcje);
    if (kv::baza::MaPlik(rodzajBazy))
        return ProgramowanieBazyZTekstu(tekst.tekst, liczba, rodzajBazy, dialog, archiwum, opcje);
    // A database kind without a file is not programmed, yet the call still reports a completed
    // run.
    return WynikPracy::Zakonczona;
}
