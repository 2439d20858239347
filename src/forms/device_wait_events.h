#pragma once
// What the windows do while the window thread waits for a device (core/device_wait.h), and where
// one action of the person begins and ends.
//
// During a wait only painting goes on: from 0.5 s into it the windows repaint, expose and resize;
// mouse and key input is discarded (not replayed afterwards) except Escape, which ends the wait.
// The release of a press taken before the wait (the press that left a field whose exit talks to
// the device) clicks its control afterwards only when the wait got its answer and the control is
// still shown and enabled; otherwise the control is let go without a click. Timers and the
// program's queued calls wait until the exchange has ended; a close request of a window takes
// effect once the action of its modal level that waited has returned (a message that action
// shows is read with the window still there). A window run modally during the wait (the message
// telling of the silence) takes input as always. The program installs this at start-up, window
// tests in their fixture:
//
//     formy::PodlaczCzekanieOkien(true);
//
// Every handler connected through formy::Obsluz runs as one action (forms/handlers.h): its device
// commands stop at the first that gets no answer. A handler run from inside another (a signal of
// a control the first one changed) belongs to the same action; one run in a modal window opened
// meanwhile is an action of its own.
#include <functional>

namespace formy {

// Installs (true) or removes the window layer of device waits.
void PodlaczCzekanieOkien(bool wlacz);

// One action of the person on the window thread; Bezpiecznie opens it around every handler.
class AkcjaOkna {
public:
    AkcjaOkna();
    ~AkcjaOkna();
    AkcjaOkna(const AkcjaOkna&) = delete;
    AkcjaOkna& operator=(const AkcjaOkna&) = delete;

private:
    struct Stan;
    Stan* stan_;
};

// The depth of modal runs on the window thread (UruchomModalnie counts them).
int GlebokoscModalna();
class PoziomModalny {
public:
    PoziomModalny();
    ~PoziomModalny();
    PoziomModalny(const PoziomModalny&) = delete;
    PoziomModalny& operator=(const PoziomModalny&) = delete;
};

// Runs the work now, or, while the window thread waits for a device, once the wait has ended
// (the program's queued calls use it).
void PoCzekaniu(std::function<void()> praca);

// True while a held release is given to its control only to let it go (the wait did not get its
// answer, or the control can no longer be clicked): the toolkit's click and mouse-up handlers
// (forms/focus.h) take it for no click.
bool PuszczenieBezKlikniecia();

}  // namespace formy
