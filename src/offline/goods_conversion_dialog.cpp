/*
 * Goods conversion dialog: two groups of five radio buttons choose the source and target goods
 * layouts. Start loads the chosen file, asks OdmowaKonwersji whether the pair is refused, and
 * converts the lines on a worker through operacja_. The completion callback fills the goods editor
 * Form67 and sets KonwersjaZakonczona. The timer polls that flag once a second, shows the editor
 * and stops. While this dialog is visible the editor is made transient to it, and it is released
 * again on hide or close.
 */
#include "offline/goods_conversion_dialog.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <vector>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "dbfiles/database_load.h"
#include "dbfiles/goods_conversion.h"
#include "dbfiles/worker_result.h"
#include "forms/controls.h"
#include "forms/file_flows.h"
#include "forms/handlers.h"
#include "offline/offline_goods_editor.h"
#include "offline/offline_main_window.h"

formy::OknoGlobalne<TForm74> Form74;
std::atomic<int> KonwersjaZakonczona{0};

namespace {
// With 1000 lines the bar moves at 0, 64, … 960, then jumps to its maximum at the end.
constexpr int kKrokPaska = 64;
}

TForm74::TForm74() : Dialog({"Form74", "Konwersja", "KONWERSJA BAZY TOWAROWEJ", {420, 320}}) {
    GroupBox1 = formy::Grupa(Klient(), "GroupBox1", {20, 50, 180, 170}, "  Źródło  ");
    GroupBox2 = formy::Grupa(Klient(), "GroupBox2", {220, 50, 180, 170}, "  Cel  ");
    // Entry i of each array is paired with kUkladyTowarow[i]; RadioButton6 is the fifth target,
    // not the first.
    QRadioButton** zrodla[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5};
    QRadioButton** cele[] = {&RadioButton7, &RadioButton8, &RadioButton9, &RadioButton10, &RadioButton6};
    const char* nazwyZrodel[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5"};
    const char* nazwyCelow[] = {"RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton6"};
    // The rows are 28 apart: row i = 4 sits at y 137 in both groups.
    for (int i = 0; i < 5; ++i) {
        const QString podpis = QString::fromUtf8(kUkladyTowarow[i].podpis.data(),
                                                 static_cast<qsizetype>(kUkladyTowarow[i].podpis.size()));
        *zrodla[i] = formy::Opcja(GroupBox1, nazwyZrodel[i], {15, 25 + 28 * i, 155, 20}, podpis);
        *cele[i] = formy::Opcja(GroupBox2, nazwyCelow[i], {15, 25 + 28 * i, 155, 20}, podpis);
    }
    ProgressBar1 = formy::PasekPostepu(Klient(), "ProgressBar1", {20, 235, 380, 12});
    BitBtn2 = formy::Przycisk(Klient(), "BitBtn2", {20, 270, 140, 28}, "START", QStyle::SP_MediaPlay);
    BitBtn1 = formy::Przycisk(Klient(), "BitBtn1", {300, 270, 100, 28}, "ZAMKNIJ", QStyle::SP_DialogCloseButton);
    Timer1 = formy::Zegar(this, "Timer1", 1000);
    // The timer stays idle until FormShow or Start starts it.
    Timer1->stop();

    pasek_ = std::make_unique<formy::PostepPaska>(ProgressBar1);
    operacja_.Blokuj({BitBtn2});
    formy::Obsluz(BitBtn1, [this] { close(); });
    formy::Obsluz(BitBtn2, [this] { Start(); });
    formy::Obsluz(Timer1, [this] { Timer1Timer(); });
}

TForm74::~TForm74() = default;

void TForm74::FormShow() {
    QRadioButton* cele[] = {RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton6};
    // A model with a goods layout fixes the target: only its own radio stays enabled and checked.
    // Layout code 0 skips the loop and leaves every target as it was.
    const int uklad = UkladTowarowModelu(ModelKasy.TypKasy);
    for (int i = 0; i < 5 && uklad != 0; ++i) {
        const bool ten = kUkladyTowarow[i].kod == uklad;
        if (ten) cele[i]->setChecked(true);
        cele[i]->setEnabled(ten);
    }
    Timer1->start();
}

void TForm74::Start() {
    if (!formy::BezPracyBazy()) return;  // one database worker at a time; the load would meet it
    LiczbaLinii = 0;
    QRadioButton* zrodla[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    QRadioButton* cele[] = {RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton6};
    // Both codes stay 0 when no radio in a group is checked; OdmowaKonwersji then decides.
    ModelZrodla = ModelCelu = 0;
    for (int i = 0; i < 5; ++i) {
        if (zrodla[i]->isChecked()) ModelZrodla = kUkladyTowarow[i].kod;
        if (cele[i]->isChecked()) ModelCelu = kUkladyTowarow[i].kod;
    }
    if (auto odmowa = OdmowaKonwersji(ModelKasy.TypKasy, ModelZrodla, ModelCelu)) {
        PokazBlad(odmowa->komunikat, odmowa->sposob);
        return;
    }
    formy::KatalogPlikow("BAZY", true);
    const auto plik = formy::PlikDoOtwarciaZ("BAZY", this);
    if (!plik) return;
    PlikZrodlowy = *plik;
    // Repaints this dialog, and the offline main window if it is built, before the load that
    // follows.
    repaint();
    if (Form66.Zbudowane()) Form66->repaint();
    LiczbaLinii = WczytaniePlikuBazy(PlikZrodlowy, {ZawartoscBufora::Konwersja});
    if (LiczbaLinii > kMaksWierszyTekstu) {
        // No goods database is that large: the file is refused whole, the editor left as it was.
        PokazZaDuzoWierszy(static_cast<std::size_t>(LiczbaLinii), true);
        return;
    }

    Timer1->start();
    // This is the maximum before the worker runs; the callback resets it to the converter's own
    // count at k = 0.
    pasek_->Maksimum(LiczbaLinii);
    // Nothing read: no text, not the one an earlier load left.
    auto tekst = LiczbaLinii > 0 ? KopiaBuforaBazy() : std::make_shared<const TekstPliku>();
    // The results live in shared pointers held by both lambdas; the completion lambda does not
    // capture this.
    auto wiersze = std::make_shared<std::optional<std::vector<WierszTowarow>>>();
    auto niepelne = std::make_shared<std::vector<int>>();
    auto wierszePliku = std::make_shared<std::vector<int>>();
    // The layouts are copied, so a radio changed during the run does not affect it.
    const int cel = ModelCelu, zrodlo = ModelZrodla;
    const auto liczba = static_cast<std::size_t>(LiczbaLinii);
    operacja_.Uruchom(
        [this, tekst, wiersze, niepelne, wierszePliku, cel, zrodlo, liczba] {
            *wiersze = KonwertujBazeTowarow(
                tekst->tekst, liczba, cel, zrodlo,
                [this](std::size_t k, std::size_t n) {
                    // Returning false stops the conversion; the result is then empty and the
                    // editor is not filled.
                    if (k == 0) pasek_->Maksimum(static_cast<int>(n));
                    if (ZatrzymanieZadane()) return false;
                    if (k % kKrokPaska == 0) pasek_->Pozycja(static_cast<int>(k));
                    return true;
                },
                niepelne.get());
            // Named by their lines in the file (the header line counted) and by their rows in the
            // editor, which has no header row.
            *wierszePliku = *niepelne;
            for (int& n : *wierszePliku) n += tekst->pierwszyWiersz - 1;
            // The bar is shown full, then reset to zero for the next run.
            pasek_->Pozycja(pasek_->Maks());
            pasek_->Pozycja(0);
        },
        [wiersze, niepelne, wierszePliku, cel] {
            if (!*wiersze) return;  // stopped: the editor is not shown
            // The columns are set with 0 rows, then Wypelnij supplies the rows.
            Form67->UstawUklad(cel, 0);
            Form67->StringGrid1->Model()->Wypelnij(std::move(**wiersze));
            // The flag is set only after the grid is filled, so the timer never shows a
            // half-filled editor.
            KonwersjaZakonczona = 1;
            // A broken line would otherwise become a row of zeros (record number 0) unnoticed.
            if (!niepelne->empty())
                PokazBlad("W pliku są wiersze z brakującymi polami."_w,
                          "Brakujące pola wypełniono zerami w wierszach pliku: "_w + NumeryWierszy(*wierszePliku) +
                              " (w edytorze: "_w + NumeryWierszy(*niepelne) +
                              "). Popraw te wiersze w edytorze przed zapisem."_w);
        });
}

void TForm74::Timer1Timer() {
    if (!KonwersjaZakonczona) return;
    PokazEdytorTowarow();
    KonwersjaZakonczona = 0;
    Timer1->stop();
}

void TForm74::PokazEdytorTowarow() {
    if (isVisible()) {
        // winId creates the native window, so windowHandle() below is not null.
        Form67->winId();  // its native window, to be told whose it is
        Form67->windowHandle()->setTransientParent(windowHandle());
    }
    Form67->show();
    Form67->raise();
    Form67->activateWindow();
}

void TForm74::OddajEdytor() {
    // The parent is cleared only if it is this dialog, so an owner set elsewhere is left alone.
    if (!Form67.Zbudowane() || !Form67->windowHandle() || !windowHandle()) return;
    if (Form67->windowHandle()->transientParent() == windowHandle()) Form67->windowHandle()->setTransientParent(nullptr);
}

void TForm74::FormClose() { OddajEdytor(); }

void TForm74::hideEvent(QHideEvent* e) {
    // Both hiding and closing release the editor; the base hideEvent still runs.
    OddajEdytor();
    Dialog::hideEvent(e);
}
