/*
 * Keeps a process-wide list of window registrations and hands out copies sorted by start-up place.
 * It also checks that a window not yet built is first used on the application's thread.
 */
#include "forms/window_registry.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace formy {

namespace {
std::vector<OknoStartowe>& Rejestr() {
    // A function-local static, made on first use, so registrations made from static initialisers
    // find it ready.
    static std::vector<OknoStartowe> r;
    return r;
}
}  // namespace

void ZarejestrujOkno(OknoStartowe okno) { Rejestr().push_back(std::move(okno)); }

std::vector<OknoStartowe> OknaStartowe() {
    std::vector<OknoStartowe> w = Rejestr();
    // The sort works on a copy, so the registry keeps its order; equal places end up adjacent,
    // which lets the neighbour check find duplicates.
    std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.miejsce < b.miejsce; });
    for (std::size_t i = 1; i < w.size(); ++i)
        if (w[i].miejsce == w[i - 1].miejsce)
            throw std::logic_error("Two start-up windows share place " + std::to_string(w[i].miejsce));
    return w;
}

void WyczyscRejestrOkien() { Rejestr().clear(); }

void SprawdzWatekBudowyOkna() {
    QCoreApplication* aplikacja = QCoreApplication::instance();
    // Without an application instance there is no check.
    if (aplikacja && QThread::currentThread() != aplikacja->thread())
        qFatal("A window not built yet was used on a worker thread; windows are built on the window thread only.");
}

}  // namespace formy
