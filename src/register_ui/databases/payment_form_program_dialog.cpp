/*
 * Programs one payment form through the program-dialog base, with overrides that tell the base
 * what to bind, check and write. Waluty() decides every model-dependent part: the currency fields
 * bound, the WALUTA kind offered and the record layout written. The kind list is outside the
 * binding, so Uzupelnij writes its code and Wczytany reads it back.
 */
#include "register_ui/databases/payment_form_program_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/payment_form_read_dialog.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm39> Form39;

namespace {

bool Waluty() { return kv::baza::RozszerzoneBazy(ModelKasy.TypKasy); }

const QString kWaluta = QStringLiteral("WALUTA");

}  // namespace

TForm39::TForm39()
    : OknoProgramowaniaBazy({"Form39", "Baza form płatności", "BAZA FORM PŁATNOŚCI ( PROGRAMOWANIE )", {460, 350}},
                            bazy::BazaKatalogu(kv::baza::Baza::FormyPlatnosci)) {
    formy::Wiersze w(this, {.x = 40, .y = 64, .krok = 30, .podpis = 160, .pole = 100});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 1, .szerokosc = 40});
    w.Pole("Label3", KV(Edit2), "NAZWA", {.maks = 18, .szerokosc = 200});
    ComboBox1 = w.Lista("Label4", KV(ComboBox1), "TYP", true, {"KARTA", "CZEK", "BON", "KREDYT"},
                        {.szerokosc = 140});
    // The register-counted and currency fields start disabled; only Wczytany, Wolny or the WALUTA
    // pick enable symbol and rate.
    w.Pole("Label5", KV(Edit3), "KWOTA Z TRANS.", {.maks = 9, .tekst = "00,00", .wlaczone = false});
    w.Pole("Label6", KV(Edit4), "SYMBOL", {.maks = 4, .wlaczone = false, .szerokosc = 60});
    w.Pole("Label7", KV(Edit5), "KURS", {.maks = 9, .tekst = "00,0000", .wlaczone = false});
    w.Pole("Label8", KV(Edit6), "OBRÓT W WALUCIE", {.maks = 9, .tekst = "00,00", .wlaczone = false});
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 306, 120, 28}, "PROGRAMUJ");
    formy::PrzyZmianieListy(ComboBox1, [this] { ComboBox1Change(); });
    Programowanie({.numer = Edit1, .programuj = BitBtn2, .poEnter = BitBtn2});
}

void TForm39::Otworz() {
    // The kinds of the model: a currency kind only where the register keeps currencies.
    ComboBox1->clear();
    for (const auto& [nazwa, kod] : RodzajePlatnosci()) ComboBox1->addItem(QString::fromUtf8(nazwa));
}

formy::Wiazanie TForm39::Pola() const {
    formy::Wiazanie p{{Edit2, PoleZapisu("Nazwa")}};
    // Symbol and rate are bound only where the record has them, because PoleZapisu throws
    // std::logic_error for a field the written layout lacks.
    if (Waluty()) p.Dodaj({Edit4, PoleZapisu("Symbol"), ""}).Dodaj({Edit5, PoleZapisu("Kurs"), "00,0000"});
    return p;
}

formy::Wiazanie TForm39::Statystyki() const {
    formy::Wiazanie p{{Edit3, PoleZapisu("KwotaZTransakcji"), "00,00"}};
    if (Waluty()) p.Dodaj({Edit6, PoleZapisu("ObrotWWalucie"), "00,00"});
    return p;
}

std::uint8_t TForm39::ModelZapisu() const { return Waluty() ? ModelKasy.TypKasy : 0; }

std::vector<std::span<std::string>> TForm39::RekordyZajetosci() const {
    return bazy::RekordyBazy(kv::baza::Baza::FormyPlatnosci);
}

bool TForm39::MoznaZapisac() {
    // A name is matched exactly against the current model's kinds, so "WALUTA" on a model without
    // currencies finds no code and is refused.
    if (KodRodzajuPlatnosci(ComboBox1->currentText())) return true;
    PokazBlad("Nie wybrano typu formy płatności."_w, "Wybierz typ z listy."_w);
    return false;
}

void TForm39::Uzupelnij(std::span<std::string> rekord, bool) const {
    // The kind code goes into the Typ field; for example "BON" gives "3". The zeroing flag does
    // not matter here.
    if (const auto kod = KodRodzajuPlatnosci(ComboBox1->currentText())) rekord[PoleZapisu("Typ")] = *kod;
}

void TForm39::PrzyPokazaniu() {
    // Every showing blanks the controls to their empty or zero patterns, before the base checks
    // the register.
    ComboBox1->setEditText("");
    Edit2->setText("");
    Edit3->setText("00,00");
    Edit4->setText("");
    Edit5->setText("00,0000");
    Edit6->setText("00,00");
}

void TForm39::Wczytany() {
    // With currencies, symbol and rate are enabled whatever kind the record holds, before the base
    // fills them.
    if (Waluty()) {
        Edit4->setEnabled(true);
        Edit5->setEnabled(true);
    }
    OknoProgramowaniaBazy::Wczytany();
    const auto r = Rekord();
    // The kind code sits in field 2 of a currency model's record and field 1 otherwise; a code
    // matching no kind leaves the list text unchanged.
    const std::string& kod = r[Waluty() ? 2 : 1];
    for (const auto& [nazwa, k] : RodzajePlatnosci())
        if (kod == k) ComboBox1->setEditText(QString::fromUtf8(nazwa));
}

void TForm39::Wolny() {
    if (Waluty()) {
        Edit4->setEnabled(true);
        Edit5->setEnabled(true);
    }
    OknoProgramowaniaBazy::Wolny();
    ComboBox1->setEditText("");
}

void TForm39::PoZapisie() {
    OknoProgramowaniaBazy::PoZapisie();
    ComboBox1->setEditText("");
}

void TForm39::ComboBox1Change() {
    // WALUTA enables symbol and rate; any other kind resets them to empty and "00,0000" and
    // disables them.
    if (ComboBox1->currentText() == kWaluta) {
        Edit4->setEnabled(true);
        Edit5->setEnabled(true);
        return;
    }
    Edit4->setText("");
    Edit5->setText("00,0000");
    Edit4->setEnabled(false);
    Edit5->setEnabled(false);
}
