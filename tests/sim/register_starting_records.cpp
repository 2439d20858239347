#include "sim/register_starting_records.h"

#include <string>
#include <vector>

namespace sim {

namespace {

constexpr char T = '\t';
constexpr char L = '\n';
constexpr char F = '\xFE';

struct Towar {
    const char* nazwa;  // Mazovia
    const char* kod;
    int cena;           // hundredths
    const char* ptu;    // VAT digit: 0 A, 2 C
    const char* opakowanie;
    const char* grupa;
};

// "MAS\x9CO": the L with stroke in Mazovia.
constexpr Towar kTowary[] = {
    {"CHLEB", "5900000000011", 349, "2", "0", "1"},
    {"MLEKO 2%", "5900000000028", 429, "2", "1", "2"},
    {"MAS\x9CO", "5900000000035", 799, "2", "0", "2"},
    {"WODA MINERALNA", "5900000000042", 199, "0", "1", "3"},
    {"KAWA", "5900000000059", 1899, "0", "0", "3"},
};
constexpr const char* kSprzedanaIlosc = "12000";  // 12 pieces, in thousandths
constexpr int kSprzedanych = 12;

// Packages: name, price (hundredths). "S\x9COIK" is a jar, in Mazovia.
constexpr std::pair<const char*, int> kOpakowania[] = {{"BUTELKA", 50}, {"SKRZYNKA", 1200}, {"S\x9COIK", 30}};
// Goods groups: name, sales value (hundredths); "NABIA\x9C" is dairy.
constexpr std::pair<const char*, int> kGrupy[] = {{"PIECZYWO", 4188}, {"NABIA\x9C", 14736}, {"NAPOJE", 25176}};
// Parking tickets of the portable register (model 6): registration number, make (Mazovia),
// date and time of issue. "\x9CADA" is a Lada with its L with stroke.
struct Kwit {
    const char* numer;
    const char* marka;
    const char* czas[5];
};
constexpr Kwit kKwity[] = {{"KR 4521A", "FIAT", {"24", "05", "07", "08", "15"}},
                           {"WA 90817", "SKODA", {"24", "05", "07", "08", "42"}},
                           {"GD 3310C", "\x9C" "ADA", {"24", "05", "07", "09", "01"}}};
// Cashiers (drivers on model 4): name, password.
constexpr std::pair<const char*, const char*> kKasjerzy[] = {{"KIEROWNIK", "1234"}, {"ANNA", "1111"}, {"MAREK", "2222"}};

std::string Nr(int n) { return std::to_string(n); }

// The fields of a goods record after its number, in the wire order of the model.
std::string PolaTowaru(int model, int numer, const Towar& t) {
    const std::string cena = Nr(t.cena), wartosc = Nr(t.cena * kSprzedanych);
    const std::string poczatek = std::string(t.nazwa) + L + t.kod + L + cena + T + kSprzedanaIlosc + T;
    switch (model) {
        case 1: return poczatek + t.opakowanie + F + t.ptu + F;
        case 2: return poczatek + t.opakowanie + F + t.ptu + F + wartosc + T;
        case 3: return poczatek + wartosc + T + "0" + F + "0" + F + t.opakowanie + F + t.ptu + F;
        case 4: return std::string(t.nazwa) + L + Nr(numer) + T + t.ptu + F + cena + T + "1000" + T + wartosc + T +
                       kSprzedanaIlosc + T;
        default:  // 5, 6, 7: with the goods group and the date of the last sale
            return poczatek + wartosc + T + "0" + F + "0" + F + t.grupa + F + "24" + F + "05" + F + "07" + F +
                   t.opakowanie + F + t.ptu + F;
    }
}

// A cashier or driver after the record number: name, password, then the permissions and flags
// "0", the statistics 0 and the working time, as the model's layout lays them out.
std::string PolaKasjera(const std::string& uklad, const char* nazwa, const char* haslo) {
    std::string w = std::string(nazwa) + L + haslo + L;
    for (std::size_t i = 3; i < uklad.size(); ++i) {
        switch (uklad[i]) {
            case 'F': w += std::string("0") + F; break;
            case 'C': w += std::string("00:00") + T; break;
            default: w += std::string("0") + T; break;
        }
    }
    return w;
}

}  // namespace

int WstawRekordyPoczatkowe(BazaDanychKasy& baza, StanKasy& stan) {
    int odrzucone = 0;
    auto zapisz = [&](int nrBazy, int numer, const std::string& pola) {
        char flaga = '1';
        baza.Sygnatura(static_cast<std::uint8_t>(nrBazy), flaga);
        const std::string payload = "#p" + Nr(nrBazy) + F + flaga + F + Nr(numer) + T + pola;
        if (baza.Obsluz(payload) != OdpowiedzKasyZ("00", "0")) ++odrzucone;
    };
    const int model = baza.Model();
    int n = 0;
    for (const Towar& t : kTowary) {
        ++n;
        zapisz(5, n, PolaTowaru(model, n, t));
    }
    n = 0;
    for (const auto& [nazwa, cena] : kOpakowania) zapisz(0, ++n, std::string(nazwa) + L + Nr(cena) + T + "0" + T + "0" + T);
    n = 0;
    for (const auto& [nazwa, wartosc] : kGrupy) zapisz(7, ++n, std::string(nazwa) + L + Nr(wartosc) + T);
    char flaga = '1';
    if (const auto uklad = baza.Sygnatura(2, flaga)) {
        n = 0;
        for (const auto& [nazwa, haslo] : kKasjerzy) zapisz(2, ++n, PolaKasjera(*uklad, nazwa, haslo));
    }
    // Parking tickets are never programmed, so they go into the store as the register keeps
    // them: every piece ended by TAB.
    if (model == 6) {
        n = 0;
        for (const Kwit& k : kKwity) {
            BazaDanychKasy::Rekord r{{k.numer, k.marka}, std::string(7, T)};
            for (const char* c : k.czas) r.wartosci.push_back(c);
            baza.Wstaw(8, ++n, std::move(r));
        }
        stan.liczby[8] = Nr(static_cast<int>(baza.Liczba(8)));
    }
    // packages, keys, cashiers, payment forms, discounts, goods, barcode formats, groups, tickets
    stan.liczby[0] = Nr(static_cast<int>(baza.Liczba(0)));
    stan.liczby[2] = Nr(static_cast<int>(baza.Liczba(2)));
    stan.liczby[5] = Nr(static_cast<int>(baza.Liczba(5)));
    stan.liczby[7] = Nr(static_cast<int>(baza.Liczba(7)));
    return odrzucone;
}

}  // namespace sim
