// The database text file as data: for every record type the record field of each line column,
// how the loader takes it back, and the default line of an unreadable slot.
#include "dbfiles/database_file.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "core/cp1250.h"
#include "core/text.h"
#include "velmira/converters.h"

const std::string kBladZapisuPliku = "Błąd zapisu do pliku."_w;
const std::string kBladOdczytuPliku = "Błąd odczytu z pliku."_w;

namespace kv::plik {

namespace {

// The one-letter aliases keep each table row on one line.
constexpr auto T = Znak::Tekst;
constexpr auto C = Znak::Przecinek;
constexpr auto K = Znak::Tysieczne;

// A run of columns: fields od..do_ in order, all of one kind.
struct Kolumny {
    // Both ends are included; Rozwiniete turns each run into one column per field, in order.
    std::uint8_t od, do_;
    Znak znak;
};
// A run of equal default values.
struct Domyslne {
    // Rozwiniete appends ile copies of wartosc, and the runs taken in order give the default line
    // column by column.
    const char* wartosc;
    std::uint8_t ile;
};

struct Wiersz {
    const char* typ;
    std::vector<Kolumny> kolumny;
    std::vector<Domyslne> domyslne;
    bool towar = false;
    bool volo = false;
};

// One row per record type; the name is that of kv::baza::UkladRekordu::typ.
const std::vector<Wiersz>& Tabela() {
    // Runs are listed in column order, not field order: S_K_DB_PLU_LIRSO yields fields
    // 0,1,2,4,5,3,6,7, so its fourth column holds field 4. For numbered types the default runs add
    // up to the column count; for example, S_K_DB_KASJERZY has 4+20+2 columns and 2+2+20+2
    // defaults.
    static const std::vector<Wiersz> kTabela = {
        // ---- Goods: the record number is a column, the next-record number is not written ----
        {"S_K_DB_PLU_LIRSO_QRT", {{0, 1, T}, {2, 2, C}, {4, 5, T}, {3, 3, C}, {6, 6, T}}, {}, true},
        {"S_K_DB_PLU_LIRSO", {{0, 1, T}, {2, 2, C}, {4, 5, T}, {3, 3, C}, {6, 6, C}, {7, 7, T}}, {}, true},
        {"S_K_DB_PLU_GRAVENT", {{0, 1, T}, {2, 2, C}, {7, 8, T}, {5, 6, C}, {3, 4, C}, {9, 9, T}}, {}, true},
        {"S_K_DB_PLU_LIRSO_OMRA", {{0, 1, T}, {2, 2, C}, {11, 12, T}, {5, 10, T}, {3, 4, C}, {13, 13, T}}, {}, true},
        {"S_K_DB_PLU_LIRSO_JX", {{0, 1, T}, {2, 2, C}, {11, 12, T}, {5, 10, T}, {3, 4, C}, {13, 13, T}}, {}, true},
        {"S_K_DB_PLU_VOLO", {{7, 7, T}, {0, 2, T}, {3, 6, C}}, {}, true, true},
        // ---- Cashiers and drivers: column k holds field k - 1 ----
        {"S_K_DB_KASJERZY", {{0, 3, T}, {4, 23, C}, {24, 25, T}}, {{"", 2}, {"0", 2}, {"0.00", 20}, {"0", 2}}},
        {"S_K_DB_KASJERZY_GRAVENT", {{0, 5, T}, {6, 27, C}, {28, 29, T}}, {{"", 2}, {"0", 4}, {"0.00", 22}, {"0", 2}}},
        {"S_K_DB_KASJERZY_LIRSO_OMRA", {{0, 15, T}, {16, 41, C}, {42, 43, T}}, {{"", 2}, {"0", 14}, {"0.00", 26}, {"0", 2}}},
        {"S_K_DB_KASJERZY_LIRSO_JX", {{0, 15, T}, {16, 41, C}, {42, 43, T}}, {{"", 2}, {"0", 14}, {"0.00", 26}, {"0", 2}}},
        {"S_K_DB_KASJERZY_KESTRA", {{0, 6, T}, {7, 33, C}, {34, 36, T}}, {{"", 3}, {"0", 4}, {"0.00", 27}, {"0", 3}}},
        {"S_K_DB_KIEROWCY", {{0, 1, T}, {2, 6, C}, {7, 10, T}, {11, 14, C}, {15, 15, T}},
         {{"", 2}, {"0.00", 5}, {"0", 4}, {"0.00", 4}, {"0", 1}}},
        // ---- Discounts and markups ----
        {"S_K_DB_RAB_NARZ", {{0, 0, T}, {1, 1, C}, {2, 3, T}}, {{"", 1}, {"0.00", 1}, {"0", 2}}},
        {"S_K_DB_RAB_NARZ_LIRSO_OMRA", {{0, 0, T}, {1, 1, C}, {2, 3, T}, {4, 4, C}}, {{"", 1}, {"0.00", 1}, {"0", 2}, {"0.00", 1}}},
        {"S_K_DB_RAB_NARZ_LIRSO_JX", {{0, 0, T}, {1, 1, C}, {2, 3, T}, {4, 4, C}}, {{"", 1}, {"0.00", 1}, {"0", 2}, {"0.00", 1}}},
        {"S_K_DB_RAB_NARZ_VOLO", {{0, 0, T}, {1, 2, C}}, {{"", 1}, {"0.00", 2}}},
        // ---- Packages, payment forms, shortcut keys, goods groups ----
        {"S_K_DB_OPAKOWANIA", {{0, 0, T}, {1, 3, C}}, {{"", 1}, {"0.00", 3}}},
        {"S_K_DB_FORM_PLAT", {{0, 1, T}, {2, 2, C}}, {{"", 1}, {"0", 1}, {"0.00", 1}}},
        {"S_K_DB_FORM_PLAT_LIRSO_OMRA", {{0, 2, T}, {3, 5, C}}, {{"", 2}, {"0", 1}, {"0.0000", 1}, {"0.00", 2}}},
        {"S_K_DB_FORM_PLAT_LIRSO_JX", {{0, 2, T}, {3, 5, C}}, {{"", 2}, {"0", 1}, {"0.0000", 1}, {"0.00", 2}}},
        {"S_K_DB_KLAWISZE", {{0, 0, T}, {1, 1, K}, {2, 2, T}}, {{"0", 3}}},
        {"S_K_DB_KLAWISZE_LIRSO_JX", {{0, 0, T}, {1, 1, K}, {2, 2, T}, {4, 4, T}}, {{"0", 4}}},
        {"S_K_DB_GRUPY_TOWAROWE", {{0, 0, T}, {1, 1, C}}, {{"", 1}, {"0.00", 1}}},
    };
    return kTabela;
}

struct Uklady {
    std::vector<UkladLinii> wszystkie;
    std::map<const kv::baza::UkladRekordu*, const UkladLinii*> wgRekordu;
};

const Uklady& Rozwiniete() {
    static const Uklady kUklady = [] {
        Uklady u;
        const auto rekordy = kv::baza::WszystkieUklady();
        u.wszystkie.reserve(Tabela().size());
        for (const Wiersz& w : Tabela()) {
            UkladLinii l;
            for (const kv::baza::UkladRekordu* r : rekordy)
                if (std::strcmp(r->typ, w.typ) == 0) l.rekord = r;
            for (const Kolumny& k : w.kolumny)
                for (int p = k.od; p <= k.do_; ++p) l.kolumny.push_back({static_cast<std::uint8_t>(p), k.znak});
            for (const Domyslne& d : w.domyslne) l.domyslne.insert(l.domyslne.end(), d.ile, d.wartosc);
            l.towar = w.towar;
            l.volo = w.volo;
            u.wszystkie.push_back(std::move(l));
        }
        // The map is filled only after every push_back, so no reallocation moves the elements it
        // points to. A record type shared by two rows maps to the later row.
        for (const UkladLinii& l : u.wszystkie) u.wgRekordu[l.rekord] = &l;
        return u;
    }();
    return kUklady;
}

// Appends a field with the bytes that would end it written as blanks.
void DopiszPole(std::string& linia, std::string_view pole, bool volo) {
    // TAB, CR and LF would end a field or a line, and 0xFF ends the last VOLO field, so each
    // becomes a blank: "a\tb" is written "a b" and the column count stays the same.
    for (char c : pole) linia += (c == '\t' || c == '\r' || c == '\n' || (volo && c == '\xFF')) ? ' ' : c;
}

}  // namespace

const UkladLinii* UkladLiniiDla(std::uint8_t baza, std::uint8_t model) {
    // The lookup has two steps: first the record type that kv::baza::UkladDla picks, then the
    // layout built for it. Either step finding nothing gives nullptr.
    const kv::baza::UkladRekordu* r = kv::baza::UkladDla(baza, model);
    if (!r) return nullptr;
    const auto& m = Rozwiniete().wgRekordu;
    const auto it = m.find(r);
    return it == m.end() ? nullptr : it->second;
}

std::span<const UkladLinii> WszystkieUkladyLinii() { return Rozwiniete().wszystkie; }

std::string NaglowekPliku(std::string_view wersja) {
    std::string n = "@DEVICEVER:";
    // The version also goes through DopiszPole, so "1.2" gives "@DEVICEVER:1.2\t\r\n" and a TAB
    // inside the version cannot add a column.
    DopiszPole(n, wersja, false);
    n += "\t\r\n";
    return n;
}

std::string LiniaPliku(const UkladLinii& u, std::span<const std::string> pola) {
    std::string linia;
    linia.reserve(16 * u.kolumny.size());
    for (std::size_t k = 0; k < u.kolumny.size(); ++k) {
        // Fields are taken by record field number c.pole, not by column position, so pola must
        // cover every field the columns name.
        const KolumnaPliku& c = u.kolumny[k];
        if (c.znak == Znak::Tysieczne)
            DopiszPole(linia, Razy1000(KropkaNaPrzecinek(pola[c.pole])), u.volo);
        else
            DopiszPole(linia, pola[c.pole], u.volo);
        // Every column except a VOLO line's last is followed by a TAB, so an ordinary line ends
        // TAB CR LF.
        linia += u.volo && k + 1 == u.kolumny.size() ? '\xFF' : '\t';
    }
    linia += "\r\n";
    return linia;
}

std::string LiniaDomyslna(const UkladLinii& u, std::span<std::string> pola) {
    std::string linia;
    // The loop stops at the shorter of columns and defaults; goods have no defaults, so their
    // default line is only CR LF. Defaults are written raw, without DopiszPole or conversion, and
    // always followed by a TAB.
    for (std::size_t k = 0; k < u.kolumny.size() && k < u.domyslne.size(); ++k) {
        pola[u.kolumny[k].pole] = u.domyslne[k];
        linia += u.domyslne[k];
        linia += '\t';
    }
    linia += "\r\n";
    return linia;
}

std::string_view BezNaglowka(std::string_view tekst) {
    // The cheap first-byte test runs before the search; "@DEVICEVER:1\t\r\nA\t\r\n" becomes
    // "A\t\r\n".
    if (tekst.empty() || tekst.front() != '@' || tekst.find("@DEVICEVER:") == std::string_view::npos) return tekst;
    const auto lf = tekst.find('\n');
    return lf == std::string_view::npos ? tekst : tekst.substr(lf + 1);
}

std::size_t LiczbaLinii(std::string_view tekst) {
    // This counts the same CRs that LiniePliku cuts at, so the two agree; text after the last CR
    // is not counted.
    return static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), '\r'));
}

std::vector<std::string_view> LiniePliku(std::string_view tekst) {
    std::vector<std::string_view> linie;
    std::size_t start = 0;
    for (auto cr = tekst.find('\r'); cr != std::string_view::npos; cr = tekst.find('\r', start)) {
        linie.push_back(tekst.substr(start, cr - start));
        // The next view starts just after the CR, so the LF of a CR LF begins the next line:
        // "a\t\r\nb\t\r\n" gives "a\t" and "\nb\t".
        start = cr + 1;
    }
    return linie;
}

std::string_view ZakresLinii(std::string_view tekst, const std::vector<std::string_view>& linie, std::size_t od,
                             std::size_t do_) {
    // An od of zero or a range past the last line also gives an empty view.
    if (od < 1 || od > do_ || do_ > linie.size()) return {};
    // Offsets come from the views' pointers, so linie must have been cut from this same tekst.
    const auto poczatek = static_cast<std::size_t>(linie[od - 1].data() - tekst.data());
    // The +1 takes in the CR of the last line; the LF after it is left out.
    const auto koniec = static_cast<std::size_t>(linie[do_ - 1].data() + linie[do_ - 1].size() - tekst.data()) + 1;
    return tekst.substr(poczatek, koniec - poczatek);
}

void PolaLinii(std::string_view linia, bool ffJakoTab, std::vector<std::string>& pola) {
    pola.clear();
    std::string pole;
    bool otwarte = false;  // a field has begun after the last separator
    for (char c : linia) {
        if (c == '\n') continue;
        if (c == '\t' || (ffJakoTab && c == '\xFF')) {
            pola.push_back(std::move(pole));
            pole.clear();
            otwarte = false;
        } else {
            pole += c;
            otwarte = true;
        }
    }
    // The last field is added only when it has content or no field was found: "a\t\tb" gives "a",
    // "", "b"; "a\t" gives just "a"; "\t" and "" each give one empty field.
    if (otwarte || pola.empty()) pola.push_back(std::move(pole));
}

bool RekordZLinii(const UkladLinii& u, const std::vector<std::string>& pola, int numer, std::span<std::string> rekord) {
    // Clearing first leaves any field without a line column empty.
    for (auto& p : rekord) p.clear();
    bool dobrze = true;
    for (std::size_t k = 0; k < u.kolumny.size() && k < pola.size(); ++k) {
        const KolumnaPliku& c = u.kolumny[k];
        switch (c.znak) {
            case Znak::Tekst: rekord[c.pole] = pola[k]; break;
            case Znak::Przecinek: rekord[c.pole] = KropkaNaPrzecinek(pola[k]); break;
            case Znak::Tysieczne:
                if (auto w = BezWyjatku(Przez1000, pola[k]))
                    rekord[c.pole] = KropkaNaPrzecinek(*w);
                else
                    dobrze = false;
                break;
        }
    }
    if (!u.towar) rekord[u.PoleNumeru()] = std::to_string(numer);
    return dobrze;
}

}  // namespace kv::plik
