#pragma once
// Records and device code hold Windows-1250 bytes; widgets hold QString. These two convert at
// the widget's edge, and nowhere else.
#include <QString>
#include <string>

namespace formy {

// Windows-1250 bytes of a record field to a widget text.
QString DoQt(const std::string& cp1250);
// A widget text to Windows-1250 bytes; a character the code page lacks becomes "?".
std::string ZQt(const QString& tekst);

}  // namespace formy
