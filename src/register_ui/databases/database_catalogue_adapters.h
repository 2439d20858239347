#pragma once
// What the database dialogs take from the record catalogue: a database's number and the records
// its scans walk on the current model, the list element of a record, and the field of a meaning
// on each model for a value-label map.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/binding.h"
#include "register_ui/databases/label_map.h"
#include "velmira/db_catalogue.h"

namespace bazy {

// What the dialogs of one database know of it.
struct OpisBazy {
    std::uint8_t numer;            // database number: 0 packages, 1 keys, 2 cashiers/drivers, ...
    std::function<int()> liczba;   // the records 1..N the scans walk, by ModelKasy
};
// A database of the catalogue: its number, and its records on the current model for the scans.
OpisBazy BazaKatalogu(kv::baza::Baza baza);
// The element of record k in the catalogue's list of the database, on the current model.
std::function<std::span<std::string>(int k)> ElementyListy(kv::baza::Baza baza);
// The field of a meaning (a field name of the records, "NumerRekordu") in the database's record
// on each model code 1..7, for a value-label map: kBez where the record lacks it and on the
// models that keep the other database of the number (model 4 for cashiers and discounts).
PolaModeli PolaBazy(kv::baza::Baza baza, std::string_view nazwa);
// The same for a field the function finds in a record type (kv::baza::kBrakPola: none).
PolaModeli PolaBazy(kv::baza::Baza baza, const std::function<int(const kv::baza::UkladRekordu&)>& pole);

// The record of each layout the database has on some model, each once.
std::vector<std::span<std::string>> RekordyBazy(kv::baza::Baza baza);

// A catalogue field as a binding's field: a member the record lacks binds to no field.
inline std::size_t PoleWiazania(int pole) {
    return pole == kv::baza::kBrakPola ? formy::kBezPola : static_cast<std::size_t>(pole);
}

}  // namespace bazy
