#pragma once
// The windows created at start-up. Each window library registers its own windows, each with its
// place in the program's start-up order; the start-up creates them all in that order and
// destroys them last created first. So the start-up knows a handful of libraries, not every
// window:
//
//     void RejestrujOknaDrukarek() {            // printer_ui/printer_windows.cpp
//         formy::ZarejestrujOkno(1, Form1);     // TForm1, second window of the program
//         formy::ZarejestrujOkno(6, Form6);
//     }
//
// ZarejestrujOkno keeps a reference to the global pointer: creation sets it, destruction deletes
// the window and sets it back to nullptr. A window whose creation must be followed by a step of
// its own (the message window takes over the messages) passes that step as poUtworzeniu.
#include <functional>
#include <vector>

namespace formy {

class Formularz;

struct OknoStartowe {
    int miejsce;                        // place in the start-up order, from 0
    std::function<Formularz*()> utworz;  // constructs the window, runs its FormCreate, returns it
    std::function<void()> zniszcz;       // deletes it and clears its global pointer
};

void ZarejestrujOkno(OknoStartowe okno);

template <class T>
void ZarejestrujOkno(int miejsce, T*& globalne, std::function<void()> poUtworzeniu = {}) {
    ZarejestrujOkno(OknoStartowe{
        miejsce,
        [&globalne, poUtworzeniu] {
            globalne = new T();
            globalne->Utworz();
            if (poUtworzeniu) poUtworzeniu();
            return static_cast<Formularz*>(globalne);
        },
        [&globalne] {
            delete globalne;
            globalne = nullptr;
        }});
}

// Every registered window, in start-up order. Two windows with one place: a fault, reported
// with std::logic_error.
std::vector<OknoStartowe> OknaStartowe();
// Forgets every registration (the start-up registers anew each time it runs).
void WyczyscRejestrOkien();

}  // namespace formy
