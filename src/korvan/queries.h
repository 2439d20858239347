#pragma once
// Identification and status queries of a KORVAN printer. Each sends its command word without
// parameters and, on a complete answer, fills its record (records.h); without an answer, after
// an error answer (already shown) or with an answer that does not parse, nothing is changed.
//
// The reads a window shows come in two forms: DfOdczyt... gives how the exchange ended (an answer
// that came but cannot be read is told, "Nieprawidłowa odpowiedź drukarki."), and the record is
// this printer's now only after Odpowiedz; DfStot and the others are the same read with the
// driver's result, 1 answered, 0 not.
//
//     const bool tryb = DfOdczytScomm() == kv::WynikWymiany::Odpowiedz;
//     Label12->setText(tryb ? ... StatusUrzadzeniaDf[0] ... : "-----");
#include <cstdint>
#include <string>

#include "core/exchange_result.h"

// "sid", quick: model and firmware into StatusUrzadzenia (0, 1; 30 := "KORVAN") and
// StatusUrzadzeniaDf field 5. 1 when answered, else 0.
int DfSid();
// "scomm", quick: StatusUrzadzeniaDf fields 0..4.
kv::WynikWymiany DfOdczytScomm();
int DfScomm();
// "stot": TotalizeryDf fields 0..26; amounts of fields 1..7 and 9..15 get "," before the last
// two digits (an amount that is not whole hundredths makes the answer unreadable).
kv::WynikWymiany DfOdczytStot();
int DfStot();
// "sfsk": StatusFiskalnyDf fields 0..12.
kv::WynikWymiany DfOdczytSfsk();
int DfSfsk();
// "fmrecfisc": ZapisFiskalizacjiDf fields 0 and 1.
kv::WynikWymiany DfOdczytFmRecFisc();
int DfFmRecFisc();

// Returned by DfSprn and DfSdev when no usable answer came; no printer state has this value.
inline constexpr int kDfBrakOdpowiedzi = -1;

// General state ("!sprn" when natychmiast is not 0, else "sprn"), or kDfBrakOdpowiedzi.
int DfSprn(std::uint8_t natychmiast);
// Mechanism state ("!sdev" / "sdev"), or kDfBrakOdpowiedzi.
int DfSdev(std::uint8_t natychmiast);

// Texts of the states for the status window; any other value (kDfBrakOdpowiedzi included)
// gives "Nieoczekiwany błąd".
std::string OpisStanuDrukarkiDf(int stan);
std::string OpisStanuMechanizmuDf(int stan);
