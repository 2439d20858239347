#include "forms/dates.h"

namespace formy {

namespace {

bool Cyfry(const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

std::optional<QDate> DataPL(const std::string& rok, const std::string& miesiac, const std::string& dzien) {
    if (!Cyfry(rok) || !Cyfry(miesiac) || !Cyfry(dzien)) return std::nullopt;
    if (rok.size() == 3 || rok.size() > 4 || miesiac.size() > 2 || dzien.size() > 2) return std::nullopt;
    const int r = std::stoi(rok);
    const QDate d(rok.size() <= 2 ? 2000 + r : r, std::stoi(miesiac), std::stoi(dzien));
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace formy
