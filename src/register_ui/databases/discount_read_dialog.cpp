#include "register_ui/databases/discount_read_dialog.h"

#include <QLabel>

#include "core/records.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/rows.h"

std::array<S_K_DB_RAB_NARZ, kLiczbaRabatow> ListaRabatow;
std::array<S_K_DB_RAB_NARZ_LIRSO_OMRA, kLiczbaRabatow> ListaRabatowLirsoOmra;
std::array<S_K_DB_RAB_NARZ_LIRSO_JX, kLiczbaRabatow> ListaRabatowLirsoJx;

formy::OknoGlobalne<TForm34> Form34;

OknoListyRabatow::OknoListyRabatow(const formy::OpisDialogu& wyglad)
    : OknoListyBazy(wyglad, {.numer = 4, .liczba = [] { return kLiczbaRabatow; }}) {
    formy::Etykieta(this, "Label6", 40, 56, "Lista rabatów/narzutów");
    ComboBox1 = formy::Lista(this, KV(ComboBox1), {40, 76, 240, 22}, true);
    formy::Wiersze w(this, {.x = 40, .y = 116, .krok = 26, .podpis = 150, .pole = 200});
    w.Wartosc("Label2", KV(Label7), "NUMER REKORDU");
    w.Wartosc("Label3", KV(Label8), "NAZWA");
    w.Wartosc("Label4", KV(Label9), "WARTOŚĆ");
    w.Wartosc("Label5", KV(Label10), "TYP");
    w.Wartosc("Label14", KV(Label11), "RODZAJ");
    w.Wartosc("Label12", KV(Label13), "OBRÓT");
}

bazy::OpisListy OknoListyRabatow::OpisListyRabatow(QPushButton* kasuj) {
    using bazy::kBez;
    // After a delete the focus stays where it is.
    return {.lista = ComboBox1,
            .numer = Label7,
            .etykiety = {{Label7, {4, 4, 4, kBez, 5, 5, 5}},
                         {Label8, 0},
                         {Label9, 1},
                         {Label10, 2, bazy::Kody({{"0", "RABAT"}, {"1", "NARZUT"}})},
                         {Label11, 3, bazy::Kody({{"0", "PROCENTOWY"}, {"2", "KWOTOWY"}})},
                         {Label13, {kBez, kBez, kBez, kBez, 4, 4, 4}}},
            .element = [](int k) -> std::span<std::string> {
                switch (ModelKasy.TypKasy) {
                    case 5:
                    case 6: return ListaRabatowLirsoOmra.at(k - 1).pola;
                    case 7: return ListaRabatowLirsoJx.at(k - 1).pola;
                    default: return ListaRabatow.at(k - 1).pola;
                }
            },
            .polityka = bazy::kPustaDoWyboru.Fokus(true, false),
            .kasuj = kasuj};
}

TForm34::TForm34()
    : OknoListyRabatow({"Form34", "Baza rabatów/narzutów ( odczyt )", "BAZA RABATÓW / NARZUTÓW  ( ODCZYT )", {500, 340}}) {
    Lista(OpisListyRabatow());
}
