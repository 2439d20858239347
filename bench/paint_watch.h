#pragma once
// For the start-up benchmark: notes when a window has been painted for the first time, and
// tells it on standard output as "paint <monotonic ns> <peak resident KB>". The monotonic clock
// is the machine's, so the starting process subtracts the moment it started this one.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

namespace pomiar {

inline std::int64_t TerazNs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

inline long SzczytRezydentnyKB() {
    std::ifstream f("/proc/self/status");
    std::string linia;
    while (std::getline(f, linia))
        if (linia.rfind("VmHWM:", 0) == 0) return std::atol(linia.c_str() + 6);
    return 0;
}

inline void ZglosMalowanie() {
    std::printf("paint %lld %ld\n", static_cast<long long>(TerazNs()), SzczytRezydentnyKB());
    std::fflush(stdout);
}

// Watches every event of the application: the paint event that reaches the window or one of
// its controls starts its painting; the whole window is painted within that one pass of the
// loop, so a zero timer started there fires once the paint is over and runs poMalowaniu. With
// a name given, the window is the first window of that name to be shown.
class Malowanie : public QObject {
public:
    QString nazwa;
    QPointer<QWidget> okno;
    std::function<void()> poMalowaniu;

    static Malowanie* Obserwuj() {
        auto* m = new Malowanie;
        m->setParent(qApp);
        qApp->installEventFilter(m);
        return m;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        if (e->type() == QEvent::Show && !okno && w->isWindow() && w->objectName() == nazwa) okno = w;
        if (e->type() == QEvent::Paint && okno && poMalowaniu && w->window() == okno) {
            auto f = std::move(poMalowaniu);
            poMalowaniu = nullptr;
            QTimer::singleShot(0, qApp, f);
        }
        return false;
    }
};

}  // namespace pomiar
