#pragma once
// How a printer dialog picks its protocol when the user confirms, and how it reports the
// outcome of a PosDevice operation. No widgets here: the dialogs call these from their handlers.
//
//     NaTrasie([] { DfDailyRep(); }, [] { VlmDailyReport(); });
//
//     const int s = PosDevice->CurrSet(dataCzas, waluta);
//     if (ZglosWynikPos(s, kBladCurrSet)) PokazInformacje(kSukcesCurrSet);
#include <functional>
#include <string>

#include "core/cp1250.h"

// Runs `korvan` at once when CzyProtokolKORVAN() holds; otherwise runs the link check
// SprawdzDrukarke() and `velmira` only when it succeeds (the check has shown its own message
// when it fails). True when one of the two ran. Evaluated anew at every call.
bool NaTrasie(const std::function<void()>& korvan, const std::function<void()>& velmira);

// The offline KORVAN window is in use (model "KRATO OFFLINE"): rate files for KORVAN printers
// are prepared there without a printer.
bool TrybOfflineKORVAN();
// The KORVAN route of files (VAT-rate files): the KORVAN route, or the offline KORVAN window.
bool CzyPlikiKORVAN();

// Reports a PosDevice status: 0 (success) and 2 (the device object has shown the printer's
// error) say nothing; any other status shows `komunikat` with the status text of
// GetPosStatus() as the hint, unless the operation got no answer at all: then the action has
// said "Urządzenie nie odpowiada." (or that Escape ended the wait) once. True for status 0.
bool ZglosWynikPos(int status, const std::string& komunikat);

// Messages of the device operations on failure (Windows-1250).
inline const std::string kBladEcBufInfoGet = "Błąd podczas odczytu danych o buforze kopii elektronicznej."_w;
inline const std::string kBladEcMedInfoGet = "Błąd podczas odczytu danych o nośniku kopii elektronicznej."_w;
inline const std::string kBladCurrGet = "Błąd podczas odczytu waluty ewidencyjnej"_w;
inline const std::string kBladCurrRateGet = "Błąd podczas odczytu przelicznika waluty"_w;
inline const std::string kBladCurrSet = "Błąd programowania waluty ewidencyjnej."_w;
inline const std::string kBladCurrRateSet = "Błąd programowania waluty ewidencyjnej."_w;  // same text
inline const std::string kBladTrFvVerInit = "Błąd rozpoczęcia weryfikacji."_w;
inline const std::string kBladTrFvVerLine = "Błąd dodania linii weryfikacji."_w;
inline const std::string kBladTrFvVerEnd = "Błąd zakończenia weryfikacji."_w;
inline const std::string kBladDailyRepVer = "Błąd podczas weryfikacji raportu dobowego."_w;

// Success texts, shown with PokazInformacje.
inline const std::string kSukcesCurrSet = "Waluta ewidencyjna została zaprogramowna poprawnie."_w;
inline const std::string kSukcesCurrRateSet = "Przelicznik walut został zaprogramowany poprawnie."_w;
