/*
 * Turns record fields into the text of dialog value labels. Pokaz walks the entries in the order
 * they were added, picks each label's field for the register's model through PolaModeli::Dla, and
 * writes "---", the bound field text or a formatter's result. Resetuj puts "---" on every label.
 * TakNie, TAKNIE and Kody build formatters an entry may carry.
 */
#include "register_ui/databases/label_map.h"

#include <QLabel>

#include "core/records.h"
#include "forms/binding.h"

namespace bazy {

namespace {
const QString kKreskiTekst = QStringLiteral("---");
}

std::optional<QString> TakNie(const std::string& f) {
    if (f == "1") return QStringLiteral("Tak");
    if (f == "0") return QStringLiteral("Nie");
    return std::nullopt;
}

std::optional<QString> TAKNIE(const std::string& f) {
    if (f == "1") return QStringLiteral("TAK");
    if (f == "0") return QStringLiteral("NIE");
    return std::nullopt;
}

// The pairs are copied into owned strings because the returned lambda outlives the
// initializer_list. With a duplicate code the first entry wins, since the lookup returns on the
// first match.
Formater Kody(std::initializer_list<std::pair<const char*, const char*>> tabela) {
    std::vector<std::pair<std::string, QString>> t;
    for (const auto& [kod, tekst] : tabela) t.emplace_back(kod, QString::fromUtf8(tekst));
    return [t = std::move(t)](const std::string& kod) -> std::optional<QString> {
        for (const auto& [k, tekst] : t)
            if (k == kod) return tekst;
        return std::nullopt;
    };
}

void MapaEtykiet::Pokaz(std::span<const std::string> rekord) const {
    const int typ = ModelKasy.TypKasy;
    // In order, so a formatter that throws leaves the labels after it as they were.
    for (const auto& e : etykiety_) {
        const int pole = e.pole.Dla(typ);
        if (pole == kKreski) {
            e.etykieta->setText(kKreskiTekst);
        } else if (pole >= 0 && static_cast<std::size_t>(pole) < rekord.size()) {
            const std::string& wartosc = rekord[static_cast<std::size_t>(pole)];
            if (!e.format)
                formy::UstawWartoscKontrolki(e.etykieta, wartosc);
            else if (auto tekst = e.format(wartosc))
                e.etykieta->setText(*tekst);
        }
    }
}

void MapaEtykiet::Resetuj() const {
    for (const auto& e : etykiety_) e.etykieta->setText(kKreskiTekst);
}

}  // namespace bazy
