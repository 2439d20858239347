#pragma once
// What the save, programming and archive dialogs share: a white progress bar ProgressBar1 with
// the end label "<< OPERACJA ZAKOŃCZONA >>" below it (hidden), the start button BitBtn1 and the
// stop-and-close button BitBtn2 in one row, and the dialog's one database worker.
//
//     TForm55::TForm55() : DialogPracy({"Form55", "Zapis Bazy do Pliku", "ZAPIS BAZY DO PLIKU", {420, 210}}) {
//         ...                                      // the dialog's own controls
//         Pasek(100, KV(Label3));                  // bar and end label
//         PrzyciskiStartStop(160, [this] { Start(); }, {.zerujPasek = true});
//     }
//     void TForm55::Start() {
//         if (!MoznaZaczac() || !SprawdzKase()) return;   // no device call while a worker runs
//         ...
//         Postep().Maksimum(n);
//         Uruchom([this, ...] { return WatekZapisuBazy(..., Postep(), kv::BezPostepu()); });
//     }
//
// The worker is given Postep(), which lives as long as the dialog; the dialog waits for its
// worker before it goes away. A close request of the window system (the title bar's button,
// Alt+F4) is BitBtn2: the worker is stopped and waited for, then the dialog closes. Escape
// during a run ends the worker's wait for the register, as Escape ends a wait of the window
// thread, or, between two waits, the run before its next command: the run ends as on a silent
// register (told once, the old file kept), and the dialog stays open.
#include <functional>
#include <memory>
#include <string>

#include "dbfiles/worker_result.h"
#include "forms/dialog.h"
#include "forms/name.h"
#include "forms/worker.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;

class DialogPracy : public formy::Dialog {
public:
    explicit DialogPracy(const formy::OpisDialogu& opis);
    ~DialogPracy() override;

    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // The worker of this dialog is running.
    bool Trwa() const { return operacja_.Trwa(); }

protected:
    // The bar across the dialog at `y` and the end label centred below it.
    void Pasek(int y, const formy::Nazwa& etykietaKonca);
    // What BitBtn2 does besides the stop and the close.
    struct OpisStopu {
        bool zerujPasek = false;             // the bar to 0 once the worker has ended
        std::function<void()> najpierw = {};  // the dialog's own first step (a focus)
    };
    // BitBtn1 "START" and BitBtn2 "ZAMKNIJ", centred at `y`. BitBtn1 and the controls added with
    // Blokuj are disabled while any database worker runs. BitBtn2, and every close request:
    // `stop.najpierw`, PrzerwijOperacje = 1, the wait (hourglass) until the worker has ended,
    // the bar to 0 when asked, then the dialog closes.
    void PrzyciskiStartStop(int y, std::function<void()> start, OpisStopu stop);
    void Blokuj(std::vector<QWidget*> kontrolki) { operacja_.Blokuj(std::move(kontrolki)); }

    // False while a database worker runs anywhere: a start then does nothing at all (no device
    // call may meet the running worker on the serial link).
    static bool MoznaZaczac() { return !formy::OperacjaOkna::TrwaJakakolwiek(); }
    // Starts the dialog's worker on the run. A run that ended on a silent register leaves the
    // bar at 0, as the end step of a finished run does, and the end label hidden. `poKoncu`, when
    // given, then runs on the window thread with the run's result.
    void Uruchom(std::function<WynikPracy()> praca, std::function<void(WynikPracy)> poKoncu = {});
    // From `poKoncu` of a run that BitBtn2 or a close request stopped: told (PokazInformacje)
    // once the dialog has closed.
    void PowiedzPoZamknieciu(std::string tekst) { poZamknieciu_ = std::move(tekst); }
    formy::PostepPaska& Postep() { return *postep_; }
    QLabel* EtykietaKonca() const { return koniec_; }

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Zatrzymaj();
    void Zamknij();

    OpisStopu stop_;
    bool zamykam_ = false;  // BitBtn2 is closing the dialog after its own stop
    std::string poZamknieciu_;  // what the stopped run left to tell after the close
    QLabel* koniec_ = nullptr;
    std::unique_ptr<formy::PostepPaska> postep_;
    formy::OperacjaOkna operacja_;  // after postep_: waits for the worker before postep_ goes
};
