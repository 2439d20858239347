#pragma once
// The catalogue of the cash-register databases: what the dialogs, the database files and the
// offline editor know of a database beyond the wire layout of its records (db_layouts.cpp): its
// number and name, how many records it holds on each model, the list of records that its read
// and delete dialogs fill, the field a meaning has in a model's record, and the report kinds a
// cashier may be permitted.
//
// A meaning is a field name of the layouts ("NumerOpakowania", "ObrotFormy5"): the field it has
// in a model's record is looked up there, so no second table of positions exists.
//
//     LiczbaSlotow(kFormyPlatnosci, 5)                   // 8: records 1 to 8
//     Pole(kTowary, 5, "NumerOpakowania")                // 11; kBrakPola where the record lacks it
//     ElementListy(Baza::Opakowania, model, 3)           // the fields of ListaOpakowan[2]
//     TekstRaportu(16, PostacRaportu::Lista)             // "16 - raport czytający kasjerów"
//
// Texts are Windows-1250, as every text of the records.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "velmira/db_records.h"

namespace kv::baza {

// Database numbers, as the register and RodzajBazy know them.
inline constexpr std::uint8_t kOpakowania = 0;
inline constexpr std::uint8_t kKlawisze = 1;
inline constexpr std::uint8_t kKasjerzy = 2;  // the drivers on model 4
inline constexpr std::uint8_t kFormyPlatnosci = 3;
inline constexpr std::uint8_t kRabaty = 4;    // the VOLO discounts on model 4
inline constexpr std::uint8_t kTowary = 5;
inline constexpr std::uint8_t kGrupyTowarowe = 7;
inline constexpr std::uint8_t kKwityParkingowe = 8;

// The databases as the windows tell them apart: on model 4 (VOLO) number 2 holds drivers and
// number 4 the VOLO discounts, each with dialogs of its own.
enum class Baza : std::uint8_t {
    Opakowania,
    Klawisze,
    Kasjerzy,
    Kierowcy,
    FormyPlatnosci,
    Rabaty,
    RabatyVolo,
    Towary,
    GrupyTowarowe,
    KwityParkingowe,
};

std::uint8_t Numer(Baza baza);
// The name the menus give it: "Baza Opakowań" ... (both discount databases "Baza Rabatów-Narzutów").
std::string Nazwa(Baza baza);
// The database that a number holds on a model; nullopt for a number that names none (6, 9 ...).
std::optional<Baza> BazaModelu(std::uint8_t numer, std::uint8_t model);

// ---- How many records: record numbers run from 1 to the count ----

// The databases whose count a model code fixes (0 for goods, keys and parking tickets).
constexpr int StalaLiczbaSlotow(Baza baza, std::uint8_t model = 0) {
    switch (baza) {
        case Baza::Opakowania: return 15;
        case Baza::Kasjerzy: return 8;
        case Baza::Kierowcy: return 16;
        case Baza::FormyPlatnosci: return model >= 5 && model <= 7 ? 8 : 4;
        case Baza::Rabaty: return 8;
        case Baza::RabatyVolo: return 16;
        case Baza::GrupyTowarowe: return 16;
        default: return 0;
    }
}
// The count of every database on a model: goods the largest goods database the model code comes
// with (255 on model 4), shortcut keys the keys of the register found (LiczbaKlawiszySkrotu),
// parking tickets 0 (the register numbers them itself). 0 also where the count is not known: keys
// before a register was recognised, goods of a code outside 1..7, a number that names no database.
int LiczbaSlotow(Baza baza, std::uint8_t model);
int LiczbaSlotow(std::uint8_t numer, std::uint8_t model);
// The most records the database has on any model (60 shortcut keys, 3500 goods).
int NajwiecejSlotow(std::uint8_t numer);
// The goods records of a model chosen offline, by its name where model 1 or 2 comes in several
// sizes; nullopt for a name the table does not hold on those models and for a code outside 1..7.
std::optional<int> LiczbaTowarowModelu(std::uint8_t model, std::string_view nazwaModelu);

// ---- Meanings: fields by the names of the layouts ----

inline constexpr int kBrakPola = -1;
// The field of the record type named so; kBrakPola when the type has no such field.
int Pole(const UkladRekordu& u, std::string_view nazwa);
// The same in the record type of the database on the model; kBrakPola also where there is none.
int Pole(std::uint8_t numer, std::uint8_t model, std::string_view nazwa);

// Cashier records. The report permission slots a type holds (10 on models 5 and 7, 1 on model 6,
// none before), and the field of slot k from 1 (kBrakPola past the last).
int LiczbaUprawnien(const UkladRekordu& u);
int PoleUprawnienia(const UkladRekordu& u, int slot);
// The statistics the register counts: every field from the number of cancellations up to the
// one before the record number; nullopt for a type that has no number of cancellations.
struct Zakres {
    int od;
    int do_;
};
std::optional<Zakres> StatystykiKasjera(const UkladRekordu& u);

// ---- Report kinds a cashier may be permitted, codes 0 to 31 ----

inline constexpr int kLiczbaRaportow = 32;
enum class PostacRaportu : std::uint8_t {
    Lista,      // the program dialog's list: "1 - raport dobowy"
    Opis,       // a code loaded by the program dialog: an en dash up to 26 ("1 – raport dobowy")
    Odczyt,     // the read dialog: "1 – r. dobowy"
    Kasowanie,  // the delete dialog: the read dialog's but "26 – z. raportów"
    Offline,    // the offline editor's list: a hyphen up to 26, an en dash from 27
};
// The text of a code in a form; "" for a code outside 0..31.
std::string TekstRaportu(int kod, PostacRaportu postac);
// The code whose text in the form equals the text exactly; nullopt when none does.
std::optional<int> KodRaportu(std::string_view tekst, PostacRaportu postac);

}  // namespace kv::baza

// ---- The record lists of the read and delete dialogs ----
// Global, as the current records are: one per record type, element k - 1 for record k, alive for
// the whole run. A scan overwrites the elements of the records it reads; what else empties them
// the dialogs decide.
namespace kv::baza {
template <class R, Baza baza, std::uint8_t model = 0>
using ListaRekordow = std::array<R, StalaLiczbaSlotow(baza, model)>;
}  // namespace kv::baza
extern kv::baza::ListaRekordow<S_K_DB_OPAKOWANIA, kv::baza::Baza::Opakowania> ListaOpakowan;
extern kv::baza::ListaRekordow<S_K_DB_KASJERZY, kv::baza::Baza::Kasjerzy> ListaKasjerow;  // models 1, 2
extern kv::baza::ListaRekordow<S_K_DB_KASJERZY_GRAVENT, kv::baza::Baza::Kasjerzy> ListaKasjerowGravent;        // 3
extern kv::baza::ListaRekordow<S_K_DB_KASJERZY_LIRSO_OMRA, kv::baza::Baza::Kasjerzy> ListaKasjerowLirsoOmra;   // 5
extern kv::baza::ListaRekordow<S_K_DB_KASJERZY_KESTRA, kv::baza::Baza::Kasjerzy> ListaKasjerowKestra;          // 6
extern kv::baza::ListaRekordow<S_K_DB_KASJERZY_LIRSO_JX, kv::baza::Baza::Kasjerzy> ListaKasjerowLirsoJx;       // 7
extern kv::baza::ListaRekordow<S_K_DB_KIEROWCY, kv::baza::Baza::Kierowcy> ListaKierowcow;                      // 4
extern kv::baza::ListaRekordow<S_K_DB_FORM_PLAT, kv::baza::Baza::FormyPlatnosci, 1> ListaFormPlatnosci;        // 1 to 4
extern kv::baza::ListaRekordow<S_K_DB_FORM_PLAT_LIRSO_OMRA, kv::baza::Baza::FormyPlatnosci, 5>
    ListaFormPlatnosciLirsoOmra;                                                                               // 5, 6
extern kv::baza::ListaRekordow<S_K_DB_FORM_PLAT_LIRSO_JX, kv::baza::Baza::FormyPlatnosci, 7>
    ListaFormPlatnosciLirsoJx;                                                                                 // 7
extern kv::baza::ListaRekordow<S_K_DB_RAB_NARZ, kv::baza::Baza::Rabaty> ListaRabatow;                          // 1 to 3
extern kv::baza::ListaRekordow<S_K_DB_RAB_NARZ_LIRSO_OMRA, kv::baza::Baza::Rabaty> ListaRabatowLirsoOmra;      // 5, 6
extern kv::baza::ListaRekordow<S_K_DB_RAB_NARZ_LIRSO_JX, kv::baza::Baza::Rabaty> ListaRabatowLirsoJx;          // 7
extern kv::baza::ListaRekordow<S_K_DB_RAB_NARZ_VOLO, kv::baza::Baza::RabatyVolo> ListaRabatowVolo;             // 4
extern kv::baza::ListaRekordow<S_K_DB_GRUPY_TOWAROWE, kv::baza::Baza::GrupyTowarowe> ListaGrupTowarowych;
namespace kv::baza {

// The fields of record k's element (k from 1) in the list of the database's record type on the
// model. Where the model holds the other database of the number (model 4 for cashiers and
// discounts, any other for drivers and VOLO discounts) or none, the list of the type the database
// has on its own models (model 1, or 4). Empty for the databases without a list (keys, goods,
// parking tickets); std::out_of_range for k outside the list.
std::span<std::string> ElementListy(Baza baza, std::uint8_t model, int k);

}  // namespace kv::baza
