/*
 * Builds the layout the read and delete dialogs share: a cashier list, then caption and value rows
 * in three columns. Each value label is registered in etykiety_ with its field on each model and
 * an optional formatter. OpisListyKasjerow then bundles the list, the record-number label and
 * etykiety_ into the description passed to Lista, so it must run after the constructor has added
 * every row. TForm31 is the read form, with no delete button.
 */
#include "register_ui/databases/cashier_read_dialog.h"

#include <QLabel>

#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"

formy::OknoGlobalne<TForm31> Form31;

namespace {

using kasjerzy::Znaczenie;

// A permission slot's report code as its short text, cut to what the label holds.
bazy::Formater Uprawnienie(kasjerzy::Forma forma) {
    // The stored code is parsed to an integer, described in the dialog's form, then cut to its
    // first 32 characters.
    return [forma](const std::string& kod) -> std::optional<QString> {
        return kasjerzy::OpisKrotki(formy::Calkowita(formy::DoQt(kod)), forma).left(32);
    };
}

// The rows of the three columns, by meaning, and the value label of each.
struct Wiersz {
    Znaczenie z;
    const char* odczyt;    // the read dialog's label
    const char* kasowanie; // the delete dialog's
};

// Only the two discount flags change their value label between the dialogs: Label63 and Label64
// when reading, Label64 and Label65 when deleting.
constexpr Wiersz kKolumnaA[] = {
    {Znaczenie::Numer, "Label60", "Label60"},
    {Znaczenie::Nazwa, "Label6", "Label6"},
    {Znaczenie::Haslo, "Label4", "Label4"},
    {Znaczenie::RabatyZBazy, "Label63", "Label64"},
    {Znaczenie::RabatyZReki, "Label64", "Label65"},
};
// These rows sit at the foot of column A, under the PARKING heading.
constexpr Wiersz kParking[] = {
    {Znaczenie::ObrotZParkingu, "Label96", "Label96"},
    {Znaczenie::LiczbaKwitow, "Label98", "Label98"},
};
constexpr Wiersz kKolumnaB[] = {
    {Znaczenie::LiczbaAnulacji, "Label33", "Label33"},  {Znaczenie::LiczbaStorno, "Label34", "Label34"},
    {Znaczenie::ObrotKasjera, "Label35", "Label35"},    {Znaczenie::KwotaPrzyjec, "Label36", "Label36"},
    {Znaczenie::KwotaZwrotow, "Label37", "Label37"},    {Znaczenie::KwotaAnulacji, "Label38", "Label38"},
    {Znaczenie::KwotaStorno, "Label39", "Label39"},     {Znaczenie::Wplaty, "Label40", "Label40"},
    {Znaczenie::Wyplaty, "Label41", "Label41"},         {Znaczenie::ObrotGotowka, "Label86", "Label86"},
    {Znaczenie::Utarg, "Label46", "Label46"},           {Znaczenie::KwotaRabatuZReki, "Label47", "Label47"},
    {Znaczenie::KwotaNarzutuZReki, "Label48", "Label48"}, {Znaczenie::LiczbaParagonow, "Label57", "Label57"},
    {Znaczenie::CzasPracy, "Label58", "Label58"},
};
constexpr Wiersz kKolumnaC[] = {
    {Znaczenie::ObrotFP1, "Label42", "Label42"}, {Znaczenie::ObrotFP2, "Label43", "Label43"},
    {Znaczenie::ObrotFP3, "Label44", "Label44"}, {Znaczenie::ObrotFP4, "Label45", "Label45"},
    {Znaczenie::ObrotFP5, "Label91", "Label91"}, {Znaczenie::ObrotFP6, "Label92", "Label92"},
    {Znaczenie::ObrotFP7, "Label93", "Label93"}, {Znaczenie::ObrotFP8, "Label94", "Label94"},
    {Znaczenie::RabNarz1, "Label49", "Label49"}, {Znaczenie::RabNarz2, "Label50", "Label50"},
    {Znaczenie::RabNarz3, "Label51", "Label51"}, {Znaczenie::RabNarz4, "Label52", "Label52"},
    {Znaczenie::RabNarz5, "Label53", "Label53"}, {Znaczenie::RabNarz6, "Label54", "Label54"},
    {Znaczenie::RabNarz7, "Label55", "Label55"}, {Znaczenie::RabNarz8, "Label56", "Label56"},
};

// The read dialog shows "---" on models 1 and 2 beside these (their record has no such field);
// the delete dialog leaves them as they were.
bool KreskiNaModelach12(Znaczenie z) {
    return z == Znaczenie::RabatyZBazy || z == Znaczenie::RabatyZReki || z == Znaczenie::KwotaRabatuZReki ||
           z == Znaczenie::KwotaNarzutuZReki;
}

}  // namespace

OknoListyKasjerow::OknoListyKasjerow(const formy::OpisDialogu& wyglad, kasjerzy::Forma forma)
    : OknoListyBazy(wyglad, bazy::BazaKatalogu(kv::baza::Baza::Kasjerzy)) {
    // This choice picks each row's label name, the dashes on models 1 and 2, and the wording of
    // the permission texts.
    const bool odczyt = forma == kasjerzy::Forma::Odczyt;
    formy::Etykieta(this, "Label2", 30, 52, "Lista kasjerów");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {30, 72, 260, 22}, true);

    // One counter serves every caption in build order: column A takes 101..105, the permission
    // slots 106..110, parking 111..112, column B 113..127 and column C 128..143.
    int podpis = 101;  // captions are Label101 on, clear of the value labels' names
    const auto dodaj = [&](formy::Wiersze& w, const Wiersz& r) {
        QLabel* l = w.Wartosc(formy::Nr("Label", podpis++), odczyt ? r.odczyt : r.kasowanie, kasjerzy::Podpis(r.z));
        bazy::PolaModeli pola = kasjerzy::PolaZnaczenia(r.z);
        // Indexes 0 and 1 are models 1 and 2; the catalogue's answer for them is replaced here.
        if (KreskiNaModelach12(r.z)) pola.pola[0] = pola.pola[1] = odczyt ? bazy::kKreski : bazy::kBez;
        // Only the two discount flags are shown through TakNie; every other value uses an empty
        // formatter.
        const bool flaga = r.z == Znaczenie::RabatyZBazy || r.z == Znaczenie::RabatyZReki;
        etykiety_.Dodaj({l, pola, flaga ? bazy::Formater(bazy::TakNie) : bazy::Formater()});
        return l;
    };

    formy::Wiersze a(this, {.x = 30, .y = 112, .krok = 22, .podpis = 150, .pole = 225});
    for (const Wiersz& r : kKolumnaA) dodaj(a, r);
    // dodaj keeps none of its labels, so the record-number label is found by name for the list
    // description's numer.
    Label60 = findChild<QLabel*>("Label60");
    // Pomin leaves a blank row before and after each heading, and the heading takes its y from
    // a.Y().
    a.Pomin();
    formy::Etykieta(this, "Label3", 30, a.Y(), "UPRAWNIENIA");
    a.Pomin();
    for (int k = 1; k <= kasjerzy::kEdytowaneUprawnienia; ++k) {
        // The caption is the slot number, and the value labels are Label75..Label79 for slots
        // 1..5.
        QLabel* l = a.Wartosc(formy::Nr("Label", podpis++), formy::Nr("Label", 74 + k), QString::number(k));
        etykiety_.Dodaj({l, kasjerzy::PolaUprawnienia(k), Uprawnienie(forma)});
    }
    a.Pomin();
    formy::Etykieta(this, "Label5", 30, a.Y(), "PARKING");
    a.Pomin();
    for (const Wiersz& r : kParking) dodaj(a, r);

    // Columns B and C start at the same y as column A and use their own row layouts.
    formy::Wiersze b(this, {.x = 415, .y = 112, .krok = 22, .podpis = 170, .pole = 100});
    for (const Wiersz& r : kKolumnaB) dodaj(b, r);
    formy::Wiersze c(this, {.x = 705, .y = 112, .krok = 22, .podpis = 150, .pole = 100});
    for (const Wiersz& r : kKolumnaC) dodaj(c, r);
}

// The read dialog calls this without a button; the delete dialog passes KASUJ as kasuj.
bazy::OpisListy OknoListyKasjerow::OpisListyKasjerow(QPushButton* kasuj) {
    // The list has the focus on showing; a delete leaves it where it is.
    return {.lista = ComboBox1,
            .numer = Label60,
            .etykiety = etykiety_,
            .element = bazy::ElementyListy(kv::baza::Baza::Kasjerzy),
            .polityka = bazy::kNazwaPierwszego.Fokus(true, false),
            .kasuj = kasuj};
}

TForm31::TForm31()
    : OknoListyKasjerow({"Form31", "Baza kasjerów  ( odczyt )", "BAZA  KASJERÓW  ( ODCZYT )", {960, 540}},
                        kasjerzy::Forma::Odczyt) {
    // The read form adds no controls of its own, so the list is wired as soon as the base has
    // built the rows.
    Lista(OpisListyKasjerow());
}
