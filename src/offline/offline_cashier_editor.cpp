#include "offline/offline_cashier_editor.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "core/cp1250.h"
#include "core/records.h"
#include "dbfiles/database_file.h"
#include "forms/drop_down_list.h"
#include "forms/text_bridge.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm68> Form68;

namespace {

using kv::baza::UkladRekordu;

// The grid offers the first five report permissions of a record that holds ten.
constexpr int kUprawnieniaWSiatce = 5;

// The title of the column that fills a cashier field, by the field's name; a numbered run
// ("ObrotFormy3") by its stem, the number appended to the title ("OBRÓT F3").
constexpr std::pair<const char*, const char*> kTytuly[] = {
    {"Nazwa", "NAZWA"},
    {"Haslo", "HASŁO"},
    {"Uprawnienie", "UPR."},
    {"Uprawnienia", "UPR."},
    {"RabatyZBazy", "RAB.BAZA"},
    {"RabatyZReki", "RAB.RĘKA"},
    {"LiczbaAnulacji", "L.ANULACJI"},
    {"LiczbaStorno", "L.STORNO"},
    {"Obrot", "OBRÓT"},
    {"KwotaPrzyjec", "KWOTA PRZYJĘĆ"},
    {"KwotaZwrotow", "KWOTA ZWROTÓW"},
    {"KwotaAnulacji", "KWOTA ANULACJI"},
    {"KwotaStorno", "KWOTA STORNO"},
    {"Wplaty", "WPŁATY"},
    {"Wyplaty", "WYPŁATY"},
    {"ObrotGotowka", "OBRÓT GOTÓWKĄ"},
    {"ObrotFormy", "OBRÓT F"},
    {"Utarg", "UTARG"},
    {"KwotaRabatowZReki", "KWOTA RAB.RĘKA"},
    {"KwotaNarzutowZReki", "KWOTA NARZ.RĘKA"},
    {"KwotaRabatu", "KWOTA R"},
    {"ObrotZParkingu", "OBRÓT Z PARKINGU"},
    {"LiczbaParagonow", "L.PAR."},
    {"CzasPracy", "CZAS PRACY"},
    {"LiczbaKwitowParkingowych", "L.KWITÓW PAR."},
};

// The title (Windows-1250) of the column of a field; nullopt for a field without a column (the
// permissions past the fifth, the record number).
std::optional<std::string> Tytul(std::string_view pole) {
    const std::size_t cyfry = pole.find_first_of("0123456789");
    const std::string_view rdzen = pole.substr(0, cyfry);
    const std::string numer(cyfry == std::string_view::npos ? std::string_view() : pole.substr(cyfry));
    if (rdzen == "Uprawnienia" && std::stoi(numer) > kUprawnieniaWSiatce) return std::nullopt;
    for (const auto& [nazwa, tytul] : kTytuly)
        if (rdzen == nazwa) return Utf8DoCp1250(tytul) + numer;
    return std::nullopt;
}

// The cashier record of a model; nullptr for model 4, which keeps drivers, and unknown codes.
const UkladRekordu* UkladKasjera(int typKasy) {
    return kv::baza::ZnanyModel(typKasy)
               ? kv::baza::UkladBazy(kv::baza::Baza::Kasjerzy, static_cast<std::uint8_t>(typKasy))
               : nullptr;
}

// A column of the grid and the record field it fills.
struct Kolumna {
    formy::KolumnaSiatki siatki;
    std::uint8_t pole;
};

// The columns of a model: its record's fields in order, each that has a title. The name and every
// amount are 100 wide, the others 70, but for "L.STORNO" on models 5 and 7 (60).
std::vector<Kolumna> KolumnyModelu(int typKasy) {
    std::vector<Kolumna> k;
    const UkladRekordu* u = UkladKasjera(typKasy);
    if (!u) return k;
    for (std::size_t f = 0; f < u->LiczbaPol(); ++f) {
        const std::string_view nazwa = u->nazwy[f];
        const auto tytul = Tytul(nazwa);
        if (!tytul) continue;
        const auto pole = static_cast<std::uint8_t>(f);
        int szerokosc = nazwa == "Nazwa" || kv::baza::FormaPola(*u, pole) == kv::baza::Forma::Kwota ? 100 : 70;
        if (nazwa == "LiczbaStorno" && (typKasy == 5 || typKasy == 7)) szerokosc = 60;
        k.push_back({{*tytul, szerokosc}, pole});
    }
    return k;
}

// Title -> record field of a model's cashier columns.
::PolaTytulow PolaKasjerow(int typKasy) {
    ::PolaTytulow pola;
    for (const Kolumna& k : KolumnyModelu(typKasy)) pola[k.siatki.tytul] = k.pole;
    return pola;
}

const ::PolaTytulow& PolaTytulowModelu(int typKasy) {
    return kv::baza::WartoscModelu<::PolaTytulow, PolaKasjerow>(typKasy);
}

// The statistics of every cashier record; each gets "0" when passed empty.
std::map<std::string, std::string, std::less<>> Statystyki() {
    std::map<std::string, std::string, std::less<>> s;
    for (int typ = kv::baza::kPierwszyModel; typ <= kv::baza::kNajwyzszyModel; ++typ) {
        const UkladRekordu* u = UkladKasjera(typ);
        if (!u) continue;
        const auto zakres = kv::baza::StatystykiKasjera(*u);
        for (int f = zakres->od; f <= zakres->do_; ++f)
            if (const auto t = Tytul(u->nazwy[static_cast<std::size_t>(f)])) s[*t] = "0";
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

std::vector<formy::KolumnaSiatki> KolumnySiatki(int typKasy) {
    std::vector<formy::KolumnaSiatki> k;
    for (const Kolumna& c : KolumnyModelu(typKasy)) k.push_back(c.siatki);
    return k;
}
}  // namespace

const std::vector<formy::KolumnaSiatki>& KolumnyKasjerow(int typKasy) {
    return kv::baza::WartoscModelu<std::vector<formy::KolumnaSiatki>, KolumnySiatki>(typKasy);
}

const std::vector<std::string>& RodzajeRaportowUprawnien() {
    static const std::vector<std::string> kRodzaje = [] {
        std::vector<std::string> r;
        for (int k = 0; k < kv::baza::kLiczbaRaportow; ++k)
            r.push_back(kv::baza::TekstRaportu(k, kv::baza::PostacRaportu::Offline));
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
    // The permission slots the grid does not show go into the file as "0".
    const UkladRekordu& u = *uklad.rekord;
    const int uprawnien = kv::baza::LiczbaUprawnien(u);
    if (uprawnien <= kUprawnieniaWSiatce) return EdytorBazyOffline::LiniaRekordu(uklad, rekord);
    std::vector<std::string> pola(rekord.begin(), rekord.end());
    for (int k = kUprawnieniaWSiatce + 1; k <= uprawnien; ++k)
        pola[static_cast<std::size_t>(kv::baza::PoleUprawnienia(u, k))] = "0";
    return EdytorBazyOffline::LiniaRekordu(uklad, pola);
}
