#include "offline/offline_discount_editor.h"

#include "core/cp1250.h"
#include "core/records.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm69> Form69;

namespace {
// Column c holds field c (the record number, last, is not written); only models 5 to 7 have
// the turnover.
const PolaTytulow& Pola(int typKasy) {
    static const PolaTytulow kCztery = {{"NAZWA", 0}, {"WARTOŚĆ"_w, 1}, {"P1", 2}, {"P2", 3}};
    static const PolaTytulow kPiec = {{"NAZWA", 0}, {"WARTOŚĆ"_w, 1}, {"P1", 2}, {"P2", 3}, {"OBRÓT"_w, 4}};
    return kv::baza::RozszerzoneBazy(typKasy) ? kPiec : kCztery;
}
}  // namespace

TForm69::TForm69()
    : EdytorBazyOffline(OpisEdytoraOffline::Maly("Form69", "Rabaty", "BAZA RABATÓW / NARZUTÓW", 404, kWierszeRabatow)) {
    UstawStatystyki({{"OBRÓT"_w, "00,00"}});
    ListaTypuRabatu = Lista("ListaTypuRabatu", {"Rabat", "Narzut"}, {"P1"}, KodyPozycji({"0", "1"}));
    // Laid a little wider than the cell, so "Procentowy" can be read.
    auto rodzaje = KodyPozycji({"0", "2"});
    rodzaje.poszerzenie = 30;
    ListaRodzajuRabatu = Lista("ListaRodzajuRabatu", {"Procentowy", "Kwotowy"}, {"P2"}, std::move(rodzaje));
}

void TForm69::Otworz() {
    std::vector<formy::KolumnaSiatki> k = {{"NAZWA", 100}, {"WARTOŚĆ"_w, 80}, {"P1", 70}, {"P2", 70}};
    if (kv::baza::RozszerzoneBazy(ModelKasy.TypKasy)) k.push_back({"OBRÓT"_w, 80});
    StringGrid1->UstawKolumny(k);
    StringGrid1->Model()->UstawLiczbeWierszy(kWierszeRabatow);
}

void TForm69::WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                              std::span<std::string> rekord) const {
    KomorkiDoPol(Pola(ModelKasy.TypKasy), wiersz, tytuly, rekord);
}
