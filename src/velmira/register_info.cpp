/*
 * Holds the texts shown by the register commands, the splitter every register answer goes through,
 * and model detection. A "$z" answer is cut into slots, and WypelnijStatusKasy turns those slots
 * into the texts of StatusKasy. RozpoznajModelKasy then matches the first three characters of
 * NumerUnikatowy, and sometimes the type name, against a fixed table to set ModelKasy.
 * ModelKasyRozpoznany consults the same table without changing anything.
 */
#include "velmira/register_info.h"

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/text.h"

const std::string kKomunikatZlaOdpowiedzKasy = "Nieprawidłowa odpowiedź kasy."_w;
const std::string kSposobZlaOdpowiedzKasy =
    "Odczytane dane nie zostały zmienione. Powtórz operację; gdy błąd się powtarza, sprawdź połączenie kasy z komputerem."_w;
const std::string kKomunikatNiedozwolonyZnak = "Dane zawierają niedozwolony znak."_w;
const std::string kSposobNiedozwolonyZnak =
    "Usuń z tekstu znaki tabulacji, końca linii oraz znaki „ţ” i „˙”, a następnie powtórz operację. Nic nie zostało wysłane."_w;
const std::string kKomunikatBrakOdpowiedzi = "Urządzenie nie odpowiada."_w;
const std::string kSposobBrakOdpowiedzi = "Sprawdź połączenie urządzenia z komputerem."_w;
const std::string kKomunikatNieRozpoznane = "Nie rozpoznane urządzenie."_w;
const std::string kSposobNieRozpoznane = "Sprawdź numer unikatowy urządzenia."_w;

std::vector<std::string> PodzielOdpowiedzKasy(const std::string& odpowiedz, std::string_view separatory,
                                              std::size_t sloty, bool zKoncowym) {
    // The vector is sized up front, so callers may index any slot below sloty without checking.
    std::vector<std::string> wynik(sloty);
    std::string kopia = odpowiedz;
    std::size_t start = 4;  // the fifth byte: after ESC "R" and the two bytes no query reads
    std::size_t nastepny = 0;
    for (;;) {
        std::size_t znalezione = std::string::npos;
        bool koncowy = false;
        // Separator kinds are tried in order against the whole remaining copy, and the first kind
        // found anywhere wins. A later kind is therefore used only once every earlier kind has
        // been erased.
        for (char s : separatory) {
            znalezione = kopia.find(s);
            if (znalezione != std::string::npos) break;
        }
        if (znalezione == std::string::npos) {
            znalezione = kopia.find("\x1B\\");
            if (znalezione == std::string::npos) break;
            koncowy = true;
        }
        std::string kawalek;
        // A separator found at or before start yields an empty piece, and start stays where it
        // was.
        if (znalezione > start) kawalek = kopia.substr(start, znalezione - start);
        start += kawalek.size();
        // The separator is erased rather than skipped, so start already points at the next piece's
        // first byte. Removing ESC alone is enough for the next search to miss the terminator.
        kopia.erase(znalezione, 1);  // for ESC "\" the ESC alone
        if (koncowy && !zKoncowym) break;
        // Pieces past sloty are still counted but dropped. With sloty 2 and pieces "A", "B", "C",
        // only "A" and "B" are kept.
        if (nastepny < sloty) wynik[nastepny] = std::move(kawalek);
        ++nastepny;
    }
    return wynik;
}

std::optional<std::string> NazwaTypuKasy(const std::string& kod) {
    static const std::pair<const char*, const char*> kTypy[] = {
        {"0", "QRT"},          {"1", "Lirso Standard"},    {"2", "Lirso Plus"},
        {"3", "Volo"},         {"10", "Lirso Plus 2.01"},  {"11", "Lirso Plus+ 2.01"},
        {"12", "Kestra 1.01"}, {"13", "Lirso 3.01"},
    };
    // Codes must match exactly, so "03" is not "3" and yields nullopt.
    for (const auto& [k, nazwa] : kTypy)
        if (kod == k) return std::string(nazwa);
    return std::nullopt;
}

void WypelnijStatusKasy(const std::vector<std::string>& s, S_K_DEVICE_STATUS& st) {
    auto pole = [&](std::size_t i) -> const std::string& {
        // Slots beyond the vector read as empty, so a short vector still fills every field.
        static const std::string pusty;
        return i < s.size() ? s[i] : pusty;
    };
    st.NazwaUrzadzenia() = NazwaTypuKasy(pole(0)).value_or(std::string());
    st.TrybKasy() = pole(1) == "1" ? "FISKALNY" : "NIEFISKALNY";
    st.StanTotalizerow() = pole(2) == "1" ? "ZEROWE" : "NIEZEROWE";
    std::string data = DwieCyfry(pole(3)) + "-" + DwieCyfry(pole(4)) + "-" + DwieCyfry(pole(5));
    // Only an all-zero joined date becomes "0000-00-00". Any other date keeps its joined form.
    st.DataFiskalizacji() = data == "00-00-00" ? "0000-00-00" : data;
    // Slots 0 to 5 went into the four texts above. From field 4 on, field i takes slot i + 2, so
    // field 4 gets slot 6.
    for (std::size_t i = 4; i < S_K_DEVICE_STATUS::LiczbaPol; ++i) st[i] = pole(i + 2);
}

namespace {

struct WierszModelu {
    const char* prefiks;
    const char* nazwa;  // nullptr: any name
    int typ;
    int klawisze;       // -1: unchanged
};

// The row of the model table StatusKasy matches, or nullptr.
const WierszModelu* ModelZeStatusu() {
    // A number shorter than three characters gives a shorter prefix, which matches no row.
    const std::string prefiks = StatusKasy.NumerUnikatowy().substr(0, 3);
    const std::string& nazwa = StatusKasy.NazwaUrzadzenia();
    static const WierszModelu kTabela[] = {
        {"XMV", nullptr, 7, 10},
        {"XMB", nullptr, 1, 60},
        {"XMD", "Lirso Plus", 2, 20},
        {"XMD", "Lirso Standard", 2, 10},
        {"XMC", "Lirso Standard", 1, 10},
        {"XMC", "Lirso Plus", 1, 20},
        {"XMF", nullptr, 3, 60},
        {"XMG", nullptr, 4, -1},
        {"XMH", "Lirso Plus+ 2.01", 5, 20},
        {"XMH", "Lirso Plus 2.01", 5, 10},
        {"XMK", nullptr, 6, 10},
    };
    // Rows are tried in order and the first match wins. A row with a name needs that exact name,
    // so "XMD" with "Lirso Plus" gives type 2 and 20 keys, while "XMD" with an empty name matches
    // nothing.
    for (const auto& w : kTabela)
        if (prefiks == w.prefiks && (!w.nazwa || nazwa == w.nazwa)) return &w;
    return nullptr;
}

}  // namespace

bool ModelKasyRozpoznany() { return ModelZeStatusu() != nullptr; }

void RozpoznajModelKasy() {
    if (const WierszModelu* w = ModelZeStatusu()) {
        ModelKasy.TypKasy = static_cast<std::uint8_t>(w->typ);
        // Only the "XMG" row has -1, and there the previous key count is kept.
        if (w->klawisze >= 0) ModelKasy.LiczbaKlawiszySkrotu = w->klawisze;
        return;
    }
    // An unknown prefix, or a known one with a type name it does not list: keeping the previous
    // model silently would write later records in the wrong layout, so say so.
    PokazBlad(kKomunikatNieRozpoznane, kSposobNieRozpoznane);
}
