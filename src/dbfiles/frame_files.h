#pragma once
// Header and VAT-rate files of the cash register, kept in "NAGLOWEK" and "STAWKI" of the data
// folder. A file holds exactly one framed cash-register command: the very bytes KasaSetHeader,
// KasaSetHeaderAttr or KasaSetPtu sends for the same record, with no header line and no line end.
// The builders read the global records, which the caller fills first, and write no file; the
// caller writes the bytes whole (no question before an existing file is replaced). The readers
// read a file back into the global record and never half-fill it.
//
//     Rekord<S_K_HDR> = ...;                      // from the dialog's edits
//     if (auto bajty = RamkaNaglowkaWgModelu()) zapisz(*bajty);
//     if (WczytaniePlikuNaglowka(plik)) pokaz(Rekord<S_K_HDR>);
#include <optional>
#include <string>

// The framed "#n" of models 1 and 2 from Rekord<S_K_HDR>: lines with Centrowanie 1 centred within
// 20 characters, "Maksymalna długość pogrubionej linii to 20 znaków." shown once when a centred
// line is longer. nullopt, after the refusal has been shown, when the header cannot be sent as
// it stands (a line holding CR, LF, 0xFE or 0xFF, a line too long to recode, a frame over 2047
// bytes or holding ESC "\"): no file is to be written then.
std::optional<std::string> RamkaNaglowkaCentrowana();
// The framed "#n" of models 3, 5, 6 and 7: the lines, then the numbers of Pogrubienie.
std::optional<std::string> RamkaNaglowkaZAtrybutami();
// The builder of the model (TypKasy): 1, 2 centred; 3, 5, 6, 7 with attributes; any other model
// has no header file layout and gets the empty text.
std::optional<std::string> RamkaNaglowkaWgModelu();
// The framed "#s" from the seven StawkiPTU texts in sent form ("2300", "10000"); nullopt, after
// the refusal, when a rate holds a field separator.
std::optional<std::string> RamkaStawekPTU();

// Reads a header file into Rekord<S_K_HDR> in the layout of TypKasy: models 1 and 2 take five
// lines, models 3, 5, 6 and 7 five lines and five attribute numbers; lines lose their leading
// blanks and come back from Mazovia; Centrowanie is 0 after a read; any other model leaves the
// record cleared. A file that cannot be read, or an attribute that is not a whole number:
// "Błąd odczytu z pliku." and the record stays as it was. True when the record was replaced.
bool WczytaniePlikuNaglowka(const std::string& nazwaPliku);
// Reads a VAT-rate file into StawkiPTU in display form ("23.00", "08.00", "101"). A file that
// cannot be read: "Błąd odczytu z pliku."; a rate that is not a whole number: "'x' is not a
// valid integer value". Either way StawkiPTU stays as it was. True when it was replaced.
bool WczytaniePlikuStawek(const std::string& nazwaPliku);
