#pragma once
// Converters between the cash register's whole numbers and the texts the windows edit.
// The register counts amounts in hundredths, quantities in thousandths and rates in
// ten-thousandths, and sends VAT letters as the digits "0" to "6".
//
// Every conversion here is independent of the process locale: numbers are read with ","
// as the decimal separator (the program's fixed setting, kv::Rzeczywista) and written the same
// way. A text that is not a number throws kv::BladKonwersji with the conversion error of
// kv::Rzeczywista / kv::Calkowita. LiteraPTUNaCyfre comes from core/conversion.h.
#include <optional>
#include <string>

#include "core/conversion.h"

namespace kv {

// Fixed-point text of a value with the given decimals and "," as separator ("%.*f").
std::string LiczbaStalo(double wartosc, int miejsca);
// General text of a value: at most 15 significant digits, no trailing zeros, "," before a
// fraction, scientific ("1,5E20") beyond 15 integer digits or below 0,00001.
std::string LiczbaOgolnie(double wartosc);

}  // namespace kv

// Divide family: whole number from the register to a text with "." and fixed decimals.
// An empty input gives an empty output; a non-number throws kv::BladKonwersji.
std::string Przez10000(const std::string& tekst);  // four decimals
std::string Przez100(const std::string& tekst);    // two decimals
std::string Przez1000(const std::string& tekst);   // three decimals
std::string Przez100Szeroko(const std::string& tekst);  // same text as Przez100

// Multiply family: edited text with "," to the number sent. The product is written with
// up to 15 significant digits, so "12,345" through Razy100 gives "1234,5": callers that need
// a whole number check it (CzyCalkowita). Empty gives empty; a non-number (also one with a
// ".") throws kv::BladKonwersji.
std::string Razy10000(const std::string& tekst);
std::string Razy100(const std::string& tekst);
std::string Razy1000(const std::string& tekst);
std::string Razy100b(const std::string& tekst);  // same text as Razy100

// Integer 0..6 to "A".."G"; any other integer gives ""; a non-integer (the empty text
// included) throws kv::BladKonwersji.
std::string CyfraNaLiterePTU(const std::string& cyfra);

// True when the text is an optional "-" and decimal digits only (what a multiply gives for a
// whole product).
bool CzyCalkowita(const std::string& tekst);

// Runs a converter without letting its conversion error out: nullopt for a malformed input.
template <class F>
std::optional<std::string> BezWyjatku(F&& konwerter, const std::string& tekst) {
    try {
        return konwerter(tekst);
    } catch (const kv::BladKonwersji&) {
        return std::nullopt;
    }
}
