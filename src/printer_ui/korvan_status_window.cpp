/*
 * Builds the small status tool window and handles its two POBIERZ buttons. Each button sends one
 * query, then either marks its row as unanswered or writes the state's text and its code. The
 * upper row uses the general-state query with codes 0 to 8, and the lower row uses the mechanism
 * query with codes 0 to 3. A code outside its range shows "?".
 */
#include "printer_ui/korvan_status_window.h"

#include <QLabel>
#include <QPushButton>
#include <string>

#include "forms/colours.h"
#include "core/device_wait.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/text_bridge.h"
#include "korvan/queries.h"

formy::OknoGlobalne<TForm79> Form79;

namespace {

// The code in decimal when it is one of the listed ones (0..najwyzszy), else "?".
QString TekstKodu(int kod, int najwyzszy) { return kod >= 0 && kod <= najwyzszy ? QString::number(kod) : "?"; }

}  // namespace

TForm79::TForm79() : Formularz("Form79", " STATUS", {332, 145}, {.narzedziowe = true, .miejsce = QPoint(50, 50)}) {
    Image3 = formy::Obraz(this, "Image3", {0, 0, 332, 145}, QColor(226, 232, 246), QColor(150, 165, 205));
    Label2 = formy::Etykieta(this, "Label2", 10, 12, "Ogólny");
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {222, 8, 100, 26}, "POBIERZ", QStyle::SP_BrowserReload);
    Label6 = formy::Etykieta(this, "Label6", 22, 42, "Brak błędu", 250);
    Label8 = formy::Etykieta(this, "Label8", 280, 42, "-----", 42);
    Label3 = formy::Etykieta(this, "Label3", 10, 82, "Mechanizmu");
    BitBtn1 = formy::Przycisk(this, "BitBtn1", {222, 78, 100, 26}, "POBIERZ", QStyle::SP_BrowserReload);
    Label1 = formy::Etykieta(this, "Label1", 22, 112, "Brak błędu", 250);
    Label9 = formy::Etykieta(this, "Label9", 280, 112, "-----", 42);
    // Bold text is wider, so each heading is resized to its new size hint after the font change.
    for (QLabel* l : {Label2, Label3}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->resize(l->sizeHint());
        formy::UstawKolorTekstu(l, formy::clNavy);
    }
    formy::Obsluz(BitBtn2, [this] { BitBtn2Click(); });
    formy::Obsluz(BitBtn1, [this] { BitBtn1Click(); });
}

// A printer that gave no answer is shown as such, not as the code a silent query returns.
void TForm79::BitBtn2Click() {
    const int kod = DfSprn(1);
    // The check reads the outcome of the query just sent, so it has to come after it. On no answer
    // the row gets kBrakOdpowiedzi and "-----", and kod is never shown.
    if (BezOdpowiedzi(Label6, Label8)) return;
    Label6->setText(formy::DoQt(OpisStanuDrukarkiDf(kod)));
    Label8->setText(TekstKodu(kod, 8));
}

void TForm79::BitBtn1Click() {
    const int kod = DfSdev(1);
    if (BezOdpowiedzi(Label1, Label9)) return;
    Label1->setText(formy::DoQt(OpisStanuMechanizmuDf(kod)));
    // Example: kod 2 shows "2", while kod 5 or -1 shows "?" beside the mechanism text.
    Label9->setText(TekstKodu(kod, 3));
}

bool TForm79::BezOdpowiedzi(QLabel* tekst, QLabel* kod) {
    if (!kv::AkcjaZakonczona()) return false;
    tekst->setText(QString::fromUtf8(kBrakOdpowiedzi));
    kod->setText("-----");
    return true;
}
