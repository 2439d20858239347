/*
 * Lets the user pick one of twelve display actions, type up to two 20-character lines and send the
 * choice. The table kTryby drives both the building of the radio buttons and the send. OK on the
 * choices only brings up the notes page. The notes page's OK checks the printer and sends the
 * checked choice, then replaces the notes page with the information page. The information page's
 * OK hides it and returns the focus to the first OK.
 */
#include "printer_ui/display_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "printer_ui/display_pages.h"
#include "velmira/printer_test_prints.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm57> Form57;

namespace {

// Size of the dialog's client area. The two pages are placed inside it.
constexpr QSize kTlo = {560, 420};

// What a mode choice sends: a display-mode frame (VlmDisplayText) or a line of the customer
// display (VlmDisplayMode), with the text of Edit1, of Edit2 or none, and the option or -1.
struct TrybWyswietlacza {
    int radio;  // 1..12
    const char* podpis;
    bool linia;  // VlmDisplayMode instead of VlmDisplayText
    // Passed as the first argument of the call: the Ps mode for display modes, 101 or 102 for the
    // two line sends.
    int numer;
    int edycja;  // 0 no text, 1 Edit1, 2 Edit2
    // Third argument of VlmDisplayText. Only the two Pn entries set it, to 0 and 1; the others
    // send -1.
    int opcja = -1;
};

// In the order the choices are shown.
constexpr TrybWyswietlacza kTryby[] = {
    {1, "(Ps=2) - tekst (1 linia) na wyświetlaczu klienta,", false, 2, 1},
    {2, "(Ps=3) - zegar i data na wyświetalczu klienta i operatora,", false, 3, 0},
    {3, "(Pn=0) - na wyświetalczu (LED) klienta czas (domyślnie),", false, 3, 0, 0},
    {4, "(Pn=1) - na wyświetalczu (LED) klienta data,", false, 3, 0, 1},
    {5, "(Ps=4) - tryb kasowy,", false, 4, 0},
    {6, "(Ps=5) - tekst (1 linia) na wyświetlaczu operatora,", false, 5, 1},
    {7, "(Ps=8) - tryb wyświetlania ceny towaru oraz nazwy  ", false, 8, 0},
    {8, "(Ps=9) - standardowy wygląd wyświetlacza tj. nazwa i podsuma,", false, 9, 0},
    {10, "(Ps=13) - w linii 1 wyświetlane jest 'Do zapłaty/Reszta      KWOTA',", false, 13, 0},
    {9, "(Ps=12) - dezaktywacja trybu Ps=13,", false, 12, 0},
    {11, "wysłanie napisu do górnej linii wyświetlacza klienta,", true, 101, 1},
    {12, "wysłanie napisu do dolnej linii wyświetlacza klienta,", true, 102, 2},
};

}  // namespace

TForm57::TForm57() : Dialog({"Form57", "Przełączenie w tryb kasowy", "STEROWANIE WYŚWIETLACZEM", kTlo}) {
    int y = 45;
    // Each choice goes 21 pixels below the last, starting at 45. The radio number picks the array
    // slot, so the table order sets the screen order: RadioButton10 sits above RadioButton9.
    for (const auto& t : kTryby) {
        RadioButton[t.radio - 1] = formy::Opcja(this, formy::Nazwa(RadioButton[t.radio - 1], formy::Nr("RadioButton", t.radio)),
                                                {20, y, 520, 20}, QString::fromUtf8(t.podpis));
        // After twelve rows y = 45 + 12 * 21 = 297, so the line fields start at 305.
        y += 21;
    }
    // RadioButton[4] is RadioButton5, the tryb kasowy choice, checked at start.
    RadioButton[4]->setChecked(true);
    formy::Wiersze w(this, {.x = 20, .y = y + 8, .krok = 26, .podpis = 70, .pole = 200});
    // Each line is limited to 20 characters, matching the display's 20-character names in the
    // notes.
    w.Pole("Label2", KV(Edit1), "Linia 1:", {.maks = 20});
    w.Pole("Label3", KV(Edit2), "Linia 2:", {.maks = 20});
    // The first OK sends nothing; it only shows the notes page at (10, 70) over the choices.
    formy::Przyciski(this, {160, 375},
                     {{KV(BitBtn1), "OK", [this] { PokazStrone(GroupBox1, {10, 70}); }},
                      {KV(BitBtn2), "ANULUJ", [this] { close(); }}});

    // Both pages are created hidden beyond the window's right edge until a button moves one in.
    GroupBox1 = StronaOkna(this, KV(GroupBox1), {540, 295}, "UWAGI");
    UwagiStrony(GroupBox1, {
        {"Label5", "1. Wysłanie sekwencji do wyświetlacza klienta w trakcie transakcji lub w 45 sek. po, spowoduje "
                   "zignorowanie rozkazu bez sygnalizacji błędu."},
        {"Label6", "2. Nazwy pojawiające się na wyświetlaczu są skracane do 20 znaków, a  przy wyświetlaniu "
                   "dodatkowo ceny, ich długość zostanie dopasowana do możliwości wyświetlacza."},
        {"Label7", "3. Wszystkie przesłane linie drukują się po raporcie dobowym."},
    });
    formy::Przyciski(GroupBox1, {150, 250},
                     {{KV(BitBtn3), "OK", [this] { BitBtn3Click(); }},
                      {KV(BitBtn4), "ANULUJ", [this] { GroupBox1->hide(); }}});

    // Label10 is created empty; FormShow fills it each time the window is shown.
    GroupBox2 = StronaOkna(this, KV(GroupBox2), {540, 200}, "INFORMACJA");
    UwagiStrony(GroupBox2, {
        {KV(Label10), ""},
        {"Label11", "2. Domyślny tryb wyświetlania, przywracamy po przez wybranie opcji TRYB KASOWY."},
    });
    // The information page's OK hides the page and gives the focus back to BitBtn1.
    formy::Przyciski(GroupBox2, {220, 155}, {{KV(BitBtn5), "OK", [this] { SchowajStrone(GroupBox2, BitBtn1); }}});

}

void TForm57::FormShow() {
    // When the second status entry is exactly "4.01" the note says 40 lines; any other value,
    // including an empty one, gives 30.
    Label10->setText(StatusUrzadzenia[1] == "4.01"
                         ? "1. Między dwoma raportami dobowymi można przesłać 40 różnych linii."
                         : "1. Między dwoma raportami dobowymi można przesłać 30 różnych linii.");
}

// The send happens only when SprawdzDrukarke approves the printer.
void TForm57::BitBtn3Click() {
    if (SprawdzDrukarke()) {
        // Indexed by edycja: 0 gives an empty text, 1 Edit1, 2 Edit2. For example, RadioButton12
        // sends Edit2's text with VlmDisplayMode(102, ...).
        const std::string linie[] = {"", formy::ZQt(Edit1->text()), formy::ZQt(Edit2->text())};
        for (const auto& t : kTryby) {
            // Walks the table for the first checked radio, sends once for it and stops.
            if (!RadioButton[t.radio - 1]->isChecked()) continue;
            if (t.linia)
                VlmDisplayMode(t.numer, linie[t.edycja]);
            else
                VlmDisplayText(t.numer, linie[t.edycja], t.opcja);
            break;
        }
    }
    // The information page comes after a failed check too.
    GroupBox1->hide();
    // The focus goes to BitBtn5, so Enter answers the information page.
    PokazStrone(GroupBox2, {10, 130}, BitBtn5);
}
