#pragma once
// The one global instance of a window (Form19 of TForm19), used through the pointer it stands
// for: Form19->Label17, *Form19, Form19.get() where a plain pointer is wanted. Each of these
// builds a window that waits for its first use; Form19.Zbudowane() tells whether it exists
// without building it (a window only hidden or repainted need not be built for it).
//
//     extern formy::OknoGlobalne<TForm19> Form19;     // register_ui/register_info_window.h
//     formy::OknoGlobalne<TForm19> Form19;            // register_info_window.cpp
//
// The start-up registers it (forms/window_registry.h). It is built at once, or, when the
// start-up defers it, on its first use: whatever reads the global first - a caption set at
// connection, a menu state or typing limit set by model, a label set from another window, the
// showing itself - gets a window that has just been constructed and has run its FormCreate, as
// if it had been built at start-up. From then on the pointer stays the same until the program
// ends. Building happens on the window thread only; a worker that used a window not yet built
// would be a fault of the program and ends it with a message.
#include <utility>

namespace formy {

// Ends the program with a message when called off the window thread: a window cannot be built
// there.
void SprawdzWatekBudowyOkna();

template <class T>
class OknoGlobalne {
public:
    constexpr OknoGlobalne() = default;
    OknoGlobalne(const OknoGlobalne&) = delete;
    OknoGlobalne& operator=(const OknoGlobalne&) = delete;

    // The window; a deferred window is built here first. nullptr before the start-up, after the
    // end, and inside the window's own constructor (as when it was built at start-up).
    T* get() const {
        if (stan_ == Stan::Czeka) Zbuduj();
        return okno_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    // Takes a window made elsewhere, or nothing (a test that makes one window by hand:
    // Form1 = new TForm1; ... delete Form1; Form1 = nullptr;). What it held is not deleted.
    OknoGlobalne& operator=(T* okno) {
        okno_ = okno;
        stan_ = okno ? Stan::Jest : Stan::Brak;
        return *this;
    }

    // Whether the window exists already; builds nothing.
    bool Zbudowane() const { return okno_ != nullptr; }

    // For the registry (forms/window_registry.h): build now (the constructor, then FormCreate;
    // nothing when it is built or being built), build on first use, no longer build on first
    // use, destroy.
    void Zbuduj() const {
        if (stan_ != Stan::Brak && stan_ != Stan::Czeka) return;
        SprawdzWatekBudowyOkna();
        stan_ = Stan::Buduje;
        try {
            okno_ = new T();
        } catch (...) {
            stan_ = Stan::Czeka;  // the next use tries again
            throw;
        }
        stan_ = Stan::Jest;
        okno_->Utworz();
    }
    void Odloz() const {
        if (stan_ == Stan::Brak) stan_ = Stan::Czeka;
    }
    void Porzuc() const {
        if (stan_ == Stan::Czeka) stan_ = Stan::Brak;
    }
    // The pointer still leads to the window while its destructor runs, as it did before.
    void Zniszcz() const {
        delete okno_;
        okno_ = nullptr;
        stan_ = Stan::Brak;
    }

private:
    enum class Stan { Brak, Czeka, Buduje, Jest };
    mutable T* okno_ = nullptr;
    mutable Stan stan_ = Stan::Brak;
};

// The window's opening steps: its Otworz with the arguments given; nothing for a window that
// has no opening steps (no Otworz taking no argument) when none are given.
template <class T, class... A>
void OtworzOkno(T& okno, A&&... argumenty) {
    if constexpr (sizeof...(A) > 0 || requires { okno.Otworz(); })
        okno.Otworz(std::forward<A>(argumenty)...);
    else
        static_assert(!requires { &T::Otworz; }, "the window's Otworz wants arguments");
}

// What most menu items of a main window do: the dialog's opening steps (above), then the
// dialog, modal.
//     formy::OtworzModalnie(Form10);
//     formy::OtworzModalnie(Form15, 3);
template <class T, class... A>
void OtworzModalnie(const OknoGlobalne<T>& okno, A&&... argumenty) {
    OtworzOkno(*okno, std::forward<A>(argumenty)...);
    okno->ShowModal();
}

}  // namespace formy
