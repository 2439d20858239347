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
// sets it, and the worker looks at it before each record. When the work returns, the end
// callback runs on the window thread. A window's operation waits for its worker before the
// window goes away.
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
#include <memory>
#include <vector>

#include "core/progress.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace formy {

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
    // Controls disabled while this worker runs (start and save buttons).
    void Blokuj(std::vector<QWidget*> kontrolki);

    // A database worker runs somewhere in the program.
    static bool TrwaJakakolwiek();

private:
    std::shared_ptr<std::atomic<bool>> trwa_;
    std::vector<QPointer<QWidget>> blokowane_;
};

}  // namespace formy
