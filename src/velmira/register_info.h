#pragma once
// Cash-register information and model detection, the cash-register send step and the split of
// its answers, shared by every cash-register query and command.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange_result.h"
#include "core/records.h"

// ---- Texts shown by the cash-register commands (Windows-1250) ----
extern const std::string kKomunikatZlaOdpowiedzKasy;  // an answer that does not parse
extern const std::string kSposobZlaOdpowiedzKasy;
extern const std::string kKomunikatNiedozwolonyZnak;  // a field would hold its own separator
extern const std::string kSposobNiedozwolonyZnak;
extern const std::string kKomunikatBrakOdpowiedzi;    // "Urządzenie nie odpowiada."
extern const std::string kSposobBrakOdpowiedzi;
extern const std::string kKomunikatNieRozpoznane;     // "Nie rozpoznane urządzenie."
extern const std::string kSposobNieRozpoznane;

// Separators of the register's answer fields.
inline constexpr char kSepFE = '\xFE';
inline constexpr char kSepLF = '\n';
inline constexpr char kSepTAB = '\t';

// ---- Sending ----

// The cash-register send step: port open, input purged, the ESC "R" frame of the payload
// written whole. False when nothing was sent (the port is closed or the frame cannot be sent;
// the reason has been shown); a command then ends at once.
bool KasaWyslij(const std::string& dane);

// Sends a command and reads its answer, without a poll limit unless `limit` is 1 (the limited
// wait of the clock query). How the exchange ended; anything but Odpowiedz has been told: the
// register's error (Odmowa), or that no usable answer came (told once per action); nothing sent
// (NieWyslano) was told by the send step, or the action had already ended.
kv::WynikWymiany KasaWymiana(const std::string& dane, std::uint8_t limit = 0);

// Shows the register's error answer: TekstBledu and OpisyBleduRazem of BladUrzadzenia.
void PokazBladKasy();

// The send step with "$z" and "$c"; they do not read the answer. False: nothing was sent.
bool KasaCmdZ();
bool KasaCmdC();

// ---- Answer split ----

// Cuts a register answer into pieces: the first separator kind of `separatory` that still
// occurs ends the next piece, then the next kind, and finally ESC "\". Text starts at the fifth
// byte. Gives exactly `sloty` texts (missing ones empty, further pieces dropped). With
// zKoncowym false the piece ended by ESC "\" (the check digits) is not kept.
std::vector<std::string> PodzielOdpowiedzKasy(const std::string& odpowiedz, std::string_view separatory,
                                              std::size_t sloty, bool zKoncowym = true);

// ---- Information and model ----

// The type name for a type code ("3" gives "Volo"); nullopt for a code outside the table.
std::optional<std::string> NazwaTypuKasy(const std::string& kod);

// Fills the record from the 20 slots of a "$z" answer. A type code outside the table clears
// NazwaUrzadzenia, so a register never inherits the previous one's name.
void WypelnijStatusKasy(const std::vector<std::string>& sloty, S_K_DEVICE_STATUS& status);

// Sends "$z" and fills StatusKasy, then detects the model; how the exchange ended. Only
// Odpowiedz refreshed StatusKasy: anything else (told) leaves StatusKasy and ModelKasy as they
// were, so a caller shows or uses its goods count and names only after Odpowiedz. `limit` 1
// bounds the wait as for the clock query (device detection uses it); 0 waits by the short class
// (core/deadlines.h: 15 s without a byte, on model 4 at least as long as the limited read).
kv::WynikWymiany OdczytajInformacjeKasy(std::uint8_t limit = 0);

// TypKasy and LiczbaKlawiszySkrotu from the first three characters of NumerUnikatowy and, for
// some prefixes, NazwaUrzadzenia. An unknown prefix, or an unknown name under a prefix that
// needs one, shows "Nie rozpoznane urządzenie." and changes nothing.
void RozpoznajModelKasy();
// Whether StatusKasy names a model RozpoznajModelKasy knows (a row of its table matches).
bool ModelKasyRozpoznany();

// Clock query "$c" with the limited wait, as the exchange ended: Odpowiedz refreshes ZegarKasy;
// an error answer (Odmowa) has been shown; an answer that cannot be read (Nieczytelna) is told
// once per action (kKomunikatZlaOdpowiedzKasy) and ends it, except inside a probe (kv::Sonda),
// where nothing is told. SprawdzKase and PingKasy ask through it.
kv::WynikWymiany ZapytajZegarKasy();
// The same as 0 the register answered, 1 otherwise.
int PingKasy();
