// Writing a register archive section by section into one file, and restoring it.
#include "dbfiles/register_archive.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/device_wait.h"
#include "core/notify.h"
#include "core/records.h"
#include "dbfiles/database_file.h"
#include "dbfiles/database_load.h"
#include "dbfiles/database_save.h"
#include "velmira/db_catalogue.h"
#include "velmira/register_info.h"

namespace {

using kv::baza::Volo;

std::uint8_t Model() { return ModelKasy.TypKasy; }

int KluczeKasy() { return LiczbaKlawiszyArchiwum(Model(), StatusKasy.NazwaUrzadzenia()); }

// The fixed sections before the goods, in file order, each as many lines as its database has
// records on the model: goods groups (models 5-7), packages, cashiers, payment forms, discounts;
// drivers and discounts on model 4.
struct Sekcja {
    kv::baza::Baza baza;
    int wiersze;
};
std::vector<Sekcja> SekcjeStale(std::uint8_t m) {
    using kv::baza::Baza;
    std::vector<Baza> bazy;
    if (Volo(m)) {
        bazy = {Baza::Kierowcy, Baza::RabatyVolo};
    } else {
        if (kv::baza::MaGrupyTowarowe(m)) bazy.push_back(Baza::GrupyTowarowe);
        bazy.insert(bazy.end(), {Baza::Opakowania, Baza::Kasjerzy, Baza::FormyPlatnosci, Baza::Rabaty});
    }
    std::vector<Sekcja> sekcje;
    for (Baza b : bazy) sekcje.push_back({b, kv::baza::LiczbaSlotow(b, m)});
    return sekcje;
}

// The writer of a fixed section's database.
using Pisarz = WynikPracy (*)(int, int, PlikZapisywanyCaly&, kv::Postep&, kv::Postep&);
Pisarz PiszSekcje(kv::baza::Baza baza) {
    switch (baza) {
        case kv::baza::Baza::GrupyTowarowe: return &ZapisBazyGrupTowarowychDoPliku;
        case kv::baza::Baza::Opakowania: return &ZapisBazyOpakowanDoPliku;
        case kv::baza::Baza::Kasjerzy: return &ZapisBazyKasjerowDoPliku;
        case kv::baza::Baza::Kierowcy: return &ZapisBazyKierowcowDoPliku;
        case kv::baza::Baza::FormyPlatnosci: return &ZapisBazyFormPlatnosciDoPliku;
        default: return &ZapisBazyRabatowDoPliku;  // the discounts, the VOLO ones on model 4
    }
}

// Lines of the fixed sections (G + P + 35 on models 1-3 and 5-7, 32 on model 4).
int StaleWiersze(std::uint8_t m) {
    int n = 0;
    for (const Sekcja& s : SekcjeStale(m)) n += s.wiersze;
    return n;
}

bool DosycWierszy(int liczbaWierszy, std::uint8_t m, int klucze) {
    if (Volo(m)) return liczbaWierszy >= StaleWiersze(m);
    if (!kv::baza::ZnanyModel(m)) return false;
    return liczbaWierszy >= StaleWiersze(m) + klucze;
}

}  // namespace

int LiczbaKlawiszyArchiwum(std::uint8_t typKasy, const std::string& nazwa) {
    // The key writer's limits, but every register of model 7 has its ten keys archived.
    if (kv::baza::LirsoJx(typKasy)) return 10;
    return std::max(0, LimitKlawiszy(typKasy, nazwa));
}

int MaksimumPostepuArchiwum(int liczbaTowarow) {
    const std::uint8_t m = Model();
    return StaleWiersze(m) + liczbaTowarow + (Volo(m) ? 0 : KluczeKasy());
}

WynikPracy WatekArchiwizacji(const std::string& sciezka, int liczbaTowarow, kv::Postep& archiwum) {
    kv::AkcjaUrzadzenia akcja;  // one run: it ends at the first read that gets no answer
    const std::uint8_t m = Model();
    const int klucze = KluczeKasy();
    kv::Postep& zapis = kv::BezPostepu();  // the save dialog's bar: not shown in an archive
    PlikZapisywanyCaly plik(sciezka);
    KoniecLancucha koniec;
    using Zapis = std::function<WynikPracy()>;
    std::vector<Zapis> sekcje;
    for (const Sekcja& s : SekcjeStale(m))
        sekcje.push_back([&, s] { return PiszSekcje(s.baza)(1, s.wiersze, plik, zapis, archiwum); });
    sekcje.push_back([&] { return ZapisBazyTowarowDoPliku(1, liczbaTowarow, plik, zapis, archiwum, &koniec); });
    if (!Volo(m) && klucze > 0)
        sekcje.push_back([&] { return ZapisBazyKlawiszySkrotuDoPliku(1, klucze, plik, zapis, archiwum); });

    for (const Zapis& z : sekcje)
        if (const WynikPracy w = z(); w != WynikPracy::Zakonczona) return w;  // the old archive stays
    if (!plik.Zatwierdz()) {
        PokazBlad(kBladZapisuPliku, "");
        return WynikPracy::BladPliku;
    }
    archiwum.Pozycja(0);
    if (koniec.Uciety())
        PokazUcietyLancuch(koniec);
    else
        archiwum.Koniec();
    return WynikPracy::Zakonczona;
}

bool ArchiwumDoPrzywrocenia(int liczbaWierszy) {
    if (DosycWierszy(liczbaWierszy, Model(), KluczeKasy())) return true;
    PokazBlad(kBladOdczytuPliku, "");
    return false;
}

std::vector<SekcjaArchiwum> SekcjeArchiwum(std::string_view tekst, int liczbaWierszy) {
    const std::uint8_t m = Model();
    const int klucze = Volo(m) ? 0 : KluczeKasy();
    const std::vector<std::string_view> linie = kv::plik::LiniePliku(tekst);
    const int t = std::min(liczbaWierszy, static_cast<int>(linie.size()));
    struct Zakres {
        int od, do_;  // lines, from 1, inclusive
        std::uint8_t baza;
        int liczba;   // records to program; -1: every line of the range
    };
    std::vector<Zakres> zakresy;
    int od = 1;
    for (const Sekcja& s : SekcjeStale(m)) {
        zakresy.push_back({od, od + s.wiersze - 1, kv::baza::Numer(s.baza), s.wiersze});
        od += s.wiersze;
    }
    zakresy.push_back({od, t - klucze, kv::baza::kTowary, -1});
    if (klucze > 0) zakresy.push_back({t - klucze + 1, t, kv::baza::kKlawisze, klucze});
    std::vector<SekcjaArchiwum> sekcje;
    for (const Zakres& z : zakresy) {
        const auto od = static_cast<std::size_t>(z.od), do_ = static_cast<std::size_t>(std::min(z.do_, t));
        sekcje.push_back({z.baza, z.od, z.liczba >= 0 ? z.liczba : std::max(0, z.do_ - z.od + 1),
                          kv::plik::ZakresLinii(tekst, linie, od, do_)});
    }
    return sekcje;
}

WynikPracy PrzywrocenieArchiwum(std::string_view tekst, int liczbaWierszy, kv::Postep& archiwum, int pierwszyWiersz) {
    kv::AkcjaUrzadzenia akcja;
    const std::uint8_t m = Model();
    if (!DosycWierszy(liczbaWierszy, m, Volo(m) ? 0 : KluczeKasy())) {
        PokazBlad(kBladOdczytuPliku, "");
        return WynikPracy::BladPliku;
    }
    const std::vector<SekcjaArchiwum> sekcje = SekcjeArchiwum(tekst, liczbaWierszy);
    int towary = 0;
    for (const SekcjaArchiwum& s : sekcje)
        if (s.baza == kv::baza::kTowary) towary = s.liczba;
    // A section too long to program is refused before any section is sent.
    for (const SekcjaArchiwum& s : sekcje) {
        if (const std::size_t n = kv::plik::LiniePliku(s.tekst).size(); n > static_cast<std::size_t>(kMaksWierszyTekstu)) {
            PokazZaDuzoWierszy(n);
            return WynikPracy::BladPliku;
        }
    }
    archiwum.Maksimum(Volo(m) ? towary + 111 : liczbaWierszy);

    OdrzuconeWiersze odrzucone;
    for (const SekcjaArchiwum& s : sekcje) {
        const OpcjeProgramowania opcje{pierwszyWiersz - 1 + s.pierwszyWiersz, &odrzucone};
        const WynikPracy w = s.baza == kv::baza::kTowary
                                 ? ProgramowanieTowarowZTekstu(s.tekst, s.liczba, m, kv::BezPostepu(), archiwum, opcje)
                                 : ProgramowanieBazyZTekstu(s.tekst, s.liczba, s.baza, kv::BezPostepu(), archiwum, opcje);
        if (w != WynikPracy::Zakonczona) return w;
    }
    if (!KoncowyPing()) return ZatrzymanieZadane() ? WynikPracy::Przerwana : WynikPracy::KasaMilczy;
    archiwum.Pozycja(0);
    archiwum.Koniec();
    PokazOdrzuconeWiersze(odrzucone);
    return WynikPracy::Zakonczona;
}
