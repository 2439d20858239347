#pragma once
// Names of parameterised test cases: letters, digits and "_" only, so a case reads as what it
// holds ("Model5", "Lirso_1_02_Plus") and ctest lines stay short.
#include <cctype>
#include <string>

namespace testy {

// A name from a text: letters and digits kept, anything else "_"; an empty text gives "pusty".
inline std::string NazwaPrzypadku(std::string t) {
    for (char& c : t)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return t.empty() ? "pusty" : t;
}

// The same, followed by the case's index, for tables where two cases may share a text.
template <class Info>
std::string NazwaZIndeksem(const std::string& t, const Info& info) {
    return NazwaPrzypadku(t) + "_" + std::to_string(info.index);
}

}  // namespace testy
