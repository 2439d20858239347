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
#include "velmira/register_info.h"

namespace {

std::uint8_t Model() { return ModelKasy.TypKasy; }
bool Modele5do7(std::uint8_t m) { return m >= 5 && m <= 7; }
bool Modele1do3(std::uint8_t m) { return m >= 1 && m <= 3; }

int KluczeKasy() { return LiczbaKlawiszyArchiwum(Model(), StatusKasy.NazwaUrzadzenia()); }

// Lines of the fixed sections before the goods: goods groups, packages, cashiers, payment
// forms, discounts (G + P + 35 on models 1-3 and 5-7; drivers and discounts on model 4).
int StaleWiersze(std::uint8_t m) {
    if (m == 4) return 32;
    return Modele5do7(m) ? 16 + 4 + 35 : 35;
}

bool DosycWierszy(int liczbaWierszy, std::uint8_t m, int klucze) {
    if (m == 4) return liczbaWierszy >= 32;
    if (!Modele1do3(m) && !Modele5do7(m)) return false;
    return liczbaWierszy >= StaleWiersze(m) + klucze;
}

}  // namespace

int LiczbaKlawiszyArchiwum(std::uint8_t typKasy, const std::string& nazwa) {
    // The key writer's limits, but every register of model 7 has its ten keys archived.
    if (typKasy == 7) return 10;
    return std::max(0, LimitKlawiszy(typKasy, nazwa));
}

int MaksimumPostepuArchiwum(int liczbaTowarow) {
    const std::uint8_t m = Model();
    if (m == 4) return 32 + liczbaTowarow;
    return (Modele5do7(m) ? 55 : 35) + liczbaTowarow + KluczeKasy();
}

WynikPracy WatekArchiwizacji(const std::string& sciezka, int liczbaTowarow, kv::Postep& archiwum) {
    kv::AkcjaUrzadzenia akcja;  // one run: it ends at the first read that gets no answer
    const std::uint8_t m = Model();
    const int klucze = KluczeKasy();
    kv::Postep& zapis = kv::BezPostepu();  // the save dialog's bar: not shown in an archive
    PlikZapisywanyCaly plik(sciezka);
    KoniecLancucha koniec;
    using Sekcja = std::function<WynikPracy()>;
    std::vector<Sekcja> sekcje;
    if (Modele5do7(m)) sekcje.push_back([&] { return ZapisBazyGrupTowarowychDoPliku(1, 16, plik, zapis, archiwum); });
    if (m != 4) {
        sekcje.push_back([&] { return ZapisBazyOpakowanDoPliku(1, 15, plik, zapis, archiwum); });
        sekcje.push_back([&] { return ZapisBazyKasjerowDoPliku(1, 8, plik, zapis, archiwum); });
    } else {
        sekcje.push_back([&] { return ZapisBazyKierowcowDoPliku(1, 16, plik, zapis, archiwum); });
    }
    if (m != 4)
        sekcje.push_back([&] { return ZapisBazyFormPlatnosciDoPliku(1, Modele5do7(m) ? 8 : 4, plik, zapis, archiwum); });
    sekcje.push_back([&] { return ZapisBazyRabatowDoPliku(1, m == 4 ? 16 : 8, plik, zapis, archiwum); });
    sekcje.push_back([&] { return ZapisBazyTowarowDoPliku(1, liczbaTowarow, plik, zapis, archiwum, &koniec); });
    if (m != 4 && klucze > 0)
        sekcje.push_back([&] { return ZapisBazyKlawiszySkrotuDoPliku(1, klucze, plik, zapis, archiwum); });

    for (const Sekcja& s : sekcje)
        if (const WynikPracy w = s(); w != WynikPracy::Zakonczona) return w;  // the old archive stays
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
    const int klucze = m == 4 ? 0 : KluczeKasy();
    const std::vector<std::string_view> linie = kv::plik::LiniePliku(tekst);
    const int t = std::min(liczbaWierszy, static_cast<int>(linie.size()));
    struct Zakres {
        int od, do_;  // lines, from 1, inclusive
        std::uint8_t baza;
        int liczba;   // records to program; -1: every line of the range
    };
    std::vector<Zakres> zakresy;
    if (m == 4) {
        zakresy = {{1, 16, 2, 16}, {17, 32, 4, 16}, {33, t, 5, -1}};
    } else {
        const int g = Modele5do7(m) ? 16 : 0, p = Modele5do7(m) ? 4 : 0;
        if (g) zakresy.push_back({1, 16, 7, 16});
        zakresy.push_back({g + 1, g + 15, 0, 15});
        zakresy.push_back({g + 16, g + 23, 2, 8});
        zakresy.push_back({g + 24, g + p + 27, 3, p + 4});
        zakresy.push_back({g + p + 28, g + p + 35, 4, 8});
        zakresy.push_back({g + p + 36, t - klucze, 5, -1});
        if (klucze > 0) zakresy.push_back({t - klucze + 1, t, 1, klucze});
    }
    std::vector<SekcjaArchiwum> sekcje;
    for (const Zakres& z : zakresy) {
        const auto od = static_cast<std::size_t>(z.od), do_ = static_cast<std::size_t>(std::min(z.do_, t));
        sekcje.push_back({z.baza, z.od, z.liczba >= 0 ? z.liczba : std::max(0, z.do_ - z.od + 1),
                          kv::plik::ZakresLinii(tekst, linie, od, do_)});
    }
    return sekcje;
}

WynikPracy PrzywrocenieArchiwum(std::string_view tekst, int liczbaWierszy, kv::Postep& archiwum) {
    kv::AkcjaUrzadzenia akcja;
    const std::uint8_t m = Model();
    if (!DosycWierszy(liczbaWierszy, m, m == 4 ? 0 : KluczeKasy())) {
        PokazBlad(kBladOdczytuPliku, "");
        return WynikPracy::BladPliku;
    }
    const std::vector<SekcjaArchiwum> sekcje = SekcjeArchiwum(tekst, liczbaWierszy);
    int towary = 0;
    for (const SekcjaArchiwum& s : sekcje)
        if (s.baza == 5) towary = s.liczba;
    // A section too long to program is refused before any section is sent.
    for (const SekcjaArchiwum& s : sekcje) {
        if (const std::size_t n = kv::plik::LiniePliku(s.tekst).size(); n > static_cast<std::size_t>(kMaksWierszyTekstu)) {
            PokazZaDuzoWierszy(n);
            return WynikPracy::BladPliku;
        }
    }
    archiwum.Maksimum(m == 4 ? towary + 111 : liczbaWierszy);

    OdrzuconeWiersze odrzucone;
    for (const SekcjaArchiwum& s : sekcje) {
        const OpcjeProgramowania opcje{s.pierwszyWiersz, &odrzucone};
        const WynikPracy w = s.baza == 5
                                 ? ProgramowanieTowarowZTekstu(s.tekst, s.liczba, m, kv::BezPostepu(), archiwum, opcje)
                                 : ProgramowanieBazyZTekstu(s.tekst, s.liczba, s.baza, kv::BezPostepu(), archiwum, opcje);
        if (w != WynikPracy::Zakonczona) return w;
    }
    PingKasy();
    archiwum.Pozycja(0);
    archiwum.Koniec();
    PokazOdrzuconeWiersze(odrzucone);
    return WynikPracy::Zakonczona;
}
