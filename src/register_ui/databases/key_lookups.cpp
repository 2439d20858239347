/*
 * Reads, quietly, the names shown beside a shortcut key: a goods name and a payment-form name.
 * Each comes from field 0 of the record layout that was just read.
 */
#include "register_ui/databases/key_lookups.h"

#include "core/records.h"
#include "forms/handlers.h"
#include "forms/text_bridge.h"
#include "velmira/db_catalogue.h"
#include "velmira/db_record_io.h"

namespace klawisze {

QString NazwaTowaru(const QString& numer) {
    // An empty text reads goods 1; any other text goes through formy::Calkowita.
    const int n = numer.isEmpty() ? 1 : formy::Calkowita(numer);
    const std::uint8_t model = ModelKasy.TypKasy;
    const kv::baza::UkladRekordu* u = kv::baza::UkladDla(kv::baza::kTowary, model);
    if (!u || OdczytRekorduTowaru(false, n, model) != 0) return QStringLiteral("---");
    return formy::DoQt(u->rekord()[0]);
}

std::optional<QString> NazwaFormy(const std::string& numer) {
    // Only 1 to 9 digits get through, so std::stoi neither throws nor overflows int. "12a" and ""
    // both give nullopt.
    if (numer.empty() || numer.size() > 9 || numer.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const kv::baza::UkladRekordu* u = kv::baza::UkladDla(kv::baza::kFormyPlatnosci, ModelKasy.TypKasy);
    if (!u || OdczytRekorduBazy(false, kv::baza::kFormyPlatnosci, std::stoi(numer)) != 0) return std::nullopt;
    return formy::DoQt(u->rekord()[0]);
}

}  // namespace klawisze
