/*
 * Maps KORVAN error numbers to texts in two steps. First a code becomes a text id: frame codes
 * 1..15 become 3901..3915, and command codes go through IdBleduPolecenia. Then the id is looked up
 * among the quoted texts, and when none is there, a group description is built from the code's
 * range. Each text holds a message and a remedy separated by '@', which DfErrorText splits. The
 * command codes are expanded once from kZakresy into a static array, and both the public code list
 * and the reverse id search read that array.
 */
#include "korvan/error_texts.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/cp1250.h"

namespace {

// Ranges of the command-error codes.
struct Zakres {
    // Both bounds are inclusive.
    std::int32_t od, doKodu;
};
// The ranges are ascending and do not overlap, so expanding them in order gives the codes in
// ascending order.
constexpr Zakres kZakresy[] = {
    {10, 10},     {50, 56},     {323, 323},   {360, 363},   {382, 384},   {400, 400},   {404, 404},
    {460, 461},   {500, 503},   {700, 706},   {713, 724},   {726, 729},   {738, 740},   {820, 821},
    {857, 857},   {1000, 1040}, {1950, 1959}, {1961, 1962}, {1980, 1985}, {1990, 1991}, {2000, 2000},
    {2002, 2010}, {2021, 2052}, {2054, 2058}, {2060, 2060}, {2062, 2064}, {2067, 2067}, {2070, 2070},
    {2101, 2108}, {2501, 2507}, {2521, 2523}, {2532, 2533}, {2600, 2601}, {2701, 2705}, {2710, 2710},
    {2801, 2809}, {2851, 2852}, {2900, 2900}, {2903, 2903}, {2911, 2911}, {2913, 2913}, {3051, 3055},
};

struct Kody {
    // Codes past the array's capacity are not stored; the fill loop stops at kody.size().
    std::array<std::int32_t, 215> kody{};
    std::size_t liczba = 0;
    Kody() {
        for (const auto& z : kZakresy)
            for (std::int32_t k = z.od; k <= z.doKodu && liczba < kody.size(); ++k) kody[liczba++] = k;
    }
};
// A function-local static is built on the first call, and C++ makes that initialisation
// thread-safe.
const Kody& WszystkieKody() {
    static const Kody k;
    return k;
}

bool JestBledemPolecenia(std::int32_t kod) {
    for (const auto& z : kZakresy)
        if (kod >= z.od && kod <= z.doKodu) return true;
    return false;
}

// The listed codes have their own ids. The two ranges below come next, and every other code is
// offset by 4000, so 55 gives 4055.
std::int32_t IdBleduPolecenia(std::int32_t kod) {
    switch (kod) {
        case 10: return 4020;
        case 404: return 6876;
        case 729: return 6877;
        case 2533: return 6871;
        case 2710: return 6872;
        case 2900: return 6853;
        case 2903: return 6854;
        case 2911: return 6855;
        case 2913: return 6856;
        case 3054: return 6873;
        case 3055: return 6874;
        default: break;
    }
    // For example 1035 gives 6865 and 3052 gives 6858; 3054 and 3055 were already taken by the
    // switch.
    if (kod >= 1030 && kod <= 1040) return kod + 5830;
    if (kod >= 3051 && kod <= 3053) return kod + 3806;
    return kod + 4000;
}

// What a group of command errors is about, for the codes whose own text is not known here.
std::string OpisGrupy(std::int32_t kod) {
    // The groups span wider ranges than kZakresy. Codes such as 10 or 50..56 fall into no group
    // and get the generic text.
    struct Grupa {
        std::int32_t od, doKodu;
        const char* opis;
    };
    static const Grupa kGrupy[] = {
        {323, 461, "Błąd konfiguracji, zworki lub klucza serwisowego, raportu albo zegara"},
        {500, 503, "Błąd statystyki kasowej"},
        {700, 857, "Błąd wartości konfiguracji, wyświetlacza lub wydruku testowego"},
        {1000, 1040, "Błąd pamięci fiskalnej lub kopii elektronicznej"},
        {1950, 1991, "Błąd sum paragonu, płatności, rabatów lub narzutów"},
        {2000, 2070, "Błąd stawek VAT, nagłówka, zegara, stanu fiskalnego, dat lub numerów raportów, "
                     "bufora tekstu lub transakcji albo daty przeglądu"},
        {2101, 2108, "Błąd bazy towarowej drukarki"},
        {2501, 2533, "Błąd dokumentu raportu lub faktury"},
        {2600, 2601, "Błąd rabatu"},
        {2701, 2710, "Błąd stawek podatkowych, stopek, baterii, form płatności lub usług"},
        {2801, 2852, "Błąd kontroli wartości lub stornowania"},
        {2900, 2913, "Błąd kopii elektronicznej"},
        {3051, 3055, "Błąd waluty ewidencyjnej lub jej kursu przeliczenia"},
    };
    // For 2005 this gives the VAT-rate group text followed by "(kod błędu 2005)". The trailing '@'
    // leaves the remedy empty. The group literals are UTF-8, so they are converted here.
    for (const auto& g : kGrupy)
        if (kod >= g.od && kod <= g.doKodu)
            return Utf8DoCp1250(g.opis) + " (kod błędu "_w + std::to_string(kod) +
                   "). Szczegóły w dokumentacji drukarki.@"_w;
    // The trailing '@' makes DfErrorText return an empty remedy.
    return "Błąd nr "_w + std::to_string(kod) + ". Opis w dokumentacji drukarki.@"_w;
}

// The texts quoted as they stand, by id.
const std::map<std::int32_t, std::string>& ZnaneTeksty() {
    // Built once on the first call by the lambda and then shared by every lookup.
    static const std::map<std::int32_t, std::string> t = [] {
        std::map<std::int32_t, std::string> m;
        m[3901] = "Nierozpoznana komenda.@"_w;
        m[3902] = "Brak obowiązkowego pola.@"_w;
        m[3903] = "Błąd konwersji pola (np.: przesłana została wartość z przecinkiem w polu którego "
                  "wartość przesyła się w częściach setnych np.: 12,34 zamiast 1234, lub przekroczony "
                  "zakres danych).@"_w;
        m[3904] = "Błędny token.@"_w;
        m[3905] = "Zła suma kontrolna.@"_w;
        m[3906] = "Puste pole (kolejno dwa tabulatory).@"_w;
        m[3907] = "Niewłaściwa długość nazwy rozkazu.@"_w;
        m[3908] = "Niewłaściwa długość tokena.@"_w;
        m[3909] = "Niewłaściwa długość sumy kontrolnej.@"_w;
        m[3910] = "Niewłaściwa długość pola danych.@"_w;
        m[3911] = "Niezapełniony bufor odbiorczy.@"_w;
        m[3912] = "Nie można wykonać rozkazu w trybie natychmiastowym.@"_w;
        m[3913] = "Nie znaleziono rozkazu o podanym tokenie.@"_w;
        m[3914] = "Zapełniona kolejka wejściowa.@"_w;
        m[3915] = "Błąd budowy ramki.@"_w;

        m[4020] = "Błąd nietypowy - rezygnacja, przerwanie funkcji.@"_w;
        for (int k = 50; k <= 56; ++k) m[4000 + k] = "Błąd wykonywania operacji przez kasę.@"_w;
        m[4323] = "Funkcja zablokowana w konfiguracji.@"_w;
        m[4382] = "Próba wykonania raportu zerowego.@"_w;
        m[6876] = "Wprowadzono nieprawidłowy błąd kontrolny.@"_w;
        m[5000] = "Błąd fatalny modułu fiskalnego.@"_w;
        m[5017] = "Przekroczono liczbę zerowań RAM.@"_w;
        m[6021] = "Próba ponownego ustawienia zegara.@"_w;
        m[6027] = "Przekroczono maksymalną liczbę zmian stawek VAT.@"_w;
        m[6034] = "Urządzenie w trybie niefiskalnym.@"_w;
        // One of the few entries with a real remedy after the '@'.
        m[6035] = "Niezerowe totalizery.@Należy wykonać raport dobowy.;."_w;
        m[6044] = "Próba wykonania raportu miesięcznego w danym miesiącu.@"_w;
        m[6045] = "Data początkowa późniejsza od bieżącej daty.@"_w;
        m[6106] = "Zablokowany.@"_w;
        m[6871] = "Pusty numer faktury.@"_w;
        m[6857] = "Nie można zmienić 2 raz waluty ewidencyjnej po RD.@"_w;
        m[6873] = "Automatyczna zmiana waluty.@"_w;
        return m;
    }();
    return t;
}

// The code behind a command-error id (each id belongs to one code).
std::int32_t KodDlaId(std::int32_t id) {
    // A linear search over all codes that returns the first code whose id matches, or -1 when none
    // does.
    const Kody& k = WszystkieKody();
    for (std::size_t i = 0; i < k.liczba; ++i)
        if (IdBleduPolecenia(k.kody[i]) == id) return k.kody[i];
    return -1;
}

}  // namespace

// The pointer refers to the static array and stays valid for the whole run; liczba receives the
// number of filled entries.
const std::int32_t* DfKodyBledowPolecen(std::size_t& liczba) {
    liczba = WszystkieKody().liczba;
    return WszystkieKody().kody.data();
}

std::int32_t DfIdTekstuBledu(std::int32_t kod, std::uint8_t rodzaj) {
    // Any kind other than 0 counts as a frame error, so code 5 gives 3905 and code 16 gives -1.
    if (rodzaj != 0) return (kod >= 1 && kod <= 15) ? 3900 + kod : -1;
    return JestBledemPolecenia(kod) ? IdBleduPolecenia(kod) : -1;
}

std::string DfTekstZasobu(std::int32_t id) {
    const auto& znane = ZnaneTeksty();
    if (auto it = znane.find(id); it != znane.end()) return it->second;
    // Ids in the frame range never fall back to a group text, because their codes are not command
    // errors.
    if (id >= 3901 && id <= 3915) return {};
    // An id with no quoted text is traced back to its code and then described by its group. For
    // example 6865 leads to 1035, which gets the fiscal-memory group text.
    const std::int32_t kod = KodDlaId(id);
    return kod < 0 ? std::string() : OpisGrupy(kod);
}

std::int32_t DfErrorText(std::int32_t kod, std::uint8_t rodzaj, std::string& komunikat, std::string& sposob) {
    const std::int32_t id = DfIdTekstuBledu(kod, rodzaj);
    // Both here and at an empty text, the outputs keep whatever the caller passed in.
    if (id < 0) return 0;
    const std::string tekst = DfTekstZasobu(id);
    if (tekst.empty()) return 0;
    // The text is split at the first '@'. A text without any '@' becomes the whole message, with
    // an empty remedy.
    const std::size_t malpa = tekst.find('@');
    komunikat = tekst.substr(0, malpa);
    sposob = malpa == std::string::npos ? std::string() : tekst.substr(malpa + 1);
    return 1;
}
