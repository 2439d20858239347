/*
 * Dialog for the currency conversion setting: on or off, the direction, the currency symbol and
 * the rate. Otworz reads all four with CurrRateGet and sets the radio buttons and edits.
 * RadioButton1 and RadioButton2 enable or grey the panel that holds the other fields, and OK sends
 * the current choice with CurrRateSet. The direction flag is true for RadioButton4 both when read
 * and when sent, so an unchanged setting goes back as it came.
 */
#include "printer_ui/currency_conversion_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "core/notify.h"
#include "core/pos_device.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/edit_mask.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "printer_ui/document_dialog_frame.h"
#include "printer_ui/route.h"

formy::OknoGlobalne<TPrzeliczanie> Przeliczanie;

namespace {

constexpr QSize kRamka = {420, 300};
// Background of the two edits while they are enabled.
constexpr std::uint32_t kTloPol = 15383225;
// Disabled captions: the grey of disabled text on the desktops this program came from, which
// reads on the whole background, its darker lower end too.
constexpr std::uint32_t kSzaryTekst = 0x6D6D6D;

// The palette's button face as a colour number (the design's clBtnFace).
std::uint32_t KolorPrzycisku() {
    const QColor c = QApplication::palette().color(QPalette::Button);
    // Red goes in the lowest byte, green in the next and blue above: red 0x10, green 0x20, blue
    // 0x30 give 0x302010.
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace

TPrzeliczanie::TPrzeliczanie() : Formularz("Przeliczanie", kTytulDialoguWaluty, kRamka, {.bezRamki = true}) {
    GroupBox1 = RamkaDialogu(this, kRamka, "PRZELICZANIE");
    GroupBox2 = formy::Grupa(GroupBox1, "GroupBox2", {20, 44, 380, 52}, " Przeliczanie waluty ");
    RadioButton1 = formy::Opcja(GroupBox2, "RadioButton1", {20, 22, 150, 20}, "Włączone");
    RadioButton2 = formy::Opcja(GroupBox2, "RadioButton2", {200, 22, 150, 20}, "Wyłączone");
    // Conversion is on by default, which matches the enabled fields that UaktywnijPola sets below.
    RadioButton1->setChecked(true);

    Panel1 = formy::Panel(GroupBox1, "Panel1", {20, 104, 380, 140});
    GroupBox3 = formy::Grupa(Panel1, "GroupBox3", {0, 0, 380, 72}, " Sposób wyliczania wartości ");
    RadioButton3 = formy::Opcja(GroupBox3, "RadioButton3", {20, 22, 350, 20},
                                "przeliczanie z waluty ewidencyjnej na przesłaną");
    RadioButton4 = formy::Opcja(GroupBox3, "RadioButton4", {20, 44, 350, 20},
                                "przeliczanie z waluty przesłanej na ewidencyjną");
    RadioButton3->setChecked(true);
    formy::Wiersze w(Panel1, {.x = 20, .y = 82, .krok = 28, .podpis = 90, .pole = 100});
    w.Pole("Label2", KV(Edit1), "Symbol:", {.maks = 3, .szerokosc = 50, .wielkie = true});
    w.PoleMaski("Label3", KV(MaskEdit1), "Przelicznik:", "9999,999999;1;0");
    // Greyed, every caption of the panel (its group, its radio buttons, "Symbol:", "Przelicznik:")
    // shows the one disabled grey, readable where the panel lies on the background's darker part.
    QPalette szary = Panel1->palette();
    // Only the Disabled colour group changes, so the panel looks as before while enabled. Child
    // widgets inherit the panel's palette unless they set their own.
    for (auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        szary.setColor(QPalette::Disabled, rola, formy::KolorVcl(kSzaryTekst));
    Panel1->setPalette(szary);
    formy::Przyciski(GroupBox1, {100, 256},
                     {{KV(BitBtn3), "OK", [this] { BitBtn3Click(); }},
                      {KV(BitBtn4), "ANULUJ", [this] { BitBtn4Click(); }}});
    // Called only after every field exists, because it touches Edit1 and MaskEdit1.
    UaktywnijPola();

    // The choice made with the keyboard enables or greys the fields as the click does.
    formy::PoWyborze(RadioButton1, [this] { RadioButton1MouseUp(); });
    formy::PoWyborze(RadioButton2, [this] { RadioButton2MouseUp(); });
}

void TPrzeliczanie::FormCreate() { UstawRozmiarKlienta(GroupBox1->size()); }

bool TPrzeliczanie::Otworz() {
    bool wlaczony = false, kierunek = false;
    // Placeholders handed to CurrRateGet; on a failed read none of them reaches the fields.
    std::string waluta = "???", kurs = "0000,000000";
    const int status = PosDevice->CurrRateGet(wlaczony, kierunek, waluta, kurs);
    if (status != STATUS_OK) {
        ZglosWynikPos(status, kBladCurrRateGet);
        // False once the failure has been reported; no radio button or edit has been changed.
        return false;
    }
    if (wlaczony) {
        RadioButton1->setChecked(true);
        UaktywnijPola();
    } else {
        RadioButton2->setChecked(true);
        WygasPola();
    }
    (kierunek ? RadioButton4 : RadioButton3)->setChecked(true);
    Edit1->setText(formy::DoQt(waluta));
    MaskEdit1->setText(formy::DoQt(kurs));
    return true;
}

void TPrzeliczanie::UaktywnijPola() {
    Panel1->setEnabled(true);
    for (QLineEdit* e : {Edit1, MaskEdit1}) {
        formy::UstawKolor(e, kTloPol);
        formy::UstawKolorTekstu(e, formy::clBlack);
    }
}

void TPrzeliczanie::WygasPola() {
    Panel1->setEnabled(false);
    for (QLineEdit* e : {Edit1, MaskEdit1}) {
        formy::UstawKolor(e, formy::clGray);
        // Greyed edits get a grey background and text in the palette's button-face colour.
        formy::UstawKolorTekstu(e, KolorPrzycisku());
    }
}

void TPrzeliczanie::RadioButton1MouseUp() {
    // Acts only when this button has ended up selected, so a release that selects nothing leaves
    // the fields alone.
    if (RadioButton1->isChecked()) UaktywnijPola();
}

void TPrzeliczanie::RadioButton2MouseUp() {
    if (RadioButton2->isChecked()) WygasPola();
}

// Drops the character at index 4, the mask's comma, and turns blanks into zeros. For example, "
// 12,5     " becomes "0012500000": ten digits, of which the last six are the fraction.
std::string TPrzeliczanie::KursDoWyslania() const {
    QString kurs = formy::TekstMaski(MaskEdit1);
    kurs.remove(4, 1);
    kurs.replace(' ', '0');
    return formy::ZQt(kurs);
}

void TPrzeliczanie::BitBtn3Click() {
    // The direction is the inverse of RadioButton3, the same mapping Otworz uses when reading. The
    // rate is sent in KursDoWyslania's form, without the comma.
    const int status = PosDevice->CurrRateSet(RadioButton1->isChecked(), !RadioButton3->isChecked(),
                                              formy::ZQt(Edit1->text()), KursDoWyslania());
    if (ZglosWynikPos(status, kBladCurrRateSet)) PokazInformacje(kSukcesCurrRateSet);
}

void TPrzeliczanie::BitBtn4Click() { close(); }
