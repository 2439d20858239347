#pragma once
// The windows of the program. Each window library registers its own windows, each with its
// place in the program's start-up order; the start-up takes them all in that order and
// destroys them last first. So the start-up knows a handful of libraries, not every window:
//
//     void RejestrujOknaDrukarek() {            // printer_ui/printer_windows.cpp
//         formy::ZarejestrujOkno(1, Form1);     // TForm1, second window of the program
//         formy::ZarejestrujOkno(6, Form6);
//     }
//
// ZarejestrujOkno keeps a reference to the window's global (forms/global_window.h). A window is
// built on its first use, which makes it just as it would have been made at start-up (the
// constructor, then FormCreate, before anything else reaches it); most windows of a run are
// never opened, and the program starts without building them. A window whose creation must be
// followed by a step of its own (the message window takes over the messages) passes that step
// as poUtworzeniu and is built at start-up, as is one whose construction puts in place something
// the rest of the program uses (Budowa::OdRazu).
#include <functional>
#include <vector>

#include "forms/global_window.h"

namespace formy {

class Formularz;

struct OknoStartowe {
    int miejsce;                         // place in the start-up order, from 0
    std::function<Formularz*()> utworz;  // the window, built now (constructor, FormCreate, step) if it is not yet
    std::function<void()> zniszcz;       // deletes it, if it was built, and clears its global
    // For a window that may wait for its first use (empty for one that is built at start-up):
    // odloz makes the first use of its global build it, porzuc takes that back (the end of the
    // program builds no window), zbudowane tells whether it has been built.
    std::function<void()> odloz = {};
    std::function<void()> porzuc = {};
    std::function<bool()> zbudowane = {};
};

void ZarejestrujOkno(OknoStartowe okno);

enum class Budowa { NaZadanie, OdRazu };

template <class T>
void ZarejestrujOkno(int miejsce, OknoGlobalne<T>& globalne, std::function<void()> poUtworzeniu = {},
                     Budowa budowa = Budowa::NaZadanie) {
    OknoStartowe o{miejsce,
                   [&globalne, poUtworzeniu] {
                       if (!globalne.Zbudowane()) {
                           globalne.Zbuduj();
                           if (poUtworzeniu) poUtworzeniu();
                       }
                       return static_cast<Formularz*>(globalne.get());
                   },
                   [&globalne] { globalne.Zniszcz(); }};
    if (!poUtworzeniu && budowa == Budowa::NaZadanie) {
        o.odloz = [&globalne] { globalne.Odloz(); };
        o.porzuc = [&globalne] { globalne.Porzuc(); };
    }
    o.zbudowane = [&globalne] { return globalne.Zbudowane(); };
    ZarejestrujOkno(std::move(o));
}

// Every registered window, in start-up order. Two windows with one place: a fault, reported
// with std::logic_error.
std::vector<OknoStartowe> OknaStartowe();
// Forgets every registration (the start-up registers anew each time it runs).
void WyczyscRejestrOkien();

}  // namespace formy
