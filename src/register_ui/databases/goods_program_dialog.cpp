#include "register_ui/databases/goods_program_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/goods_members.h"
#include "velmira/db_record_io.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm28> Form28;

namespace {

using kv::baza::kGrupyTowarowe;
using kv::baza::kOpakowania;
using towary::Czlon;

constexpr std::uint32_t kKolorFlagi = 5836043;
constexpr std::uint32_t clSilver = 0xC0C0C0;
const QString kKod = QStringLiteral("0000000000000");
const QString kKwota = QStringLiteral("00,00");
const QString kIlosc = QStringLiteral("00,000");

QStringList Liczby(int od, int doN) {
    QStringList l;
    for (int i = od; i <= doN; ++i) l << QString::number(i);
    return l;
}

void Ustaw(std::span<std::string> rekord, Czlon c, const std::string& wartosc) {
    const int f = towary::Pole(c);
    if (f != towary::kBrak) rekord[static_cast<std::size_t>(f)] = wartosc;
}

// Binds the control to the member's field on the current model; when the model's record lacks
// the member, the control only takes its default.
void Dodaj(formy::Wiazanie& w, Czlon c, QWidget* k, const QString& domyslny = {},
           formy::Postac p = formy::Postac::Tekst, unsigned kiedy = formy::kZawsze) {
    w.Dodaj({k, bazy::PoleWiazania(towary::Pole(c)), domyslny, p, kiedy});
}

// The name of the package or goods group numbered `numer`; `brak` when the register has no such
// record; "-" (nothing known) when it did not answer.
QString Nazwa(std::uint8_t baza, const QString& numer, const char* brak) {
    const auto n = towary::NazwaZBazy(baza, formy::Calkowita(numer));
    if (n.odczyt == bazy::Odczyt::Cisza) return QStringLiteral("-");
    return n.odczyt == bazy::Odczyt::Jest ? formy::DoQt(n.nazwa) : QString::fromUtf8(brak);
}

}  // namespace

TForm28::TForm28()
    : OknoProgramowaniaBazy({"Form28", "", "BAZA TOWARÓW  ( PROGRAMOWANIE )", {520, 520}},
                            {.numer = towary::kBazaTowarow, .liczba = [] { return 0; }}) {
    formy::Wiersze w(this, {.x = 40, .y = 62, .krok = 30, .podpis = 170, .pole = 150});
    w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 5, .szerokosc = 70});
    w.Pole("Label3", KV(Edit2), "NAZWA TOWARU", {.maks = 16, .szerokosc = 200});
    w.Pole("Label4", KV(Edit3), "KOD KRESKOWY", {.maks = 13, .tekst = kKod});
    w.Pole("Label5", KV(Edit4), "CENA", {.tekst = kKwota});
    w.Dodaj("Label6", "SZTYWNA", formy::PoleWyboru(this, KV(CheckBox1), w.Miejsce(), ""), {.szerokosc = 22});
    w.Dodaj("Label7", QString::fromUtf8("CAŁKOWITA"),
            formy::PoleWyboru(this, KV(CheckBox2), w.Miejsce(), ""), {.szerokosc = 22});
    const int yOpakowania = w.Y();
    w.Lista("Label8", KV(ComboBox1), "NUMER OPAKOWANIA", true, Liczby(0, 15), {.tekst = "0", .szerokosc = 60});
    Label12 = formy::Etykieta(this, "Label12", 40 + 170 + 70, yOpakowania + 3, "-", 180);
    w.Lista("Label9", KV(ComboBox2), "STAWKA", true, {"A", "B", "C", "D", "E", "F", "G"},
            {.tekst = "A", .szerokosc = 60});
    w.Pole("Label10", KV(Edit5), QString::fromUtf8("ILOŚĆ"), {.tekst = kIlosc, .wlaczone = false});
    formy::UstawKolorTekstu(w.OstatniPodpis(), clSilver);
    w.Pole("Label11", KV(Edit6), QString::fromUtf8("WARTOŚĆ"), {.tekst = kKwota, .wlaczone = false});
    formy::UstawKolorTekstu(w.OstatniPodpis(), clSilver);
    const int yGrupy = w.Y();
    w.Lista("Label13", KV(ComboBox3), "NR. GRUPY TOW.", true, Liczby(1, 16), {.tekst = "1", .szerokosc = 60});
    Label15 = formy::Etykieta(this, "Label15", 40 + 170 + 70, yGrupy + 3, "-", 180);
    Label16 = w.Dodaj("Label14", "DATA OST. SPRZED.",
                      formy::Etykieta(this, "Label16", w.Miejsce().x(), w.Miejsce().y() + 3, "--/--/--", 150));
    for (QLineEdit* e : {Edit5, Edit6}) e->setFocusPolicy(Qt::NoFocus);
    for (QCheckBox* c : {CheckBox1, CheckBox2}) formy::CzerwonyPrzyFokusie(c, kKolorFlagi);
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {40, 520 - 44, 120, 28}, "PROGRAMUJ");

    formy::PrzyZmianieListy(ComboBox1, [this] { PokazOpakowanie(); });
    formy::PrzyZmianieListy(ComboBox3, [this] { PokazGrupe(); });
    Programowanie({.numer = Edit1,
                   .programuj = BitBtn2,
                   .pytanie = KV(GroupBox1),
                   .stanZKasy = true,
                   .pustyToJeden = true});
}

void TForm28::Otworz() {
    const int typ = ModelKasy.TypKasy;
    const bool flagi = towary::Pole(Czlon::Sztywna, typ) != towary::kBrak;
    // A model without the two flags, or without goods groups: those controls and their captions
    // greyed, as ILOŚĆ and WARTOŚĆ are.
    for (const char* w : {"CheckBox1", "CheckBox2", "Label6", "Label7"}) findChild<QWidget*>(w)->setEnabled(flagi);
    for (const char* w : {"ComboBox3", "Label13"}) findChild<QWidget*>(w)->setEnabled(towary::ZDataIGrupa(typ));
}

formy::Wiazanie TForm28::Pola() const {
    namespace ch = bazy::chwila;
    using formy::Postac;
    formy::Wiazanie w;
    Dodaj(w, Czlon::Nazwa, Edit2);
    Dodaj(w, Czlon::KodKreskowy, Edit3, kKod);
    Dodaj(w, Czlon::Cena, Edit4, kKwota);
    // A flag other than "1" / "0" leaves its check box as it was.
    Dodaj(w, Czlon::Sztywna, CheckBox1, "0", Postac::FlagaScisla);
    Dodaj(w, Czlon::Calkowita, CheckBox2, "0", Postac::FlagaScisla);
    // After a write the group and the rate stay empty until the number is left again.
    Dodaj(w, Czlon::Grupa, ComboBox3, "1", Postac::Tekst, ch::Pokazanie | ch::Wolny);
    w.Dodaj({ComboBox3, formy::kBezPola, "", Postac::Tekst, ch::PoZapisie});
    Dodaj(w, Czlon::Opakowanie, ComboBox1, "0");
    Dodaj(w, Czlon::Stawka, ComboBox2, "A", Postac::Tekst, ch::Pokazanie | ch::Wolny);
    w.Dodaj({ComboBox2, formy::kBezPola, "", Postac::Tekst, ch::PoZapisie});
    // A load shows the number the record holds; the number edit has no default.
    Dodaj(w, Czlon::Numer, Edit1, {}, Postac::Tekst, 0);
    // The names the package and group numbers stand for, and the date of the last sale (a free
    // number shows "no sale yet" on the models that keep one: Wolny()).
    w.Dodaj({Label12, formy::kBezPola, "-"});
    w.Dodaj({Label15, formy::kBezPola, "-"});
    w.Dodaj({Label16, formy::kBezPola, "--/--/--", Postac::Tekst, ch::Pokazanie | ch::PoZapisie});
    return w;
}

formy::Wiazanie TForm28::Statystyki() const {
    formy::Wiazanie w;
    Dodaj(w, Czlon::Ilosc, Edit5, kIlosc);
    Dodaj(w, Czlon::Wartosc, Edit6, kKwota);
    return w;
}

bazy::Odczyt TForm28::CzytajCicho(int n) { return towary::CzytajCicho(n); }

std::vector<std::span<std::string>> TForm28::RekordyZajetosci() const {
    std::vector<std::span<std::string>> r;
    for (int typ : {1, 2, 3, 5, 7}) r.push_back(towary::Rekord(typ));
    return r;
}

bool TForm28::MoznaZapisac() { return towary::StawkaDoWyslania(ComboBox2->currentText()); }

void TForm28::Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) const {
    if (zerujStatystyki) {
        Ustaw(rekord, Czlon::Rok, "00");
        Ustaw(rekord, Czlon::Miesiac, "01");
        Ustaw(rekord, Czlon::Dzien, "01");
    }
    Ustaw(rekord, Czlon::Nastepny, "");
}

void TForm28::PrzyPokazaniu() { Domyslne(bazy::chwila::Pokazanie); }

void TForm28::Wczytany() {
    OknoProgramowaniaBazy::Wczytany();
    // What the record says beyond its fields: the date of its last sale, and the names of its
    // package and group, asked of the register.
    if (towary::ZDataIGrupa(ModelKasy.TypKasy))
        Label16->setText(formy::DoQt("20" + towary::Wartosc(Czlon::Rok) + "/" + towary::Wartosc(Czlon::Miesiac) + "/" +
                                     towary::Wartosc(Czlon::Dzien)));
    Label12->setText(Nazwa(kOpakowania, formy::DoQt(towary::Wartosc(Czlon::Opakowanie)), "Brak opakowania"));
    if (towary::ZDataIGrupa(ModelKasy.TypKasy))
        Label15->setText(Nazwa(kGrupyTowarowe, formy::DoQt(towary::Wartosc(Czlon::Grupa)), "Brak grupy towarowej"));
}

void TForm28::Wolny() {
    Domyslne(bazy::chwila::Wolny);
    ZwolnijRekordy();
    if (towary::ZDataIGrupa(ModelKasy.TypKasy)) Label16->setText("2000/01/01");
    // The date of every record that holds one starts as "no sale yet".
    for (int typ = kv::baza::kPierwszyModel; typ <= kv::baza::kNajwyzszyModel; ++typ) {
        if (!towary::ZDataIGrupa(typ)) continue;
        const auto r = towary::Rekord(typ);
        r[static_cast<std::size_t>(towary::Pole(Czlon::Rok, typ))] = "00";
        r[static_cast<std::size_t>(towary::Pole(Czlon::Miesiac, typ))] = "01";
        r[static_cast<std::size_t>(towary::Pole(Czlon::Dzien, typ))] = "01";
    }
}

void TForm28::PokazOpakowanie() { Label12->setText(Nazwa(kOpakowania, ComboBox1->currentText(), "Brak opakowania")); }

void TForm28::PokazGrupe() { Label15->setText(Nazwa(kGrupyTowarowe, ComboBox3->currentText(), "Brak grupy towarowej")); }

void TForm28::BitBtn1Click() {
    SprawdzKase();  // its messages tell a silent register; the window closes all the same
    close();
}
