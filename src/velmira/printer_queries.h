#pragma once
// Status and identification queries of a VELMIRA-protocol printer; they fill StatusUrzadzenia.
//
// How a window uses them: run SprawdzDrukarke() (status_bytes.h) first, then call a query; it
// shows a device error itself and leaves every field as it was when the printer answered with
// an error, said nothing, or sent an answer that does not parse. Field numbers of
// StatusUrzadzenia: 0 model, 1 firmware, 2 fiscalisation date, 3 for the zero-totals test,
// 4 "Zerowe"/"Niezerowe", 5 daily reports, 6..29 the "23#s" information, 30 protocol name.
#include <string>

// Senders: the printer send step with the query's payload; they do not read the answer.
void VlmCmd3e();        // "3#e"
void VlmReadVersion();  // "#v"
void VlmCmd23s();       // "23#s"
void VlmCmd24s();       // "24#s"
void VlmCmd28s();       // "28#s"

// The printer's pending error: BladUrzadzenia.KodBledu gets "0" or the error character, which
// is then shown.
void OdczytajKodBledu();
void IdentyfikacjaDrukarki();       // fields 0, 1 and, for known models, 30 ("VELMIRA")
void OdczytajInformacjeDrukarki();  // fields 6 to 29
void OdczytajDatyDrukarki();        // fields 2 and 5
void OdczytajStanDrukarki28();      // field 3
void SprawdzTotalizery();           // field 4, from fields 3 and 21 to 27; no device traffic

// Shown when a printer answer does not parse (nothing is changed then).
extern const std::string kKomunikatZlaOdpowiedzDrukarki;
extern const std::string kSposobZlaOdpowiedzDrukarki;

// A query's exchange: send, read with the wait flag, show a device error. True when this
// command's data frame arrived and BladUrzadzenia.OdpowiedzUrzadzenia holds it.
bool ZapytanieDrukarki(const std::string& payload, unsigned char krotkieCzekanie);
