#pragma once
// Where a window really is. Under a reparenting window manager (openbox, for one) Qt can keep a
// frameless top-level window's position as the place inside the manager's frame, (0, 0), while
// the window stands elsewhere on the screen: every pop-up placed from it (drop-down lists, menus)
// then opens at the screen's top-left corner. Each mouse event carries the truth (the pointer's
// place on the screen and in the window), so the form layer corrects the window's position from
// them, before the widget under the pointer handles the event.
#include <QPoint>
#include <QRect>
#include <optional>

class QWindow;

namespace formy {

// The position a top-level window must have for a pointer at `naEkranie` (screen) to be at
// `wOknie` (window); nullopt when `znane`, the position Qt keeps, is already that.
std::optional<QPoint> PoprawionePolozenie(QPoint znane, QPointF naEkranie, QPointF wOknie);

// A pop-up's rectangle moved (not shrunk, unless it is larger than the screen) so that it lies
// within the screen's area.
QRect WGranicachEkranu(QRect popup, QRect ekran);

// Keeps the window's position true from its mouse events from now on (idempotent).
void PilnujPolozenia(QWindow* okno);

}  // namespace formy
