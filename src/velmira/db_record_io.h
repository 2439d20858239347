#pragma once
// Writing, reading and deleting cash-register database records ("#p", "$b", "$r", "$w", "#d").
// Results follow the protocol: the writer and the delete return 0 done, 1 not done; the
// readers 0 read, 1 failed quietly, -1 failed and shown.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/exchange_result.h"
#include "velmira/db_records.h"

namespace kv::baza {

// The kind of a record's refusal, for callers that gather refused records by cause.
enum class Przyczyna : std::uint8_t {
    Inna,
    ZlaLiczba,         // a number (or the record number) that does not convert
    ZlaStawka,         // a VAT rate field other than one of the letters A..G
    ZakazanyZnak,      // a byte that ends fields or the frame, or stops the link (XON, XOFF)
    ZaDlugiTekst,      // a name longer than the recoding takes whole
    ZaDlugaRamka,      // a frame over 2047 bytes
    NumerPozaZakresem, // a record number outside the database's slots (told by the caller)
    OdmowaKasy,        // sent, and answered by the register with an error (told by the caller)
};

// Why a record cannot be sent or an answer cannot be taken, in the words the user sees.
struct Odmowa {
    std::string komunikat;
    std::string sposob;
    Przyczyna przyczyna = Przyczyna::Inna;
};

// The "#p" payload of a record with the given fields (Windows-1250, as the record holds them).
// False, with the reason, when the record cannot travel as it is: a field holding a byte that
// ends fields on the wire (TAB, LF, CR, 0xFE), a zero byte, ESC, XON or XOFF, a number that does not
// convert to a whole count of hundredths, thousandths or ten-thousandths, a VAT rate other than
// exactly one of the letters "A" to "G", a record number that is not a number, a type that is
// never written, or a frame over 2047 bytes.
bool ZbudujPayloadZapisu(const UkladRekordu& u, std::uint8_t baza, std::span<const std::string> pola,
                         std::string& payload, Odmowa& odmowa);

// Fills `pola` (the record's fields as they stand) from the pieces of a read answer, converted
// back by the layout. False, with `pola` unchanged, when a piece does not convert.
bool WypelnijZOdpowiedzi(const UkladRekordu& u, const std::vector<std::string>& czesci,
                         std::vector<std::string>& pola, Odmowa& odmowa);

// The pieces of a read answer: every 0xFE taken as TAB, then the pieces ended by LF, then those
// ended by TAB, then the one ended by ESC "\", in `sloty` slots.
inline constexpr std::size_t kSlotyTowaru = 20;
inline constexpr std::size_t kSlotyRekordu = 45;
inline constexpr std::size_t kSlotyStanuBazy = 4;
std::vector<std::string> CzesciOdpowiedzi(const std::string& odpowiedz, std::size_t sloty);
// The separator bytes (LF, TAB, 0xFE) of an answer's text, from its fifth byte up to ESC "\".
// Each ends one field, whatever order the split takes them in; the piece ESC "\" ends (the
// check digits) is not counted. A clean goods answer holds exactly as many as the goods record
// has fields (LiczbaCzesciOdczytu).
std::size_t SeparatoryOdpowiedzi(const std::string& odpowiedz);

// Request payloads.
std::string PayloadOdczytuTowaru(std::int32_t numer, std::uint8_t model);          // "$b"
std::string PayloadOdczytuRekordu(std::uint8_t baza, std::int32_t numer);          // "$r"
std::string PayloadStanuBazy(std::int32_t numer);                                  // "$w"
std::string PayloadUsuniecia(std::uint8_t baza, std::int32_t numer);               // "#d"

}  // namespace kv::baza

// ---- Operations of the cash-register windows and the database-file workers ----

// Sends the current record of the database in the layout of the model; 0 accepted, 1 not.
std::int32_t KasaWriteDbRecord(bool pokazBledy, std::uint8_t baza, std::uint8_t model);
// Quiet reads of one record, as the exchange ended: Odpowiedz (the record filled), Odmowa (the
// register's error: no record under this number), Nieczytelna (an answer came that cannot be
// read, or whose pieces do not convert, or a goods answer with more separators than the goods
// record has fields), Cisza, Porzucona, NieWyslano. Nothing is shown here.
kv::WynikWymiany CzytajRekordTowaru(std::int32_t numer, std::uint8_t model);
kv::WynikWymiany CzytajRekordBazy(std::uint8_t baza, std::int32_t numer);
// Reads goods record n (0: the first record) into the goods record of the model.
std::int32_t OdczytRekorduTowaru(bool pokazBledy, std::int32_t numer, std::uint8_t model);
// Reads record n of a database other than goods into the record of the database and TypKasy.
std::int32_t OdczytRekorduBazy(bool pokazBledy, std::uint8_t baza, std::int32_t numer);
// Asks whether goods record n is free and which number is free; fills WolnyRekord.
void StanBazyKasy(std::int32_t numer);
// Deletes record n of the database; 0 deleted, 1 not (always shown).
std::int32_t KasaDeleteDbRecord(std::uint8_t baza, std::int32_t numer);

// Requests that only send; false when nothing was sent (the send step has said why).
bool KasaCmdW(std::int32_t numer);
bool KasaCmdB(std::int32_t numer, std::uint8_t model);
bool KasaCmdR(std::uint8_t baza, std::int32_t numer);
