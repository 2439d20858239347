#include "register_ui/databases/cashier_program_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/max_length.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/cashier_data.h"

formy::OknoGlobalne<TForm30> Form30;

namespace {

constexpr std::uint32_t kKolorFlagi = 5836043;

QStringList ListaRaportow() {
    QStringList l;
    for (int k = 0; k < kv::baza::kLiczbaRaportow; ++k) l << kasjerzy::TekstListy(k);
    return l;
}

}  // namespace

TForm30::TForm30()
    : OknoProgramowaniaBazy({"Form30", "Baza kasjerów ( programowanie )", "BAZA  KASJERÓW  ( PROGRAMOWANIE )", {500, 480}},
                            bazy::BazaKatalogu(kv::baza::Baza::Kasjerzy)) {
    formy::Wiersze w(this, {.x = 40, .y = 64, .krok = 30, .podpis = 150, .pole = 140});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 1, .szerokosc = 40});
    w.Pole("Label3", KV(Edit2), "NAZWA KASJERA", {.maks = 10});
    w.Pole("Label4", KV(Edit3), "HASLO", {.maks = 4});
    w.Dodaj("Label5", "RABATY Z BAZY", formy::PoleWyboru(this, KV(CheckBox1), w.Miejsce(), ""), {.szerokosc = 20});
    w.Dodaj("Label6", "RABATY Z REKI", formy::PoleWyboru(this, KV(CheckBox2), w.Miejsce(), ""), {.szerokosc = 20});
    formy::CzerwonyPrzyFokusie(CheckBox1, kKolorFlagi);
    formy::CzerwonyPrzyFokusie(CheckBox2, kKolorFlagi);

    // The permission slots: the slot's number and its report kind side by side, the five
    // kinds one under another below them.
    const int y = w.Y() + 10;
    formy::Etykieta(this, "Label7", 40, y, "UPRAWNIENIA");
    formy::Etykieta(this, "Label8", 40, y + 24, "NR.");
    formy::Etykieta(this, "Label9", 110, y + 24, "RAPORT");
    ComboBox2 = formy::Lista(this, KV(ComboBox2), {40, y + 42, 56, 22}, true, {"1", "2", "3", "4", "5"});
    ComboBox2->setEditText("1");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {110, y + 42, 350, 22}, true, ListaRaportow());
    ComboBox1->setEditText(kasjerzy::TekstListy(0));
    QLabel** sloty[] = {&Label10, &Label11, &Label12, &Label13, &Label14};
    for (int k = 0; k < kasjerzy::kEdytowaneUprawnienia; ++k) {
        const int ys = y + 74 + k * 22;
        formy::Etykieta(this, formy::Nr("Label", 15 + k), 60, ys, QString::number(k + 1));
        *sloty[k] = formy::Etykieta(this, formy::Nazwa(*sloty[k], formy::Nr("Label", 10 + k)), 110, ys, "---", 350);
    }
    formy::PrzyZmianieListy(ComboBox1, [this] { ComboBox1Change(); });

    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 436, 120, 28}, "PROGRAMUJ");
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, CheckBox1);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, ComboBox2);
    setTabOrder(ComboBox2, ComboBox1);
    setTabOrder(ComboBox1, BitBtn2);
    Programowanie({.numer = Edit1, .programuj = BitBtn2, .poEnter = BitBtn2, .zerujBezPytania = true});
    // This database's question reads without Polish letters.
    PytanieStatystyk()->Linia("Label61")->setText("Czy wyzerowac statystyki?");
    PytanieStatystyk()->findChild<QPlainTextEdit*>("Memo1")->setPlainText(
        "Zerowanie statystyk spowoduje zaprogramowanie\nrekordu z zerowymi wartosciami.");
}

void TForm30::Otworz() {
    // What the model's record holds: the discount flags, the permitted reports (a slot number
    // to choose where there is more than one slot), the password's length.
    const kv::baza::UkladRekordu* u = UkladKasjera();
    if (!u) return;
    const bool flagi = kv::baza::Pole(*u, "RabatyZBazy") != kv::baza::kBrakPola;
    const int sloty = kv::baza::LiczbaUprawnien(*u);
    CheckBox1->setEnabled(flagi);
    CheckBox2->setEnabled(flagi);
    formy::OgraniczDlugosc(Edit3, kv::baza::DlugoscHasla(*u));
    ComboBox1->setEnabled(sloty > 0);
    ComboBox2->setEnabled(sloty > 1);
}

int TForm30::KodRaportu(const QString& tekst) { return kasjerzy::KodRaportu(tekst); }

QString TForm30::OpisRaportu(int kod) { return kasjerzy::OpisRaportu(kod); }

QLabel* TForm30::EtykietaSlotu(int k) const {
    QLabel* const sloty[] = {Label10, Label11, Label12, Label13, Label14};
    return sloty[k - 1];
}

void TForm30::UstawRaportKasjera(const QString& tekst) {
    const QString slot = ComboBox2->currentText();
    for (int k = 1; k <= kasjerzy::kEdytowaneUprawnienia; ++k) {
        if (slot != QString::number(k)) continue;
        RaportyKasjera[static_cast<std::size_t>(k - 1)] = KodRaportu(tekst);
        EtykietaSlotu(k)->setText(tekst);
    }
}

void TForm30::ComboBox1Change() {
    const QString tekst = ComboBox1->currentText();
    for (int k = 0; k < kv::baza::kLiczbaRaportow; ++k)
        if (tekst == kasjerzy::TekstListy(k)) return UstawRaportKasjera(tekst);
}

const kv::baza::UkladRekordu* TForm30::UkladKasjera() {
    return kv::baza::UkladBazy(kv::baza::Baza::Kasjerzy, ModelKasy.TypKasy);
}

formy::Wiazanie TForm30::Pola() const {
    formy::Wiazanie p{{Edit2, 0}, {Edit3, 1}};
    const kv::baza::UkladRekordu* u = UkladKasjera();
    const auto pole = [u](const char* nazwa) { return bazy::PoleWiazania(u ? kv::baza::Pole(*u, nazwa) : kv::baza::kBrakPola); };
    p.Dodaj({CheckBox1, pole("RabatyZBazy"), "0", formy::Postac::Flaga});
    p.Dodaj({CheckBox2, pole("RabatyZReki"), "0", formy::Postac::Flaga});
    // The permission slot and its report kind start again from slot 1; the slot labels only for
    // a free number: after a write they stay until the number is next left.
    p.Dodaj({ComboBox2, formy::kBezPola, "1"});
    p.Dodaj({ComboBox1, formy::kBezPola, kasjerzy::TekstListy(0)});
    for (int k = 1; k <= kasjerzy::kEdytowaneUprawnienia; ++k)
        p.Dodaj({EtykietaSlotu(k), formy::kBezPola, "---", formy::Postac::Tekst, bazy::chwila::Wolny});
    return p;
}

std::vector<std::span<std::string>> TForm30::RekordyZajetosci() const {
    return bazy::RekordyBazy(kv::baza::Baza::Kasjerzy);  // models 1 and 2 share theirs
}

void TForm30::Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const {
    const kv::baza::UkladRekordu* u = UkladKasjera();
    if (!u) return;
    for (int k = 1; k <= kv::baza::LiczbaUprawnien(*u); ++k)
        rekord[static_cast<std::size_t>(kv::baza::PoleUprawnienia(*u, k))] =
            std::to_string(RaportyKasjera[static_cast<std::size_t>(k - 1)]);
    // Kept statistics go back as the load of the number read them.
    if (const auto s = kv::baza::StatystykiKasjera(*u); s && zerujStatystyki)
        for (int f = s->od; f <= s->do_; ++f) rekord[static_cast<std::size_t>(f)] = "0";
}

void TForm30::Wczytany() {
    const std::span<std::string> r = Rekord();
    Pola().ZRekordu(r);
    const kv::baza::UkladRekordu* u = UkladKasjera();
    if (!u) return;
    // Every permission the record holds comes back with it, so that programming the cashier
    // again writes them back (an empty name included); the first five slots are shown.
    for (int k = 1; k <= kv::baza::LiczbaUprawnien(*u); ++k) {
        const int kod = formy::Calkowita(formy::DoQt(r[static_cast<std::size_t>(kv::baza::PoleUprawnienia(*u, k))]));
        RaportyKasjera[static_cast<std::size_t>(k - 1)] = kod;
        if (k <= kasjerzy::kEdytowaneUprawnienia) EtykietaSlotu(k)->setText(OpisRaportu(kod));
    }
}

void TForm30::Wolny() {
    // The controls as the binding describes a free number; the permission codes, which no
    // control holds, start from none.
    Domyslne(bazy::chwila::Wolny);
    ZwolnijRekordy();
    RaportyKasjera.fill(0);
}
