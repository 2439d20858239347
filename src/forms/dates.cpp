/*
 * Checks dates typed as text: DataPL builds a QDate from year, month and day digit texts, and
 * PelnaDataICzas matches a masked date-time against a pattern, sending its date parts to DataPL
 * and its hours, minutes and seconds to QTime.
 */
#include "forms/dates.h"

#include <QRegularExpression>
#include <QTime>

#include "forms/edit_mask.h"
#include "forms/text_bridge.h"

namespace formy {

namespace {

bool Cyfry(const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

std::optional<QDate> DataPL(const std::string& rok, const std::string& miesiac, const std::string& dzien) {
    if (!Cyfry(rok) || !Cyfry(miesiac) || !Cyfry(dzien)) return std::nullopt;
    if (rok.size() == 3 || rok.size() > 4 || miesiac.size() > 2 || dzien.size() > 2) return std::nullopt;
    const int r = std::stoi(rok);
    // Example: "24", "5", "31" gives 2024-05-31, while "1999" stays 1999; the size checks above
    // keep stoi within four digits.
    const QDate d(rok.size() <= 2 ? 2000 + r : r, std::stoi(miesiac), std::stoi(dzien));
    if (!d.isValid()) return std::nullopt;
    return d;
}

bool PelnaDataICzas(const QString& tekst) {
    static const QRegularExpression wzor(QStringLiteral("^([0-9]{2})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?$"));
    const QRegularExpressionMatch m = wzor.match(tekst);
    if (!m.hasMatch()) return false;
    // A seconds group missing from the text counts as 0 seconds.
    const auto liczba = [&m](int i) { return m.captured(i).isEmpty() ? 0 : m.captured(i).toInt(); };
    return DataPL(ZQt(m.captured(1)), ZQt(m.captured(2)), ZQt(m.captured(3))).has_value() &&
           QTime::isValid(liczba(4), liczba(5), liczba(6));
}

bool PelnaDataICzas(const QLineEdit* pole) { return PelnaDataICzas(TekstMaski(pole)); }

}  // namespace formy
