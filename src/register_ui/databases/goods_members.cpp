/*
 * Resolves each goods member to its field index in a model's goods record, looked up by field name
 * in the catalogue, so callers never hard-code per-model indexes. Pole and Rekord take a model
 * code or default to the current model, and Wartosc combines them with a bounds check. CzytajCicho
 * and NazwaZBazy wrap quiet register reads into a read outcome. StawkaDoWyslania guards a write,
 * and PauzaPoKasowaniu waits after a delete.
 */
#include "register_ui/databases/goods_members.h"


#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/records.h"
#include "velmira/db_catalogue.h"
#include "velmira/db_record_io.h"
#include "velmira/db_records.h"

namespace towary {

namespace {

// The field name of each member (in the order of Czlon); its field on a model is looked up in
// the model's goods record.
constexpr const char* kNazwy[] = {
    "Nazwa",        "KodKreskowy",      "NumerWBazie",    "StawkaPTU",      "Cena",          "Ilosc",
    "Wartosc",      "IloscSprzedana",   "CenaSztywna",    "IloscCalkowita", "NumerGrupy",    "RokSprzedazy",
    "MiesiacSprzedazy", "DzienSprzedazy", "NumerOpakowania", "NumerRekordu", "PoleDodatkowe",
};
// One name per Czlon member, with Nastepny last, so its value plus one is the count, 17; a member
// added without a name fails to compile.
static_assert(std::size(kNazwy) == static_cast<std::size_t>(Czlon::Nastepny) + 1);

}  // namespace

int Pole(Czlon c, int typKasy) {
    // An unknown model returns kBrak before the catalogue is asked.
    if (!kv::baza::ZnanyModel(typKasy)) return kBrak;
    return kv::baza::Pole(kBazaTowarow, static_cast<std::uint8_t>(typKasy), kNazwy[static_cast<std::size_t>(c)]);
}

int Pole(Czlon c) { return Pole(c, ModelKasy.TypKasy); }

std::span<std::string> Rekord(int typKasy) {
    if (!kv::baza::ZnanyModel(typKasy)) return {};
    const kv::baza::UkladRekordu* u = kv::baza::UkladDla(kBazaTowarow, static_cast<std::uint8_t>(typKasy));
    // A model with no goods layout gives an empty span, the same as an unknown model.
    return u ? u->rekord() : std::span<std::string>();
}

std::span<std::string> Rekord() { return Rekord(ModelKasy.TypKasy); }

std::string Wartosc(Czlon c) {
    const int f = Pole(c);
    const auto r = Rekord();
    // Empty when the model lacks the member or the field lies past the record's end, so callers
    // can use the text without checking the index.
    return f == kBrak || static_cast<std::size_t>(f) >= r.size() ? std::string() : r[static_cast<std::size_t>(f)];
}

bazy::PolaModeli PolaModeli(Czlon c) {
    return bazy::PolaBazy(kv::baza::Baza::Towary, kNazwy[static_cast<std::size_t>(c)]);
}

bool ZDataIGrupa(int typKasy) { return Pole(Czlon::Grupa, typKasy) != kBrak; }

bazy::Odczyt CzytajCicho(int n) { return bazy::OdczytZWymiany(CzytajRekordTowaru(n, ModelKasy.TypKasy)); }

NazwaRekordu NazwaZBazy(std::uint8_t baza, int numer) {
    // A failed read returns its outcome, Brak or Cisza, with an empty name. The name is taken only
    // after a successful read has filled that database's record for the current model.
    if (const bazy::Odczyt o = bazy::OdczytZWymiany(CzytajRekordBazy(baza, numer)); o != bazy::Odczyt::Jest) return {o, {}};
    const kv::baza::UkladRekordu* u = kv::baza::UkladDla(baza, ModelKasy.TypKasy);
    // A missing layout or an empty record counts as Brak rather than Jest.
    if (!u || u->rekord().empty()) return {bazy::Odczyt::Brak, {}};
    return {bazy::Odczyt::Jest, u->rekord()[0]};
}

bool StawkaDoWyslania(const QString& stawka) {
    // Exactly one character from A to G; "", "AB" or a lower-case "a" are refused, since QChar
    // comparison is case sensitive.
    if (stawka.size() == 1 && stawka[0] >= QChar('A') && stawka[0] <= QChar('G')) return true;
    PokazBlad("Nie wybrano stawki PTU."_w, "Wybierz stawkę od A do G."_w);
    return false;
}

// The deadline starts now, so the pause runs its full length from the call.
bool PauzaPoKasowaniu() { return kv::PauzaNieprzerwana(kv::Termin(kv::kPauzaPoKasowaniuTowaruMs)); }

}  // namespace towary
