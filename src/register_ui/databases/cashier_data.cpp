#include "register_ui/databases/cashier_data.h"

std::array<int, kasjerzy::kLiczbaUprawnien> RaportyKasjera{};

namespace kasjerzy {

namespace {

constexpr int X = -1;  // the record type has no such field

// The four record layouts: models 1 and 2, 3, 5 and 7, 6.
constexpr Uklad kUklady[] = {
    {.numer = 26, .statystykiOd = 2, .statystykiDo = 25, .uprawnienia = X, .liczbaUprawnien = 0,
     .rabatyZBazy = X, .rabatyZReki = X},
    {.numer = 30, .statystykiOd = 4, .statystykiDo = 29, .uprawnienia = X, .liczbaUprawnien = 0,
     .rabatyZBazy = 2, .rabatyZReki = 3},
    {.numer = 44, .statystykiOd = 14, .statystykiDo = 43, .uprawnienia = 2, .liczbaUprawnien = 10,
     .rabatyZBazy = 12, .rabatyZReki = 13},
    {.numer = 37, .statystykiOd = 5, .statystykiDo = 36, .uprawnienia = 2, .liczbaUprawnien = 1,
     .rabatyZBazy = 3, .rabatyZReki = 4},
};

// Index into kUklady of a model code, -1 for none.
int IndeksUkladu(int typKasy) {
    switch (typKasy) {
        case 1:
        case 2: return 0;
        case 3: return 1;
        case 5:
        case 7: return 2;
        case 6: return 3;
        default: return -1;
    }
}

struct OpisZnaczenia {
    const char* podpis;
    std::array<int, 4> pola;  // by layout, as kUklady
};

// In the order of Znaczenie.
constexpr OpisZnaczenia kZnaczenia[] = {
    {"NUMER REKORDU", {26, 30, 44, 37}},
    {"NAZWA KASJERA", {0, 0, 0, 0}},
    {"HASŁO", {1, 1, 1, 1}},
    {"RABATY Z BAZY", {X, 2, 12, 3}},
    {"RABATY Z RĘKI", {X, 3, 13, 4}},
    {"LICZBA ANULACJI", {2, 4, 14, 5}},
    {"LICZBA STORNO", {3, 5, 15, 6}},
    {"OBRÓT KASJERA", {4, 6, 16, 7}},
    {"KWOTA PRZYJĘĆ", {5, 7, 17, 8}},
    {"KWOTA ZWROTÓW", {6, 8, 18, 9}},
    {"KWOTA ANULACJI", {7, 9, 19, 10}},
    {"KWOTA STORNO", {8, 10, 20, 11}},
    {"WPŁATY", {9, 11, 21, 12}},
    {"WYPŁATY", {10, 12, 22, 13}},
    {"OBRÓT GOTÓWKA", {X, X, 23, 14}},
    {"OBRÓT W FP 1", {11, 13, 24, 15}},
    {"OBRÓT W FP 2", {12, 14, 25, 16}},
    {"OBRÓT W FP 3", {13, 15, 26, 17}},
    {"OBRÓT W FP 4", {14, 16, 27, 18}},
    {"OBRÓT W FP 5", {X, X, 28, 19}},
    {"OBRÓT W FP 6", {X, X, 29, 20}},
    {"OBRÓT W FP 7", {X, X, 30, 21}},
    {"OBRÓT W FP 8", {X, X, 31, 22}},
    {"UTARG", {15, 17, X, X}},
    {"KWOTA RABAT Z RĘKI", {X, 18, 32, 23}},
    {"KWOTA NARZUT Z RĘKI", {X, 19, 33, 24}},
    {"KWOTA RAB. / NARZ. 1", {16, 20, 34, 25}},
    {"KWOTA RAB. / NARZ. 2", {17, 21, 35, 26}},
    {"KWOTA RAB. / NARZ. 3", {18, 22, 36, 27}},
    {"KWOTA RAB. / NARZ. 4", {19, 23, 37, 28}},
    {"KWOTA RAB. / NARZ. 5", {20, 24, 38, 29}},
    {"KWOTA RAB. / NARZ. 6", {21, 25, 39, 30}},
    {"KWOTA RAB. / NARZ. 7", {22, 26, 40, 31}},
    {"KWOTA RAB. / NARZ. 8", {23, 27, 41, 32}},
    {"OBRÓT Z PARKINGU", {X, X, X, 33}},
    {"LICZBA PARAGONÓW", {24, 28, 42, 34}},
    {"CZAS PRACY", {25, 29, 43, 35}},
    {"LICZBA KWITÓW PAR.", {X, X, X, 36}},
};
static_assert(std::size(kZnaczenia) == kLiczbaZnaczen);

// A field by layout spread over the model codes 1..7 (none on 4, and where the layout has none).
bazy::PolaModeli PoModelach(const std::array<int, 4>& pola) {
    bazy::PolaModeli p(bazy::kBez);
    for (int typ = 1; typ <= 7; ++typ) {
        const int i = IndeksUkladu(typ);
        if (i >= 0 && pola[static_cast<std::size_t>(i)] != X) p.pola[static_cast<std::size_t>(typ - 1)] = pola[i];
    }
    return p;
}

// The program dialog's list, in code order.
constexpr const char* kListy[kLiczbaRaportow] = {
    "0 - brak",
    "1 - raport dobowy",
    "2 - raport zerujący sprzedaży",
    "3 - raport zerujący zmianowy",
    "4 - raport zerujący opakowań",
    "5 - raport zerujący form płatności",
    "6 - raport zerujący grup towarowych",
    "7 - raport zerujący rabatów",
    "8 - raport czytający PLU z PTU",
    "9 - raport czytający rabatów",
    "10 - raport czytający form płatności",
    "11 - raport czytający grup towarowych",
    "12 - raport czytający klawiszy skrótu",
    "13 - raport czytający opakowań",
    "14 - raport czytający PLU",
    "15 - raport czytający zmianowy",
    "16 - raport czytający kasjerów",
    "17 - raport czytający formatów kodów",
    "18 - raport czytający stawek PTU",
    "19 - raport czytający napisów stałych",
    "20 - raport miesięczny pełny",
    "21 - raport miesięczny podsumowujący",
    "22 - raport okresowy wg dat pełny",
    "23 - raport okresowy wg dat podsumowujący",
    "24 - raport okresowy wg numerów pełny",
    "25 - raport okresowy wg numerów podsumowujący",
    "26 - zestaw raportów",
    "27 - raport czytający parking PLU",
    "28 - raport zerujący parking PLU",
    "29 - raport czytający kwitów",
    "30 - raport zerujący kwitów",
    "31 - parking cennik",
};

// The read and delete dialogs' texts (the read dialog's form at 26).
constexpr const char* kKrotkie[kLiczbaRaportow] = {
    "0 – brak",
    "1 – r. dobowy",
    "2 – r. zerujący sprzedaży",
    "3 – r. zerujący zmianowy",
    "4 – r. zerujący opakowań",
    "5 – r. zerujący form płatności",
    "6 – r. zerujący grup towarowych",
    "7 – r. zerujący rabatów",
    "8 – r. czytający PLU z PTU",
    "9 – r. czytający rabatów",
    "10 – r. czytający form płatności",
    "11 – r. czytający grup towarowych",
    "12 – r. czytający klawiszy skrótu",
    "13 – r. czytający opakowań",
    "14 – r. czytający PLU",
    "15 – r. czytający zmianowy",
    "16 – r. czytający kasjerów",
    "17 – r. czytający formatów kodów",
    "18 – r. czytający stawek PTU",
    "19 – r. czytający napisów stałych",
    "20 – r. miesięczny pełny",
    "21 – r. miesięczny podsumowujący",
    "22 – r. okresowy wg dat pełny",
    "23 – r. okresowy wg dat podsumowujący",
    "24 – r. okresowy wg numerów pełny",
    "25 – r. okresowy wg numerów podsumowujący",
    "26 – zestaw raportów",
    "27 – raport czytający parking PLU",
    "28 – raport zerujący parking PLU",
    "29 – raport czytający kwitów",
    "30 – raport zerujący kwitów",
    "31 – parking cennik",
};
constexpr const char* kKrotki26Kasowania = "26 – z. raportów";

bool Poprawny(int kod) { return kod >= 0 && kod < kLiczbaRaportow; }

}  // namespace

const Uklad* UkladModelu(int typKasy) {
    const int i = IndeksUkladu(typKasy);
    return i < 0 ? nullptr : &kUklady[i];
}

QString Podpis(Znaczenie z) { return QString::fromUtf8(kZnaczenia[static_cast<int>(z)].podpis); }

bazy::PolaModeli PolaZnaczenia(Znaczenie z) { return PoModelach(kZnaczenia[static_cast<int>(z)].pola); }

bazy::PolaModeli PolaUprawnienia(int k) {
    std::array<int, 4> pola{X, X, X, X};
    for (std::size_t i = 0; i < pola.size(); ++i)
        if (k >= 1 && k <= kUklady[i].liczbaUprawnien) pola[i] = kUklady[i].uprawnienia + k - 1;
    return PoModelach(pola);
}

QString TekstListy(int kod) { return Poprawny(kod) ? QString::fromUtf8(kListy[kod]) : QString(); }

QString OpisRaportu(int kod) {
    QString t = TekstListy(kod);
    // Up to code 26 a loaded kind reads with an en dash; the parking kinds keep the hyphen.
    if (kod <= 26) t.replace(QStringLiteral(" - "), QString::fromUtf8(" – "));
    return t;
}

QString OpisKrotki(int kod, Forma forma) {
    if (!Poprawny(kod)) return {};
    if (kod == 26 && forma == Forma::Kasowanie) return QString::fromUtf8(kKrotki26Kasowania);
    return QString::fromUtf8(kKrotkie[kod]);
}

int KodRaportu(const QString& tekst) {
    for (int k = 0; k < kLiczbaRaportow; ++k)
        if (tekst == QString::fromUtf8(kListy[k])) return k;
    return 0;
}

}  // namespace kasjerzy
