/*
 * Corrects a top-level window's stored position from its own mouse events, and keeps pop-ups on
 * the screen. A filter, installed at most once per window, compares the position Qt holds with the
 * one implied by the pointer's screen and window coordinates, and sets it when they differ.
 */
#include "forms/window_position.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace formy {

std::optional<QPoint> PoprawionePolozenie(QPoint znane, QPointF naEkranie, QPointF wOknie) {
    // Screen point minus window point is the window's corner: a pointer at (530.4, 210) on the
    // screen and (30, 10) in the window gives (500, 200) after rounding.
    const QPointF roznica = naEkranie - wOknie;
    const QPoint prawdziwe(static_cast<int>(std::lround(roznica.x())), static_cast<int>(std::lround(roznica.y())));
    if (prawdziwe == znane) return std::nullopt;
    return prawdziwe;
}

QRect WGranicachEkranu(QRect popup, QRect ekran) {
    if (!ekran.isValid()) return popup;
    // Clamps the left edge into ekran.left .. ekran.right + 1 - width, with max last, so a pop-up
    // wider than the screen sits at the screen's left. On a screen 0..1023, a 200-wide pop-up at
    // 900 moves to 824.
    popup.moveLeft(std::max(ekran.left(), std::min(popup.left(), ekran.right() + 1 - popup.width())));
    popup.moveTop(std::max(ekran.top(), std::min(popup.top(), ekran.bottom() + 1 - popup.height())));
    return popup;
}

namespace {

class StraznikPolozenia : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* obiekt, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::Enter: {
                auto* okno = qobject_cast<QWindow*>(obiekt);
                auto* zdarzenie = dynamic_cast<QSinglePointEvent*>(e);
                // Only windows without a parent, and only events that carry point positions.
                if (okno && zdarzenie && !okno->parent())
                    if (auto p = PoprawionePolozenie(okno->position(), zdarzenie->globalPosition(), zdarzenie->position()))
                        okno->setPosition(*p);  // where it already is: the window does not move
                break;
            }
            default: break;
        }
        // Never consumes the event, so the widget under the pointer still gets it.
        return false;
    }
};

}  // namespace

void PilnujPolozenia(QWindow* okno) {
    // The filter is the window's child, so it is deleted with the window, and finding one already
    // there makes a repeat call do nothing.
    if (!okno || okno->findChild<StraznikPolozenia*>(QString(), Qt::FindDirectChildrenOnly)) return;
    okno->installEventFilter(new StraznikPolozenia(okno));
}

}  // namespace formy
