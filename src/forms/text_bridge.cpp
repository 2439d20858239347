/*
 * Both directions pass through UTF-8, which QString's std::string conversions use.
 */
#include "forms/text_bridge.h"

#include "core/cp1250.h"

namespace formy {

QString DoQt(const std::string& cp1250) { return QString::fromStdString(Cp1250DoUtf8(cp1250)); }

std::string ZQt(const QString& tekst) { return Utf8DoCp1250(tekst.toStdString()); }

}  // namespace formy
