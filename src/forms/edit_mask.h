#pragma once
// The designs' edit masks ("!90/90/00;1;_") as Qt input masks. The mask letters differ:
//   VCL 0 (digit required) becomes Qt 9, VCL 9 (digit optional) becomes Qt 0, # stays #;
//   L/l (letter required/optional) become A/a; A/a (letter or digit) become N/n;
//   C/c (any character) become X/x; > and < stay; <> (case off) becomes !;
//   a backslash still makes the next character literal; _ is a blank; ! has no Qt meaning.
// Characters with a meaning in Qt but none in VCL (such as H or D) are escaped. The third field
// of the VCL mask is the blank character; the second (save literals) has no Qt counterpart.
// A blank character that is a letter or a digit ("9999,999999;1;0") becomes a space: Qt could
// not tell it from a typed one, and would drop typed zeros and shift digits set with setText.
//
// The masked edit's text as the windows read it, and the test "nothing typed":
//     formy::TekstMaski(MaskEdit1);   // "24-05-  :  " : literals kept, each empty place a blank
//     formy::MaskaPusta(MaskEdit1);   // true while it shows its empty mask "__-__-__ __:__"
#include <QString>

class QLineEdit;

namespace formy {

QString MaskaQt(const QString& maskaVcl);

// The text of a masked edit with its literals and a blank (" ") in every place not typed; an
// edit without a mask gives its text.
QString TekstMaski(const QLineEdit* pole);
// True when no place of the masked edit holds a typed character: its displayed text equals the
// mask's empty rendering. An edit without a mask: true when its text is empty.
bool MaskaPusta(const QLineEdit* pole);

}  // namespace formy
