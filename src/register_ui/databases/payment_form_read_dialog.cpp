#include "register_ui/databases/payment_form_read_dialog.h"

#include <QLabel>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"

std::array<S_K_DB_FORM_PLAT, 4> ListaFormPlatnosci;
std::array<S_K_DB_FORM_PLAT_LIRSO_OMRA, 8> ListaFormPlatnosciLirsoOmra;
std::array<S_K_DB_FORM_PLAT_LIRSO_JX, 8> ListaFormPlatnosciLirsoJx;

formy::OknoGlobalne<TForm40> Form40;

namespace {

bool Waluty() { return ModelKasy.TypKasy >= 5 && ModelKasy.TypKasy <= 7; }

constexpr std::pair<const char*, const char*> kRodzaje[] = {
    {"KARTA", "1"}, {"CZEK", "2"}, {"BON", "3"}, {"KREDYT", "4"}, {"WALUTA", "5"}};

// The kind's name for a code of the model's table; another code leaves the label.
std::optional<QString> NazwaRodzaju(const std::string& kod) {
    for (const auto& [nazwa, k] : RodzajePlatnosci())
        if (kod == k) return QString::fromUtf8(nazwa);
    return std::nullopt;
}

}  // namespace

int LiczbaFormPlatnosci() { return Waluty() ? 8 : 4; }

std::span<const std::pair<const char*, const char*>> RodzajePlatnosci() {
    return std::span(kRodzaje).first(Waluty() ? 5 : 4);
}

std::optional<std::string> KodRodzajuPlatnosci(const QString& nazwa) {
    for (const auto& [n, kod] : RodzajePlatnosci())
        if (nazwa == QString::fromUtf8(n)) return std::string(kod);
    return std::nullopt;
}

OknoListyFormPlatnosci::OknoListyFormPlatnosci(const formy::OpisDialogu& wyglad, const QString& podpisKwoty)
    : OknoListyBazy(wyglad, {.numer = 3, .liczba = LiczbaFormPlatnosci}) {
    formy::Etykieta(this, "Label6", 40, 56, "Lista form płatności");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {40, 76, 240, 22}, true);
    formy::Wiersze w(this, {.x = 40, .y = 116, .krok = 26, .podpis = 160, .pole = 200});
    w.Wartosc("Label2", KV(Label7), "NUMER REKORDU");
    w.Wartosc("Label3", KV(Label8), "NAZWA");
    w.Wartosc("Label4", KV(Label9), "TYP");
    w.Wartosc("Label5", KV(Label10), podpisKwoty);
    w.Wartosc("Label11", KV(Label13), "SYMBOL");
    w.Wartosc("Label12", KV(Label14), "KURS");
    w.Wartosc("Label16", KV(Label15), "OBRÓT W WALUCIE");
}

bazy::OpisListy OknoListyFormPlatnosci::OpisListyForm(bazy::PolitykaListy polityka, QPushButton* kasuj) {
    using bazy::kBez;
    return {.lista = ComboBox1,
            .numer = Label7,
            .etykiety = {{Label7, {3, 3, 3, kBez, 6, 6, 6}},
                         {Label8, 0},
                         {Label9, {1, 1, 1, kBez, 2, 2, 2}, NazwaRodzaju},
                         {Label10, {2, 2, 2, kBez, 4, 4, 4}},
                         {Label13, {kBez, kBez, kBez, kBez, 1, 1, 1}},
                         {Label14, {kBez, kBez, kBez, kBez, 3, 3, 3}},
                         {Label15, {kBez, kBez, kBez, kBez, 5, 5, 5}}},
            .element = [](int k) -> std::span<std::string> {
                switch (ModelKasy.TypKasy) {
                    case 5:
                    case 6: return ListaFormPlatnosciLirsoOmra.at(k - 1).pola;
                    case 7: return ListaFormPlatnosciLirsoJx.at(k - 1).pola;
                    default: return ListaFormPlatnosci.at(k - 1).pola;
                }
            },
            .polityka = polityka,
            .kasuj = kasuj};
}

TForm40::TForm40()
    : OknoListyFormPlatnosci({"Form40", "Baza form płatności", "BAZA FORM PŁATNOŚCI  ( ODCZYT )", {460, 370}},
                             "KWOTA Z TRANS.") {
    Lista(OpisListyForm(bazy::kPustaDoWyboru.Fokus(false, true)));
}
