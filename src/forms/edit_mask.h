#pragma once
// The designs' edit masks ("!90/90/00;1;_") as Qt input masks. The mask letters differ:
//   VCL 0 (digit required) becomes Qt 9, VCL 9 (digit optional) becomes Qt 0, # stays #;
//   L/l (letter required/optional) become A/a; A/a (letter or digit) become N/n;
//   C/c (any character) become X/x; > and < stay; <> (case off) becomes !;
//   a backslash still makes the next character literal; _ is a blank; ! has no Qt meaning.
// Characters with a meaning in Qt but none in VCL (such as H or D) are escaped. The third field
// of the VCL mask is the blank character; the second (save literals) has no Qt counterpart.
#include <QString>

namespace formy {

QString MaskaQt(const QString& maskaVcl);

}  // namespace formy
