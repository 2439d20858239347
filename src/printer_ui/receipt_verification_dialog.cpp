/*
 * Receipt-verification dialog. DODAJ adds receipt lines to a grid, WYCZYŚĆ clears them, and
 * WERYFIKUJ sends start, one call per line and end to PosDevice. liczbaLinii_ counts the lines
 * added and is the index of the next row to fill. poczatkowaLiczbaWierszy_ is the grid's starting
 * row count, taken in FormCreate, so FormCreate must run before the first DODAJ. The field checks
 * and the flow-control character check run before anything is sent.
 */
#include "printer_ui/receipt_verification_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/pos_device.h"
#include "core/text.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/dates.h"
#include "forms/drop_down_list.h"
#include "forms/edit_mask.h"
#include "forms/focus.h"
#include "forms/grid.h"
#include "forms/handlers.h"
#include "forms/link_label.h"
#include "forms/max_length.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "printer_ui/document_dialog_frame.h"
#include "printer_ui/route.h"
#include "printer_ui/verification_fields.h"

formy::OknoGlobalne<TWeryfikacjaParagonu> WeryfikacjaParagonu;

namespace {
// The same size serves the form and its frame group box, and FormCreate sets the client area to
// that box.
constexpr QSize kRamka = {420, 520};
// The grid starts with this many empty rows, which DODAJ fills before the grid grows.
constexpr int kWierszeSiatki = 5;
}  // namespace

TWeryfikacjaParagonu::TWeryfikacjaParagonu()
    : Formularz("WeryfikacjaParagonu", kTytulDialoguWaluty, kRamka, {.bezRamki = true}) {
    GroupBox1 = RamkaDialogu(this, kRamka, "WERYFIKACJA PARAGONU");

    GroupBox2 = formy::Grupa(GroupBox1, "GroupBox2", {20, 42, 380, 230}, "LINIA PRAGONU");
    formy::Etykieta(GroupBox2, "Label4", 14, 28, "Nazwa:");
    Edit6 = formy::Pole(GroupBox2, "Edit6", {60, 24, 300, 21}, 40);
    formy::Etykieta(GroupBox2, "Label5", 14, 58, "PTU:");
    ComboBox1 = formy::Lista(GroupBox2, "ComboBox1", {60, 54, 50, 21}, false, {"A", "B", "C", "D", "E", "F", "G"});
    ComboBox1->setCurrentIndex(0);
    Label2 = formy::Lacze(GroupBox2, "Label2", 200, 58, "DODAJ", formy::clNavy, formy::clRed);
    Label3 = formy::Lacze(GroupBox2, "Label3", 270, 58, "WYCZYŚĆ", formy::clNavy, formy::clRed);
    PluSg = formy::Siatka(GroupBox2, "PluSg", {14, 86, 326, 130},
                          {.kolumny = {{"Nazwa PLU", 250}, {"PTU", 50}}, .wiersze = kWierszeSiatki, .kolorTytulow = std::nullopt});

    GroupBox3 = formy::Grupa(GroupBox1, "GroupBox3", {20, 282, 380, 180}, "PARAMETRY KONTROLNE");
    formy::Wiersze w(GroupBox3, {.x = 14, .y = 24, .krok = 30, .podpis = 120, .pole = 150});
    w.Pole("Label6", KV(Edit7), " Wartość PTU:", {.wielkie = true});
    w.Pole("Label7", KV(Edit8), " Brutto:", {.wielkie = true});
    w.Pole("Label8", KV(Edit10), "Kod kontrolny:", {.wielkie = true});
    w.PoleMaski("Label9", KV(MaskEdit2), "Numer unikatowy:", kMaskaNumeruUnikatowego);
    w.PoleMaski("Label11", KV(MaskEdit1), "Data, czas:", kMaskaDatyDokumentu);
    MaskEdit1->setToolTip(kPodpowiedzDatyDokumentu);

    formy::Przyciski(GroupBox1, {90, 476},
                     {{KV(BitBtn3), "WERYFIKUJ", [this] { BitBtn3Click(); }},
                      {KV(BitBtn4), "ANULUJ", [this] { BitBtn4Click(); }}});

    formy::Obsluz(Label2, &formy::EtykietaLacza::clicked, [this] { BitBtn1Click(); });
    formy::Obsluz(Label3, &formy::EtykietaLacza::clicked, [this] { Label3Click(); });
}

void TWeryfikacjaParagonu::FormCreate() {
    UstawRozmiarKlienta(GroupBox1->size());
    liczbaLinii_ = 0;
    // Records the starting row count (kWierszeSiatki, five), which both DODAJ and WYCZYŚĆ depend
    // on.
    poczatkowaLiczbaWierszy_ = PluSg->Model()->LiczbaWierszy();
}

void TWeryfikacjaParagonu::BitBtn1Click() {
    formy::ModelSiatki* m = PluSg->Model();
    // Model row r is the line r + 1; the five first rows are there from the start.
    if (liczbaLinii_ >= poczatkowaLiczbaWierszy_) m->WstawWiersz(m->LiczbaWierszy());
    // The name and letter are taken as typed; an empty name is accepted as a line.
    m->UstawKomorke(liczbaLinii_, 0, formy::ZQt(Edit6->text()));
    m->UstawKomorke(liczbaLinii_, 1, formy::ZQt(ComboBox1->currentText()));
    ++liczbaLinii_;
}

void TWeryfikacjaParagonu::Label3Click() {
    // After the cells are emptied, the row count goes back to the starting one, so rows added by
    // DODAJ are dropped.
    PluSg->Model()->Wyczysc();
    liczbaLinii_ = 0;
    PluSg->Model()->UstawLiczbeWierszy(poczatkowaLiczbaWierszy_);
}

bool TWeryfikacjaParagonu::PolaKompletne() {
    // The checks run in this order: date, unique number, VAT, gross, control code; only the first
    // missing one is reported.
    return SprawdzPola({
        {!formy::PelnaDataICzas(MaskEdit1), kBrakDaty},
        {formy::MaskaPusta(MaskEdit2), kBrakNumeruUnikatowego},
        {Edit7->text().isEmpty(), "Brak wartości PTU"_w},
        {Edit8->text().isEmpty(), kBrakBrutto},
        {Edit10->text().isEmpty(), kBrakKoduKontrolnego},
    });
}

bool TWeryfikacjaParagonu::TekstyDoWyslania() {
    const formy::ModelSiatki* m = PluSg->Model();
    // Only filled rows are checked. The message numbers them from 1, so a bad row 2 is reported as
    // "Linia paragonu 3".
    for (int r = 0; r < liczbaLinii_; ++r) {
        if (ZatrzymujeLacze(m->Komorka(r, 0)) || ZatrzymujeLacze(m->Komorka(r, 1))) {
            PokazBlad(kBladParametru, "Linia paragonu "_w + std::to_string(r + 1) + ": " + kPowodZnakLacza);
            return false;
        }
    }
    // The two masked fields are not checked for flow-control characters here.
    for (const QLineEdit* e : {Edit7, Edit8, Edit10}) {
        if (ZatrzymujeLacze(formy::ZQt(e->text()))) {
            PokazBlad(kBladParametru, kPowodZnakLacza);
            return false;
        }
    }
    return true;
}

void TWeryfikacjaParagonu::BitBtn3Click() {
    // Either check failing returns before TrFvVerInit, so no verification is started.
    if (!PolaKompletne() || !TekstyDoWyslania()) return;
    // A failed start is reported, but the lines and the end are still sent.
    ZglosWynikPos(PosDevice->TrFvVerInit(), kBladTrFvVerInit);

    // Every line is sent whatever the one before it gave; the first failure is told once after
    // them, so a failed line in the middle is not hidden by a good last one.
    const formy::ModelSiatki* m = PluSg->Model();
    int pierwszyBlad = STATUS_OK;
    for (int r = 0; r < liczbaLinii_; ++r) {
        const int status = PosDevice->TrFvVerLine(m->Komorka(r, 0), m->Komorka(r, 1));
        // STATUS_ANSWER_ERR is not kept as the first failure; only the first other non-OK status
        // is remembered.
        if (status != STATUS_OK && status != STATUS_ANSWER_ERR && pierwszyBlad == STATUS_OK) pierwszyBlad = status;
    }
    // A line that got no answer at all has been told as such, once.
    if (pierwszyBlad != STATUS_OK && !kv::AkcjaZakonczona()) PokazBlad(kBladTrFvVerLine, OpisStatusu(pierwszyBlad));

    // The end carries the date text, VAT, gross, control code and unique number in the order
    // shown, with a fixed false and an empty string between them.
    ZglosWynikPos(PosDevice->TrFvVerEnd(formy::ZQt(formy::TekstMaski(MaskEdit1)), false, formy::ZQt(Edit7->text()),
                                        formy::ZQt(Edit8->text()), std::string(), formy::ZQt(Edit10->text()),
                                        formy::ZQt(formy::TekstMaski(MaskEdit2))),
                  kBladTrFvVerEnd);
}

void TWeryfikacjaParagonu::BitBtn4Click() { close(); }
