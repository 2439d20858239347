#include "dbfiles_ui/worker_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "core/device_wait.h"
#include "core/notify.h"
#include "forms/application.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"

namespace {
constexpr int kMargines = 20;
constexpr int kWysokoscPaska = 18;
constexpr int kPrzycisk = 100, kOdstep = 10;
}  // namespace

DialogPracy::DialogPracy(const formy::OpisDialogu& opis) : Dialog(opis) {}

DialogPracy::~DialogPracy() = default;

void DialogPracy::Pasek(int y, const formy::Nazwa& etykietaKonca) {
    const int szerokosc = RozmiarKlienta().width();
    ProgressBar1 = formy::PasekPostepu(this, "ProgressBar1", {kMargines, y, szerokosc - 2 * kMargines, kWysokoscPaska});
    koniec_ = formy::Etykieta(this, etykietaKonca, 0, y + kWysokoscPaska + 8, "<< OPERACJA ZAKOŃCZONA >>");
    QFont f = koniec_->font();
    f.setBold(true);
    koniec_->setFont(f);
    koniec_->resize(koniec_->sizeHint());
    koniec_->move((szerokosc - koniec_->width()) / 2, koniec_->y());
    formy::UstawKolorTekstu(koniec_, formy::clNavy);
    koniec_->hide();
    postep_ = std::make_unique<formy::PostepPaska>(ProgressBar1, koniec_);
}

void DialogPracy::PrzyciskiStartStop(int y, std::function<void()> start, OpisStopu stop) {
    const int x = (RozmiarKlienta().width() - (2 * kPrzycisk + kOdstep)) / 2;
    formy::Przyciski(this, {x, y},
                     {{KV(BitBtn1), "START", std::move(start)},
                      {KV(BitBtn2), "ZAMKNIJ", [this] { Zamknij(); }}}, kPrzycisk, kOdstep);
    stop_ = std::move(stop);
    operacja_.Blokuj({BitBtn1});
}

void DialogPracy::Uruchom(std::function<WynikPracy()> praca, std::function<void(WynikPracy)> poKoncu) {
    // Written by the worker before it ends; read on the window thread after it has ended.
    auto wynik = std::make_shared<WynikPracy>(WynikPracy::Zakonczona);
    operacja_.Uruchom([praca = std::move(praca), wynik] { *wynik = praca(); },
                      [this, wynik, poKoncu = std::move(poKoncu)] {
                          if (*wynik == WynikPracy::KasaMilczy) {
                              postep_->Pozycja(0);
                              koniec_->hide();
                          }
                          if (poKoncu) poKoncu(*wynik);
                      });
}

void DialogPracy::Zatrzymaj() {
    if (stop_.najpierw) stop_.najpierw();
    // Only what this stop's run leaves is told, after the close (queued behind it).
    const bool trwala = Trwa();
    poZamknieciu_.clear();
    operacja_.PrzerwijICzekaj();
    if (stop_.zerujPasek) postep_->Pozycja(0);
    if (trwala && !poZamknieciu_.empty()) formy::NaWatkuOkienPozniej([tekst = poZamknieciu_] { PokazInformacje(tekst); });
    poZamknieciu_.clear();
}

void DialogPracy::Zamknij() {
    Zatrzymaj();
    zamykam_ = true;
    close();
    zamykam_ = false;
}

void DialogPracy::closeEvent(QCloseEvent* e) {
    // A close that did not come from BitBtn2 (the window system's) stops as BitBtn2 does: no
    // worker is left running behind a closed dialog.
    if (!zamykam_) Zatrzymaj();
    Dialog::closeEvent(e);
}

void DialogPracy::keyPressEvent(QKeyEvent* e) {
    // Only while the worker runs: the run ends at once, whether the worker waits for the register
    // or is between two records (it then sends nothing more), as on a silent register.
    if (e->key() == Qt::Key_Escape && Trwa()) {
        kv::PrzerwijCzekanieWatku();
        e->accept();
        return;
    }
    Dialog::keyPressEvent(e);
}
