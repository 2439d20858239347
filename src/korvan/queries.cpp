/*
 * Sends the status queries of a KORVAN printer and copies the answer fields into the global
 * records. Each DfOdczyt... read goes through Zapytanie, then writes its record only once every
 * check has passed. The Df... wrappers reduce that result to 1 or 0. DfSprn and DfSdev instead
 * return the state number from answer field 1, which the two Opis functions turn into
 * status-window texts.
 */
#include "korvan/queries.h"

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/error_texts.h"
#include "core/records.h"
#include "core/text.h"
#include "korvan/exchange.h"
#include "korvan/records.h"

namespace {

// True only when every character is a decimal digit. An empty text also passes, because the loop
// never runs.
bool SameCyfry(const std::string& t) {
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

int StanZOdpowiedzi(const char* komenda, std::uint8_t natychmiast) {
    const std::string slowo = natychmiast != 0 ? std::string("!") + komenda : std::string(komenda);
    const OdpowiedzDf o = DfWymiana(slowo, std::string(), 4, false);
    int stan = 0;
    // The state is answer field 1. Silence, an error answer or a field that does not read as a
    // number all give kDfBrakOdpowiedzi, which no real state shares.
    if (!o.Odpowiedziala() || !kv::CalkowitaUrzadzenia(o.pola[1], stan)) return kDfBrakOdpowiedzi;
    return stan;
}

// How a query's exchange ended; an answer that came but cannot be read is told.
kv::WynikWymiany Zapytanie(const char* komenda, std::size_t n, bool szybko, OdpowiedzDf& o) {
    o = DfWymiana(komenda, std::string(), n, szybko);
    // An Odpowiedz whose answer is not complete is treated like an unreadable one, so callers can
    // rely on o.pola only when Odpowiedz is returned.
    if (o.wymiana == kv::WynikWymiany::Nieczytelna || (o.wymiana == kv::WynikWymiany::Odpowiedz && !o.Odpowiedziala()))
        o.wymiana = NieczytelnaOdpowiedzDrukarki();
    return o.wymiana;
}

int Wynik(kv::WynikWymiany w) { return w == kv::WynikWymiany::Odpowiedz ? 1 : 0; }

}  // namespace

int DfSid() {
    const OdpowiedzDf o = DfWymiana("sid", std::string(), 4, true);
    if (!o.Odpowiedziala()) return 0;
    // This read does not go through Zapytanie, so an unusable answer just gives 0 and writes
    // nothing.
    StatusUrzadzeniaDf[5] = o.pola[1] + " " + o.pola[2];
    StatusUrzadzenia[0] = o.pola[1];
    StatusUrzadzenia[1] = o.pola[2];
    StatusUrzadzenia[30] = "KORVAN";
    return 1;
}

kv::WynikWymiany DfOdczytScomm() {
    OdpowiedzDf o;
    if (Zapytanie("scomm", 6, true, o) != kv::WynikWymiany::Odpowiedz) return o.wymiana;
    // Without its working mode the answer says nothing the windows go by.
    if (o.pola[1].empty()) return NieczytelnaOdpowiedzDrukarki();
    // Answer fields 1..5 land in record fields 0..4, and field 0 is the working mode checked
    // above.
    for (int i = 0; i <= 4; ++i) StatusUrzadzeniaDf[i] = o.pola[i + 1];
    return o.wymiana;
}

kv::WynikWymiany DfOdczytStot() {
    OdpowiedzDf o;
    if (Zapytanie("stot", 28, false, o) != kv::WynikWymiany::Odpowiedz) return o.wymiana;
    // Working on a copy keeps TotalizeryDf unchanged when a later amount fails the digit check.
    S_D_STOT nowe = TotalizeryDf;
    for (int i = 0; i <= 26; ++i) {
        const std::string& wartosc = o.pola[i + 1];
        // Record fields 0, 8 and 16..26 are copied as text. The others are amounts, so "12345"
        // becomes "123,45".
        const bool kwota = (i >= 1 && i <= 7) || (i >= 9 && i <= 15);
        if (kwota) {
            // An amount is whole hundredths; anything else is not an answer to trust.
            if (!SameCyfry(wartosc)) return NieczytelnaOdpowiedzDrukarki();
            nowe[i] = FormatAmountText(wartosc, ",");
        } else {
            nowe[i] = wartosc;
        }
    }
    TotalizeryDf = nowe;
    return o.wymiana;
}

kv::WynikWymiany DfOdczytSfsk() {
    OdpowiedzDf o;
    if (Zapytanie("sfsk", 14, false, o) != kv::WynikWymiany::Odpowiedz) return o.wymiana;
    for (int i = 0; i <= 12; ++i) StatusFiskalnyDf[i] = o.pola[i + 1];
    return o.wymiana;
}

kv::WynikWymiany DfOdczytFmRecFisc() {
    OdpowiedzDf o;
    if (Zapytanie("fmrecfisc", 4, false, o) != kv::WynikWymiany::Odpowiedz) return o.wymiana;
    ZapisFiskalizacjiDf[0] = o.pola[1];
    ZapisFiskalizacjiDf[1] = o.pola[2];
    return o.wymiana;
}

int DfScomm() { return Wynik(DfOdczytScomm()); }
int DfStot() { return Wynik(DfOdczytStot()); }
int DfSfsk() { return Wynik(DfOdczytSfsk()); }
int DfFmRecFisc() { return Wynik(DfOdczytFmRecFisc()); }

int DfSprn(std::uint8_t natychmiast) { return StanZOdpowiedzi("sprn", natychmiast); }
int DfSdev(std::uint8_t natychmiast) { return StanZOdpowiedzi("sdev", natychmiast); }

std::string OpisStanuDrukarkiDf(int stan) {
    switch (stan) {
        case 0: return "Brak błędu"_w;
        case 1: return "Podniesiona dźwignia"_w;
        case 2: return "Brak dostępu do mechanizmu"_w;
        case 3: return "Podniesiona pokrywa"_w;
        case 4: return "Brak papieru - kopia"_w;
        case 5: return "Brak papieru - oryginał"_w;
        case 6: return "Nieodpowiednia temperatura"_w;
        case 7: return "Chwilowy brak zasilania"_w;
        case 8: return "Błąd obcinacza"_w;
        default: return "Nieoczekiwany błąd"_w;
    }
}

std::string OpisStanuMechanizmuDf(int stan) {
    switch (stan) {
        case 0: return "W menu"_w;
        case 1: return "Oczekiwanie na klawisz"_w;
        case 2: return "Oczekiwanie na reakcję urzytkownika"_w;
        case 3: return "W trakcie wykonywania polecenia"_w;
        default: return "Nieoczekiwany błąd"_w;
    }
}
