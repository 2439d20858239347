#pragma once
// VAT rates, fiscalisation, clock and service date of a KORVAN printer.
#include <string>

#include "core/records.h"

// Builds "vatset" from StatusFiskalnyDf fields 4..10 with the next token (the counter advances in
// every mode). Mode 1 sends it and reads the answer; mode 0 puts the whole frame into `ramka` and
// sends nothing. Returns 1 when mode 1 got an answer without error or mode 0 built a frame. A
// rate holding TAB is refused with a message in both modes: nothing sent, no frame, no token.
int DfVatSet(int tryb, std::string& ramka);
// The mode-0 frame written to the rate file, whole or not at all. No frame (a rate the frame
// cannot carry): "Application fatal  error (no.1)", 0, and the file is not touched; a file that
// cannot be written: "Błąd zapisu do pliku." and 0.
int DfVatSetDoPliku(const std::string& nazwaPliku);
// Reads a rate file written by DfVatSetDoPliku: StatusFiskalnyDf fields 4..10 := its seven rates.
// A file that cannot be opened changes nothing and says "Błąd odczytu z pliku."; a file that
// holds no "vatset" frame changes nothing and says so. 1 when the rates were taken.
int DfVatSetFromFile(const std::string& nazwaPliku);

// "fiscalize" with the tax number as given (not recoded). 1 when the printer answered without error.
int DfFiscalize(const std::string& nip);

// Source 0: the PC clock; 1: "rtcget" from the printer. Year form 0 gives "yy-mm-dd hh:nn:ss",
// 1 "yyyy-mm-dd hh:nn:ss". The record receives year (four digits), month, day, hour, minute,
// second without leading zeros. Without a usable answer (none, an error answer, a date that is
// not a date) the text is empty and the record is not touched. Never throws.
std::string DfRtcGet(S_D_SYSTEM_DATE_TIME& zegar, int zrodlo, int formaRoku, std::string& tekst);

// "rtcset" with "da" = "20" + year + "-" + month + "-" + day + "," + hour + ":" + minute.
int DfRtcSet(const S_D_SYSTEM_DATE_TIME& zegar);

// "maintenance": "te" + phone (only when not empty), "da" + date, recoded into StronaKodowa.
// 1 when the printer answered "NOERR", else 0.
int DfMaintenance(const std::string& telefon, const std::string& data);

// The printer's "yyyy-mm-dd hh:mm:ss" (seconds optional) into the record and the text of the
// year form; false, and nothing written, when it is no valid date and time.
bool RozbierzCzasDrukarki(const std::string& odpowiedz, int formaRoku, S_D_SYSTEM_DATE_TIME& zegar,
                          std::string& tekst);
