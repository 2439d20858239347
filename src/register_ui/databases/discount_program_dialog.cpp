/*
 * Builds the dialog that programs one discount or markup record. It has three edits, two radio
 * pairs and a disabled turnover edit, and hands the number edit and the PROGRAMUJ button to the
 * base's programming flow. The base then calls back: Pola and Statystyki give the field bindings,
 * ModelZapisu the record layout, and Uzupelnij writes the radio pairs into the record before a
 * write. Wczytany, PrzyPokazaniu and PoZapisie refresh the controls on load, on show and after a
 * write. ZObrotem decides, in each of these, whether the model keeps a turnover.
 */
#include "register_ui/databases/discount_program_dialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/rows.h"
#include "register_ui/databases/discount_read_dialog.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm33> Form33;

namespace {

// True when the register type has extended databases; this one test gates the turnover binding,
// the record layout passed on write and the clearing of Edit4 after a write.
bool ZObrotem() { return kv::baza::RozszerzoneBazy(ModelKasy.TypKasy); }

constexpr std::uint32_t clAqua = 0xFFFF00;

// A radio button whose caption is aqua while it has the focus, white otherwise.
void PodswietlPrzyFokusie(QRadioButton* r) {
    formy::UstawKolor(r, formy::clWhite);
    formy::PrzyWejsciu(r, [r] { formy::UstawKolor(r, clAqua); });
    formy::PrzyWyjsciu(r, [r] { formy::UstawKolor(r, formy::clWhite); });
}

}  // namespace

TForm33::TForm33()
    : OknoProgramowaniaBazy({"Form33", "Baza rabatów-narzutów", "BAZA RABATÓW / NARZUTÓW  ( PROGRAMOWANIE )", {500, 370}},
                            bazy::BazaKatalogu(kv::baza::Baza::Rabaty)) {
    formy::Wiersze w(this, {.x = 40, .y = 64, .krok = 32, .podpis = 150, .pole = 90});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 1, .szerokosc = 40});
    w.Pole("Label3", KV(Edit2), "NAZWA", {.maks = 16, .szerokosc = 200});
    w.Pole("Label4", KV(Edit3), "WARTOŚĆ", {.maks = 9});
    GroupBox1 = formy::Grupa(this, "GroupBox1", {40, w.Y(), 180, 80}, "TYP");
    RadioButton1 = formy::Opcja(GroupBox1, "RadioButton1", {12, 22, 150, 22}, "Rabat");
    RadioButton2 = formy::Opcja(GroupBox1, "RadioButton2", {12, 48, 150, 22}, "Narzut");
    GroupBox2 = formy::Grupa(this, "GroupBox2", {240, w.Y(), 180, 80}, "RODZAJ");
    RadioButton3 = formy::Opcja(GroupBox2, "RadioButton3", {12, 22, 150, 22}, "Procentowy");
    RadioButton4 = formy::Opcja(GroupBox2, "RadioButton4", {12, 48, 150, 22}, "Kwotowy");
    // Defaults of discount and percentage, so a record written without touching the pairs gets "0"
    // in both its type and kind fields through Uzupelnij.
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) PodswietlPrzyFokusie(r);
    // Skips three rows of 32, which is 96, so the turnover row lands below the two group boxes,
    // which share one Y and are 80 high.
    w.Pomin(3);
    // Disabled: the turnover is only read from the register and never typed.
    w.Pole("Label5", KV(Edit4), "OBRÓT", {.maks = 9, .tekst = "00,00", .wlaczone = false});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 326, 120, 28}, "PROGRAMUJ");
    Programowanie({.numer = Edit1, .programuj = BitBtn2, .poEnter = BitBtn2, .pytanie = "GroupBox3"});
}

formy::Wiazanie TForm33::Pola() const { return {{Edit2, PoleZapisu("Nazwa")}, {Edit3, PoleZapisu("Wartosc")}}; }

// Only the registers of models 5 to 7 count a turnover per record.
formy::Wiazanie TForm33::Statystyki() const {
    // On other models the binding is empty, so Edit4 is neither loaded nor written and keeps the
    // "00,00" set on show.
    if (!ZObrotem()) return {};
    return {{Edit4, PoleZapisu("Obrot"), "00,00"}};
}

std::uint8_t TForm33::ModelZapisu() const { return ZObrotem() ? ModelKasy.TypKasy : 0; }

void TForm33::Uzupelnij(std::span<std::string> rekord, bool) const {
    // Type is "1" for markup and "0" for discount; kind is "2" for amount and "0" for percentage.
    // These are the codes Wczytany reads back and the read dialog turns into words.
    rekord[PoleZapisu("Typ")] = RadioButton2->isChecked() ? "1" : "0";
    rekord[PoleZapisu("Rodzaj")] = RadioButton4->isChecked() ? "2" : "0";
}

void TForm33::PrzyPokazaniu() {
    Edit2->setText("");
    Edit3->setText("");
    Edit4->setText("00,00");
}

void TForm33::Wczytany() {
    // The base runs first so the edits are filled from the record before the radios are set from
    // fields 2 (type) and 3 (kind) of the same record.
    OknoProgramowaniaBazy::Wczytany();
    // A digit the pair does not know leaves the pair as it was.
    const auto r = Rekord();
    if (r[2] == "0") RadioButton1->setChecked(true);
    if (r[2] == "1") RadioButton2->setChecked(true);
    if (r[3] == "0") RadioButton3->setChecked(true);
    if (r[3] == "2") RadioButton4->setChecked(true);
}

void TForm33::PoZapisie() {
    // Name and value are cleared after every write; the turnover is cleared only where the model
    // keeps one, and elsewhere stays "00,00".
    Edit2->setText("");
    Edit3->setText("");
    // Empty until the number is left again, which shows the next record's turnover.
    if (ZObrotem()) Edit4->setText("");
}
