/*
 * Builds and runs the sale-check dialog: the person types a goods name, picks a VAT letter from A
 * to G, and OK sends one query down whichever route NaTrasie picks at that moment. On the KORVAN
 * route DfDbChkPlu gets the converted letter and the name and leaves its answer in those same two
 * strings. On the other route the name and letter go into Rekord<S_D_DBREPRS>, RaportBazyDrukarki
 * runs, and fields 2 and 3 of that record are read back. Both routes end in BrakOdpowiedzi,
 * Niezablokowany or Zablokowany, which set two display-only radio buttons and Label12.
 */
#include "printer_ui/sale_check_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/conversion.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/max_length.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan/report_commands.h"
#include "printer_ui/route.h"
#include "velmira/printer_reports.h"

formy::OknoGlobalne<TForm54> Form54;

namespace {

// Swallows the mouse and keys aimed at a control, so it only shows what the program sets.
class BezWejscia : public QObject {
public:
    using QObject::QObject;
    // Returning true consumes the event, so clicks and keys never reach the button. Every other
    // event type, painting included, passes on, so the button still draws the checked state the
    // program gives it.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return true;
            default:
                return false;
        }
    }
};

// A radio button that only shows a state: the person cannot change it.
QRadioButton* Wskaznik(QWidget* rodzic, const formy::Nazwa& nazwa, QRect miejsce, const QString& tekst) {
    QRadioButton* r = formy::Opcja(rodzic, nazwa, miejsce, tekst);
    // The filter is given the button as its parent, so Qt deletes it together with the button.
    r->installEventFilter(new BezWejscia(r));
    // With no focus, Tab never stops on a control that would ignore every key anyway.
    r->setFocusPolicy(Qt::NoFocus);
    return r;
}

}  // namespace

TForm54::TForm54() : Dialog({"Form54", "Kontrola bazy danych", "KONTROLA BAZY DANYCH", {460, 270}}) {
    formy::Wiersze w(this, {.x = 25, .y = 55, .krok = 30, .podpis = 150, .pole = 260});
    w.Pole("Label2", KV(Edit2), "Nazwa towaru w bazie", {.maks = 40});
    w.Lista("Label3", KV(ComboBox3), "Stawka PTU", true, {"A", "B", "C", "D", "E", "F", "G"},
            {.tekst = "A", .szerokosc = 50});
    // Caps the list's typed text at one character, so a typed entry stays a single VAT letter.
    formy::OgraniczDlugosc(ComboBox3->lineEdit(), 1);

    formy::Etykieta(this, "Label4", 25, 125, "Odpowiedź drukarki");
    formy::Etykieta(this, "Label5", 45, 152, "Status");
    RadioButton2 = Wskaznik(this, KV(RadioButton2), {175, 150, 250, 20}, "Towar niezablokowany");
    RadioButton1 = Wskaznik(this, KV(RadioButton1), {175, 172, 250, 20}, "Towar zablokowany");
    formy::Etykieta(this, "Label6", 45, 200, "PTU");
    Label12 = formy::Etykieta(this, KV(Label12), 175, 200, "---", 260);

    formy::Przyciski(this, {120, 230},
                     {{KV(BitBtn1), "OK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(Edit2)}});
}

void TForm54::FormShow() {
    // The status radio buttons keep the last answer.
    Edit2->clear();
    // Index 0 is "A", the same as the list's starting text.
    ComboBox3->setCurrentIndex(0);
    Label12->setText("---");
}

void TForm54::BrakOdpowiedzi() {
    // Unchecking one of an exclusive pair needs the exclusivity off for the moment.
    for (QRadioButton* r : {RadioButton1, RadioButton2}) {
        // While auto-exclusive is on, Qt refuses to uncheck the checked button of the pair.
        // Switching it off for the moment lets both end up unchecked, and switching it back on
        // keeps later setChecked(true) calls unchecking the partner.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    Label12->setText("---");
}

void TForm54::Niezablokowany() {
    RadioButton2->setChecked(true);
    // Cleared rather than set to "---": an unlocked item comes with no rate.
    Label12->clear();
}

void TForm54::Zablokowany(const std::string& stawka) {
    // Auto-exclusivity unchecks RadioButton2 here, so only one answer is ever shown.
    RadioButton1->setChecked(true);
    Label12->setText(formy::DoQt(stawka));
}

void TForm54::BitBtn1Click() {
    // Both texts are read before NaTrasie. The lambdas capture them by reference, which holds
    // because NaTrasie runs its chosen lambda before it returns.
    const std::string nazwa = formy::ZQt(Edit2->text());
    const std::string litera = formy::ZQt(ComboBox3->currentText());
    NaTrasie(
        [&] {
            // stawka and blokada go in holding the converted letter and the name, and are read
            // after the call as the answer: the rate and the flag "N" or "T".
            std::string stawka = LiteraPTUNaCyfre(litera);
            std::string blokada = nazwa;
            if (!DfDbChkPlu(stawka, blokada)) return BrakOdpowiedzi();
            // "101,00" is tested before the flag, so the flag is not looked at then. A flag other
            // than "N" or "T" leaves the display as it was.
            if (stawka == "101,00")
                Label12->setText("Towar nie był jeszcze sprzedawany");
            else if (blokada == "N")
                Niezablokowany();
            else if (blokada == "T")
                Zablokowany(stawka + " %");
        },
        [&] {
            auto& r = Rekord<S_D_DBREPRS>;
            r[0] = nazwa;
            // The letter itself is sent on this route, not its LiteraPTUNaCyfre form.
            r[1] = litera;
            // Emptied first, so a query that got no answer is not read as the previous one.
            r[2].clear();
            r[3].clear();
            RaportBazyDrukarki();
            // A field 2 other than empty, "0" or "1" changes nothing on screen.
            if (r[2].empty())
                BrakOdpowiedzi();
            else if (r[2] == "0")
                Niezablokowany();
            else if (r[2] == "1")
                Zablokowany(r[3]);
        });
}
