#pragma once
// What the shortcut-key dialogs look up beside the key: the name of the key's goods and, on
// model 7, the name of its payment form. Both are read quietly; a record that does not read
// shows "---" or nothing.
#include <QString>
#include <optional>
#include <string>

namespace klawisze {

// The goods name of the goods number as typed or shown (empty: goods 1) from the goods record
// of the current model, "---" when it does not read or the model has no goods record. A text
// that is not a number throws the conversion error before anything is sent.
QString NazwaTowaru(const QString& numer);

// The name of payment form `numer` of database 3, nullopt when it does not read (also for a
// number the register cannot have: not a number).
std::optional<QString> NazwaFormy(const std::string& numer);

}  // namespace klawisze
