/*
 * Turns the register's settings answers into records and the records into programming payloads.
 * PolaZOdpowiedzi splits an answer at one separator kind into a fixed number of slots. It converts
 * each field through BezWyjatku into a fresh record and gives nullopt at the first field that
 * fails, so a query replaces its record only from a whole answer. Payload builders prefix the
 * command and end each field with its separator. Most of them refuse a field holding any of
 * kSeparatoryPol.
 */
#include "velmira/register_settings.h"

#include "velmira/converters.h"
#include "velmira/register_info.h"

namespace {

bool Zawiera(const std::string& tekst, std::string_view znaki) {
    return tekst.find_first_of(znaki) != std::string::npos;
}

// Texts that end with a separator must not hold any the register splits on.
constexpr std::string_view kSeparatoryPol{"\t\n\r\xFE", 4};

// Splits at one separator kind and converts every field of the record; nullopt when one does not.
template <class R, class F>
std::optional<R> PolaZOdpowiedzi(const std::string& odpowiedz, char separator, std::size_t sloty, F konwerter) {
    // pola has exactly sloty entries, so indexing by i needs R::LiczbaPol no larger than sloty.
    const auto pola = PodzielOdpowiedzKasy(odpowiedz, {&separator, 1}, sloty);
    R rekord;
    for (std::size_t i = 0; i < R::LiczbaPol; ++i) {
        auto t = BezWyjatku(konwerter, pola[i]);
        if (!t) return std::nullopt;
        rekord[i] = std::move(*t);
    }
    return rekord;
}

}  // namespace

std::optional<S_K_TOT> SumyZOdpowiedzi(const std::string& odpowiedz) {
    return PolaZOdpowiedzi<S_K_TOT>(odpowiedz, kSepTAB, 8, Przez100Szeroko);
}

std::string TekstStawkiPTU(const std::string& t) {
    // These values and any value from 50000 up are shown by their first three characters: "10100"
    // gives "101", and "60000" gives "600". Calkowita may throw here, before any formatting.
    if (t == "10100" || t == "10000" || t == "60000" || kv::Calkowita(t) >= 50000) return t.substr(0, 3);
    const double wartosc = kv::Rzeczywista(t);
    auto format = [](double v) {
        std::string s = kv::LiczbaStalo(v, 2);
        // Results shorter than four characters are padded on the left with spaces.
        if (s.size() < 4) s.insert(0, 4 - s.size(), ' ');
        return s;
    };
    std::string d;
    // A zero field and a three-character field get a leading "0". A three-character field is
    // divided by 100, so "500" is formatted from 5. Longer fields such as "2300" are divided by
    // 100 without a prefix.
    if (kv::Calkowita(t) == 0)
        d = "0" + format(wartosc);
    else if (t.size() == 3)
        d = "0" + format(wartosc * 0.01);
    else
        d = format(wartosc * 0.01);
    // Only the first comma, if the formatter produced one, is turned into a point.
    auto przecinek = d.find(',');
    if (przecinek != std::string::npos) d[przecinek] = '.';
    return d;
}

std::optional<S_K_PTU> StawkiZOdpowiedzi(const std::string& odpowiedz) {
    return PolaZOdpowiedzi<S_K_PTU>(odpowiedz, kSepTAB, 8, TekstStawkiPTU);
}

std::optional<S_K_PTU_COURSE> KursyZOdpowiedzi(const std::string& odpowiedz) {
    return PolaZOdpowiedzi<S_K_PTU_COURSE>(odpowiedz, kSepFE, 7, CyfraNaLiterePTU);
}

S_K_KESTRASERVIS SerwisZOdpowiedzi(const std::string& odpowiedz) {
    // LF becomes 0xFE so that one separator splits both the date parts and the telephone. With no
    // converter this parse cannot fail.
    std::string kopia = odpowiedz;
    for (char& c : kopia)
        if (c == '\n') c = kSepFE;
    const auto sloty = PodzielOdpowiedzKasy(kopia, {&kSepFE, 1}, 5);
    S_K_KESTRASERVIS serwis;
    for (std::size_t i = 0; i < S_K_KESTRASERVIS::LiczbaPol; ++i) serwis[i] = sloty[i];
    return serwis;
}

std::optional<std::string> DaneKasaSetPtu(const S_K_PTU& stawki) {
    std::string d = "#s";
    for (const auto& s : stawki.pola) {
        // A field holding TAB, LF, CR or 0xFE would shift the fields after it at the register, so
        // the whole payload is refused.
        if (Zawiera(s, kSeparatoryPol)) return std::nullopt;
        d += s + '\t';
    }
    return d;
}

std::string DaneKasaSetCoursePtu(const S_K_PTU_COURSE& kursy) {
    std::string d = "#k";
    // Each letter is converted to its digit form and ended by 0xFE.
    for (const auto& k : kursy.pola) d += LiteraPTUNaCyfre(k) + kSepFE;
    return d;
}

std::optional<std::string> DaneKasaSetClock(const S_K_CLK& zegar) {
    std::string d = "#c";
    for (const auto& z : zegar.pola) {
        if (Zawiera(z, kSeparatoryPol)) return std::nullopt;
        d += z + kSepFE;
    }
    return d;
}

std::optional<std::string> DaneKasaSetServiceDate(const S_K_KESTRASERVIS& s) {
    for (const auto& p : s.pola)
        if (Zawiera(p, kSeparatoryPol)) return std::nullopt;
    // Fields go out in the order year, month, day, telephone, joined by 0xFE, with LF after the
    // telephone.
    return "$h" + s.Rok() + kSepFE + s.Miesiac() + kSepFE + s.Dzien() + kSepFE + s.Telefon() + kSepLF;
}
