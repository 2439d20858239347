#pragma once
// Colours as the form designs give them: a number 0x00BBGGRR (blue, green, red from the high
// byte down). A widget keeps the number it was given in its property "Color", so a test reads
// back exactly what the window set.
#include <QColor>
#include <cstdint>

class QWidget;

namespace formy {

inline constexpr std::uint32_t clBlack = 0x000000;
inline constexpr std::uint32_t clRed = 0x0000FF;
inline constexpr std::uint32_t clNavy = 0x800000;
inline constexpr std::uint32_t clGray = 0x808080;
inline constexpr std::uint32_t clWhite = 0xFFFFFF;
// A system colour of the designs: the text of windows and fields as the desktop draws it.
inline constexpr std::uint32_t clWindowText = 0xFF000008;

QColor KolorVcl(std::uint32_t bbggrr);
// Background of the widget (and of its text field, for edits and lists).
void UstawKolor(QWidget* w, std::uint32_t bbggrr);
// The number last given to UstawKolor, or -1 when none was.
long long Kolor(const QWidget* w);
// Text colour; clWindowText gives the widget the desktop's own text colours back.
void UstawKolorTekstu(QWidget* w, std::uint32_t bbggrr);

}  // namespace formy
