#pragma once
// The receipt header of a KORVAN printer: programmed into the printer or saved to a header file
// (the "hdrset" frame itself, texts in Windows-1250), loaded back from either.
#include <array>
#include <string>

#include "korvan/header_text.h"
#include "korvan/records.h"

// Empties the ten lines and clears the sixty flags.
void DfHdrClear(S_D_KRATO_DF_HDRSET& naglowek);

// Destination "drukarka": the lines recoded into StronaKodowa are sent as "hdrset" and the answer
// is read (an error answer is shown by the reader). "plik" + file name: the frame is written to
// that file, whole or not at all ("Błąd zapisu do pliku." otherwise); nothing is sent, the frame
// counter advances. Any other destination does nothing. The caller's record is left as it is
// (the "&" doubling and the recoding work on a copy). A line holding TAB, LF or CR is refused
// with a message, nothing sent or written. Returns 1 when the printer answered without error or
// the file was written, else 0.
int DfHdrSet(const S_D_KRATO_DF_HDRSET& naglowek, const std::string& cel);

// Source "plik" + file name: the header saved in that file; "drukarka" (first eight characters):
// "hdrget" from the printer, recoded from StronaKodowa. The lines and flags found are written
// into the record (flags only set); a file that cannot be read shows "Błąd odczytu z pliku." and
// leaves the record as it was.
void DfHdrGet(S_D_KRATO_DF_HDRSET& naglowek, const std::string& zrodlo);

// The "tx" item of the record with the given attribute prefixes: texts taken as they stand.
std::string HdrSetParams(const S_D_KRATO_DF_HDRSET& naglowek, const std::array<std::string, kLiniiNaglowka>& prefiksy);

// The record's flags in the order of the attribute letters, and back.
FlagiNaglowka FlagiRekordu(const S_D_KRATO_DF_HDRSET& naglowek);
void UstawFlagiRekordu(S_D_KRATO_DF_HDRSET& naglowek, const FlagiNaglowka& flagi);
