#pragma once
// The members of the goods records: each meaning (name, price, package number ...) by the field
// name the goods record types carry, so the three goods dialogs bind their controls and labels by
// meaning once for every model. A member the model's record lacks has no field: its control or
// label is left as it is.
//
//     const int f = towary::Pole(towary::Czlon::Opakowanie);   // 4 on model 1, 11 on model 5
//     if (f != towary::kBrak) ... towary::Rekord()[f] ...
#include <QString>
#include <cstdint>
#include <span>
#include <string>

#include "register_ui/databases/database_window.h"
#include "register_ui/databases/number_dialog_base.h"
#include "register_ui/databases/label_map.h"

namespace towary {

enum class Czlon {
    Nazwa,
    KodKreskowy,      // models 1-3, 5-7
    NumerWBazie,      // VOLO only
    Stawka,
    Cena,
    Ilosc,
    Wartosc,          // models 2-7
    IloscSprzedana,   // VOLO only
    Sztywna,          // fixed price flag, models 3, 5-7
    Calkowita,        // whole quantities flag, models 3, 5-7
    Grupa,            // goods group number, models 5-7
    Rok,              // date of the last sale, models 5-7
    Miesiac,
    Dzien,
    Opakowanie,       // package number, models 1-3, 5-7
    Numer,            // record number
    Nastepny,         // number of the next record after a read ("0" after the last)
};

inline constexpr int kBrak = kv::baza::kBrakPola;
inline constexpr std::uint8_t kBazaTowarow = kv::baza::kTowary;

// The goods read and delete dialogs (both families): a failed register check in the read
// button (and TForm29's Enter) does nothing at all; the labels keep what they showed.
inline constexpr bazy::PolitykaNumeru kBezKasyNicSieNieDzieje{.resetBezKasy = false};
// The number, read button and confirmation of the goods delete dialogs (both families); the box,
// as large as the dialog, shows the record read.
inline bazy::OpisNumeru OpisKasowania(QLineEdit* numer, QPushButton* czytaj, QSize tlo) {
    return {.numer = numer,
            .czytaj = czytaj,
            .etykiety = {},
            .kasowanie = true,
            .rozmiarPytania = tlo,
            .polityka = kBezKasyNicSieNieDzieje};
}

// The field of the member in the goods record of the model (1..7), kBrak when it has none (or
// the model is none of them).
int Pole(Czlon c, int typKasy);
int Pole(Czlon c);  // of the current model
// The global goods record of the model (empty for a model code outside 1..7).
std::span<std::string> Rekord(int typKasy);
std::span<std::string> Rekord();  // of the current model
// The member's text in the current model's record; "" when the model lacks it.
std::string Wartosc(Czlon c);
// The member's field on models 1..7 for a value-label map (bazy::kBez where it lacks it).
bazy::PolaModeli PolaModeli(Czlon c);
// The models whose records carry the date of the last sale and the goods group.
bool ZDataIGrupa(int typKasy);

// Reads goods record n (0: the first) quietly into the current model's record: read, refused
// (a free number) or no answer.
bazy::Odczyt CzytajCicho(int n);

// Field 0 (the name) of record n of database 0 (packages) or 7 (goods groups), read quietly:
// Jest with the name, Brak when the register refuses the number, Cisza when it did not answer
// (the wait said so). A silent register has not said that it lacks the record, so a label shows
// no "no such package" for it.
struct NazwaRekordu {
    bazy::Odczyt odczyt;
    std::string nazwa;
};
NazwaRekordu NazwaZBazy(std::uint8_t baza, int numer);
// A VAT text the register takes: "A" to "G". Any other (an empty list, a typed "X") is refused
// with a message, since the register would set a rate nobody chose.
bool StawkaDoWyslania(const QString& stawka);

// After a goods record was deleted: the register needs a moment before it reads its database
// again. The pause always runs whole (Escape is dropped with the rest of the input meanwhile);
// false only when the action had already ended, and the first record is then not read.
bool PauzaPoKasowaniu();

}  // namespace towary
