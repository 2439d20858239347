/*
 * Specialises OknoDatyPrzegladu for VELMIRA-protocol printers, taking the base date from the clock
 * record Rekord<S_D_CLK>. Otworz must run before the dialog is shown: it refreshes that record
 * through OdczytajZegarDrukarki, and only then does DataZLiczby place the date. Picking a date
 * recomputes the count. Leaving the picker at a date before the base puts the count back to 730.
 * OK checks the link and the count's limits, fills Rekord<S_D_SRVINFO> and sends it with
 * VlmSetInspectionDate.
 */
#include "printer_ui/service_date_dialog.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "core/captions.h"
#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/printer_identity.h"
#include "core/text.h"
#include "forms/dates.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/text_bridge.h"
#include "velmira/answer_readers.h"
#include "velmira/printer_settings.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm8> Form8;

namespace {

constexpr int kMaksDni = 999;
constexpr int kMinDni = 14;

// Printers that take no inspection sooner than in two weeks; they count the days from the
// fourteenth, so the count goes out 14 smaller.
constexpr ParaModelu kParyCzternastuDni[] = {{"KORVAN Velmira", "4.01"}, {"KORVAN Velmira FV EJ", "5.01"}};

// Both must hold: the protocol text in status field 30 and a model and version pair on the list.
bool CzternascieDni() { return StatusUrzadzenia[30] == "VELMIRA" && NaLiscie(kParyCzternastuDni); }

const std::string kBrakZegara = "Nie odczytano zegara drukarki."_w;
const std::string kBrakZegaraSposob =
    "Data przeglądu nie zostanie pokazana. Drukarka wyliczy ją sama z wysłanej liczby dni."_w;

}  // namespace

TForm8::TForm8()
    : OknoDatyPrzegladu({"Form8", "  Programowanie daty przeglądu okresowego", "PROG.  DATY PRZEGLĄDU OKRESOWEGO",
                         "Data przeglądu : ", "Numer telefoniczny punktu serwisowego"}) {
    // false: the count is written only when its text differs, so a date that gives the same count
    // does not re-run Edit1Change.
    formy::Obsluz(DateTimePicker1, &QDateEdit::dateChanged, [this] { UstawLiczbeZDaty(false); });
    formy::PrzyWyjsciu(DateTimePicker1, [this] { DateTimePicker1Exit(); });
}

std::optional<QDate> TForm8::DataBazowa() const {
    const auto& z = Rekord<S_D_CLK>;
    // Whatever DataPL returns is the base, and a nullopt here makes every base-dependent step in
    // the shared dialog skip the date.
    return formy::DataPL(z.Rok(), z.Miesiac(), z.Dzien());
}

QWidget* TForm8::FokusPoZamknieciu() const { return Edit1; }

void TForm8::Otworz() {
    // Given a value before the call, so the test below always reads a defined result.
    kv::WynikWymiany odczyt = kv::WynikWymiany::NieWyslano;
    OdczytajZegarDrukarki(&odczyt);
    // Runs after the clock read, so the date is placed from the fresh base and not from a reading
    // taken at an earlier opening.
    DataZLiczby();
    if (DataBazowa()) return;
    // No reading of the printer's clock ever gave a date: said once, unless the printer's
    // silence or its own error answer has been told already.
    if (!kv::AkcjaZakonczona() && odczyt != kv::WynikWymiany::Odmowa) PokazBlad(kBrakZegara, kBrakZegaraSposob);
}

void TForm8::DateTimePicker1Exit() {
    const auto baza = DataBazowa();
    // Same day or later passes. With the picker one day before the base, daysTo gives -1 and the
    // error is shown.
    if (!baza || baza->daysTo(DateTimePicker1->date()) >= 0) return;
    PokazBlad("Błąd daty"_w, "Wybrana data wcześniejsza od bierzącej daty w drukarce."_w);
    // The date follows the count again, also when the count already was 730.
    UstawLiczbe("730");
}

void TForm8::BitBtn1Click() {
    if (!SprawdzDrukarke()) return;
    // An empty count sends nothing and says nothing.
    if (Edit1->text().isEmpty()) return;
    const int dni = formy::Calkowita(Edit1);
    if (dni > kMaksDni) return PokazKomunikat(QString::fromUtf8("Maksymalna liczba dni wynosi 999."));
    const bool czternascie = CzternascieDni();
    if (czternascie && dni < kMinDni)
        return PokazKomunikat(QString::fromUtf8("Minimalny okres jaki można zaprogramować w przypadku drukarki ") +
                              formy::DoQt(NazwaIWersjaDrukarki) + QString::fromUtf8(" to 2 tygodnie (14dni)."));
    auto& przeglad = Rekord<S_D_SRVINFO>;
    // On a listed printer a typed 30 goes out as "16". Otherwise the typed text goes out
    // unchanged, so "030" stays "030".
    przeglad.LiczbaDni() = czternascie ? std::to_string(dni - kMinDni) : formy::ZQt(Edit1->text());
    std::string telefon = formy::ZQt(Edit2->text());
    // The service text is recoded from Windows-1250 to Mazovia before it goes into the record.
    przeglad.TekstSerwisu() = RecodePolish(kWin1250, kMazovia, telefon);
    if (!VlmSetInspectionDate()) return;
    PokazKomunikat(QString::fromUtf8("Data przeglądu została zaprogramowana."));
}
