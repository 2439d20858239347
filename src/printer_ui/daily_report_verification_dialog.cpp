/*
 * Collects the control parameters of a printed daily report: seven sales by VAT letter, seven
 * invoice sales, the gross total, the report and document numbers, the receipt count, the control
 * code, the unique number and the date. WERYFIKUJ first has PolaKompletne confirm that every field
 * is filled. It then passes all the texts in a single DailyRepVer call and hands the result to
 * ZglosWynikPos with kBladDailyRepVer. The window is borderless, and FormCreate sizes its client
 * area to GroupBox1.
 */
#include "printer_ui/daily_report_verification_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "core/pos_device.h"
#include "forms/controls.h"
#include "forms/dates.h"
#include "forms/edit_mask.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "printer_ui/document_dialog_frame.h"
#include "printer_ui/route.h"
#include "printer_ui/verification_fields.h"

formy::OknoGlobalne<TWeryfikacjaRaportuDobowego> WeryfikacjaRaportuDobowego;

namespace {

constexpr QSize kRamka = {460, 500};
// Starting text of the sales and gross fields, so these fields begin filled and pass the
// completeness check unless the user clears them.
constexpr const char* kZero = "0,00";

// A field's text as std::string, through formy::ZQt.
std::string Tekst(const QLineEdit* e) { return formy::ZQt(e->text()); }

}  // namespace

TWeryfikacjaRaportuDobowego::TWeryfikacjaRaportuDobowego()
    : Formularz("WeryfikacjaRaportuDobowego", kTytulDialoguWaluty, kRamka, {.bezRamki = true}) {
    GroupBox1 = RamkaDialogu(this, kRamka, "WERYFIKACJA RAPORTU DOBOWEGO");
    GroupBox2 = formy::Grupa(GroupBox1, "GroupBox2", {20, 42, 420, 404}, "PARAMETRY KONTROLNE");

    // Sales per VAT letter on the left, invoice sales on the right; captions Label2..Label15.
    formy::Wiersze lewe(GroupBox2, {.x = 14, .y = 26, .krok = 26, .podpis = 100, .pole = 90});
    formy::Wiersze prawe(GroupBox2, {.x = 214, .y = 26, .krok = 26, .podpis = 100, .pole = 90});
    // The left column's edit names are not consecutive: sales A is Edit2 and B..G are
    // Edit6..Edit11, so i = 1 gives Edit6.
    constexpr int kNumerySprzedazy[7] = {2, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 7; ++i) {
        // 'A' + i runs A..G. For i = 2 the captions are "SP. PTU C" on the left and "SP. PTU CFV"
        // on the right.
        const QString litera(QChar('A' + i));
        Sprzedaz[i] = lewe.Pole(formy::Nr("Label", 2 + i), formy::Nr("Edit", kNumerySprzedazy[i]), "SP. PTU " + litera,
                                {.maks = 40, .tekst = kZero, .wielkie = true});
        // The right column uses Label9..Label15 and Edit12..Edit18, numbered straight from i.
        SprzedazFv[i] = prawe.Pole(formy::Nr("Label", 9 + i), formy::Nr("Edit", 12 + i), "SP. PTU " + litera + "FV",
                                   {.maks = 40, .tekst = kZero, .wielkie = true});
    }
    // The lower rows start 8 pixels below where the left column of sales ended.
    formy::Wiersze w(GroupBox2, {.x = 14, .y = lewe.Y() + 8, .krok = 26, .podpis = 130, .pole = 150});
    w.Pole("Label16", KV(Edit5), "Brutto:", {.maks = 40, .tekst = kZero, .wielkie = true});
    // The report number takes at most 4 characters in a 50-pixel field.
    w.Pole("Label17", KV(Edit4), "Numer raportu:", {.maks = 4, .szerokosc = 50, .wielkie = true});
    w.Pole("Label18", KV(Edit3), "Numer dokumentu:", {.maks = 40, .wielkie = true});
    w.Pole("Label19", KV(Edit1), "Liczba paragonów:", {.maks = 40, .wielkie = true});
    w.Pole("Label20", KV(Edit19), "Kod kontrolny:", {.maks = 40, .wielkie = true});
    w.PoleMaski("Label21", KV(MaskEdit2), "Numer unikatowy:", kMaskaNumeruUnikatowego);
    w.PoleMaski("Label22", KV(MaskEdit1), "Data, czas:", kMaskaDatyDokumentu);
    MaskEdit1->setToolTip(kPodpowiedzDatyDokumentu);

    formy::Przyciski(GroupBox1, {110, 458},
                     {{KV(BitBtn3), "WERYFIKUJ", [this] { BitBtn3Click(); }},
                      {KV(BitBtn4), "ANULUJ", [this] { BitBtn4Click(); }}});
}

// The client area takes the group box's size, so the window is exactly the frame.
void TWeryfikacjaRaportuDobowego::FormCreate() { UstawRozmiarKlienta(GroupBox1->size()); }

// Builds pairs of "missing?" and message, in the order SprawdzPola receives them: date, sales
// A..G, invoice sales A..G, then the totals and numbers.
bool TWeryfikacjaRaportuDobowego::PolaKompletne() {
    // The date counts as missing unless PelnaDataICzas finds a full date and time in the mask.
    std::vector<SprawdzanePole> pola = {{!formy::PelnaDataICzas(MaskEdit1), kBrakDaty}};
    for (int i = 0; i < 7; ++i)
        pola.push_back({Sprzedaz[i]->text().isEmpty(), "Brak wartości SP. PTU "_w + char('A' + i)});
    for (int i = 0; i < 7; ++i)
        pola.push_back({SprzedazFv[i]->text().isEmpty(), "Brak wartości SP. PTU "_w + char('A' + i) + "FV"});
    pola.insert(pola.end(), {{Edit5->text().isEmpty(), kBrakBrutto},
                             {Edit3->text().isEmpty(), "Brak wartości 'numer dokumentu'"_w},
                             {Edit4->text().isEmpty(), "Brak wartości 'numer raportu'"_w},
                             {Edit1->text().isEmpty(), "Brak wartości 'liczba paragonów'"_w},
                             {Edit19->text().isEmpty(), kBrakKoduKontrolnego},
                             {formy::MaskaPusta(MaskEdit2), kBrakNumeruUnikatowego}});
    return SprawdzPola(pola);
}

void TWeryfikacjaRaportuDobowego::BitBtn3Click() {
    // Nothing is sent while any field is incomplete.
    if (!PolaKompletne()) return;
    std::string sprzedaz[7], sprzedazFv[7];
    for (int i = 0; i < 7; ++i) {
        sprzedaz[i] = Tekst(Sprzedaz[i]);
        sprzedazFv[i] = Tekst(SprzedazFv[i]);
    }
    // The masked fields go through TekstMaski; the others go as typed. The argument order is date,
    // control code, unique number, gross, both sales arrays, report number, document number,
    // receipt count.
    ZglosWynikPos(PosDevice->DailyRepVer(formy::ZQt(formy::TekstMaski(MaskEdit1)), Tekst(Edit19),
                                         formy::ZQt(formy::TekstMaski(MaskEdit2)), Tekst(Edit5), sprzedaz, sprzedazFv,
                                         Tekst(Edit4), Tekst(Edit3), Tekst(Edit1)),
                  kBladDailyRepVer);
}

void TWeryfikacjaRaportuDobowego::BitBtn4Click() { close(); }
