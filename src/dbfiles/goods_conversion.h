#pragma once
// Goods databases in the layouts of the cash-register models, and the conversion of a goods
// file from one layout into the goods grid of another. Pure functions: no window, no file, no
// global record; the conversion window's worker calls KonwertujBazeTowarow and hands the rows
// to the goods editor.
//
//     if (auto o = OdmowaKonwersji(ModelKasy.TypKasy, zrodlo, cel)) { PokazBlad(o->komunikat, o->sposob); return; }
//     auto wiersze = KonwertujBazeTowarow(BuforBazy[0], liczbaLinii, cel, zrodlo,
//                                         [&](std::size_t k, std::size_t n) { ...; return !przerwij; });
//     // columns: KolumnyTowarow(cel); grid row r + 1 := (*wiersze)[r]
//
// Layouts are named by a model code: 1 "Qrt, Lirso 1.01", 2 "Lirso 1.02", 3 "Gravent",
// 5 "Lirso 2.01, Kestra" (models 5 and 6), 7 "Lirso 3.01". Model 4 has no goods layout here.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmira/db_record_io.h"

struct UkladTowarow {
    int kod;
    std::string_view podpis;  // caption of its source and target radio buttons
};
// The five layouts in the order of the conversion window's radio buttons.
inline constexpr UkladTowarow kUkladyTowarow[] = {
    {1, "Qrt, Lirso 1.01"}, {2, "Lirso 1.02"}, {5, "Lirso 2.01, Kestra"}, {3, "Gravent"}, {7, "Lirso 3.01"},
};

// The goods layout of a model code (6 uses 5); 0 for model 4 and unknown codes.
int UkladTowarowModelu(int typKasy);

// A column of the goods grid: its title (Windows-1250; the title decides the column's role)
// and its width in pixels.
struct KolumnaTowarow {
    std::string tytul;
    int szerokosc;
};
// The goods grid columns of a layout, left to right ("NR." first); empty for a code that is not
// a layout. A file line holds the same fields with "NR." moved to the end.
const std::vector<KolumnaTowarow>& KolumnyTowarow(int uklad);

// Why a conversion cannot start: on model 4 ("To urządzenie nie ma bazy towarów w edytorze.",
// its editor saves no goods), or with no source or no target layout ("Wybierz bazę do
// konwersji."). nullopt: it may start.
std::optional<kv::baza::Odmowa> OdmowaKonwersji(int typKasy, int ukladZrodla, int ukladCelu);

using WierszTowarow = std::vector<std::string>;

// One goods line of the source layout (its fields each ended by TAB; a missing last TAB is
// allowed) as a grid row of the target layout. Empty and missing fields read as "0", extra
// fields are ignored; price, quantity and value (and the two flags of layout 3) get their first
// "." turned into ","; a target column the source lacks gets its default: "WARTOŚĆ" "00,00",
// "C.SZT." and "C.CAŁ." "0", "NR.GR." "1", "ROK" "00", "MIES." and "DZIEŃ" "01".
// brakPol, when given, tells whether the line had fewer fields than the source layout.
WierszTowarow KonwertujLinieTowaru(std::string_view linia, int ukladZrodla, int ukladCelu, bool* brakPol = nullptr);

// A loaded goods file (lines ended by CR, LFs ignored, the text after the last CR not a line) as
// rows of the target layout: the first min(lines, liczbaLinii) lines. The conversion window
// refuses a file of more than kMaksWierszyTekstu lines (database_load.h) before it gets here.
// `dalej`, when given, is asked before line k (0-based) of n; false stops the conversion and
// gives nullopt. `niepelne`, when given, receives the numbers (from 1) of the lines that had
// fewer fields than the source layout. Unknown layouts give no rows.
std::optional<std::vector<WierszTowarow>> KonwertujBazeTowarow(
    std::string_view tekst, std::size_t liczbaLinii, int ukladCelu, int ukladZrodla,
    const std::function<bool(std::size_t k, std::size_t n)>& dalej = {}, std::vector<int>* niepelne = nullptr);
