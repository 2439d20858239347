/*
 * Builds the display-control window and sends its commands. The first page picks one of five modes
 * and the customer or operator display. Its OK only shows the notes page GroupBox2, whose OK runs
 * BitBtn3Click; that sends, hides the notes and shows the information page GroupBox3, whose OK
 * calls SchowajStrone with BitBtn1. Line texts are recoded by DoStronyDrukarki before they are
 * sent.
 */
#include "printer_ui/korvan_display_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "forms/widgets.h"
#include "korvan/code_page.h"
#include "korvan/report_commands.h"
#include "printer_ui/display_pages.h"

formy::OknoGlobalne<TForm78> Form78;

TForm78::TForm78() : Dialog({"Form78", "Przełączenie w tryb kasowy", "STEROWANIE WYŚWIETLACZEM", {560, 420}}) {
    RadioButton1 = formy::Opcja(this, KV(RadioButton1), {20, 45, 320, 20}, "Teksty wbudowane (TRYB KASOWY)");
    RadioButton2 = formy::Opcja(this, KV(RadioButton2), {20, 67, 320, 20}, "Teksty wcześniej przesłane");
    RadioButton3 = formy::Opcja(this, KV(RadioButton3), {20, 89, 320, 20}, "Data i czas");
    RadioButton4 = formy::Opcja(this, KV(RadioButton4), {20, 111, 320, 20}, "Dowolna linia informacyjna na wyświetlaczu");
    RadioButton7 = formy::Opcja(this, KV(RadioButton7), {20, 133, 320, 20}, "Dowolna zawartość wyświetlacza");
    // Defaults: built-in texts on the customer display.
    RadioButton1->setChecked(true);

    GroupBox1 = formy::Grupa(this, KV(GroupBox1), {370, 45, 170, 75}, " Wyświetlacz ");
    RadioButton5 = formy::Opcja(GroupBox1, KV(RadioButton5), {12, 22, 140, 20}, "Klienta");
    RadioButton6 = formy::Opcja(GroupBox1, KV(RadioButton6), {12, 46, 140, 20}, "Operatora");
    RadioButton5->setChecked(true);
    // Two separate groups, so one mode and one display can be checked at the same time.
    formy::GrupaOpcji({RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton7});
    formy::GrupaOpcji({RadioButton5, RadioButton6});

    formy::Wiersze w(this, {.x = 20, .y = 170, .krok = 26, .podpis = 90, .pole = 200});
    for (int i = 0; i < 4; ++i)
        w.Pole(formy::Nr("Label", i + 2), formy::Nazwa(Edit[i], formy::Nr("Edit", i + 1)),
               QString("Linia %1:").arg(i + 1), {.maks = 20});
    // The line number starts at "1" in a 40 px field.
    w.Pole("Label6", KV(Edit5), "Numer linii:", {.tekst = "1", .szerokosc = 40});
    // Only a line number 1 to 4 can be typed (the design's MaxLength 2 gives nothing more).
    Edit5->setValidator(new QRegularExpressionValidator(QRegularExpression("[1-4]"), Edit5));
    // The arrows sit flush against the right edge of Edit5, at the same height.
    UpDown1 = formy::StrzalkiGoraDol(this, KV(UpDown1), {Edit5->x() + Edit5->width(), Edit5->y(), 17, 21}, Edit5, 1,
                                     4, 1);
    formy::Przyciski(this, {160, 375},
                     {{KV(BitBtn1), "OK", [this] { PokazStrone(GroupBox2, {10, 70}); }},
                      {KV(BitBtn2), "ANULUJ", [this] { close(); }}});

    // Both pages are built inside this window and are only shown over the choices by PokazStrone.
    GroupBox2 = StronaOkna(this, KV(GroupBox2), {540, 295}, "UWAGI");
    UwagiStrony(GroupBox2, {
        {"Label7", "1. Wysłanie sekwencji do wyświetlacza klienta w trakcie transakcji lub w 45 sek. po, powoduje "
                   "zbuforowanie operacji."},
        {"Label8", "2. Dla wyświetlacza operatora operacje są wykonywane \"on-line\"."},
        {"Label9", "3. Jeżeli wyświetlacz operatora i klienta są wspólne, sekwencje wysyłane na wyświetlacz "
                   "operatora są ignorowane."},
        {"Label10", "4.  Dla wyświetlacza LED sekwencja ignorowana."},
        {"Label11", "5. Wszystkie przesłane linie drukują się po raporcie dobowym."},
    });
    formy::Przyciski(GroupBox2, {150, 255},
                     {{KV(BitBtn3), "OK", [this] { BitBtn3Click(); }},
                      {KV(BitBtn4), "ANULUJ", [this] { GroupBox2->hide(); }}});

    GroupBox3 = StronaOkna(this, KV(GroupBox3), {540, 200}, "INFORMACJA");
    UwagiStrony(GroupBox3, {
        {"Label12", "1. Między dwoma raportami dobowymi można przesłać 40 różnych linii."},
        {"Label13", "2. Domyślny tryb wyświetlania, przywracamy po przez wybranie opcji TRYB KASOWY."},
    });
    formy::Przyciski(GroupBox3, {220, 155}, {{KV(BitBtn5), "OK", [this] { SchowajStrone(GroupBox3, BitBtn1); }}});

}

void TForm78::BitBtn3Click() {
    // Customer is 1 and operator 0, as the display byte of every command below.
    const std::uint8_t wyswietlacz = RadioButton5->isChecked() ? 1 : 0;
    // Read before anything is sent: an empty line number stops the handler with nothing sent.
    const int numer = formy::Calkowita(Edit5);
    // Modes 0, 1 and 2 go through DfDspCmd; the first page's options form one group, so at most
    // one of these three sends.
    if (RadioButton1->isChecked()) DfDspCmd(wyswietlacz, 0);
    if (RadioButton2->isChecked()) DfDspCmd(wyswietlacz, 1);
    if (RadioButton3->isChecked()) DfDspCmd(wyswietlacz, 2);
    std::array<std::string, 4> linie;
    // All four lines are recoded whatever the mode, though only the last two modes use them.
    for (int i = 0; i < 4; ++i) linie[i] = DoStronyDrukarki(formy::ZQt(Edit[i]->text()));
    if (RadioButton4->isChecked())
        DfDspTxtLine(wyswietlacz, static_cast<std::uint8_t>(numer - 1), linie.at(numer - 1));
    // Each of the four lines is followed by "\n", the last one included.
    if (RadioButton7->isChecked()) DfDspTxt(wyswietlacz, linie[0] + "\n" + linie[1] + "\n" + linie[2] + "\n" + linie[3] + "\n");
    // The notes close and the information page opens after every send, whatever mode was chosen.
    GroupBox2->hide();
    PokazStrone(GroupBox3, {10, 130}, BitBtn5);
}
