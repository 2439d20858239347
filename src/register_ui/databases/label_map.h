#pragma once
// Value labels of a database dialog and the record fields they show, per model. Each entry is
// a label, its field on each model code 1..7 and how the field's text is shown:
//
//     bazy::MapaEtykiet m{
//         {Label7, 4},                                        // field 4 on every model
//         {Label60, {26, 26, 30, bazy::kBez, 44, 37, 44}},    // by model: 1, 2, 3, 4, 5, 6, 7
//         {Label63, {bazy::kKreski, bazy::kKreski, 2, bazy::kBez, 12, 3, 12}, bazy::TakNie},
//         {Label10, 2, bazy::Kody({{"0", "RABAT"}, {"1", "NARZUT"}})},
//     };
//     m.Pokaz(element);   // the labels of the current model (TypKasy) from the record's fields
//     m.Resetuj();        // every label "---"
//
// A plain field goes through the toolkit's binding (Windows-1250 to the label's text). A
// formatter gives the text for a field value, or nothing: the label then keeps what it showed
// (a flag other than "0"/"1", a code with no text). A formatter may throw the conversion error
// (a report code that is not a number); the labels after it are then not set. A register of no
// known model (TypKasy 0) is shown as model 1.
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "velmira/db_catalogue.h"

class QLabel;

namespace bazy {

inline constexpr int kBez = -1;     // the label is not changed on this model
inline constexpr int kKreski = -2;  // the label reads "---" on this model

// The field a label shows on each model code 1..7.
struct PolaModeli {
    std::array<int, kv::baza::kNajwyzszyModel> pola;
    PolaModeli(int wszystkie) { pola.fill(wszystkie); }
    // Seven fields, for models 1 to 7.
    PolaModeli(std::initializer_list<int> wgModelu) {
        if (wgModelu.size() != pola.size()) throw std::logic_error("a field for each of the models 1 to 7");
        std::copy(wgModelu.begin(), wgModelu.end(), pola.begin());
    }
    int Dla(int typKasy) const { return pola[kv::baza::ZnanyModel(typKasy) ? typKasy - kv::baza::kPierwszyModel : 0]; }
};

// A field value (Windows-1250) to the label's text; nullopt: the label keeps its text.
using Formater = std::function<std::optional<QString>(const std::string&)>;

// "Tak" / "Nie" and "TAK" / "NIE" for "1" / "0".
std::optional<QString> TakNie(const std::string& flaga);
std::optional<QString> TAKNIE(const std::string& flaga);
// Code -> text from a table (UTF-8 texts); a code not in it keeps the label.
Formater Kody(std::initializer_list<std::pair<const char*, const char*>> tabela);

struct EtykietaPola {
    QLabel* etykieta;
    PolaModeli pole;
    Formater format = {};  // empty: the field's text as it stands
};

class MapaEtykiet {
public:
    MapaEtykiet() = default;
    MapaEtykiet(std::initializer_list<EtykietaPola> etykiety) : etykiety_(etykiety) {}
    MapaEtykiet& Dodaj(EtykietaPola e) {
        etykiety_.push_back(std::move(e));
        return *this;
    }

    // The labels of the current model from the record's fields.
    void Pokaz(std::span<const std::string> rekord) const;
    // Every label "---".
    void Resetuj() const;
    const std::vector<EtykietaPola>& Etykiety() const { return etykiety_; }

private:
    std::vector<EtykietaPola> etykiety_;
};

}  // namespace bazy
