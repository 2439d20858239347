/*
 * Base dialog shared by the service-date dialogs. It lays out the count, the date picker, the
 * service text, OK and ANULUJ, and a message panel over the whole window, and it keeps count and
 * date in step around the base date a subclass returns from DataBazowa. Edit1Change moves the date
 * from the count, and UstawLiczbeZDaty moves the count from the date. Each writes the other side
 * under a QSignalBlocker, or only when the text differs, so the two never trigger each other in a
 * loop. DataZLiczby and BezDatyDrukarki set the picker quietly at opening, and KolorLiczby colours
 * the count.
 */
#include "printer_ui/service_date_parts.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cstdlib>

#include "core/conversion.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "forms/seams.h"
#include "forms/text_bridge.h"

namespace {
// A count of 999 keeps the window's text colour, and 1000 turns it red.
constexpr int kCzerwonaOd = 1000;
constexpr QSize kRozmiar = {460, 250};
}  // namespace

OknoDatyPrzegladu::OknoDatyPrzegladu(const OpisOkna& opis)
    : Dialog({opis.nazwa, opis.tytul, opis.naglowek, kRozmiar}) {
    formy::Wiersze w(this, {.x = 40, .y = 60, .krok = 30, .podpis = 150, .pole = 110, .wysokosc = 23});
    // Starts at "730"; .maks = 3 keeps typed counts at three digits or fewer.
    Edit1 = w.Pole("Label2", KV(Edit1), "Liczba dni :", {.maks = 3, .tekst = "730", .szerokosc = 50});
    DateTimePicker1 = w.Dodaj("Label3", QString::fromUtf8(opis.podpisDaty),
                              formy::Data(this, KV(DateTimePicker1), w.Miejsce()));
    formy::Etykieta(this, "Label5", 40, w.Y() + 8, QString::fromUtf8(opis.podpisTekstu));
    Edit2 = formy::Pole(this, KV(Edit2), {40, w.Y() + 30, 380, 23}, 30);

    // The field the focus goes to is the member's: asked when the button is pressed.
    formy::Przyciski(this, {120, 200},
                     {{KV(BitBtn1), "OK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), "ANULUJ", [this] { formy::FokusIZamknij(FokusPoZamknieciu())(); }}});
    // The panel covers the window; its message wraps over as many lines as it needs.
    formy::PolePytania::Utworz(this, KV(GroupBox1), {{"Label4", ""}},
                               {{"BitBtn3", "OK", [this] { FokusPoZamknieciu()->setFocus(); }}}, "BitBtn3",
                               RozmiarKlienta());
    Label4 = GroupBox1->Linia("Label4");
    Label4->setWordWrap(true);
    // Width 460 - 60 = 400 at x = 30 leaves a 30-pixel margin on both sides.
    Label4->setGeometry(30, 50, kRozmiar.width() - 60, 150);

    // Connected last, after Edit1 already holds "730", so building the dialog does not run
    // Edit1Change before the subclass can answer DataBazowa.
    formy::Obsluz(Edit1, &QLineEdit::textChanged, [this] { Edit1Change(); });
}

void OknoDatyPrzegladu::KolorLiczby(int liczba) {
    formy::UstawKolorTekstu(Edit1, liczba < kCzerwonaOd ? formy::clWindowText : formy::clRed);
}

void OknoDatyPrzegladu::PokazKomunikat(const QString& tekst) {
    Label4->setText(tekst);
    GroupBox1->Pokaz();
}

void OknoDatyPrzegladu::Edit1Change() {
    const std::string tekst = formy::ZQt(Edit1->text());
    // An empty count leaves both the date and the colour as they were.
    if (tekst.empty()) return;
    int dni = 0;
    const bool liczba = kv::SprobujCalkowita(tekst, dni);
    const auto baza = DataBazowa();
    if (!baza) {
        // The printer's date is unknown (told once at opening): the count stands alone, its
        // date is not shown, and no key typed raises a box.
        if (liczba) KolorLiczby(dni);
        return;
    }
    std::optional<QDate> data;
    if (liczba) data = baza->addDays(dni);
    // A count that is no number, or whose date falls outside the picker's range, raises the
    // information box on each change. The date and the colour are left as they were.
    if (!data || !data->isValid() || *data < DateTimePicker1->minimumDate() || *data > DateTimePicker1->maximumDate()) {
        formy::Komunikat(this, formy::RodzajKomunikatu::Informacja, QCoreApplication::applicationName(),
                         QString::fromUtf8("Wprowadzono dane nie zgonde z formatem!"));
        return;
    }
    {
        // Blocked so that dateChanged does not run UstawLiczbeZDaty, which would rewrite the typed
        // text, turning "030" into "30".
        const QSignalBlocker blokada(DateTimePicker1);
        DateTimePicker1->setDate(*data);
    }
    KolorLiczby(dni);
}

void OknoDatyPrzegladu::UstawLiczbe(const QString& tekst) {
    {
        const QSignalBlocker blokada(Edit1);
        // With textChanged blocked, Edit1Change runs exactly once, from the call below, whether or
        // not the text changed.
        Edit1->setText(tekst);
    }
    Edit1Change();
}

void OknoDatyPrzegladu::UstawLiczbeZDaty(bool zawsze) {
    const auto baza = DataBazowa();
    if (!baza) {
        formy::Komunikat(this, formy::RodzajKomunikatu::Informacja, QCoreApplication::applicationName(),
                         QString::fromUtf8("Wprowadzono dane nie zgonde z formatem!"));
        return;
    }
    // The sign is dropped, so a date 5 days before the base gives 5, the same as 5 days after.
    const int dni = static_cast<int>(std::llabs(baza->daysTo(DateTimePicker1->date())));
    const QString tekst = QString::number(dni);
    if (zawsze) UstawLiczbe(tekst);
    else if (Edit1->text() != tekst) Edit1->setText(tekst);
    // Set here as well, because when the text is unchanged no Edit1Change runs to colour it.
    KolorLiczby(dni);
}

void OknoDatyPrzegladu::BezDatyDrukarki(bool brak) {
    // Blocked so that moving the date to its minimum does not fire dateChanged. Without a base,
    // UstawLiczbeZDaty would then raise its box.
    const QSignalBlocker blokada(DateTimePicker1);
    DateTimePicker1->setEnabled(!brak);
    // Without the printer's date the picker shows no date at all rather than one that does not
    // follow from the count.
    DateTimePicker1->setSpecialValueText(brak ? QString::fromUtf8("nieznana") : QString());
    // QDateEdit shows its special value text only while the date equals minimumDate, so the date
    // is parked there to make "nieznana" appear.
    if (brak) DateTimePicker1->setDate(DateTimePicker1->minimumDate());
}

void OknoDatyPrzegladu::DataZLiczby() {
    int dni = 0;
    const auto baza = DataBazowa();
    BezDatyDrukarki(!baza);
    // A count that is no whole number leaves the picker's date and the colour untouched.
    if (!baza || !kv::SprobujCalkowita(formy::ZQt(Edit1->text()), dni)) return;
    const QDate data = baza->addDays(dni);
    if (!data.isValid()) return;
    const QSignalBlocker blokada(DateTimePicker1);
    DateTimePicker1->setDate(data);
    KolorLiczby(dni);
}
