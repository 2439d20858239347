#pragma once
// A device's year, month and day texts read as a date the way the Polish short date "yy-MM-dd"
// reads them: a year of one or two digits is 2000 + yy, one of four digits stands as it is;
// anything else (letters, a three-digit year, 31 February) is no date.
//
//     if (const auto d = formy::DataPL(ZegarKasy[0], ZegarKasy[1], ZegarKasy[2])) picker->setDate(*d);
#include <QDate>
#include <QString>
#include <optional>
#include <string>

class QLineEdit;

namespace formy {

std::optional<QDate> DataPL(const std::string& rok, const std::string& miesiac, const std::string& dzien);

// A masked date-time edit ("00-00-00 00:00:00" or "00-00-00 00:00") holds a whole moment: every
// place typed, a real date (year 20yy) and a real time. What a device may be sent; a partly
// typed or impossible moment ("24-02-30", "25:00") is not.
//
//     if (!formy::PelnaDataICzas(MaskEdit1)) return PokazBlad(...);   // nothing sent
bool PelnaDataICzas(const QString& tekst);
bool PelnaDataICzas(const QLineEdit* pole);

}  // namespace formy
