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
#include <vector>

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

// ---- Models: what a model code (TypKasy) is and has ----
// 1 QRT / Lirso 1.01, 2 Lirso 1.02, 3 GRAVENT, 4 VOLO, 5 Lirso 2.01, 6 KESTRA, 7 Lirso 3.01;
// any other code is a register the program does not know.

inline constexpr std::uint8_t kPierwszyModel = 1, kModelVolo = 4, kNajwyzszyModel = 7;
// A model code of the table above.
constexpr bool ZnanyModel(int model) { return model >= kPierwszyModel && model <= kNajwyzszyModel; }
// The VOLO register: drivers under database 2, its own discounts under 4, goods numbered 1 to
// kNajwiekszyNumerTowaruVolo (five digits; its count of 255 goods is only what a save is preset
// with), a header of five plain lines.
constexpr bool Volo(int model) { return model == kModelVolo; }
inline constexpr int kNajwiekszyNumerTowaruVolo = 99999;
// Lirso 3.01: its shortcut keys carry a payment form.
constexpr bool LirsoJx(int model) { return model == 7; }
// Models 5 to 7 and their larger databases: goods groups (database 7) and the goods' group and
// date of last sale, eight payment forms with a symbol (the fifth type a currency), discounts
// that keep their turnover, cashiers with report permissions.
constexpr bool RozszerzoneBazy(int model) { return model >= 5 && model <= kNajwyzszyModel; }
constexpr bool MaGrupyTowarowe(int model) { return RozszerzoneBazy(model); }
// KESTRA: parking tickets (database 8).
constexpr bool MaKwityParkingowe(int model) { return model == 6; }
// The date of the next service inspection can be programmed.
constexpr bool MaDatePrzegladu(int model) { return model == 6 || model == 7; }

// A value per known model, built once by Zbuduj (the first time one is asked for); a default
// value for any other code.
template <class T, T (*Zbuduj)(int model)>
const T& WartoscModelu(int model) {
    static const auto kWartosci = [] {
        std::array<T, kNajwyzszyModel> t{};
        for (int m = kPierwszyModel; m <= kNajwyzszyModel; ++m)
            t[static_cast<std::size_t>(m - kPierwszyModel)] = Zbuduj(m);
        return t;
    }();
    static const T kBrak{};
    return ZnanyModel(model) ? kWartosci[static_cast<std::size_t>(model - kPierwszyModel)] : kBrak;
}

// The receipt header's layouts: models 1 and 2 centre a line within 20 characters (a bold line
// is told only by its centring); models 3, 5, 6 and 7 send a bold flag per line; the VOLO
// register sends plain lines; other codes have no header layout.
constexpr bool NaglowekCentrowany(int model) { return model == 1 || model == 2; }
constexpr bool NaglowekZAtrybutami(int model) { return model == 3 || RozszerzoneBazy(model); }
// A header frame file holds the lines of the layouts that centre or carry bold flags.
constexpr bool MaPlikNaglowka(int model) { return NaglowekCentrowany(model) || NaglowekZAtrybutami(model); }
// The characters a header line may hold: 24 on GRAVENT, 36 on VOLO, 20 on the others.
constexpr int DlugoscLiniiNaglowka(int model) { return model == 3 ? 24 : Volo(model) ? 36 : 20; }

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
// Its records differ by model: every database but packages, goods groups and parking tickets,
// which have one layout. A register of no known model must not have these read or written.
constexpr bool UkladWgModelu(Baza baza) {
    return baza != Baza::Opakowania && baza != Baza::GrupyTowarowe && baza != Baza::KwityParkingowe;
}
// A database saved to and programmed from a database file: every one but parking tickets.
bool MaPlik(std::uint8_t numer);
// The name the menus give it: "Baza Opakowań" ... (both discount databases "Baza Rabatów-Narzutów").
std::string Nazwa(Baza baza);
// The database that a number holds on a model; nullopt for a number that names none (6, 9 ...).
std::optional<Baza> BazaModelu(std::uint8_t numer, std::uint8_t model);

// The record type of the database on the model; nullptr where the model keeps the other
// database of the number (drivers or cashiers, the VOLO discounts or the others) or none.
const UkladRekordu* UkladBazy(Baza baza, std::uint8_t model);
// The record types of the database on the known models, each once, in the order of the models.
std::vector<const UkladRekordu*> UkladyBazy(Baza baza);

// ---- How many records: record numbers run from 1 to the count ----

// The databases whose count a model code fixes (0 for goods, keys and parking tickets).
constexpr int StalaLiczbaSlotow(Baza baza, std::uint8_t model = 0) {
    switch (baza) {
        case Baza::Opakowania: return 15;
        case Baza::Kasjerzy: return 8;
        case Baza::Kierowcy: return 16;
        case Baza::FormyPlatnosci: return RozszerzoneBazy(model) ? 8 : 4;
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
// The characters of a cashier's password: 6 where the record holds report permissions, else 4.
int DlugoscHasla(const UkladRekordu& u);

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
