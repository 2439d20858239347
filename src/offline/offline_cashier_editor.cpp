#include "offline/offline_cashier_editor.h"

#include <map>

#include "core/cp1250.h"
#include "core/records.h"
#include "dbfiles/database_file.h"
#include "forms/drop_down_list.h"
#include "forms/text_bridge.h"

formy::OknoGlobalne<TForm68> Form68;

namespace {

constexpr int kNazwa = 100;  // "NAZWA" and every amount
constexpr int kInne = 70;    // flags, permissions, counters, the password

using Kolumny = std::vector<formy::KolumnaSiatki>;

void Dodaj(Kolumny& k, std::initializer_list<const char*> tytuly, int szerokosc) {
    for (const char* t : tytuly) k.push_back({Utf8DoCp1250(t), szerokosc});
}
void DodajSerie(Kolumny& k, const char* przedrostek, int od, int do_, int szerokosc) {
    for (int i = od; i <= do_; ++i) k.push_back({Utf8DoCp1250(przedrostek) + std::to_string(i), szerokosc});
}

// Amounts every model counts, from the turnover to the payments out.
void DodajObroty(Kolumny& k) {
    Dodaj(k, {"OBRÓT", "KWOTA PRZYJĘĆ", "KWOTA ZWROTÓW", "KWOTA ANULACJI", "KWOTA STORNO", "WPŁATY", "WYPŁATY"}, kNazwa);
}

Kolumny KolumnyModelu(int typKasy) {
    Kolumny k;
    Dodaj(k, {"NAZWA"}, kNazwa);
    Dodaj(k, {"HASŁO"}, kInne);
    switch (typKasy) {
        case 1:
        case 2:
            Dodaj(k, {"L.ANULACJI", "L.STORNO"}, kInne);
            DodajObroty(k);
            DodajSerie(k, "OBRÓT F", 1, 4, kNazwa);
            Dodaj(k, {"UTARG"}, kNazwa);
            DodajSerie(k, "KWOTA R", 1, 8, kNazwa);
            Dodaj(k, {"L.PAR.", "CZAS PRACY"}, kInne);
            break;
        case 3:
            Dodaj(k, {"RAB.BAZA", "RAB.RĘKA", "L.ANULACJI", "L.STORNO"}, kInne);
            DodajObroty(k);
            DodajSerie(k, "OBRÓT F", 1, 4, kNazwa);
            Dodaj(k, {"UTARG", "KWOTA RAB.RĘKA", "KWOTA NARZ.RĘKA"}, kNazwa);
            DodajSerie(k, "KWOTA R", 1, 8, kNazwa);
            Dodaj(k, {"L.PAR.", "CZAS PRACY"}, kInne);
            break;
        case 5:
        case 7:
        case 6:
            if (typKasy == 6)
                Dodaj(k, {"UPR."}, kInne);
            else
                DodajSerie(k, "UPR.", 1, 5, kInne);
            Dodaj(k, {"RAB.BAZA", "RAB.RĘKA", "L.ANULACJI"}, kInne);
            Dodaj(k, {"L.STORNO"}, typKasy == 6 ? kInne : 60);
            DodajObroty(k);
            Dodaj(k, {"OBRÓT GOTÓWKĄ"}, kNazwa);
            DodajSerie(k, "OBRÓT F", 1, 8, kNazwa);
            Dodaj(k, {"KWOTA RAB.RĘKA", "KWOTA NARZ.RĘKA"}, kNazwa);
            DodajSerie(k, "KWOTA R", 1, 8, kNazwa);
            if (typKasy == 6) Dodaj(k, {"OBRÓT Z PARKINGU"}, kNazwa);
            Dodaj(k, {"L.PAR.", "CZAS PRACY"}, kInne);
            if (typKasy == 6) Dodaj(k, {"L.KWITÓW PAR."}, kInne);
            break;
        default:
            k.clear();
    }
    return k;
}

// Models 5 and 7 keep ten permission slots in fields 2 to 11; the grid shows the first five, so
// the columns from "RAB.BAZA" on fill the fields five further on.
constexpr int kPierwszaZaUprawnieniami = 7;
constexpr int kUkryteUprawnienia = 5;

bool DziesiecUprawnien(int typKasy) { return typKasy == 5 || typKasy == 7; }

// Title -> record field of a model's cashier columns.
::PolaTytulow PolaKasjerow(int typKasy) {
    ::PolaTytulow pola;
    const auto& kolumny = KolumnyKasjerow(typKasy);
    for (std::size_t c = 0; c < kolumny.size(); ++c)
        pola[kolumny[c].tytul] = static_cast<std::uint8_t>(
            DziesiecUprawnien(typKasy) && c >= kPierwszaZaUprawnieniami ? c + kUkryteUprawnienia : c);
    return pola;
}

const ::PolaTytulow& PolaTytulowModelu(int typKasy) {
    static const ::PolaTytulow kPola[8] = {
        {}, PolaKasjerow(1), PolaKasjerow(2), PolaKasjerow(3), {}, PolaKasjerow(5), PolaKasjerow(6), PolaKasjerow(7)};
    static const ::PolaTytulow kBrak;
    return typKasy >= 1 && typKasy <= 7 ? kPola[typKasy] : kBrak;
}

// The statistics every cashier layout may show; each gets "0" when passed empty.
std::map<std::string, std::string, std::less<>> Statystyki() {
    std::map<std::string, std::string, std::less<>> s;
    for (const char* t : {"L.ANULACJI", "L.STORNO", "OBRÓT", "KWOTA PRZYJĘĆ", "KWOTA ZWROTÓW", "KWOTA ANULACJI",
                          "KWOTA STORNO", "WPŁATY", "WYPŁATY", "UTARG", "L.PAR.", "CZAS PRACY", "KWOTA RAB.RĘKA",
                          "KWOTA NARZ.RĘKA", "OBRÓT GOTÓWKĄ", "OBRÓT Z PARKINGU", "L.KWITÓW PAR."})
        s[Utf8DoCp1250(t)] = "0";
    for (int i = 1; i <= 8; ++i) {
        s[Utf8DoCp1250("OBRÓT F") + std::to_string(i)] = "0";
        s["KWOTA R" + std::to_string(i)] = "0";
    }
    return s;
}

QStringList PozycjeUprawnien() {
    QStringList l;
    for (const auto& t : RodzajeRaportowUprawnien()) l << formy::DoQt(t);
    return l;
}

// The item of a permission cell: the kind whose number the cell holds; none for any other text.
int PozycjaUprawnienia(const formy::ListaRozwijana& lista, const std::string& komorka) {
    for (int n = 0; n < lista.count(); ++n)
        if (komorka == std::to_string(n)) return n;
    return -1;
}

}  // namespace

const std::vector<formy::KolumnaSiatki>& KolumnyKasjerow(int typKasy) {
    static const Kolumny kKolumny[8] = {{},
                                        KolumnyModelu(1),
                                        KolumnyModelu(2),
                                        KolumnyModelu(3),
                                        {},
                                        KolumnyModelu(5),
                                        KolumnyModelu(6),
                                        KolumnyModelu(7)};
    static const Kolumny kBrak;
    return typKasy >= 1 && typKasy <= 7 ? kKolumny[typKasy] : kBrak;
}

const std::vector<std::string>& RodzajeRaportowUprawnien() {
    // Kinds 27 to 31 (the parking and ticket reports) are written with an en dash.
    static const std::vector<std::string> kRodzaje = [] {
        const char* const teksty[] = {
            "0 - brak",
            "1 - raport dobowy",
            "2 - raport zerujący sprzedaży",
            "3 - raport zerujący zmianowy",
            "4 - raport zerujący opakowań",
            "5 - raport zerujący form płatności",
            "6 - raport zerujący grup towarowych",
            "7 - raport zerujący rabatów",
            "8 - raport czytający PLU z PTU",
            "9 - raport czytający rabatów",
            "10 - raport czytający form płatności",
            "11 - raport czytający grup towarowych",
            "12 - raport czytający klawiszy skrótu",
            "13 - raport czytający opakowań",
            "14 - raport czytający PLU",
            "15 - raport czytający zmianowy",
            "16 - raport czytający kasjerów",
            "17 - raport czytający formatów kodów",
            "18 - raport czytający stawek PTU",
            "19 - raport czytający napisów stałych",
            "20 - raport miesięczny pełny",
            "21 - raport miesięczny podsumowujący",
            "22 - raport okresowy wg dat pełny",
            "23 - raport okresowy wg dat podsumowujący",
            "24 - raport okresowy wg numerów pełny",
            "25 - raport okresowy wg numerów podsumowujący",
            "26 - zestaw raportów",
            "27 – raport czytający parking PLU",
            "28 – raport zerujący parking PLU",
            "29 – raport czytający kwitów",
            "30 – raport zerujący kwitów",
            "31 – parking cennik",
        };
        std::vector<std::string> r;
        for (const char* t : teksty) r.push_back(Utf8DoCp1250(t));
        return r;
    }();
    return kRodzaje;
}

TForm68::TForm68()
    : EdytorBazyOffline({.nazwa = "Form68",
                         .tytul = "Kasjerzy",
                         .naglowek = "BAZA KASJERÓW",
                         .rozmiar = {773, 294},
                         .siatka = {15, 49, 738, 192},
                         .pasek = {15, 241, 738, 8},
                         .yPrzyciskow = 265,
                         .wiersze = kWierszeKasjerow,
                         .tekstWRogu = true}) {
    StringGrid1->UstawKolumny(std::vector<formy::KolumnaSiatki>(12, formy::KolumnaSiatki{"", 64}));
    UstawStatystyki(Statystyki());
    ListaZeroJeden = Lista("ListaZeroJeden", {"0", "1"}, {"RAB.BAZA", "RAB.RĘKA"_w});
    ListaUprawnien = Lista("ListaUprawnien", PozycjeUprawnien(), {"UPR.", "UPR.1", "UPR.2", "UPR.3", "UPR.4", "UPR.5"},
                           {.pozycjaKomorki = PozycjaUprawnienia,
                            .tekstKomorki = [](const formy::ListaRozwijana&, int pozycja) { return std::to_string(pozycja); },
                            .pozycjaPustej = 0,
                            .poszerzenie = 200});
}

void TForm68::Otworz() {
    const auto& kolumny = KolumnyKasjerow(ModelKasy.TypKasy);
    if (!kolumny.empty()) StringGrid1->UstawKolumny(kolumny);
}

const kv::plik::UkladLinii* TForm68::UkladZapisu() const {
    // Without cashier columns (the VOLO model keeps drivers) nothing but the header is written.
    return KolumnyKasjerow(ModelKasy.TypKasy).empty() ? nullptr : EdytorBazyOffline::UkladZapisu();
}

void TForm68::WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                              std::span<std::string> rekord) const {
    // Fields without a column (the hidden permission slots, the record number) stay as they are.
    KomorkiDoPol(PolaTytulowModelu(ModelKasy.TypKasy), wiersz, tytuly, rekord);
}

std::string TForm68::LiniaRekordu(const kv::plik::UkladLinii& uklad, std::span<const std::string> rekord) const {
    // Models 5 and 7: the permission slots the grid does not show go into the file as "0".
    if (&uklad != kv::plik::UkladLiniiDla(2, 5) && &uklad != kv::plik::UkladLiniiDla(2, 7))
        return EdytorBazyOffline::LiniaRekordu(uklad, rekord);
    std::vector<std::string> pola(rekord.begin(), rekord.end());
    for (int i = 0; i < kUkryteUprawnienia; ++i) pola[kPierwszaZaUprawnieniami + static_cast<std::size_t>(i)] = "0";
    return EdytorBazyOffline::LiniaRekordu(uklad, pola);
}
