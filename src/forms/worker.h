#pragma once
// Long work of a window on a worker thread, and its progress on the window's bar.
//
// PostepPaska is the kv::Postep (core/progress.h) that device and file code are given: it keeps
// the maximum and position itself (so it answers at once on any thread) and posts each change
// to the window thread, where it sets the progress bar and shows the end label. Positions are
// clamped into 0..maximum; a maximum of 0 (or less) is shown as the range (0, 1) at 0.
//
// OperacjaOkna runs the work of one window. Only one database worker runs in the program at a
// time (database dialogs, conversion, offline saves): a second start, from any window, is
// refused and returns false with nothing started. A start clears PrzerwijOperacje; Przerwij()
// sets it, and the worker looks at it before each record (and its device waits end at once,
// core/records.h). When the work returns, the end callback runs on the window thread. A
// window's operation waits for its worker before the window goes away, and the program's end
// waits for any (ZatrzymajPraceBazy) before the serial link closes.
//
// The worker is the one owner of the link and of what it reads: while it runs no other window
// sends on the port and no file is loaded over its text. The main windows' menu items that
// would are refused in one place: an item connected through formy::Obsluz of a window given to
// StrzezMenu asks BezPracyBazy first.
//
// Controls disabled while a worker runs (Blokuj) never hand their focus on: Qt would move it to
// the next control, which may stop, close or clear, so a second Space or Enter on a start button
// would land there. The focus goes to the window instead, where such a key does nothing.
//
//     TForm55::TForm55() : ... {
//         pasek_ = std::make_unique<formy::PostepPaska>(ProgressBar1, Label3);
//         operacja_.Blokuj({BitBtn1});                       // disabled while a worker runs
//     }
//     void TForm55::Start() {
//         ...
//         pasek_->Maksimum(formy::Calkowita(Edit1));
//         operacja_.Uruchom([this, plik] { ZapiszBaze(plik, *pasek_, kv::BezPostepu()); });
//     }
//     void TForm55::Stop() { operacja_.PrzerwijICzekaj(); close(); }   // closes once the worker ended
#include <QPointer>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/progress.h"

class QAction;
class QLabel;
class QProgressBar;
class QWidget;

namespace formy {

// True when no database worker runs. While one runs: false, after the message "Trwa operacja
// na bazie danych." / "Zaczekaj na jej zakończenie." (PokazBlad).
bool BezPracyBazy();
class OperacjaOkna;
// The same, and false (with the message) also while `operacja` has not ended: its worker may have
// let go of the link, but its end, which hands over what the worker made, is still to run.
bool BezPracyBazy(const OperacjaOkna& operacja);

// The menu items of `okno` (its actions, those of its submenus included) that talk to the
// device or load a file: each one connected through formy::Obsluz is refused by BezPracyBazy
// while a database worker runs, except the items in `wolne`. Called once the menu is built.
void StrzezMenu(QWidget* okno, std::initializer_list<QAction*> wolne = {});
// Whether the item is refused now (the message shown); formy::Obsluz asks it before the handler.
bool PozycjaOdmowiona(const QAction* pozycja);

// Sets PrzerwijOperacje when a database worker runs and waits for it, serving the window thread
// (not the person's input), until it has let go of the link. A worker of an operation that
// finishes at the end (OperacjaOkna::DokonczPrzyKoncu) is not stopped: the wait lasts until it
// and its end callback are done. The program's end calls it before the serial link closes.
// Window thread.
void ZatrzymajPraceBazy();

// Disables the control; when it (or a control inside it) holds the focus, the focus goes to its
// window first instead of to the next control.
void WylaczBezFokusu(QWidget* kontrolka);

class PostepPaska : public kv::Postep {
public:
    // The bar and, optionally, the label "<< OPERACJA ZAKOŃCZONA >>" that Koniec() shows.
    explicit PostepPaska(QProgressBar* pasek, QLabel* etykietaKonca = nullptr);

    void Maksimum(int maksimum) override;
    void Pozycja(int pozycja) override;
    void Krok() override;
    void Koniec() override;

    int Maks() const { return maks_.load(); }
    int Poz() const { return poz_.load(); }

private:
    void Pokaz(int maks, int poz);
    QPointer<QProgressBar> pasek_;
    QPointer<QLabel> koniec_;
    std::atomic<int> maks_{100};
    std::atomic<int> poz_{0};
};

class OperacjaOkna {
public:
    OperacjaOkna();
    ~OperacjaOkna();  // waits for a running worker (it is told to stop first)
    OperacjaOkna(const OperacjaOkna&) = delete;
    OperacjaOkna& operator=(const OperacjaOkna&) = delete;

    // Starts the work on a worker thread and returns at once: true when started, false when a
    // database worker already runs anywhere (nothing started, the stop flag untouched).
    bool Uruchom(std::function<void()> praca, std::function<void()> poKoncu = {});
    // This window's worker is running.
    bool Trwa() const { return trwa_->load(); }
    // Asks the running worker to stop before its next record (PrzerwijOperacje = 1).
    void Przerwij();
    // Sets PrzerwijOperacje and, while this window's worker runs, waits for it with the
    // hourglass, serving the window thread (its messages, its progress) but not the person's
    // input; returns once the worker and its end callback are done. A stop button calls this
    // before it closes, so nothing of the window meets a running worker.
    void PrzerwijICzekaj();
    // Controls disabled while this worker runs (start and save buttons), by WylaczBezFokusu.
    void Blokuj(std::vector<QWidget*> kontrolki);
    // This window's workers write a file the person asked for, from data already in the program
    // (the offline editors' saves): the program's end lets such a worker finish, rather than
    // stopping it, so the file is there whole.
    void DokonczPrzyKoncu() { dokonczPrzyKoncu_ = true; }

    // A database worker runs somewhere in the program.
    static bool TrwaJakakolwiek();

private:
    std::shared_ptr<std::atomic<bool>> trwa_;
    std::vector<QPointer<QWidget>> blokowane_;
    bool dokonczPrzyKoncu_ = false;
};

}  // namespace formy
