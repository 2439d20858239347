#pragma once
// Device error texts of VELMIRA-protocol printers and cash registers.
//
// A device reports an error as a number. OpisBledu maps that number, by device kind, to a text of
// the compiled-in string table and cuts the text into WyszukanyBlad: ten message parts and ten
// remedy parts. A text is a sequence of parts separated by "@" and ended by "\"; the parts
// alternate message, remedy, message, remedy; an empty part continues the previous column.
//
// How a command uses it: the answer readers call OpisBledu(code, 'D' or 'K') after an error
// answer and join WyszukanyBlad.OpisyBledow into BladUrzadzenia.OpisyBleduRazem; the error-list
// windows call it with the number the technician typed and show both arrays.
// Texts are Windows-1250.
#include <string>

#include "core/exchange_result.h"
#include "core/records.h"

// Device kinds of OpisBledu.
inline constexpr unsigned char kBladDrukarki = 'D';
inline constexpr unsigned char kBladKasy = 'K';

// The string identifier for a device code of a kind ('D' or 'K'); -1 when the code has no text.
int IdentyfikatorTekstuBledu(int kod, unsigned char rodzaj);

// The string-table text of an identifier; empty for one without a text. Ids 0..130, 230..239
// and 250 are the device texts of OpisBledu ("message@remedy...\"); ids 300..384 those of the
// Lirso 3.01 register's error list ("message@remedy", no closing "\"; 307, 359, 377 empty).
std::string TekstBleduZTablicy(int identyfikator);

// Cuts a "message@remedy@...\" text into the twenty parts of the record (all replaced).
void RozbierzTekstBledu(const std::string& tekst, S_D_FIND_ERROR& cel);

// Looks the device code up and fills all twenty texts of WyszukanyBlad.
void OpisBledu(int kod, unsigned char rodzaj);

// The ten message parts of WyszukanyBlad joined in order with nothing between them.
std::string OpisyBledowRazem();

// A printer answer that came but cannot be read (either protocol): told by the query that asked.
extern const std::string kKomunikatZlaOdpowiedzDrukarki;  // "Nieprawidłowa odpowiedź drukarki."
extern const std::string kSposobZlaOdpowiedzDrukarki;
// Tells those texts; the query then ends with kv::WynikWymiany::Nieczytelna, which it gives back.
kv::WynikWymiany NieczytelnaOdpowiedzDrukarki();
