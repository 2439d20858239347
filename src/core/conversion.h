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

// The same without the exception: false when the text is not such a number.
bool SprobujCalkowita(const std::string& tekst, int& wynik);
bool SprobujRzeczywista(const std::string& tekst, double& wynik);

}  // namespace kv
