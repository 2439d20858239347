/*
 * Holds the payment kinds of the current model and the list dialog that both payment-form dialogs
 * derive from. OknoListyFormPlatnosci builds one list and seven value labels. OpisListyForm ties
 * each label to its payment-form field, together with the list policy and an optional delete
 * button, and a member passes that to Lista. The kind helpers translate between list names and
 * record codes, and the type label is shown through NazwaRodzaju.
 */
#include "register_ui/databases/payment_form_read_dialog.h"

#include <QLabel>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm40> Form40;

namespace {

bool Waluty() { return kv::baza::RozszerzoneBazy(ModelKasy.TypKasy); }

// Names and codes in list order; the fifth, WALUTA, is offered only on currency models.
constexpr std::pair<const char*, const char*> kRodzaje[] = {
    {"KARTA", "1"}, {"CZEK", "2"}, {"BON", "3"}, {"KREDYT", "4"}, {"WALUTA", "5"}};

// The kind's name for a code of the model's table; another code leaves the label.
std::optional<QString> NazwaRodzaju(const std::string& kod) {
    for (const auto& [nazwa, k] : RodzajePlatnosci())
        if (kod == k) return QString::fromUtf8(nazwa);
    return std::nullopt;
}

}  // namespace

std::span<const std::pair<const char*, const char*>> RodzajePlatnosci() {
    // The first four kinds, or all five when the model keeps currencies.
    return std::span(kRodzaje).first(Waluty() ? 5 : 4);
}

std::optional<std::string> KodRodzajuPlatnosci(const QString& nazwa) {
    // Exact text match: "karta" or a trailing space finds no code.
    for (const auto& [n, kod] : RodzajePlatnosci())
        if (nazwa == QString::fromUtf8(n)) return std::string(kod);
    return std::nullopt;
}

OknoListyFormPlatnosci::OknoListyFormPlatnosci(const formy::OpisDialogu& wyglad, const QString& podpisKwoty)
    : OknoListyBazy(wyglad, bazy::BazaKatalogu(kv::baza::Baza::FormyPlatnosci)) {
    formy::Etykieta(this, "Label6", 40, 56, "Lista form płatności");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {40, 76, 240, 22}, true);
    formy::Wiersze w(this, {.x = 40, .y = 116, .krok = 26, .podpis = 160, .pole = 200});
    w.Wartosc("Label2", KV(Label7), "NUMER REKORDU");
    w.Wartosc("Label3", KV(Label8), "NAZWA");
    w.Wartosc("Label4", KV(Label9), "TYP");
    // All seven labels are created on every model; only the amount caption differs per dialog.
    w.Wartosc("Label5", KV(Label10), podpisKwoty);
    w.Wartosc("Label11", KV(Label13), "SYMBOL");
    w.Wartosc("Label12", KV(Label14), "KURS");
    w.Wartosc("Label16", KV(Label15), "OBRÓT W WALUCIE");
}

bazy::OpisListy OknoListyFormPlatnosci::OpisListyForm(bazy::PolitykaListy polityka, QPushButton* kasuj) {
    using kv::baza::Baza;
    return {.lista = ComboBox1,
            .numer = Label7,
            .etykiety = {{Label7, bazy::PolaBazy(Baza::FormyPlatnosci, "NumerRekordu")},
                         {Label8, 0},
                         {Label9, bazy::PolaBazy(Baza::FormyPlatnosci, "Typ"), NazwaRodzaju},
                         {Label10, bazy::PolaBazy(Baza::FormyPlatnosci, "KwotaZTransakcji")},
                         {Label13, bazy::PolaBazy(Baza::FormyPlatnosci, "Symbol")},
                         {Label14, bazy::PolaBazy(Baza::FormyPlatnosci, "Kurs")},
                         {Label15, bazy::PolaBazy(Baza::FormyPlatnosci, "ObrotWWalucie")}},
            .element = bazy::ElementyListy(kv::baza::Baza::FormyPlatnosci),
            .polityka = polityka,
            .kasuj = kasuj};
}

TForm40::TForm40()
    : OknoListyFormPlatnosci({"Form40", "Baza form płatności", "BAZA FORM PŁATNOŚCI  ( ODCZYT )", {460, 370}},
                             "KWOTA Z TRANS.") {
    // The read dialog passes no delete button.
    Lista(OpisListyForm(bazy::kPustaDoWyboru.Fokus(false, true)));
}
