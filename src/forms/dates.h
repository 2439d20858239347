#pragma once
// A device's year, month and day texts read as a date the way the Polish short date "yy-MM-dd"
// reads them: a year of one or two digits is 2000 + yy, one of four digits stands as it is;
// anything else (letters, a three-digit year, 31 February) is no date.
//
//     if (const auto d = formy::DataPL(ZegarKasy[0], ZegarKasy[1], ZegarKasy[2])) picker->setDate(*d);
#include <QDate>
#include <optional>
#include <string>

namespace formy {

std::optional<QDate> DataPL(const std::string& rok, const std::string& miesiac, const std::string& dzien);

}  // namespace formy
