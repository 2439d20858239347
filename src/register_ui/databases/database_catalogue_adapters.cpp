/*
 * Adapts the record catalogue to the database dialogs, one database at a time. The count and
 * list-element lambdas capture only the database and read ModelKasy.TypKasy each time they are
 * called, so a scan follows the model current when it runs, not the one at construction.
 */
#include "register_ui/databases/database_catalogue_adapters.h"

#include "core/records.h"

namespace bazy {

OpisBazy BazaKatalogu(kv::baza::Baza baza) {
    return {kv::baza::Numer(baza), [baza] { return kv::baza::LiczbaSlotow(baza, ModelKasy.TypKasy); }};
}

std::function<std::span<std::string>(int k)> ElementyListy(kv::baza::Baza baza) {
    return [baza](int k) { return kv::baza::ElementListy(baza, ModelKasy.TypKasy, k); };
}

PolaModeli PolaBazy(kv::baza::Baza baza, std::string_view nazwa) {
    return PolaBazy(baza, [nazwa](const kv::baza::UkladRekordu& u) { return kv::baza::Pole(u, nazwa); });
}

PolaModeli PolaBazy(kv::baza::Baza baza, const std::function<int(const kv::baza::UkladRekordu&)>& pole) {
    // Every model slot starts as kBez; a model with no layout for this database, or whose layout
    // lacks the field, keeps kBez.
    PolaModeli p(kBez);
    for (std::uint8_t typ = kv::baza::kPierwszyModel; typ <= kv::baza::kNajwyzszyModel; ++typ) {
        const kv::baza::UkladRekordu* u = kv::baza::UkladBazy(baza, typ);
        if (!u) continue;
        if (const int f = pole(*u); f != kv::baza::kBrakPola) p.pola[typ - kv::baza::kPierwszyModel] = f;
    }
    return p;
}
std::vector<std::span<std::string>> RekordyBazy(kv::baza::Baza baza) {
    std::vector<std::span<std::string>> r;
    for (const kv::baza::UkladRekordu* u : kv::baza::UkladyBazy(baza)) r.push_back(u->rekord());
    return r;
}

}  // namespace bazy
