#pragma once
// Cash-register settings: clock, totalizers, VAT rates, fare VAT letters of the VOLO model and
// the service-inspection data. Queries fill their global record only from a clean answer;
// programming commands send the global record the dialog has filled and never change it.
#include <optional>
#include <string>

#include "core/exchange_result.h"
#include "core/records.h"

// VAT letter ("A".."G") of each fare item of the VOLO model: initial fee, tariffs 1 to 4,
// surcharge, agreed price.
struct S_K_PTU_COURSE : RekordTekstowy<7> {};

// Next service inspection: year, month, day (two digits each) and the service telephone,
// which is held in the register's Mazovia code page.
struct S_K_KESTRASERVIS : RekordTekstowy<4> {
    KV_POLE(Rok, 0)
    KV_POLE(Miesiac, 1)
    KV_POLE(Dzien, 2)
    KV_POLE(Telefon, 3)
};

// ---- Senders: the send step with "$t", "$s", "$k", "$i"; false when nothing was sent ----
bool KasaCmdT();
bool KasaCmdS();
bool KasaCmdK();
bool KasaCmdI();

// Each command gives how its exchange ended; anything but Odpowiedz has been told. A query's
// record holds the register's values only after Odpowiedz (an answer whose fields do not
// convert is Nieczytelna, told, and changes nothing).

// ---- Queries ----
kv::WynikWymiany OdczytajSumyKasy();            // "$t" into SumyKasy
kv::WynikWymiany OdczytStawekPTU();             // "$s" into StawkiPTU, as display texts
kv::WynikWymiany OdczytStawekPTUDlaKursow();    // "$k" into Rekord<S_K_PTU_COURSE>
kv::WynikWymiany OdczytPrzegladuSerwisowego();  // "$i" into Rekord<S_K_KESTRASERVIS>

// ---- Programming ----
kv::WynikWymiany KasaSetPtu();        // "#s" from StawkiPTU, in the register's form (2300, 10000 ...)
kv::WynikWymiany KasaSetCoursePtu();  // "#k" from Rekord<S_K_PTU_COURSE>
kv::WynikWymiany KasaSetClock();      // "#c" from ZegarKasy
bool KasaSetServiceDate();            // "$h" from Rekord<S_K_KESTRASERVIS>; true when accepted

// ---- Answers and payloads, without the link ----

// Each parser takes the whole answer (OdpowiedzUrzadzenia) and gives the record, or nullopt
// when a field does not convert.
std::optional<S_K_TOT> SumyZOdpowiedzi(const std::string& odpowiedz);
std::optional<S_K_PTU> StawkiZOdpowiedzi(const std::string& odpowiedz);
std::optional<S_K_PTU_COURSE> KursyZOdpowiedzi(const std::string& odpowiedz);
S_K_KESTRASERVIS SerwisZOdpowiedzi(const std::string& odpowiedz);

// Display text of one "$s" rate field: "2300" gives "23.00", "10100" gives "101".
// Throws kv::BladKonwersji for a field that is not an integer.
std::string TekstStawkiPTU(const std::string& pole);

// Payloads. nullopt: a field holds its own separator and the command must not be sent.
std::optional<std::string> DaneKasaSetPtu(const S_K_PTU& stawki);
std::string DaneKasaSetCoursePtu(const S_K_PTU_COURSE& kursy);
std::optional<std::string> DaneKasaSetClock(const S_K_CLK& zegar);
std::optional<std::string> DaneKasaSetServiceDate(const S_K_KESTRASERVIS& serwis);
