// The one description of every cash-register database record on the wire: for each record
// type its field names and the order, form and terminator of its fields in a "#p" payload.
// The writer, the readers and the selection by database and model all come from here.
#include <array>

#include "velmira/db_catalogue.h"
#include "velmira/db_records.h"

namespace kv::baza {

namespace {

// Field terminators for the "#p" payload: TAB, LF and the byte 0xFE. The answer reader treats 0xFE
// as TAB when it splits an answer.
constexpr char T = '\t';
constexpr char L = '\n';
constexpr char F = '\xFE';

using enum Forma;
using P = PoleNaLinii;

// Gives the layout access to the live fields of the record type R without naming R. Uklad stores a
// pointer to this instantiation, and the writer and readers reach Rekord<R>.pola through that
// pointer.
template <class R>
std::span<std::string> Pola() {
    return Rekord<R>.pola;
}

// ---- Packages ----
constexpr const char* kNazwyOpakowania[] = {"Nazwa", "Cena", "KwotaPrzyjec", "KwotaZwrotow",
                                            "NumerRekordu"};
// Each entry is {field index into the names, form, terminator}, in wire order. Every line in this
// file starts with the record number, ended by TAB; the reader counts and maps its pieces from the
// second entry on. A package therefore goes out as number TAB, name LF, price TAB, intake TAB,
// returns TAB.
constexpr P kLiniaOpakowania[] = {{4, Tekst, T}, {0, Nazwa, L}, {1, Kwota, T}, {2, Kwota, T},
                                  {3, Kwota, T}};

// ---- Shortcut keys ----
constexpr const char* kNazwyKlawisze[] = {"NumerPLU", "Ilosc", "Status", "NumerRekordu"};
// Status is the last wire field and is ended by 0xFE, not TAB.
constexpr P kLiniaKlawisze[] = {{3, Tekst, T}, {0, Tekst, T}, {1, Ilosc, T}, {2, Tekst, F}};
// The JX variant adds FormaPlatnosci, also ended by 0xFE. Both JX arrays keep the base order for
// their first four entries.
constexpr const char* kNazwyKlawiszeJX[] = {"NumerPLU", "Ilosc", "Status", "NumerRekordu",
                                            "FormaPlatnosci"};
constexpr P kLiniaKlawiszeJX[] = {{3, Tekst, T}, {0, Tekst, T}, {1, Ilosc, T}, {2, Tekst, F},
                                  {4, Tekst, F}};

// ---- Cashiers ----
constexpr const char* kNazwyKasjerzy[] = {
    "Nazwa",         "Haslo",         "LiczbaAnulacji", "LiczbaStorno",    "Obrot",
    "KwotaPrzyjec",  "KwotaZwrotow",  "KwotaAnulacji",  "KwotaStorno",     "Wplaty",
    "Wyplaty",       "ObrotFormy1",   "ObrotFormy2",    "ObrotFormy3",     "ObrotFormy4",
    "Utarg",         "KwotaRabatu1",  "KwotaRabatu2",   "KwotaRabatu3",    "KwotaRabatu4",
    "KwotaRabatu5",  "KwotaRabatu6",  "KwotaRabatu7",   "KwotaRabatu8",    "LiczbaParagonow",
    "CzasPracy",     "NumerRekordu"};
// Name and password are each ended by LF, the two counters and the last two fields are plain text,
// and the 20 fields in between are amounts. There are 27 entries for 27 names, so every cashier
// field is written.
constexpr P kLiniaKasjerzy[] = {
    {26, Tekst, T}, {0, Nazwa, L},  {1, Tekst, L},  {2, Tekst, T},  {3, Tekst, T},
    {4, Kwota, T},  {5, Kwota, T},  {6, Kwota, T},  {7, Kwota, T},  {8, Kwota, T},
    {9, Kwota, T},  {10, Kwota, T}, {11, Kwota, T}, {12, Kwota, T}, {13, Kwota, T},
    {14, Kwota, T}, {15, Kwota, T}, {16, Kwota, T}, {17, Kwota, T}, {18, Kwota, T},
    {19, Kwota, T}, {20, Kwota, T}, {21, Kwota, T}, {22, Kwota, T}, {23, Kwota, T},
    {24, Tekst, T}, {25, Tekst, T}};

// The Gravent cashier inserts RabatyZBazy and RabatyZReki after the password. Every later index is
// therefore two higher than in the base cashier layout, and the record number moves to index 30.
constexpr const char* kNazwyKasjerzyGravent[] = {
    "Nazwa",          "Haslo",         "RabatyZBazy",       "RabatyZReki",
    "LiczbaAnulacji", "LiczbaStorno",  "Obrot",             "KwotaPrzyjec",
    "KwotaZwrotow",   "KwotaAnulacji", "KwotaStorno",       "Wplaty",
    "Wyplaty",        "ObrotFormy1",   "ObrotFormy2",       "ObrotFormy3",
    "ObrotFormy4",    "Utarg",         "KwotaRabatowZReki", "KwotaNarzutowZReki",
    "KwotaRabatu1",   "KwotaRabatu2",  "KwotaRabatu3",      "KwotaRabatu4",
    "KwotaRabatu5",   "KwotaRabatu6",  "KwotaRabatu7",      "KwotaRabatu8",
    "LiczbaParagonow", "CzasPracy",    "NumerRekordu"};
// Indices 2 and 3 are ended by 0xFE, and the next two counters by TAB.
constexpr P kLiniaKasjerzyGravent[] = {
    {30, Tekst, T}, {0, Nazwa, L},  {1, Tekst, L},  {2, Tekst, F},  {3, Tekst, F},
    {4, Tekst, T},  {5, Tekst, T},  {6, Kwota, T},  {7, Kwota, T},  {8, Kwota, T},
    {9, Kwota, T},  {10, Kwota, T}, {11, Kwota, T}, {12, Kwota, T}, {13, Kwota, T},
    {14, Kwota, T}, {15, Kwota, T}, {16, Kwota, T}, {17, Kwota, T}, {18, Kwota, T},
    {19, Kwota, T}, {20, Kwota, T}, {21, Kwota, T}, {22, Kwota, T}, {23, Kwota, T},
    {24, Kwota, T}, {25, Kwota, T}, {26, Kwota, T}, {27, Kwota, T}, {28, Tekst, T},
    {29, Tekst, T}};

// The JX cashier layout shares both of these arrays (see kKasjerzyJX). Changing them changes both
// models.
constexpr const char* kNazwyKasjerzyOmra[] = {
    "Nazwa",           "Haslo",          "Uprawnienia1",      "Uprawnienia2",
    "Uprawnienia3",    "Uprawnienia4",   "Uprawnienia5",      "Uprawnienia6",
    "Uprawnienia7",    "Uprawnienia8",   "Uprawnienia9",      "Uprawnienia10",
    "RabatyZBazy",     "RabatyZReki",    "LiczbaAnulacji",    "LiczbaStorno",
    "Obrot",           "KwotaPrzyjec",   "KwotaZwrotow",      "KwotaAnulacji",
    "KwotaStorno",     "Wplaty",         "Wyplaty",           "ObrotGotowka",
    "ObrotFormy1",     "ObrotFormy2",    "ObrotFormy3",       "ObrotFormy4",
    "ObrotFormy5",     "ObrotFormy6",    "ObrotFormy7",       "ObrotFormy8",
    "KwotaRabatowZReki", "KwotaNarzutowZReki", "KwotaRabatu1", "KwotaRabatu2",
    "KwotaRabatu3",    "KwotaRabatu4",   "KwotaRabatu5",      "KwotaRabatu6",
    "KwotaRabatu7",    "KwotaRabatu8",   "LiczbaParagonow",   "CzasPracy",
    "NumerRekordu"};
// The fields 2 to 13 (ten Uprawnienia and the two discount fields) are each ended by 0xFE. After
// them come two counters, 26 amounts, then LiczbaParagonow and CzasPracy as text.
constexpr P kLiniaKasjerzyOmra[] = {
    {44, Tekst, T}, {0, Nazwa, L},  {1, Tekst, L},  {2, Tekst, F},  {3, Tekst, F},
    {4, Tekst, F},  {5, Tekst, F},  {6, Tekst, F},  {7, Tekst, F},  {8, Tekst, F},
    {9, Tekst, F},  {10, Tekst, F}, {11, Tekst, F}, {12, Tekst, F}, {13, Tekst, F},
    {14, Tekst, T}, {15, Tekst, T}, {16, Kwota, T}, {17, Kwota, T}, {18, Kwota, T},
    {19, Kwota, T}, {20, Kwota, T}, {21, Kwota, T}, {22, Kwota, T}, {23, Kwota, T},
    {24, Kwota, T}, {25, Kwota, T}, {26, Kwota, T}, {27, Kwota, T}, {28, Kwota, T},
    {29, Kwota, T}, {30, Kwota, T}, {31, Kwota, T}, {32, Kwota, T}, {33, Kwota, T},
    {34, Kwota, T}, {35, Kwota, T}, {36, Kwota, T}, {37, Kwota, T}, {38, Kwota, T},
    {39, Kwota, T}, {40, Kwota, T}, {41, Kwota, T}, {42, Tekst, T}, {43, Tekst, T}};

// Unlike Omra, this cashier has a single Uprawnienie field. It also has parking fields:
// ObrotZParkingu as an amount and two text fields at the end.
constexpr const char* kNazwyKasjerzyKestra[] = {
    "Nazwa",          "Haslo",           "Uprawnienie",       "RabatyZBazy",
    "RabatyZReki",    "LiczbaAnulacji",  "LiczbaStorno",      "Obrot",
    "KwotaPrzyjec",   "KwotaZwrotow",    "KwotaAnulacji",     "KwotaStorno",
    "Wplaty",         "Wyplaty",         "ObrotGotowka",      "ObrotFormy1",
    "ObrotFormy2",    "ObrotFormy3",     "ObrotFormy4",       "ObrotFormy5",
    "ObrotFormy6",    "ObrotFormy7",     "ObrotFormy8",       "KwotaRabatowZReki",
    "KwotaNarzutowZReki", "KwotaRabatu1", "KwotaRabatu2",     "KwotaRabatu3",
    "KwotaRabatu4",   "KwotaRabatu5",    "KwotaRabatu6",      "KwotaRabatu7",
    "KwotaRabatu8",   "ObrotZParkingu",  "LiczbaParagonow",   "CzasPracy",
    "LiczbaKwitowParkingowych", "NumerRekordu"};
// Entries 34 to 36 (LiczbaParagonow, CzasPracy, LiczbaKwitowParkingowych) are text ended by TAB,
// placed just before the record number's slot in the names.
constexpr P kLiniaKasjerzyKestra[] = {
    {37, Tekst, T}, {0, Nazwa, L},  {1, Tekst, L},  {2, Tekst, F},  {3, Tekst, F},
    {4, Tekst, F},  {5, Tekst, T},  {6, Tekst, T},  {7, Kwota, T},  {8, Kwota, T},
    {9, Kwota, T},  {10, Kwota, T}, {11, Kwota, T}, {12, Kwota, T}, {13, Kwota, T},
    {14, Kwota, T}, {15, Kwota, T}, {16, Kwota, T}, {17, Kwota, T}, {18, Kwota, T},
    {19, Kwota, T}, {20, Kwota, T}, {21, Kwota, T}, {22, Kwota, T}, {23, Kwota, T},
    {24, Kwota, T}, {25, Kwota, T}, {26, Kwota, T}, {27, Kwota, T}, {28, Kwota, T},
    {29, Kwota, T}, {30, Kwota, T}, {31, Kwota, T}, {32, Kwota, T}, {33, Kwota, T},
    {34, Tekst, T}, {35, Tekst, T}, {36, Tekst, T}};

// The driver record is used in the cashier row, fourth column. Its counters (indices 7 to 10) sit
// between two runs of amounts.
constexpr const char* kNazwyKierowcy[] = {
    "Nazwa",           "Haslo",        "Obrot",
    "ObrotZaKurs",     "OplatyStale",  "OplatyZaKurs",
    "DoplatyZaKurs",   "LiczbaParagonow", "LiczbaParagonowAnulowanych",
    "LiczbaStornowanychPozycji", "LiczbaKursow", "Wplaty",
    "Wyplaty",         "StanKasy",     "KwotaRabatow",
    "CzasPracy",       "NumerRekordu"};
constexpr P kLiniaKierowcy[] = {
    {16, Tekst, T}, {0, Nazwa, L},  {1, Tekst, L},  {2, Kwota, T},  {3, Kwota, T},
    {4, Kwota, T},  {5, Kwota, T},  {6, Kwota, T},  {7, Tekst, T},  {8, Tekst, T},
    {9, Tekst, T},  {10, Tekst, T}, {11, Kwota, T}, {12, Kwota, T}, {13, Kwota, T},
    {14, Kwota, T}, {15, Tekst, T}};

// ---- Payment forms ----
constexpr const char* kNazwyFormPlat[] = {"Nazwa", "Typ", "KwotaZTransakcji", "NumerRekordu"};
// Typ is ended by 0xFE, and the amount after it by TAB.
constexpr P kLiniaFormPlat[] = {{3, Tekst, T}, {0, Nazwa, L}, {1, Tekst, F}, {2, Kwota, T}};
constexpr const char* kNazwyFormPlatOmra[] = {"Nazwa", "Symbol",        "Typ",         "Kurs",
                                              "KwotaZTransakcji", "ObrotWWalucie", "NumerRekordu"};
// Omra adds a Symbol ended by LF and a Kurs field with its own form. The JX payment-form layout
// shares these arrays.
constexpr P kLiniaFormPlatOmra[] = {{6, Tekst, T}, {0, Nazwa, L}, {1, Tekst, L}, {2, Tekst, F},
                                    {3, Kurs, T},  {4, Kwota, T}, {5, Kwota, T}};

// ---- Discounts and markups ----
constexpr const char* kNazwyRabNarz[] = {"Nazwa", "Wartosc", "Typ", "Rodzaj", "NumerRekordu"};
// Typ and Rodzaj are each ended by 0xFE.
constexpr P kLiniaRabNarz[] = {{4, Tekst, T}, {0, Nazwa, L}, {1, Kwota, T}, {2, Tekst, F},
                               {3, Tekst, F}};
constexpr const char* kNazwyRabNarzOmra[] = {"Nazwa",  "Wartosc", "Typ",
                                             "Rodzaj", "Obrot",   "NumerRekordu"};
constexpr P kLiniaRabNarzOmra[] = {{5, Tekst, T}, {0, Nazwa, L}, {1, Kwota, T},
                                   {2, Tekst, F}, {3, Tekst, F}, {4, Kwota, T}};
// The Volo discount record has no Typ or Rodzaj, only an amount of discounts given.
constexpr const char* kNazwyRabNarzVolo[] = {"Nazwa", "Wartosc", "KwotaUdzielonychRabatow",
                                             "NumerRekordu"};
constexpr P kLiniaRabNarzVolo[] = {{3, Tekst, T}, {0, Nazwa, L}, {1, Kwota, T}, {2, Kwota, T}};

// ---- Goods ----
constexpr const char* kNazwyPluQrt[] = {"Nazwa",           "KodKreskowy", "Cena",
                                        "Ilosc",           "NumerOpakowania", "StawkaPTU",
                                        "NumerRekordu",    "PoleDodatkowe"};
// PoleDodatkowe (index 7) is named but never on the line, so the writer never sends it.
// PoleCzesciOdczytu maps the last read piece to it instead. The barcode is ended by LF, and the
// VAT rate is the last field, ended by 0xFE.
constexpr P kLiniaPluQrt[] = {{6, Tekst, T}, {0, Nazwa, L}, {1, Tekst, L}, {2, Kwota, T},
                              {3, Ilosc, T}, {4, Tekst, F}, {5, PTU, F}};
constexpr const char* kNazwyPluLirso[] = {"Nazwa",     "KodKreskowy", "Cena",
                                          "Ilosc",     "NumerOpakowania", "StawkaPTU",
                                          "Wartosc",   "NumerRekordu", "PoleDodatkowe"};
// Lirso adds Wartosc as the last wire field, ended by TAB after the VAT rate.
constexpr P kLiniaPluLirso[] = {{7, Tekst, T}, {0, Nazwa, L}, {1, Tekst, L},
                                {2, Kwota, T}, {3, Ilosc, T}, {4, Tekst, F},
                                {5, PTU, F},   {6, Wartosc, T}};
constexpr const char* kNazwyPluGravent[] = {
    "Nazwa",          "KodKreskowy",     "Cena",      "Ilosc",        "Wartosc",      "CenaSztywna",
    "IloscCalkowita", "NumerOpakowania", "StawkaPTU", "NumerRekordu", "PoleDodatkowe"};
// CenaSztywna, IloscCalkowita, NumerOpakowania and the VAT rate are each ended by 0xFE.
constexpr P kLiniaPluGravent[] = {{9, Tekst, T}, {0, Nazwa, L},   {1, Tekst, L}, {2, Kwota, T},
                                  {3, Ilosc, T}, {4, Wartosc, T}, {5, Tekst, F}, {6, Tekst, F},
                                  {7, Tekst, F}, {8, PTU, F}};
constexpr const char* kNazwyPluOmra[] = {
    "Nazwa",          "KodKreskowy",  "Cena",         "Ilosc",          "Wartosc",
    "CenaSztywna",    "IloscCalkowita", "NumerGrupy", "RokSprzedazy",   "MiesiacSprzedazy",
    "DzienSprzedazy", "NumerOpakowania", "StawkaPTU", "NumerRekordu",   "PoleDodatkowe"};
// The three sale-date parts use the Data form and are ended by 0xFE. The JX goods layout shares
// these arrays.
constexpr P kLiniaPluOmra[] = {{13, Tekst, T}, {0, Nazwa, L},   {1, Tekst, L},  {2, Kwota, T},
                               {3, Ilosc, T},  {4, Wartosc, T}, {5, Tekst, F},  {6, Tekst, F},
                               {7, Tekst, F},  {8, Data, F},    {9, Data, F},   {10, Data, F},
                               {11, Tekst, F}, {12, PTU, F}};
constexpr const char* kNazwyPluVolo[] = {"Nazwa",   "NumerWBazie",    "StawkaPTU",
                                         "Cena",    "Ilosc",          "Wartosc",
                                         "IloscSprzedana", "NumerRekordu", "PoleDodatkowe"};
// Volo goods carry NumerWBazie ended by TAB in place of a barcode, and put the VAT rate right
// after it. IloscSprzedana closes the line.
constexpr P kLiniaPluVolo[] = {{7, Tekst, T}, {0, Nazwa, L}, {1, Tekst, T},   {2, PTU, F},
                               {3, Kwota, T}, {4, Ilosc, T}, {5, Wartosc, T}, {6, Ilosc, T}};

// ---- Goods groups and parking tickets ----
constexpr const char* kNazwyGrupy[] = {"Nazwa", "WartoscSprzedazy", "NumerRekordu"};
// The shortest line: record number, name, sales value.
constexpr P kLiniaGrupy[] = {{2, Tekst, T}, {0, Nazwa, L}, {1, Kwota, T}};
// Parking tickets are never written; this order serves the reader only.
constexpr const char* kNazwyKwitPar[] = {"NumerRejestracyjny", "Marka",        "CzasWydania1",
                                         "CzasWydania2",       "CzasWydania3", "CzasWydania4",
                                         "CzasWydania5",       "NumerRekordu"};
// Here the Nazwa form sits on Marka (index 1), while the registration number is plain TAB-ended
// text. Every field is ended by TAB.
constexpr P kLiniaKwitPar[] = {{7, Tekst, T}, {0, Tekst, T}, {1, Nazwa, T}, {2, Tekst, T},
                               {3, Tekst, T}, {4, Tekst, T}, {5, Tekst, T}, {6, Tekst, T}};

// Builds one layout at compile time. The static_assert checks only the name count against
// R::LiczbaPol; it does not check the line's length or its indices. towar marks goods, which read
// two extra pieces. zapis false marks a type the writer refuses.
template <class R, std::size_t NN, std::size_t NL>
constexpr UkladRekordu Uklad(const char* typ, const char* const (&nazwy)[NN], const P (&linia)[NL],
                             char flaga, bool towar = false, bool zapis = true) {
    // A mismatch here stops the build, so adding a field to a record type needs its name added
    // too.
    static_assert(NN == R::LiczbaPol, "names and record fields differ");
    return UkladRekordu{typ, nazwy, linia, flaga, towar, zapis, &Pola<R>};
}

// Layouts that share name and line arrays (the Omra and JX pairs) still bind different record
// types through R, so a read fills the record of the model it was asked for.
constexpr UkladRekordu kOpakowan = Uklad<S_K_DB_OPAKOWANIA>("S_K_DB_OPAKOWANIA", kNazwyOpakowania, kLiniaOpakowania, '1');
constexpr UkladRekordu kKlawiszy = Uklad<S_K_DB_KLAWISZE>("S_K_DB_KLAWISZE", kNazwyKlawisze, kLiniaKlawisze, '1');
constexpr UkladRekordu kKlawiszeJX = Uklad<S_K_DB_KLAWISZE_LIRSO_JX>("S_K_DB_KLAWISZE_LIRSO_JX", kNazwyKlawiszeJX, kLiniaKlawiszeJX, '1');
constexpr UkladRekordu kKasjerow = Uklad<S_K_DB_KASJERZY>("S_K_DB_KASJERZY", kNazwyKasjerzy, kLiniaKasjerzy, '1');
constexpr UkladRekordu kKasjerzyGravent = Uklad<S_K_DB_KASJERZY_GRAVENT>("S_K_DB_KASJERZY_GRAVENT", kNazwyKasjerzyGravent, kLiniaKasjerzyGravent, '1');
constexpr UkladRekordu kKasjerzyOmra = Uklad<S_K_DB_KASJERZY_LIRSO_OMRA>("S_K_DB_KASJERZY_LIRSO_OMRA", kNazwyKasjerzyOmra, kLiniaKasjerzyOmra, '1');
constexpr UkladRekordu kKasjerzyJX = Uklad<S_K_DB_KASJERZY_LIRSO_JX>("S_K_DB_KASJERZY_LIRSO_JX", kNazwyKasjerzyOmra, kLiniaKasjerzyOmra, '1');
constexpr UkladRekordu kKasjerzyKestra = Uklad<S_K_DB_KASJERZY_KESTRA>("S_K_DB_KASJERZY_KESTRA", kNazwyKasjerzyKestra, kLiniaKasjerzyKestra, '1');
// This layout, kRabNarzVolo and kPluVolo pass '0' as the flag; all others here pass '1'.
constexpr UkladRekordu kKierowcy = Uklad<S_K_DB_KIEROWCY>("S_K_DB_KIEROWCY", kNazwyKierowcy, kLiniaKierowcy, '0');
constexpr UkladRekordu kFormPlat = Uklad<S_K_DB_FORM_PLAT>("S_K_DB_FORM_PLAT", kNazwyFormPlat, kLiniaFormPlat, '1');
constexpr UkladRekordu kFormPlatOmra = Uklad<S_K_DB_FORM_PLAT_LIRSO_OMRA>("S_K_DB_FORM_PLAT_LIRSO_OMRA", kNazwyFormPlatOmra, kLiniaFormPlatOmra, '1');
constexpr UkladRekordu kFormPlatJX = Uklad<S_K_DB_FORM_PLAT_LIRSO_JX>("S_K_DB_FORM_PLAT_LIRSO_JX", kNazwyFormPlatOmra, kLiniaFormPlatOmra, '1');
constexpr UkladRekordu kRabNarz = Uklad<S_K_DB_RAB_NARZ>("S_K_DB_RAB_NARZ", kNazwyRabNarz, kLiniaRabNarz, '1');
constexpr UkladRekordu kRabNarzOmra = Uklad<S_K_DB_RAB_NARZ_LIRSO_OMRA>("S_K_DB_RAB_NARZ_LIRSO_OMRA", kNazwyRabNarzOmra, kLiniaRabNarzOmra, '1');
constexpr UkladRekordu kRabNarzJX = Uklad<S_K_DB_RAB_NARZ_LIRSO_JX>("S_K_DB_RAB_NARZ_LIRSO_JX", kNazwyRabNarzOmra, kLiniaRabNarzOmra, '1');
constexpr UkladRekordu kRabNarzVolo = Uklad<S_K_DB_RAB_NARZ_VOLO>("S_K_DB_RAB_NARZ_VOLO", kNazwyRabNarzVolo, kLiniaRabNarzVolo, '0');
// Every goods layout passes towar = true, so LiczbaCzesciOdczytu counts two more pieces for them.
constexpr UkladRekordu kPluQrt = Uklad<S_K_DB_PLU_LIRSO_QRT>("S_K_DB_PLU_LIRSO_QRT", kNazwyPluQrt, kLiniaPluQrt, '1', true);
constexpr UkladRekordu kPluLirso = Uklad<S_K_DB_PLU_LIRSO>("S_K_DB_PLU_LIRSO", kNazwyPluLirso, kLiniaPluLirso, '1', true);
constexpr UkladRekordu kPluGravent = Uklad<S_K_DB_PLU_GRAVENT>("S_K_DB_PLU_GRAVENT", kNazwyPluGravent, kLiniaPluGravent, '1', true);
constexpr UkladRekordu kPluOmra = Uklad<S_K_DB_PLU_LIRSO_OMRA>("S_K_DB_PLU_LIRSO_OMRA", kNazwyPluOmra, kLiniaPluOmra, '1', true);
constexpr UkladRekordu kPluJX = Uklad<S_K_DB_PLU_LIRSO_JX>("S_K_DB_PLU_LIRSO_JX", kNazwyPluOmra, kLiniaPluOmra, '1', true);
constexpr UkladRekordu kPluVolo = Uklad<S_K_DB_PLU_VOLO>("S_K_DB_PLU_VOLO", kNazwyPluVolo, kLiniaPluVolo, '0', true);
constexpr UkladRekordu kGrupy = Uklad<S_K_DB_GRUPY_TOWAROWE>("S_K_DB_GRUPY_TOWAROWE", kNazwyGrupy, kLiniaGrupy, '1');
// The only layout built with zapis = false.
constexpr UkladRekordu kKwitPar = Uklad<S_K_DB_KWIT_PAR>("S_K_DB_KWIT_PAR", kNazwyKwitPar, kLiniaKwitPar, '1', false, false);

// Selection by database (rows) and model code 1..7 (columns). `inny` serves every code outside
// 1..7, model 0 included; nullptr: no record type.
struct Wiersz {
    // Indexed by model minus kPierwszyModel, one entry per model code 1..7.
    std::array<const UkladRekordu*, kNajwyzszyModel> modele;
    const UkladRekordu* inny;
};

// Function-local statics, built on the first call and shared after. An unknown database code gives
// nullptr, and UkladDla passes that on.
const Wiersz* WierszBazy(std::uint8_t baza) {
    static const Wiersz kOpak{{&kOpakowan, &kOpakowan, &kOpakowan, &kOpakowan, &kOpakowan, &kOpakowan, &kOpakowan}, &kOpakowan};
    static const Wiersz kKlaw{{&kKlawiszy, &kKlawiszy, &kKlawiszy, &kKlawiszy, &kKlawiszy, &kKlawiszy, &kKlawiszeJX}, &kKlawiszy};
    // Cashiers have no inny entry, so a model code outside 1..7 gets no cashier layout and the
    // writer refuses with its own message. The fourth column is the driver record, not a cashier
    // one.
    static const Wiersz kKasj{{&kKasjerow, &kKasjerow, &kKasjerzyGravent, &kKierowcy, &kKasjerzyOmra, &kKasjerzyKestra, &kKasjerzyJX}, nullptr};
    static const Wiersz kForm{{&kFormPlat, &kFormPlat, &kFormPlat, &kFormPlat, &kFormPlatOmra, &kFormPlatOmra, &kFormPlatJX}, &kFormPlat};
    static const Wiersz kRab{{&kRabNarz, &kRabNarz, &kRabNarz, &kRabNarzVolo, &kRabNarzOmra, &kRabNarzOmra, &kRabNarzJX}, &kRabNarz};
    // Goods have no inny entry either; the fifth and sixth columns share kPluOmra.
    static const Wiersz kPlu{{&kPluQrt, &kPluLirso, &kPluGravent, &kPluVolo, &kPluOmra, &kPluOmra, &kPluJX}, nullptr};
    static const Wiersz kGrup{{&kGrupy, &kGrupy, &kGrupy, &kGrupy, &kGrupy, &kGrupy, &kGrupy}, &kGrupy};
    static const Wiersz kKwit{{&kKwitPar, &kKwitPar, &kKwitPar, &kKwitPar, &kKwitPar, &kKwitPar, &kKwitPar}, &kKwitPar};
    switch (baza) {
        case kOpakowania: return &kOpak;
        case kKlawisze: return &kKlaw;
        case kKasjerzy: return &kKasj;
        case kFormyPlatnosci: return &kForm;
        case kRabaty: return &kRab;
        case kTowary: return &kPlu;
        case kGrupyTowarowe: return &kGrup;
        case kKwityParkingowe: return &kKwit;
        default: return nullptr;
    }
}

}  // namespace

// Example: database kKasjerzy with model 3 picks the third column, kKasjerzyGravent. The same
// database with model 0 falls to inny, which is nullptr.
const UkladRekordu* UkladDla(std::uint8_t baza, std::uint8_t model) {
    const Wiersz* w = WierszBazy(baza);
    if (!w) return nullptr;
    // ZnanyModel must hold before indexing, because modele has only kNajwyzszyModel entries.
    return ZnanyModel(model) ? w->modele[model - kPierwszyModel] : w->inny;
}

// Lists each of the 24 layouts once, including those no row of WierszBazy would pick alone, so
// callers can walk every layout.
std::span<const UkladRekordu* const> WszystkieUklady() {
    static const UkladRekordu* const kWszystkie[] = {
        &kOpakowan, &kKlawiszy,    &kKlawiszeJX,  &kKasjerow,  &kKasjerzyGravent, &kKasjerzyOmra,
        &kKasjerzyJX, &kKasjerzyKestra, &kKierowcy, &kFormPlat,  &kFormPlatOmra,    &kFormPlatJX,
        &kRabNarz,    &kRabNarzOmra, &kRabNarzJX,   &kRabNarzVolo, &kPluQrt,        &kPluLirso,
        &kPluGravent, &kPluOmra,     &kPluJX,       &kPluVolo,   &kGrupy,           &kKwitPar};
    return kWszystkie;
}

// Example: packages have 5 line entries, giving 4 pieces. kPluQrt has 7 entries, giving 6 + 2 = 8
// pieces, one for each of its 8 names.
std::size_t LiczbaCzesciOdczytu(const UkladRekordu& u) {
    // The wire fields without the record number; goods add the record and next-record numbers.
    return u.linia.size() - 1 + (u.towar ? 2 : 0);
}

// Maps read piece i to a field index. For kPluQrt: i = 0 gives linia[1].pole = 0 (Nazwa), i = 5
// gives 5 (StawkaPTU), i = 6 gives the record number, and i = 7 gives 7 (PoleDodatkowe).
std::uint8_t PoleCzesciOdczytu(const UkladRekordu& u, std::size_t i) {
    const std::size_t bezNumeru = u.linia.size() - 1;
    if (i < bezNumeru) return u.linia[i + 1].pole;
    if (i == bezNumeru) return u.NumerRekordu();
    return static_cast<std::uint8_t>(u.LiczbaPol() - 1);  // PoleDodatkowe, the last field
}

// Linear search over the line. A field that is not on the line, such as a goods record's
// PoleDodatkowe, falls back to Tekst.
Forma FormaPola(const UkladRekordu& u, std::uint8_t pole) {
    for (const auto& p : u.linia)
        if (p.pole == pole) return p.forma;
    return Forma::Tekst;
}

}  // namespace kv::baza
