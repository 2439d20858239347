#pragma once
// Status and identification queries of a VELMIRA-protocol printer; they fill StatusUrzadzenia.
//
// How a window uses them: run SprawdzDrukarke() (status_bytes.h) first, then call a query; each
// gives how its exchange ended and fills its fields only when the printer answered with data
// that reads (Odpowiedz). Anything else has been told (the printer's error, an answer that
// cannot be read, silence) and leaves every field as it was, so a window shows a field as this
// printer's only after its query gave Odpowiedz in this showing:
//
//     const kv::WynikWymiany informacje = OdczytajInformacjeDrukarki();
//     Label12->setText(informacje == kv::WynikWymiany::Odpowiedz ? ... field 7 ... : "-----");
//
// Field numbers of StatusUrzadzenia: 0 model, 1 firmware, 2 fiscalisation date, 3 for the
// zero-totals test, 4 "Zerowe"/"Niezerowe", 5 daily reports, 6..29 the "23#s" information,
// 30 protocol name.
#include <string>

#include "core/error_texts.h"
#include "core/exchange_result.h"

// Senders: the printer send step with the query's payload; they do not read the answer.
void VlmCmd3e();        // "3#e"
void VlmReadVersion();  // "#v"
void VlmCmd23s();       // "23#s"
void VlmCmd24s();       // "24#s"
void VlmCmd28s();       // "28#s"

// The printer's pending error: BladUrzadzenia.KodBledu gets "0" or the error character, which
// is then shown.
void OdczytajKodBledu();
kv::WynikWymiany IdentyfikacjaDrukarki();       // fields 0, 1 and, for known models, 30 ("VELMIRA")
kv::WynikWymiany OdczytajInformacjeDrukarki();  // fields 6 to 29
kv::WynikWymiany OdczytajDatyDrukarki();        // fields 2 and 5
kv::WynikWymiany OdczytajStanDrukarki28();      // field 3

// Field 4 from fields 3 and 21 to 27, without device traffic. The two reads it rests on are
// given ("23#s" for the totals, "28#s" for field 3): unless both answered, nothing is judged,
// field 4 is cleared and the first failed read comes back.
kv::WynikWymiany SprawdzTotalizery(kv::WynikWymiany informacje = kv::WynikWymiany::Odpowiedz,
                                   kv::WynikWymiany stan28 = kv::WynikWymiany::Odpowiedz);

// A query's exchange: send, read with the wait flag, tell a device error or an answer that
// cannot be read (kKomunikatZlaOdpowiedzDrukarki, core/error_texts.h). Odpowiedz when this
// command's data frame arrived and BladUrzadzenia.OdpowiedzUrzadzenia holds it; a closing frame
// without data is Nieczytelna.
kv::WynikWymiany WymianaZapytaniaDrukarki(const std::string& payload, unsigned char krotkieCzekanie);
// The same as true for Odpowiedz.
bool ZapytanieDrukarki(const std::string& payload, unsigned char krotkieCzekanie);
