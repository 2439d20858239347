#include "offline/offline_key_editor.h"

#include "core/cp1250.h"
#include "core/records.h"
#include "core/text.h"
#include "velmira/converters.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm72> Form72;

namespace {

const std::string kTytulNumeru = "NR.PLU";
const std::string kTytulIlosci = "ILOŚĆ"_w;
const std::string kTytulStatusu = "STATUS";
const std::string kTytulFormy = "FORMA PŁATNOŚCI"_w;

// Field of the key record filled from each title (field 3, the key number, stays).
const std::pair<const std::string*, std::size_t> kPolaTytulow[] = {
    {&kTytulNumeru, 0}, {&kTytulIlosci, 1}, {&kTytulStatusu, 2}, {&kTytulFormy, 4}};

// The status list's items, in order, and the code each puts into the cell.
enum : int { kKonczy = 0, kNieKonczy = 1 };

}  // namespace

TForm72::TForm72()
    : EdytorBazyOffline({.nazwa = "Form72",
                         .tytul = "Klawisze",
                         .naglowek = "BAZA KLAWISZY",
                         .rozmiar = {460, 460},
                         .siatka = {15, 49, 430, 352},
                         .pasek = {15, 401, 430, 8},
                         .yPrzyciskow = 431,
                         .xZapisz = 15,
                         .szerZapisz = 114,
                         .xWyczysc = 150,
                         .szerWyczysc = 209,
                         .xZamknij = 370,
                         .szerZamknij = 75}) {
    StringGrid1->UstawKolumny({{kTytulNumeru, 60}, {kTytulIlosci, 80}, {kTytulStatusu, 130}});
    // The cell holds the code: over "1" the list shows "Kończy paragon", over "0" "Nie kończy
    // paragonu", over an empty cell the first item, over a typed text no item (the cell stays
    // unless an item is picked).
    ListaStatusuKlawisza = Lista("ListaStatusuKlawisza",
                                 {QString::fromUtf8("Kończy paragon"), QString::fromUtf8("Nie kończy paragonu")},
                                 {kTytulStatusu},
                                 {.pozycjaKomorki = [](const formy::ListaRozwijana&,
                                                       const std::string& komorka) {
                                      if (komorka == "1") return int(kKonczy);
                                      return komorka == "0" ? int(kNieKonczy) : -1;
                                  },
                                  .tekstKomorki = [](const formy::ListaRozwijana&,
                                                     int pozycja) -> std::string {
                                      return pozycja == kKonczy ? "1" : "0";
                                  },
                                  .pozycjaPustej = kKonczy,
                                  .poszerzenie = 40});
}

void TForm72::Otworz() {
    std::vector<formy::KolumnaSiatki> kolumny{{kTytulNumeru, 60}, {kTytulIlosci, 80}, {kTytulStatusu, 130}};
    if (kv::baza::LirsoJx(ModelKasy.TypKasy)) kolumny.push_back({kTytulFormy, 130});
    StringGrid1->UstawKolumny(kolumny);
    StringGrid1->Model()->UstawLiczbeWierszy(std::max(ModelKasy.LiczbaKlawiszySkrotu, 0));
}

void TForm72::WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                              std::span<std::string> rekord) const {
    // The quantity stays as typed: the file line writes it in thousandths.
    for (const auto& [tytul, pole] : kPolaTytulow) {
        if (pole >= rekord.size()) continue;  // the payment form exists on model 7 only
        rekord[pole].clear();
        for (std::size_t k = 0; k < tytuly.size() && k < wiersz.size(); ++k)
            if (tytuly[k] == *tytul) rekord[pole] = wiersz[k];
    }
}

void TForm72::SprawdzWiersze(const std::vector<Wiersz>& dane, const std::vector<std::string>& tytuly,
                             const std::vector<int>& ktore) const {
    std::size_t ilosc = tytuly.size();
    for (std::size_t k = 0; k < tytuly.size(); ++k)
        if (tytuly[k] == kTytulIlosci) ilosc = k;
    if (ilosc == tytuly.size()) return;
    // The conversion the file line makes; its error stops the save before any file is touched.
    for (int w : ktore) {
        const auto& wiersz = dane[static_cast<std::size_t>(w)];
        if (ilosc < wiersz.size()) Razy1000(KropkaNaPrzecinek(wiersz[ilosc]));
    }
}
