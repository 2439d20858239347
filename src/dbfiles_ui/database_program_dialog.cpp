/*
 * Programs the database numbered by RodzajBazy from the file buffer the main window loaded, on
 * this dialog's worker. Otworz presets Edit1 from the count of records just loaded. Start checks
 * that the buffer holds this database's file and that the register answers. On a Volo model with
 * the discount database it first shows the question, and TAK reads Edit1 again. In every other
 * case Programuj runs at once and hands the buffer text, the database number and the count to
 * WatekProgramowaniaBazy.
 */
#include "dbfiles_ui/database_program_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "dbfiles/database_load.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "velmira/db_catalogue.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm56> Form56;

namespace {
// True only when the buffer's contents match the kind ZawartoscBufora::DlaBazy gives for the
// current RodzajBazy. An archive, another database's file or an empty buffer all give false.
bool BuforTejBazy() { return ZawartoscBuforaBazy == ZawartoscBufora::DlaBazy(RodzajBazy); }
}  // namespace

TForm56::TForm56()
    : DialogPracy({"Form56", "Programowanie Bazy z Pliku", "PROGRAMOWANIE BAZY Z PLIKU", {420, 210}}) {
    formy::Wiersze w(this, {.x = 80, .y = 58, .podpis = 170, .pole = 70});
    w.Pole(KV(Label2), KV(Edit1), "Podaj liczbę rekordów : ", {.maks = 5});
    Pasek(100, KV(Label3));
    PrzyciskiStartStop(160, [this] { Start(); }, {.najpierw = [this] { Edit1->setFocus(); }});
    formy::PrzyKliknieciu(Label2, [this] { Start(); });
    Blokuj({Label2});
    GroupBox1 = formy::PolePytania::Utworz(
        this, "GroupBox1",
        {{"Label61", "Załóż zworę serwisową!"}, {"Label6", "Czy kontynuować programowanie rabatu?"}},
        {{"BitBtn3", "TAK", [this] {
              // The count Edit1 shows now, not the one of the start that asked.
              LiczbaRekordowDoProgramowania = formy::Calkowita(Edit1);
              Programuj();
          }},
         {"BitBtn4", "NIE", {}}},
        "BitBtn3");
}

void TForm56::Otworz(std::optional<int> wczytaneRekordy) {
    if (!BuforTejBazy())
        Edit1->setText("0");
    else if (wczytaneRekordy)
        Edit1->setText(QString::number(*wczytaneRekordy));
}

void TForm56::FormShow() {
    Postep().Pozycja(0);
    Label3->hide();
}

void TForm56::Start() {
    // The question waits for its answer: nothing starts behind it.
    if (GroupBox1->isVisible() || !MoznaZaczac()) return;
    // Checked before the register check, so no device call is made for a buffer that cannot be
    // programmed here.
    if (!BuforTejBazy()) {
        PokazBlad("Nie wczytano pliku tej bazy."_w, "Wybierz plik w menu \"Programowanie Bazy z Pliku\"."_w);
        Edit1->setFocus();
        return;
    }
    if (SprawdzKase()) {
        Label3->hide();
        LiczbaRekordowDoProgramowania = formy::Calkowita(Edit1);
        // Only this pair of model and database asks first. Programming then waits for TAK, which
        // calls Programuj itself.
        if (kv::baza::Volo(ModelKasy.TypKasy) && RodzajBazy == kv::baza::kRabaty) return GroupBox1->Pokaz();  // the question has the focus
        Programuj();
    }
    Edit1->setFocus();
}

void TForm56::Programuj() {
    // RodzajBazy and the count are captured by value, so the run keeps this start's database and
    // count even if either changes while it runs.
    Uruchom([this, tekst = KopiaBuforaBazy(), rodzaj = RodzajBazy, liczba = LiczbaRekordowDoProgramowania] {
        return WatekProgramowaniaBazy(*tekst, rodzaj, liczba, Postep(), kv::BezPostepu());
    });
}
