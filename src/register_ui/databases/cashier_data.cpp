/*
 * Maps each Znaczenie to a caption and a cashier-record field name through one table indexed by
 * the enum's value. The catalogue then resolves those names, and the permission slots, to a field
 * on each model. The report kinds are converted between their codes and the texts the dialogs use.
 * The file also defines RaportyKasjera.
 */
#include "register_ui/databases/cashier_data.h"

#include "core/records.h"
#include "forms/text_bridge.h"
#include "register_ui/databases/database_catalogue_adapters.h"

// Zero-initialised, so every slot holds report code 0 until the program dialog loads or sets one.
std::array<int, kasjerzy::kLiczbaUprawnien> RaportyKasjera{};

namespace kasjerzy {

namespace {

using kv::baza::PostacRaportu;

struct OpisZnaczenia {
    const char* podpis;  // UTF-8
    const char* pole;    // the field name of the cashier records
};

// In the order of Znaczenie.
constexpr OpisZnaczenia kZnaczenia[] = {
    {"NUMER REKORDU", "NumerRekordu"},
    {"NAZWA KASJERA", "Nazwa"},
    {"HASŁO", "Haslo"},
    {"RABATY Z BAZY", "RabatyZBazy"},
    {"RABATY Z RĘKI", "RabatyZReki"},
    {"LICZBA ANULACJI", "LiczbaAnulacji"},
    {"LICZBA STORNO", "LiczbaStorno"},
    {"OBRÓT KASJERA", "Obrot"},
    {"KWOTA PRZYJĘĆ", "KwotaPrzyjec"},
    {"KWOTA ZWROTÓW", "KwotaZwrotow"},
    {"KWOTA ANULACJI", "KwotaAnulacji"},
    {"KWOTA STORNO", "KwotaStorno"},
    {"WPŁATY", "Wplaty"},
    {"WYPŁATY", "Wyplaty"},
    {"OBRÓT GOTÓWKA", "ObrotGotowka"},
    {"OBRÓT W FP 1", "ObrotFormy1"},
    {"OBRÓT W FP 2", "ObrotFormy2"},
    {"OBRÓT W FP 3", "ObrotFormy3"},
    {"OBRÓT W FP 4", "ObrotFormy4"},
    {"OBRÓT W FP 5", "ObrotFormy5"},
    {"OBRÓT W FP 6", "ObrotFormy6"},
    {"OBRÓT W FP 7", "ObrotFormy7"},
    {"OBRÓT W FP 8", "ObrotFormy8"},
    {"UTARG", "Utarg"},
    {"KWOTA RABAT Z RĘKI", "KwotaRabatowZReki"},
    {"KWOTA NARZUT Z RĘKI", "KwotaNarzutowZReki"},
    {"KWOTA RAB. / NARZ. 1", "KwotaRabatu1"},
    {"KWOTA RAB. / NARZ. 2", "KwotaRabatu2"},
    {"KWOTA RAB. / NARZ. 3", "KwotaRabatu3"},
    {"KWOTA RAB. / NARZ. 4", "KwotaRabatu4"},
    {"KWOTA RAB. / NARZ. 5", "KwotaRabatu5"},
    {"KWOTA RAB. / NARZ. 6", "KwotaRabatu6"},
    {"KWOTA RAB. / NARZ. 7", "KwotaRabatu7"},
    {"KWOTA RAB. / NARZ. 8", "KwotaRabatu8"},
    {"OBRÓT Z PARKINGU", "ObrotZParkingu"},
    {"LICZBA PARAGONÓW", "LiczbaParagonow"},
    {"CZAS PRACY", "CzasPracy"},
    {"LICZBA KWITÓW PAR.", "LiczbaKwitowParkingowych"},
};
// This catches only a count mismatch. The rows must also stay in enum order, since Podpis and
// PolaZnaczenia index the table by the enum's value without checking it.
static_assert(std::size(kZnaczenia) == kLiczbaZnaczen);

}  // namespace

// The table's text is UTF-8, hence fromUtf8 rather than a local-encoding conversion.
QString Podpis(Znaczenie z) { return QString::fromUtf8(kZnaczenia[static_cast<int>(z)].podpis); }

bazy::PolaModeli PolaZnaczenia(Znaczenie z) {
    return bazy::PolaBazy(kv::baza::Baza::Kasjerzy, kZnaczenia[static_cast<int>(z)].pole);
}

bazy::PolaModeli PolaUprawnienia(int k) {
    // Unlike the meanings, a slot has no fixed field name: its field is computed per layout by
    // PoleUprawnienia, through a callback that captures k.
    return bazy::PolaBazy(kv::baza::Baza::Kasjerzy,
                          [k](const kv::baza::UkladRekordu& u) { return kv::baza::PoleUprawnienia(u, k); });
}

QString TekstListy(int kod) { return formy::DoQt(kv::baza::TekstRaportu(kod, PostacRaportu::Lista)); }

QString OpisRaportu(int kod) { return formy::DoQt(kv::baza::TekstRaportu(kod, PostacRaportu::Opis)); }

QString OpisKrotki(int kod, Forma forma) {
    // Only Kasowanie picks the delete wording; every other form gets the read wording.
    return formy::DoQt(
        kv::baza::TekstRaportu(kod, forma == Forma::Kasowanie ? PostacRaportu::Kasowanie : PostacRaportu::Odczyt));
}

// value_or(0) makes any text that is not a list text give 0, the same as the list text of report
// code 0, so the two cannot be told apart.
int KodRaportu(const QString& tekst) {
    return kv::baza::KodRaportu(formy::ZQt(tekst), PostacRaportu::Lista).value_or(0);
}

}  // namespace kasjerzy
