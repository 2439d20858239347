/*
 * Gives every database dialog its shared window: the constructor adds the cancel button, showEvent
 * picks the first focus, and the quiet reads turn an exchange result into an Odczyt. WolnyNumer()
 * builds on those reads and stores in szukanie_ how its scan ended. The three Pytanie methods
 * build hidden question boxes on this window through PolePytania::Utworz.
 */
#include "register_ui/databases/database_window.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "core/device_wait.h"
#include "core/port.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"

namespace bazy {

OknoBazy::OknoBazy(const formy::OpisDialogu& wyglad, OpisBazy baza) : Dialog(wyglad), baza_(std::move(baza)) {
    // Placed from the background's size: 120 px in from the right and 44 px up from the bottom, so
    // a 500-px-wide background puts it at x = 380.
    BitBtn1 = formy::Przycisk(this, "BitBtn1", {wyglad.tlo.width() - 120, wyglad.tlo.height() - 44, 100, 28},
                              "ANULUJ");
    formy::Obsluz(BitBtn1, [this] { BitBtn1Click(); });
}

void OknoBazy::showEvent(QShowEvent* e) {
    Dialog::showEvent(e);
    // Spontaneous shows, sent by the window system, and shows where some control already holds the
    // focus are left alone.
    if (e->spontaneous() || focusWidget()) return;
    // Shown for the first time and the showing chose no control: the first field, as the designs'
    // tab order has it, never the close button made before the member's controls.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        // The walk follows the focus chain and stops once it returns to the window; if no control
        // is tab-focusable, visible and enabled, the focus is left unchanged.
        if (w != BitBtn1 && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Looked up again on every call from the database number and the current model's register type, so
// a change of model changes the layout and record returned.
const kv::baza::UkladRekordu* OknoBazy::Uklad() const { return kv::baza::UkladDla(baza_.numer, ModelKasy.TypKasy); }

std::span<std::string> OknoBazy::Rekord() const {
    const kv::baza::UkladRekordu* u = Uklad();
    return u ? u->rekord() : std::span<std::string>();
}

// Virtual, so a member can read differently; by default it reads this dialog's own database.
Odczyt OknoBazy::CzytajCicho(int n) { return CzytajCichoZBazy(baza_.numer, n); }

Odczyt OdczytZWymiany(kv::WynikWymiany w) {
    switch (w) {
        case kv::WynikWymiany::Odpowiedz: return Odczyt::Jest;
        // Only the register's error says that the number is free.
        case kv::WynikWymiany::Odmowa: return Odczyt::Brak;
        // An answer that came but cannot be read (one changed byte on a noisy line) says nothing
        // of the slot: told once, and taken as silence is.
        case kv::WynikWymiany::Nieczytelna: kv::PowiedzRaz(kKomunikatZlaOdpowiedzKasy, kSposobZlaOdpowiedzKasy); break;
        default: break;
    }
    // Every other result, and an unreadable answer after its one-time notice, leaves the slot's
    // state unknown.
    return Odczyt::Cisza;
}

Odczyt OknoBazy::CzytajCichoZBazy(std::uint8_t baza, int n) { return OdczytZWymiany(CzytajRekordBazy(baza, n)); }

void OknoBazy::ZglosCisze() {
    if (PortKomunikacyjny.IsOpen()) kv::PowiedzOBrakuOdpowiedzi();
}

// Reads 1..N in order and stops at the first refusal or silence. For example, with N = 3, records
// 1 and 2 read and 3 refused, it returns 3 with Wolny. With N = 0 the loop is skipped, so the
// result is Pelna and 1.
std::optional<int> OknoBazy::WolnyNumer() {
    const int n = LiczbaRekordow();
    for (int k = 1; k <= n; ++k) {
        switch (CzytajCicho(k)) {
            case Odczyt::Jest: break;
            case Odczyt::Brak: szukanie_ = Szukanie::Wolny; return k;
            case Odczyt::Cisza:
                szukanie_ = Szukanie::Cisza;
                ZglosCisze();
                return std::nullopt;
        }
    }
    szukanie_ = Szukanie::Pelna;
    return 1;
}

formy::PolePytania* OknoBazy::PytanieStatystyk(const formy::Nazwa& nazwa, std::function<void()> tak,
                                                std::function<void()> nie) {
    // The note under the question is a two-line borderless memo, centred, in the room the
    // box leaves between its question line and its buttons.
    const QString linia1 = QString::fromUtf8("Zerowanie statystyk spowoduje zaprogramowanie");
    const QString linia2 = QString::fromUtf8("rekordu z zerowymi wartościami.");
    const QFontMetrics fm(font());
    // The memo is as wide as the longer line plus 40 px. The box is 28 px wider still, but never
    // narrower than 3*90 + 2*12 + 28 = 322.
    const int szer = std::max(fm.horizontalAdvance(linia1), fm.horizontalAdvance(linia2)) + 40;
    // The box height is 96 + wysMemo; with a line spacing of 16 the memo is 48 px high and the box
    // 144 px.
    const int wysMemo = 2 * fm.lineSpacing() + 16;
    formy::PolePytania* p = formy::PolePytania::Utworz(
        this, nazwa, {{"Label61", QString::fromUtf8("Czy wyzerować statystyki?")}},
        {{"BitBtn3", "TAK", std::move(tak)}, {"BitBtn4", "NIE", std::move(nie)}, {"BitBtn5", "ANULUJ", {}}}, "BitBtn3",
        QSize(std::max(szer + 28, 3 * 90 + 2 * 12 + 28), 22 + 20 + wysMemo + 12 + 28 + 14));
    QPlainTextEdit* memo = formy::Notatka(p, "Memo1", {14, 22 + 20 + 4, p->width() - 28, wysMemo});
    memo->setFrameShape(QFrame::NoFrame);
    memo->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    memo->setPlainText(linia1 + "\n" + linia2);
    // Takes no focus, so tabbing goes only between the buttons.
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both the viewport fill and the style sheet are turned off so the box's own background shows
    // through the memo.
    memo->viewport()->setAutoFillBackground(false);
    memo->setStyleSheet("background: transparent;");
    return p;
}

formy::PolePytania* OknoBazy::PytanieKasowania(const formy::Nazwa& nazwa, std::function<void()> tak,
                                                std::function<void()> nie, QSize rozmiar) {
    return formy::PolePytania::Utworz(this, nazwa, {{"Label61", QString::fromUtf8("Czy skasować rekord?")}},
                                      {{"BitBtn3", "TAK", std::move(tak)}, {"BitBtn4", "NIE", std::move(nie)}},
                                      "BitBtn3", rozmiar);
}

formy::PolePytania* OknoBazy::PytanieZwory(const formy::Nazwa& nazwa, const QString& pytanie,
                                            std::function<void()> dalej, std::function<void()> anuluj) {
    // The caller's question goes in a second label under the jumper instruction; no size is
    // passed.
    return formy::PolePytania::Utworz(
        this, nazwa, {{"Label61", QString::fromUtf8("Załóż zworę serwisową!")}, {"Label6", pytanie}},
        {{"BitBtn3", "TAK", std::move(dalej)}, {"BitBtn4", "NIE", std::move(anuluj)}}, "BitBtn3");
}
}  // namespace bazy
