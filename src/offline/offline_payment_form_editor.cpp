/*
 * Payment-form editor whose columns and row count follow ModelKasy.TypKasy: three columns on
 * ordinary models and six on extended ones. WierszDoRekordu picks the matching title-to-field
 * table, so a saved row's fields line up with the columns Otworz laid out for the same model. The
 * TYP column is edited through a drop-down whose five items stand for the codes 1 to 5.
 */
#include "offline/offline_payment_form_editor.h"

#include "core/cp1250.h"
#include "core/records.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm71> Form71;

namespace {
bool Rozszerzony(int typKasy) { return kv::baza::RozszerzoneBazy(typKasy); }

// Column i holds field i (the record number, last, is not written).
const PolaTytulow& Pola(int typKasy) {
    static const PolaTytulow kTrzy = {{"NAZWA", 0}, {"TYP", 1}, {"KWOTA Z TRANSAKCJI", 2}};
    static const PolaTytulow kSzesc = {{"NAZWA", 0}, {"SYMBOL", 1},           {"TYP", 2},
                                       {"KURS", 3},  {"KWOTA Z TRANSAKCJI", 4}, {"OBRÓT W WALUCIE"_w, 5}};
    // Chosen on every call from the current ModelKasy, so it must agree with the columns Otworz
    // set for that same model.
    return Rozszerzony(typKasy) ? kSzesc : kTrzy;
}
}  // namespace

TForm71::TForm71()
    : EdytorBazyOffline(OpisEdytoraOffline::Maly("Form71", "Formy płatności", "BAZA FORM PŁATNOŚCI", 534, 8)) {
    UstawStatystyki({{"KWOTA Z TRANSAKCJI", "00,00"}, {"OBRÓT W WALUCIE"_w, "00,00"}});
    // Laid a little wider than the cell, so "Kredyt" and "Waluta" can be read.
    auto kody = KodyPozycji({"1", "2", "3", "4", "5"});
    kody.poszerzenie = 30;
    ListaTypowPlatnosci =
        Lista("ListaTypowPlatnosci", {"Karta", "Czek", "Bon", "Kredyt", "Waluta"}, {"TYP"}, std::move(kody));
}

void TForm71::Otworz() {
    if (Rozszerzony(ModelKasy.TypKasy))
        StringGrid1->UstawKolumny({{"NAZWA", 100},
                                   {"SYMBOL", 50},
                                   {"TYP", 60},
                                   {"KURS", 80},
                                   {"KWOTA Z TRANSAKCJI", 120},
                                   {"OBRÓT W WALUCIE"_w, 120}});
    else
        StringGrid1->UstawKolumny({{"NAZWA", 100}, {"TYP", 60}, {"KWOTA Z TRANSAKCJI", 120}});
    // The row count is asked of the catalogue for the current model, so it changes with ModelKasy
    // just as the columns do.
    StringGrid1->Model()->UstawLiczbeWierszy(kv::baza::LiczbaSlotow(kv::baza::Baza::FormyPlatnosci, ModelKasy.TypKasy));
}

void TForm71::WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                              std::span<std::string> rekord) const {
    KomorkiDoPol(Pola(ModelKasy.TypKasy), wiersz, tytuly, rekord);
}
