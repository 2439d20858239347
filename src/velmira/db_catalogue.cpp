// The catalogue of the cash-register databases: numbers, names, counts, the record lists and the
// report kinds; meanings are looked up in the field names of the layouts.
#include "velmira/db_catalogue.h"

#include <algorithm>

#include "core/cp1250.h"
#include "core/records.h"

// The array lengths come from StalaLiczbaSlotow. ListaOpakowan has 15 elements, ListaKierowcow 16,
// ListaFormPlatnosci 4 (model 1), and the payment-form lists for models 5 and 7 have 8 each.
kv::baza::ListaRekordow<S_K_DB_OPAKOWANIA, kv::baza::Baza::Opakowania> ListaOpakowan;
kv::baza::ListaRekordow<S_K_DB_KASJERZY, kv::baza::Baza::Kasjerzy> ListaKasjerow;
kv::baza::ListaRekordow<S_K_DB_KASJERZY_GRAVENT, kv::baza::Baza::Kasjerzy> ListaKasjerowGravent;
kv::baza::ListaRekordow<S_K_DB_KASJERZY_LIRSO_OMRA, kv::baza::Baza::Kasjerzy> ListaKasjerowLirsoOmra;
kv::baza::ListaRekordow<S_K_DB_KASJERZY_KESTRA, kv::baza::Baza::Kasjerzy> ListaKasjerowKestra;
kv::baza::ListaRekordow<S_K_DB_KASJERZY_LIRSO_JX, kv::baza::Baza::Kasjerzy> ListaKasjerowLirsoJx;
kv::baza::ListaRekordow<S_K_DB_KIEROWCY, kv::baza::Baza::Kierowcy> ListaKierowcow;
kv::baza::ListaRekordow<S_K_DB_FORM_PLAT, kv::baza::Baza::FormyPlatnosci, 1> ListaFormPlatnosci;
kv::baza::ListaRekordow<S_K_DB_FORM_PLAT_LIRSO_OMRA, kv::baza::Baza::FormyPlatnosci, 5> ListaFormPlatnosciLirsoOmra;
kv::baza::ListaRekordow<S_K_DB_FORM_PLAT_LIRSO_JX, kv::baza::Baza::FormyPlatnosci, 7> ListaFormPlatnosciLirsoJx;
kv::baza::ListaRekordow<S_K_DB_RAB_NARZ, kv::baza::Baza::Rabaty> ListaRabatow;
kv::baza::ListaRekordow<S_K_DB_RAB_NARZ_LIRSO_OMRA, kv::baza::Baza::Rabaty> ListaRabatowLirsoOmra;
kv::baza::ListaRekordow<S_K_DB_RAB_NARZ_LIRSO_JX, kv::baza::Baza::Rabaty> ListaRabatowLirsoJx;
kv::baza::ListaRekordow<S_K_DB_RAB_NARZ_VOLO, kv::baza::Baza::RabatyVolo> ListaRabatowVolo;
kv::baza::ListaRekordow<S_K_DB_GRUPY_TOWAROWE, kv::baza::Baza::GrupyTowarowe> ListaGrupTowarowych;

namespace kv::baza {

namespace {

// Number and menu name of one Baza value. Kierowcy shares kKasjerzy and RabatyVolo shares kRabaty,
// which is how Numer maps both databases of a number to it.
struct OpisBazy {
    std::uint8_t numer;
    const char* nazwa;  // UTF-8
};

// In the order of Baza.
constexpr OpisBazy kBazy[] = {
    {kOpakowania, "Baza Opakowań"},
    {kKlawisze, "Baza Klawiszy Skrótu"},
    {kKasjerzy, "Baza Kasjerów"},
    {kKasjerzy, "Baza Kierowców"},
    {kFormyPlatnosci, "Baza Form Płatności"},
    {kRabaty, "Baza Rabatów-Narzutów"},
    {kRabaty, "Baza Rabatów-Narzutów"},
    {kTowary, "Baza Towarów"},
    {kGrupyTowarowe, "Baza Grup Towarowych"},
    {kKwityParkingowe, "Baza Kwitów Parkingowych"},
};

// Indexes kBazy by the enumerator's underlying value, so kBazy must keep the order of Baza and
// hold one row per enumerator.
const OpisBazy& Opis(Baza baza) { return kBazy[static_cast<std::size_t>(baza)]; }

// The goods databases the models come with; a model with one size names no model name.
struct BazaTowarow {
    std::uint8_t model;
    // A row with a null name matches whatever name LiczbaTowarowModelu is given for that model.
    const char* nazwa;  // nullptr: every name
    int rekordy;
};
// Models 1 and 2 have several rows, one per named size. LiczbaSlotow takes the largest count of
// the model, while LiczbaTowarowModelu takes the first row that matches.
constexpr BazaTowarow kBazyTowarow[] = {
    {1, "QRT", 3500},
    {1, "Lirso 1.01 Standard", 700},
    {1, "Lirso 1.01 Plus", 3500},
    {2, "Lirso 1.02 Standard", 1000},
    {2, "Lirso 1.02 Plus", 3000},
    {3, nullptr, 3000},
    {4, nullptr, 255},
    {5, nullptr, 2750},
    {6, nullptr, 2000},
    {7, nullptr, 2750},
};

// A register never has more shortcut keys than this.
constexpr int kNajwiecejKlawiszy = 60;

// The lists by record type.
template <auto& L>
std::span<std::string> Element(int k) {
    // Record k lives at element k - 1. at() throws std::out_of_range for k outside 1..size: k = 0
    // wraps to the largest size_t and also throws.
    return L.at(static_cast<std::size_t>(k - 1)).pola;
}
// Pairs a record type's name with the accessor of its global list. ElementListy finds the row
// whose name equals the layout's typ.
struct Lista {
    const char* typ;
    std::span<std::string> (*element)(int k);
};
const Lista kListy[] = {
    {"S_K_DB_OPAKOWANIA", &Element<ListaOpakowan>},
    {"S_K_DB_KASJERZY", &Element<ListaKasjerow>},
    {"S_K_DB_KASJERZY_GRAVENT", &Element<ListaKasjerowGravent>},
    {"S_K_DB_KASJERZY_LIRSO_OMRA", &Element<ListaKasjerowLirsoOmra>},
    {"S_K_DB_KASJERZY_KESTRA", &Element<ListaKasjerowKestra>},
    {"S_K_DB_KASJERZY_LIRSO_JX", &Element<ListaKasjerowLirsoJx>},
    {"S_K_DB_KIEROWCY", &Element<ListaKierowcow>},
    {"S_K_DB_FORM_PLAT", &Element<ListaFormPlatnosci>},
    {"S_K_DB_FORM_PLAT_LIRSO_OMRA", &Element<ListaFormPlatnosciLirsoOmra>},
    {"S_K_DB_FORM_PLAT_LIRSO_JX", &Element<ListaFormPlatnosciLirsoJx>},
    {"S_K_DB_RAB_NARZ", &Element<ListaRabatow>},
    {"S_K_DB_RAB_NARZ_LIRSO_OMRA", &Element<ListaRabatowLirsoOmra>},
    {"S_K_DB_RAB_NARZ_LIRSO_JX", &Element<ListaRabatowLirsoJx>},
    {"S_K_DB_RAB_NARZ_VOLO", &Element<ListaRabatowVolo>},
    {"S_K_DB_GRUPY_TOWAROWE", &Element<ListaGrupTowarowych>},
};

// The report kinds by code, as the program dialog's list words them after the number. The read
// and delete dialogs shorten "raport" to "r." for the codes 1 to 25.
constexpr const char* kRaporty[kLiczbaRaportow] = {
    "brak",
    "raport dobowy",
    "raport zerujący sprzedaży",
    "raport zerujący zmianowy",
    "raport zerujący opakowań",
    "raport zerujący form płatności",
    "raport zerujący grup towarowych",
    "raport zerujący rabatów",
    "raport czytający PLU z PTU",
    "raport czytający rabatów",
    "raport czytający form płatności",
    "raport czytający grup towarowych",
    "raport czytający klawiszy skrótu",
    "raport czytający opakowań",
    "raport czytający PLU",
    "raport czytający zmianowy",
    "raport czytający kasjerów",
    "raport czytający formatów kodów",
    "raport czytający stawek PTU",
    "raport czytający napisów stałych",
    "raport miesięczny pełny",
    "raport miesięczny podsumowujący",
    "raport okresowy wg dat pełny",
    "raport okresowy wg dat podsumowujący",
    "raport okresowy wg numerów pełny",
    "raport okresowy wg numerów podsumowujący",
    "zestaw raportów",
    "raport czytający parking PLU",
    "raport zerujący parking PLU",
    "raport czytający kwitów",
    "raport zerujący kwitów",
    "parking cennik",
};
constexpr int kOstatniZeSkrotem = 25;   // "r." in the read and delete dialogs up to here
constexpr int kOstatniZPauza = 26;      // a loaded code's en dash, the offline list's hyphen
constexpr int kZestawRaportow = 26;     // the delete dialog words it "z. raportów"

// Example: code 16 in Odczyt gives "16 – r. czytający kasjerów". Opis and Offline swap the hyphen
// and the en dash at code 26. Code 0 never gets the "r." short form.
std::string TekstUtf8(int kod, PostacRaportu postac) {
    const std::string numer = std::to_string(kod);
    const std::string nazwa = kRaporty[kod];
    const char* const lacznik = " - ";
    const char* const pauza = " – ";
    switch (postac) {
        case PostacRaportu::Lista: return numer + lacznik + nazwa;
        case PostacRaportu::Opis: return numer + (kod <= kOstatniZPauza ? pauza : lacznik) + nazwa;
        case PostacRaportu::Offline: return numer + (kod <= kOstatniZPauza ? lacznik : pauza) + nazwa;
        case PostacRaportu::Kasowanie:
            // The delete dialog differs from the read dialog only for code 26. Every other code
            // falls through to the read dialog's wording.
            if (kod == kZestawRaportow) return numer + pauza + "z. raportów";
            [[fallthrough]];
        case PostacRaportu::Odczyt:
            // Each name from code 1 to 25 begins with "raport ", so the substring from the first
            // space keeps the space and the words after it.
            if (kod >= 1 && kod <= kOstatniZeSkrotem) return numer + pauza + "r." + nazwa.substr(nazwa.find(' '));
            return numer + pauza + nazwa;
    }
    return {};
}

// Must equal the number of PostacRaportu enumerators, since Teksty builds one row per value and
// indexes by it.
constexpr std::size_t kPostaci = 5;

const std::array<std::string, kLiczbaRaportow>& Teksty(PostacRaportu postac) {
    // Built once, on the first call, with every code in every form converted to Windows-1250.
    // KodRaportu compares against these converted texts, so its input must be Windows-1250 as
    // well.
    static const auto kTeksty = [] {
        std::array<std::array<std::string, kLiczbaRaportow>, kPostaci> t;
        for (std::size_t p = 0; p < kPostaci; ++p)
            for (int k = 0; k < kLiczbaRaportow; ++k)
                t[p][static_cast<std::size_t>(k)] = Utf8DoCp1250(TekstUtf8(k, static_cast<PostacRaportu>(p)));
        return t;
    }();
    return kTeksty.at(static_cast<std::size_t>(postac));
}

}  // namespace

std::uint8_t Numer(Baza baza) { return Opis(baza).numer; }

std::string Nazwa(Baza baza) { return Utf8DoCp1250(Opis(baza).nazwa); }

// With model 0, BazaModelu returns a database for every known number. So only the numbers 0 to 5
// and 7 give true: 6, 8 and higher numbers give false.
bool MaPlik(std::uint8_t numer) { return numer != kKwityParkingowe && BazaModelu(numer, 0).has_value(); }

std::optional<Baza> BazaModelu(std::uint8_t numer, std::uint8_t model) {
    switch (numer) {
        case kOpakowania: return Baza::Opakowania;
        case kKlawisze: return Baza::Klawisze;
        // The model matters only for numbers 2 and 4, where model 4 (VOLO) keeps drivers and its
        // own discounts.
        case kKasjerzy: return Volo(model) ? Baza::Kierowcy : Baza::Kasjerzy;
        case kFormyPlatnosci: return Baza::FormyPlatnosci;
        case kRabaty: return Volo(model) ? Baza::RabatyVolo : Baza::Rabaty;
        case kTowary: return Baza::Towary;
        case kGrupyTowarowe: return Baza::GrupyTowarowe;
        case kKwityParkingowe: return Baza::KwityParkingowe;
        default: return std::nullopt;
    }
}

const UkladRekordu* UkladBazy(Baza baza, std::uint8_t model) {
    const std::uint8_t numer = Numer(baza);
    // Returns nullptr when the model keeps the other database of the number. For example,
    // Baza::Kierowcy on model 1 gets Kasjerzy from BazaModelu, so the result is nullptr.
    return BazaModelu(numer, model) == baza ? UkladDla(numer, model) : nullptr;
}

std::vector<const UkladRekordu*> UkladyBazy(Baza baza) {
    std::vector<const UkladRekordu*> u;
    for (std::uint8_t m = kPierwszyModel; m <= kNajwyzszyModel; ++m)
        if (const UkladRekordu* t = UkladBazy(baza, m); t && std::find(u.begin(), u.end(), t) == u.end()) u.push_back(t);
    return u;
}

int LiczbaSlotow(Baza baza, std::uint8_t model) {
    switch (baza) {
        // Ignores the model: the count comes from the global ModelKasy, and a negative value is
        // clamped to 0.
        case Baza::Klawisze: return std::max(ModelKasy.LiczbaKlawiszySkrotu, 0);
        case Baza::Towary: {
            int n = 0;
            // Example: model 1 takes the largest of 3500, 700 and 3500, which is 3500. Model 2
            // gives 3000, and a model with no row gives 0.
            for (const BazaTowarow& b : kBazyTowarow)
                if (b.model == model) n = std::max(n, b.rekordy);
            return n;
        }
        // Parking tickets and any other database without a fixed count fall to StalaLiczbaSlotow,
        // which returns 0 for them.
        default: return StalaLiczbaSlotow(baza, model);
    }
}

int LiczbaSlotow(std::uint8_t numer, std::uint8_t model) {
    const auto baza = BazaModelu(numer, model);
    return baza ? LiczbaSlotow(*baza, model) : 0;
}

int NajwiecejSlotow(std::uint8_t numer) {
    if (numer == kKlawisze) return kNajwiecejKlawiszy;
    int n = 0;
    // Also counts model 0, where BazaModelu still names a database. For payment forms that gives
    // 4, but models 5 to 7 raise the result to 8.
    for (int m = 0; m <= kNajwyzszyModel; ++m) n = std::max(n, LiczbaSlotow(numer, static_cast<std::uint8_t>(m)));
    return n;
}

std::optional<int> LiczbaTowarowModelu(std::uint8_t model, std::string_view nazwaModelu) {
    for (const BazaTowarow& b : kBazyTowarow)
        if (b.model == model && (!b.nazwa || nazwaModelu == b.nazwa)) return b.rekordy;
    return std::nullopt;
}

int Pole(const UkladRekordu& u, std::string_view nazwa) {
    // A linear search that returns the position of the first field with that name.
    for (std::size_t i = 0; i < u.nazwy.size(); ++i)
        if (nazwa == u.nazwy[i]) return static_cast<int>(i);
    return kBrakPola;
}

int Pole(std::uint8_t numer, std::uint8_t model, std::string_view nazwa) {
    const UkladRekordu* u = UkladDla(numer, model);
    return u ? Pole(*u, nazwa) : kBrakPola;
}

int LiczbaUprawnien(const UkladRekordu& u) {
    int n = 0;
    while (PoleUprawnienia(u, n + 1) != kBrakPola) ++n;
    return n;
}

int PoleUprawnienia(const UkladRekordu& u, int slot) {
    if (slot < 1) return kBrakPola;
    const int pole = Pole(u, "Uprawnienia" + std::to_string(slot));
    // Model 6 keeps its one permission in a field of its own name.
    return pole == kBrakPola && slot == 1 ? Pole(u, "Uprawnienie") : pole;
}

std::optional<Zakres> StatystykiKasjera(const UkladRekordu& u) {
    const int od = Pole(u, "LiczbaAnulacji");
    if (od == kBrakPola) return std::nullopt;
    // The range is inclusive and ends one before the value NumerRekordu gives, taken as a field
    // index.
    return Zakres{od, static_cast<int>(u.NumerRekordu()) - 1};
}

// A type that has report permissions gets 6 characters. A type without any, including one without
// the field, gets 4.
int DlugoscHasla(const UkladRekordu& u) { return LiczbaUprawnien(u) > 0 ? 6 : 4; }

std::span<std::string> ElementListy(Baza baza, std::uint8_t model, int k) {
    // The other database of the number, or none: the type of the database's own models.
    const UkladRekordu* u = UkladBazy(baza, model);
    // Falls back to the layout of a model that keeps this database: model 4 for drivers and VOLO
    // discounts, model 1 otherwise. For example, Kasjerzy on model 4 uses model 1's type and so
    // reads ListaKasjerow.
    if (!u) u = UkladDla(Numer(baza), baza == Baza::Kierowcy || baza == Baza::RabatyVolo ? kModelVolo : kPierwszyModel);
    if (!u) return {};
    for (const Lista& l : kListy)
        if (std::string_view(l.typ) == u->typ) return l.element(k);
    return {};
}

std::string TekstRaportu(int kod, PostacRaportu postac) {
    // Checking the range before indexing keeps any code outside 0..31 away from the array.
    if (kod < 0 || kod >= kLiczbaRaportow) return {};
    return Teksty(postac)[static_cast<std::size_t>(kod)];
}

std::optional<int> KodRaportu(std::string_view tekst, PostacRaportu postac) {
    const auto& t = Teksty(postac);
    // Compares the whole text exactly, so a text with different dashes, spacing or encoding
    // matches no code.
    for (int k = 0; k < kLiczbaRaportow; ++k)
        if (tekst == t[static_cast<std::size_t>(k)]) return k;
    return std::nullopt;
}

}  // namespace kv::baza
