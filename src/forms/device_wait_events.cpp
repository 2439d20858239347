#include "forms/device_wait_events.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "forms/application.h"
#include "core/device_wait.h"

namespace formy {

namespace {

int g_glebokoscModalna = 0;  // window thread only
bool g_puszczenieBezKlikniecia = false;  // window thread only

// The modal depth of every open action of this thread, innermost last.
thread_local std::vector<int> t_akcje;

bool WejsciePersony(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
        case QEvent::NativeGesture:
        case QEvent::Gesture: return true;
        default: return false;
    }
}

// The top-level widget a close request of a window system window is for.
QWidget* OknoZ(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o)) return w->window();
    if (auto* okno = qobject_cast<QWindow*>(o)) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == okno) return w;
    }
    return nullptr;
}

class OpiekaOkien;
OpiekaOkien* g_opieka = nullptr;

// The open actions of modal levels outside the one of depth `glebokosc` (the actions of that
// level and deeper come after them).
std::size_t AkcjeZewnetrzne(int glebokosc) {
    std::size_t i = 0;
    while (i < t_akcje.size() && t_akcje[i] < glebokosc) ++i;
    return i;
}

// The control can take a click now: shown and enabled, in a shown window.
bool Dostepny(const QWidget* w) { return w->isVisible() && w->isEnabled() && w->window()->isVisible(); }

class OpiekaOkien final : public QObject, public kv::OpiekaCzekania {
public:
    bool NaWatkuOkien() const override {
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr && formy::NaWatkuOkien();
    }

    void Poczatek() override {
        escape_ = false;
        filtruj_ = true;
        glebokosc_ = g_glebokoscModalna;
    }

    bool Obsluz(int msOdPoczatku) override {
        if (msOdPoczatku >= kv::kOdswiezanieOdMs) QCoreApplication::processEvents(QEventLoop::AllEvents);
        return escape_;
    }

    void Koniec(kv::Czekanie jak) override {
        // Input that came during the wait is taken and discarded here, so that nothing of it is
        // replayed once the windows take input again.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        filtruj_ = false;
        escape_ = false;
        std::vector<std::function<void()>> wstrzymane;
        wstrzymane.swap(wstrzymane_);
        for (auto& p : wstrzymane) NaWatkuOkienPozniej(std::move(p));
        // A held release goes on after the press has reached its control; it may click only
        // when the wait got its answer (after Escape, silence or a stop the action has ended).
        std::vector<Puszczenie> puszczenia;
        puszczenia.swap(puszczenia_);
        for (auto& p : puszczenia) {
            if (!p.cel) continue;
            ponowione_[p.zdarzenie.get()] = p.poOdpowiedzi && jak == kv::Czekanie::Dane;
            QCoreApplication::postEvent(p.cel, p.zdarzenie.release());
        }
        ZwolnijZamkniecia();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (auto p = ponowione_.find(e); p != ponowione_.end()) {
                const bool poOdpowiedzi = p->second;
                ponowione_.erase(p);
                // Posted again into another wait: held once more, and judged by that one too.
                if (filtruj_) return Wstrzymaj(o, m, poOdpowiedzi);
                return Dostarcz(o, m, poOdpowiedzi);
            }
            if (t == QEvent::MouseButtonRelease && rozstrzygane_ && o->isWidgetType()) {
                // The held release of a window has reached the control that took the press.
                const bool poOdpowiedzi = *rozstrzygane_;
                rozstrzygane_.reset();
                return Rozstrzygnij(static_cast<QWidget*>(o), m, poOdpowiedzi);
            }
            if (!filtruj_) {
                if (t == QEvent::MouseButtonPress)
                    wcisniete_ |= m->button();
                else
                    wcisniete_ &= ~m->button();
                return false;
            }
            // The release of a press taken before the wait began (the press that moved the focus
            // out of a field whose exit talks to the device) comes once the wait is over: dropped,
            // it would leave the pressed control down.
            if (t == QEvent::MouseButtonRelease && (wcisniete_ & m->button())) {
                wcisniete_ &= ~m->button();
                return Wstrzymaj(o, m, true);
            }
        }
        if (!filtruj_) return false;
        // A window run modally since the wait began (the message that tells of the silence or of
        // the device's error) is read and closed as always: its own modal run keeps the person
        // away from every other window.
        if (g_glebokoscModalna > glebokosc_ && (WejsciePersony(t) || t == QEvent::Close)) return false;
        if (WejsciePersony(t)) {
            if (t == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) escape_ = true;
            return true;
        }
        // Timers wait until the exchange has ended (a timer not served fires again); the window
        // system's own timers of a window (update requests) keep the painting going.
        if (t == QEvent::Timer) return qobject_cast<QWindow*>(o) == nullptr;
        if (t == QEvent::Close) {
            if (QWidget* w = OknoZ(o)) zamkniecia_.push_back({w, glebokosc_, AkcjeZewnetrzne(glebokosc_)});
            e->ignore();
            return true;
        }
        return false;
    }

    bool Filtruje() const { return filtruj_; }
    void Wstrzymaj(std::function<void()> praca) { wstrzymane_.push_back(std::move(praca)); }

    // Close requests held during a wait go on once the action of the window's modal level that
    // waited has returned (at once when the wait was outside any action of that level), and
    // never while a window run modally since then is open: the message an action shows after
    // its wait is read with the window still there.
    void ZwolnijZamkniecia() {
        for (auto it = zamkniecia_.begin(); it != zamkniecia_.end();) {
            if (MoznaZamknac(*it)) {
                NaWatkuOkienPozniej([z = *it] { Zamknij(z); });
                it = zamkniecia_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct Zamkniecie {
        QPointer<QWidget> okno;
        int glebokosc;      // modal runs open when it came
        std::size_t akcje;  // open actions of the modal levels outside
    };
    struct Puszczenie {
        QPointer<QObject> cel;
        std::unique_ptr<QMouseEvent> zdarzenie;
        bool poOdpowiedzi;  // every wait it was held through got its answer
    };

    bool MoznaZamknac(const Zamkniecie& z) const {
        return !filtruj_ && t_akcje.size() <= z.akcje && g_glebokoscModalna <= z.glebokosc;
    }

    // A released close runs from the window thread's queue; a modal window opened meanwhile (or
    // an action begun) holds it again.
    static void Zamknij(const Zamkniecie& z) {
        if (g_opieka && !g_opieka->MoznaZamknac(z)) {
            g_opieka->zamkniecia_.push_back(z);
            return;
        }
        if (z.okno) z.okno->close();
    }

    // Holds a release back until the wait has ended.
    bool Wstrzymaj(QObject* o, QMouseEvent* e, bool poOdpowiedzi) {
        puszczenia_.push_back({o, std::unique_ptr<QMouseEvent>(e->clone()), poOdpowiedzi});
        return true;
    }

    // A held release, posted again once the wait is over. Posted to a window, it is let through
    // and judged where the window hands it, at the control that took the press.
    bool Dostarcz(QObject* o, QMouseEvent* e, bool poOdpowiedzi) {
        if (o->isWidgetType()) return Rozstrzygnij(static_cast<QWidget*>(o), e, poOdpowiedzi);
        wcisniete_ &= ~e->button();
        const std::unique_ptr<QMouseEvent> kopia(e->clone());
        rozstrzygane_ = poOdpowiedzi;
        QCoreApplication::sendEvent(o, kopia.get());
        rozstrzygane_.reset();
        return true;
    }

    // The control that took the press gets the release as it came when it may still be clicked;
    // otherwise it gets it away from itself, so that it is let go without a click.
    bool Rozstrzygnij(QWidget* w, QMouseEvent* e, bool poOdpowiedzi) {
        wcisniete_ &= ~e->button();
        if (poOdpowiedzi && Dostepny(w)) return false;
        const QPointF obok(-1, -1);
        QMouseEvent puszczenie(e->type(), obok, e->scenePosition() + (obok - e->position()),
                               e->globalPosition() + (obok - e->position()), e->button(), e->buttons(), e->modifiers(),
                               e->pointingDevice());
        g_puszczenieBezKlikniecia = true;
        QCoreApplication::sendEvent(w, &puszczenie);
        g_puszczenieBezKlikniecia = false;
        return true;
    }

    bool filtruj_ = false;
    bool escape_ = false;
    Qt::MouseButtons wcisniete_;  // pressed outside a wait and not yet released
    std::vector<Puszczenie> puszczenia_;
    std::map<const QEvent*, bool> ponowione_;  // held releases posted again, not yet delivered
    std::optional<bool> rozstrzygane_;         // a held release on its way from a window to its control
    int glebokosc_ = 0;                        // modal runs open when the wait began
    std::vector<std::function<void()>> wstrzymane_;
    std::vector<Zamkniecie> zamkniecia_;
};

}  // namespace

void PodlaczCzekanieOkien(bool wlacz) {
    if (wlacz == (g_opieka != nullptr)) return;
    if (wlacz) {
        g_opieka = new OpiekaOkien;
        if (auto* app = QCoreApplication::instance()) app->installEventFilter(g_opieka);
        kv::UstawOpiekeCzekania(g_opieka);
    } else {
        kv::UstawOpiekeCzekania(nullptr);
        delete g_opieka;
        g_opieka = nullptr;
    }
}

struct AkcjaOkna::Stan {
    explicit Stan(bool nowa) : akcja(nowa ? kv::AkcjaUrzadzenia::Nowa : kv::AkcjaUrzadzenia::Dolacz) {}
    kv::AkcjaUrzadzenia akcja;
};

AkcjaOkna::AkcjaOkna() {
    const int glebokosc = NaWatkuOkien() ? g_glebokoscModalna : 0;
    // A handler run in a modal window opened since the outer action began is an action of its
    // own; one run from inside another handler at the same depth joins it.
    const bool nowa = t_akcje.empty() || t_akcje.back() < glebokosc;
    t_akcje.push_back(glebokosc);
    stan_ = new Stan(nowa);
}

AkcjaOkna::~AkcjaOkna() {
    delete stan_;
    t_akcje.pop_back();
    if (g_opieka && NaWatkuOkien()) g_opieka->ZwolnijZamkniecia();
}

int GlebokoscModalna() { return g_glebokoscModalna; }

PoziomModalny::PoziomModalny() {
    if (NaWatkuOkien()) ++g_glebokoscModalna;
}

PoziomModalny::~PoziomModalny() {
    if (!NaWatkuOkien()) return;
    --g_glebokoscModalna;
    if (g_opieka) g_opieka->ZwolnijZamkniecia();
}

bool PuszczenieBezKlikniecia() { return g_puszczenieBezKlikniecia; }

void PoCzekaniu(std::function<void()> praca) {
    if (g_opieka && g_opieka->Filtruje()) {
        g_opieka->Wstrzymaj(std::move(praca));
        return;
    }
    praca();
}

}  // namespace formy
