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
#include <memory>
#include <set>
#include <vector>

#include "forms/application.h"
#include "core/device_wait.h"

namespace formy {

namespace {

int g_glebokoscModalna = 0;  // window thread only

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

    void Koniec() override {
        // Input that came during the wait is taken and discarded here, so that nothing of it is
        // replayed once the windows take input again.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        filtruj_ = false;
        escape_ = false;
        std::vector<std::function<void()>> wstrzymane;
        wstrzymane.swap(wstrzymane_);
        for (auto& p : wstrzymane) NaWatkuOkienPozniej(std::move(p));
        std::vector<Puszczenie> puszczenia;
        puszczenia.swap(puszczenia_);
        for (auto& p : puszczenia) {
            if (!p.cel) continue;
            ponowione_.insert(p.zdarzenie.get());
            QCoreApplication::postEvent(p.cel, p.zdarzenie.release());
        }
        ZwolnijZamkniecia();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease) {
            if (const bool ponowione = ponowione_.erase(e) > 0; ponowione || !filtruj_) {
                if (ponowione && filtruj_) return Wstrzymaj(o, static_cast<QMouseEvent*>(e));
                const auto przycisk = static_cast<QMouseEvent*>(e)->button();
                if (t == QEvent::MouseButtonPress)
                    wcisniete_ |= przycisk;
                else
                    wcisniete_ &= ~przycisk;
                return false;
            }
            // The release of a press taken before the wait began (the press that moved the focus
            // out of a field whose exit talks to the device) comes once the wait is over: dropped,
            // it would leave the pressed control down and unclicked.
            if (t == QEvent::MouseButtonRelease && (wcisniete_ & static_cast<QMouseEvent*>(e)->button())) {
                wcisniete_ &= ~static_cast<QMouseEvent*>(e)->button();
                return Wstrzymaj(o, static_cast<QMouseEvent*>(e));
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
            if (QWidget* w = OknoZ(o)) zamkniecia_.push_back({w, t_akcje.size()});
            e->ignore();
            return true;
        }
        return false;
    }

    // Holds a release back until the wait has ended.
    bool Wstrzymaj(QObject* o, QMouseEvent* e) {
        puszczenia_.push_back({o, std::unique_ptr<QMouseEvent>(e->clone())});
        return true;
    }

    bool Filtruje() const { return filtruj_; }
    void Wstrzymaj(std::function<void()> praca) { wstrzymane_.push_back(std::move(praca)); }

    // Close requests held during a wait go on once the action that waited has returned (at
    // once when the wait was outside any action).
    void ZwolnijZamkniecia() {
        if (filtruj_) return;
        for (auto it = zamkniecia_.begin(); it != zamkniecia_.end();) {
            if (it->akcje > t_akcje.size() || it->akcje == 0) {
                NaWatkuOkienPozniej([okno = it->okno] {
                    if (okno) okno->close();
                });
                it = zamkniecia_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct Zamkniecie {
        QPointer<QWidget> okno;
        std::size_t akcje;  // open actions when it came
    };
    struct Puszczenie {
        QPointer<QObject> cel;
        std::unique_ptr<QMouseEvent> zdarzenie;
    };
    bool filtruj_ = false;
    bool escape_ = false;
    Qt::MouseButtons wcisniete_;  // pressed outside a wait and not yet released
    std::vector<Puszczenie> puszczenia_;
    std::set<const QEvent*> ponowione_;  // held releases posted again, not yet delivered
    int glebokosc_ = 0;  // modal runs open when the wait began
    std::vector<std::function<void()>> wstrzymane_;
    std::vector<Zamkniecie> zamkniecia_;
};

OpiekaOkien* g_opieka = nullptr;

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
    if (NaWatkuOkien()) --g_glebokoscModalna;
}

void PoCzekaniu(std::function<void()> praca) {
    if (g_opieka && g_opieka->Filtruje()) {
        g_opieka->Wstrzymaj(std::move(praca));
        return;
    }
    praca();
}

}  // namespace formy
