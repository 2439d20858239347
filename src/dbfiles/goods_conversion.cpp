#include "dbfiles/goods_conversion.h"

#include <array>

#include "core/cp1250.h"
#include "core/text.h"
#include "dbfiles/database_file.h"
#include "velmira/db_catalogue.h"

namespace {

// What a goods column holds, whatever its layout.
enum Pole { Nr, Nazwa, Kod, Cena, NrOp, Ptu, CSzt, CCal, NrGr, Rok, Mies, Dzien, Ilosc, Wartosc, kPol };

struct Kolumna {
    Pole pole;
    const char* tytul;  // UTF-8
    int szerokosc;
    const char* domyslnie;  // for a target column its source lacks (every layout has the others)
};

constexpr Kolumna kKolumny[kPol] = {
    {Nr, "NR.", 40, "0"},           {Nazwa, "NAZWA TOWARU", 150, "0"},     {Kod, "KOD KRESKOWY", 100, "0"},
    {Cena, "CENA", 70, "0"},        {NrOp, "NR.OP.", 50, "0"},             {Ptu, "PTU", 40, "0"},
    {CSzt, "C.SZT.", 50, "0"},      {CCal, "C.CAŁ.", 50, "0"},             {NrGr, "NR.GR.", 50, "1"},
    {Rok, "ROK", 40, "00"},         {Mies, "MIES.", 40, "01"},             {Dzien, "DZIEŃ", 40, "01"},
    {Ilosc, "ILOŚĆ", 70, "0"},      {Wartosc, "WARTOŚĆ", 70, "00,00"},
};

// Grid columns of each layout; a file line holds them with "NR." last.
const std::vector<Pole>& Pola(int uklad) {
    static const std::vector<Pole> k1 = {Nr, Nazwa, Kod, Cena, NrOp, Ptu, Ilosc};
    static const std::vector<Pole> k2 = {Nr, Nazwa, Kod, Cena, NrOp, Ptu, Ilosc, Wartosc};
    static const std::vector<Pole> k3 = {Nr, Nazwa, Kod, Cena, NrOp, Ptu, CSzt, CCal, Ilosc, Wartosc};
    static const std::vector<Pole> k5 = {Nr,   Nazwa, Kod, Cena, NrOp, Ptu,   CSzt,
                                         CCal, NrGr,  Rok, Mies, Dzien, Ilosc, Wartosc};
    static const std::vector<Pole> brak;
    switch (uklad) {
        case 1: return k1;
        case 2: return k2;
        case 3: return k3;
        case 5:
        case 7: return k5;
        default: return brak;
    }
}

bool JestUkladem(int uklad) { return !Pola(uklad).empty(); }

// Fields that are read with "," as the decimal separator.
bool Liczbowe(Pole p, int ukladZrodla) {
    return p == Cena || p == Ilosc || p == Wartosc || (ukladZrodla == 3 && (p == CSzt || p == CCal));
}

}  // namespace

int UkladTowarowModelu(int typKasy) {
    if (typKasy == 6) return 5;
    return !kv::baza::Volo(typKasy) && JestUkladem(typKasy) ? typKasy : 0;
}

const std::vector<KolumnaTowarow>& KolumnyTowarow(int uklad) {
    static const auto tabela = [] {
        std::array<std::vector<KolumnaTowarow>, 8> t;
        for (int u : {1, 2, 3, 5, 7})
            for (Pole p : Pola(u)) t[u].push_back({Utf8DoCp1250(kKolumny[p].tytul), kKolumny[p].szerokosc});
        return t;
    }();
    return tabela[JestUkladem(uklad) ? uklad : 0];
}

std::optional<kv::baza::Odmowa> OdmowaKonwersji(int typKasy, int ukladZrodla, int ukladCelu) {
    const std::string anulowana = "Konwersja anulowana.";
    if (kv::baza::Volo(typKasy)) return kv::baza::Odmowa{anulowana, "To urządzenie nie ma bazy towarów w edytorze."_w};
    if (!JestUkladem(ukladZrodla) || !JestUkladem(ukladCelu))
        return kv::baza::Odmowa{anulowana, "Wybierz bazę do konwersji."_w};
    return std::nullopt;
}

WierszTowarow KonwertujLinieTowaru(std::string_view linia, int ukladZrodla, int ukladCelu, bool* brakPol) {
    const auto& zrodlo = Pola(ukladZrodla);
    // The reader of database files cuts the fields (LFs skipped, a final TAB optional); an
    // empty field reads as "0" below, so an empty line gives the same row as no fields at all.
    std::vector<std::string> czesci;
    kv::plik::PolaLinii(linia, false, czesci);
    if (brakPol) *brakPol = czesci.size() < zrodlo.size();
    // The record of the source layout: its fields in file order, "NR." last.
    std::array<std::optional<std::string>, kPol> rekord;
    for (std::size_t i = 0; i < zrodlo.size(); ++i) {
        const Pole p = zrodlo[(i + 1) % zrodlo.size()];
        std::string t = i < czesci.size() && !czesci[i].empty() ? czesci[i] : "0";
        rekord[p] = Liczbowe(p, ukladZrodla) ? KropkaNaPrzecinek(t) : t;
    }
    WierszTowarow w;
    if (zrodlo.empty()) return w;
    for (Pole p : Pola(ukladCelu)) w.push_back(rekord[p] ? *rekord[p] : std::string(kKolumny[p].domyslnie));
    return w;
}

std::optional<std::vector<WierszTowarow>> KonwertujBazeTowarow(
    std::string_view tekst, std::size_t liczbaLinii, int ukladCelu, int ukladZrodla,
    const std::function<bool(std::size_t k, std::size_t n)>& dalej, std::vector<int>* niepelne) {
    std::vector<WierszTowarow> wiersze;
    if (!JestUkladem(ukladZrodla) || !JestUkladem(ukladCelu)) return wiersze;
    auto linie = kv::plik::LiniePliku(tekst);
    if (linie.size() > liczbaLinii) linie.resize(liczbaLinii);
    wiersze.reserve(linie.size());
    for (std::size_t k = 0; k < linie.size(); ++k) {
        if (dalej && !dalej(k, linie.size())) return std::nullopt;
        bool brakPol = false;
        wiersze.push_back(KonwertujLinieTowaru(linie[k], ukladZrodla, ukladCelu, &brakPol));
        if (brakPol && niepelne) niepelne->push_back(static_cast<int>(k) + 1);
    }
    return wiersze;
}
