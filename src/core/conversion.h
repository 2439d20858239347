#pragma once
// Whole numbers and decimals typed by the person, converted as the run time's StrToInt and
// StrToFloat do, with their conversion errors. A text that is not a number throws
// kv::BladKonwersji whose what() is the error text in UTF-8:
//     "'12a' is not a valid integer value"          (kv::Calkowita)
//     "'1.5' is not a valid floating point value"   (kv::Rzeczywista, "," is the separator)
// Windows catch it through formy::Obsluz (forms/handlers.h), which shows it and stops the
// handler there, so nothing after the conversion runs.
//
//     const int numer = kv::Calkowita(tekstCp1250);
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kv {

class BladKonwersji : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A 32-bit whole number: leading blanks, an optional sign, decimal digits, or hexadecimal
// after "$" or "0x"; nothing after it. The text is Windows-1250 (it is quoted in the error).
int Calkowita(const std::string& tekst);
// A decimal with "," as the separator: blanks around it, an optional sign, digits with at most
// one ",", an optional exponent ("E+05"). A "." is not a separator here: callers that accept
// one turn it into "," first (KropkaNaPrzecinek).
double Rzeczywista(const std::string& tekst);

// A decimal of the same form read exactly (no floating point) as a whole number of hundredths,
// truncated toward zero: "2,10" 210, "16,30" 1630, "12,345" 1234, "-0,009" 0, "1E2" 10000.
// Throws BladKonwersji: "'x' is not a valid floating point value" for a text that is not such a
// number, "Invalid floating point operation" for one beyond 18 digits of hundredths.
std::int64_t Setne(const std::string& tekst);

// The same without the exception: false when the text is not such a number.
bool SprobujCalkowita(const std::string& tekst, int& wynik);
bool SprobujRzeczywista(const std::string& tekst, double& wynik);

// A whole number as a device sends it: an optional "-" and decimal digits, nothing else (no
// blanks, no "+", no hexadecimal), within int. False otherwise.
bool CalkowitaUrzadzenia(const std::string& tekst, int& wynik);

}  // namespace kv

// VAT letter "A".."G" to the digit "0".."6" the devices take; anything else (lower case,
// longer, empty) gives "". Never throws.
std::string LiteraPTUNaCyfre(const std::string& litera);
