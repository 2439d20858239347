/*
 * Turns Qt focus, key and mouse events into handlers named after a design's events. Each binding
 * creates a Filtr, an event filter that is a child of its control, so it lives and dies with that
 * control. Each Filtr waits for one kind of event and runs its handler through Bezpiecznie. For
 * releases, the Filtr hands the event to the control first and runs the handler afterwards; a flag
 * marks that re-send, and PoWyborze reads the same flag to keep its clicked handler from running a
 * second time. The remaining helpers (Enter as Tab, list changes, the focus colour, delayed focus)
 * are built on these filters or on Qt signals.
 */
#include "forms/focus.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

#include "forms/colours.h"
#include "forms/device_wait_events.h"
#include "forms/handlers.h"

namespace formy {

namespace {

// The one event a Filtr reacts to; klawisz matters only for Klawisz.
enum class Rodzaj { Wejscie, Wyjscie, Enter, Klikniecie, Klawisz, PuszczenieMyszy, PuszczenieKlawisza };

// One filter per handler, owned by the control.
class Filtr : public QObject {
public:
    Filtr(QWidget* w, Rodzaj rodzaj, std::function<void()> obsluga, int klawisz = 0)
        : QObject(w), rodzaj_(rodzaj), obsluga_(std::move(obsluga)), klawisz_(klawisz) {
        // Several filters can sit on one control; Qt asks the most recently installed one first.
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (rodzaj_) {
            case Rodzaj::Wejscie:
            case Rodzaj::Wyjscie:
                if (e->type() == (rodzaj_ == Rodzaj::Wejscie ? QEvent::FocusIn : QEvent::FocusOut)) {
                    const auto powod = static_cast<QFocusEvent*>(e)->reason();
                    // Activation and pop-up reasons are skipped, so a message box taking the
                    // window's activation fires no OnExit. False lets the control handle the focus
                    // as usual.
                    if (powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason) Bezpiecznie(obsluga_);
                }
                return false;
            case Rodzaj::Enter:
                if (e->type() == QEvent::KeyPress) {
                    const int k = static_cast<QKeyEvent*>(e)->key();
                    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                        Bezpiecznie(obsluga_);
                        // Consumed: neither the control nor the window sees this Enter.
                        return true;
                    }
                }
                return false;
            case Rodzaj::Klikniecie:
                // Only a left button let go inside the control's rectangle counts; a press dragged
                // out and released elsewhere runs nothing.
                if (e->type() == QEvent::MouseButtonRelease && !PuszczenieBezKlikniecia() &&
                    static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
                    static_cast<QWidget*>(o)->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
                    Bezpiecznie(obsluga_);
                    return true;
                }
                return false;
            case Rodzaj::Klawisz:
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == klawisz_) {
                    Bezpiecznie(obsluga_);
                    return true;
                }
                return false;
            case Rodzaj::PuszczenieMyszy:
            case Rodzaj::PuszczenieKlawisza:
                // The filter sees its own re-sent event again; wObsludze_ lets that copy pass to
                // the control instead of recursing. Auto-repeated key releases are ignored, so
                // holding a key runs the handler once.
                if (e->type() == (rodzaj_ == Rodzaj::PuszczenieMyszy ? QEvent::MouseButtonRelease : QEvent::KeyRelease) &&
                    !wObsludze_ && !(e->type() == QEvent::MouseButtonRelease && PuszczenieBezKlikniecia()) &&
                    !(e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->isAutoRepeat())) {
                    // The control handles the release first (a check box toggles, Space clicks a
                    // radio button), then the handler runs, as a design's OnMouseUp / OnKeyUp sees
                    // the state the release left. The release goes on through the control's other
                    // filters.
                    QPointer<QObject> zyje(o);
                    wObsludze_ = true;
                    QCoreApplication::sendEvent(o, e);
                    // If the control was deleted while handling the release, this filter (its
                    // child) is gone too, so no member may be touched.
                    if (!zyje) return true;
                    wObsludze_ = false;
                    // The flag is cleared before the handler runs, so a click the handler makes is
                    // not taken for the mouse's.
                    Bezpiecznie(obsluga_);
                    return true;
                }
                return false;
        }
        return false;
    }

public:
    // A release is being handled by the control (a click it makes now is the mouse's).
    bool WObsludze() const { return wObsludze_; }

private:
    Rodzaj rodzaj_;
    std::function<void()> obsluga_;
    int klawisz_;
    // True only during the re-send above; PoWyborze's clicked handler reads it.
    bool wObsludze_ = false;
};

}  // namespace

// No delete is needed, since the control owns the filter. Each call adds another filter, so
// binding the same handler twice runs it twice.
void PrzyWejsciu(QWidget* k, std::function<void()> o) { new Filtr(k, Rodzaj::Wejscie, std::move(o)); }
void PrzyWyjsciu(QWidget* k, std::function<void()> o) { new Filtr(k, Rodzaj::Wyjscie, std::move(o)); }
void PrzyEnter(QWidget* k, std::function<void()> o) { new Filtr(k, Rodzaj::Enter, std::move(o)); }
void PrzyKliknieciu(QWidget* k, std::function<void()> o) { new Filtr(k, Rodzaj::Klikniecie, std::move(o)); }

void PrzyKlawiszu(QWidget* k, int klawisz, std::function<void()> o) {
    new Filtr(k, Rodzaj::Klawisz, std::move(o), klawisz);
}
void PoPuszczeniuMyszy(QWidget* k, std::function<void()> o) { new Filtr(k, Rodzaj::PuszczenieMyszy, std::move(o)); }
void PoWyborze(QAbstractButton* k, std::function<void()> o) {
    // o is copied here, not moved, because the clicked lambda below needs its own copy.
    auto* mysz = new Filtr(k, Rodzaj::PuszczenieMyszy, o);
    // A click the mouse's release makes is handled by the filter after it; any other click of
    // the person's (a key) runs the handler at once.
    QObject::connect(k, &QAbstractButton::clicked, mysz, [mysz, o = std::move(o)] {
        // During a mouse release the control emits clicked inside the re-send, while WObsludze is
        // true, so only the filter runs the handler afterwards. A keyboard click finds it false
        // and runs it here. Either way the handler runs once per choice.
        if (!mysz->WObsludze()) Bezpiecznie(o);
    });
}

void PoPuszczeniuKlawisza(QWidget* k, std::function<void()> o) {
    new Filtr(k, Rodzaj::PuszczenieKlawisza, std::move(o));
}

void EnterJakTab(QWidget* k) {
    PrzyEnter(k, [k] {
        if (QWidget* nastepny = k->nextInFocusChain()) {
            // The next control that can take the focus by Tab, as the Tab key would choose.
            QWidget* w = nastepny;
            // If no other control qualifies, the loop comes back to k and k keeps the focus.
            while (w != k && !((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()))
                w = w->nextInFocusChain();
            w->setFocus(Qt::TabFocusReason);
        }
    });
}

void PrzyZmianieListy(QComboBox* lista, std::function<void()> obsluga) {
    // Shared, so both connections call one copy of the handler.
    auto o = std::make_shared<std::function<void()>>(std::move(obsluga));
    // activated and textEdited come only from the person, never from setCurrentIndex or
    // setEditText.
    QObject::connect(lista, &QComboBox::activated, lista, [o](int) { Bezpiecznie(*o); });
    if (QLineEdit* e = lista->lineEdit())
        QObject::connect(e, &QLineEdit::textEdited, lista, [o](const QString&) { Bezpiecznie(*o); });
}

void CzerwonyPrzyFokusie(QWidget* k, std::uint32_t kolor) {
    // The colour is set at once, before any focus change.
    UstawKolor(k, kolor);
    PrzyWejsciu(k, [k] { UstawKolor(k, clRed); });
    PrzyWyjsciu(k, [k, kolor] { UstawKolor(k, kolor); });
}

std::function<void()> FokusIZamknij(QWidget* kontrolka) {
    // Fails when the action is made, not later when the button is pressed.
    if (!kontrolka) throw std::logic_error("FokusIZamknij: the control is not made yet");
    return [kontrolka] {
        kontrolka->setFocus();
        kontrolka->window()->close();
    };
}

void DajFokus(QWidget* kontrolka) {
    kontrolka->setFocus();
    // The queued call runs after the current event. The QPointer covers a control deleted by then,
    // and the checks keep a closed or inactive window from taking the focus back.
    QMetaObject::invokeMethod(
        kontrolka,
        [k = QPointer<QWidget>(kontrolka)] {
            if (k && k->isVisible() && k->isEnabled() && k->isActiveWindow()) k->setFocus();
        },
        Qt::QueuedConnection);
}

}  // namespace formy
