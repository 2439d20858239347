#pragma once
// Displays, reports, goods-database checks and test printouts of a KORVAN printer. Each is one
// command exchange; all return 1 when the printer answered "NOERR" (DfDbChkPlu: when it answered
// at all), else 0. Error answers are shown by the answer reader.
#include <cstdint>
#include <string>

#include "korvan/records.h"

// Displays: 0 operator, 1 customer. Callers recode the texts themselves.
int DfDspCmd(std::uint8_t wyswietlacz, std::uint8_t tryb);
int DfDspTxtLine(std::uint8_t wyswietlacz, std::uint8_t numerLinii, const std::string& linia);
int DfDspTxt(std::uint8_t wyswietlacz, const std::string& tekst);

// Reports; summary 0 full, 1 summary only.
int DfDailyRep();
int DfMonthlyRep(const std::string& miesiac, int podsumowanie);
int DfPeriodicRepByNumbers(int pierwszy, int ostatni, int podsumowanie);
int DfPeriodicRepByDates(const std::string& odDaty, const std::string& doDaty, int podsumowanie);
int DfCashStateRep();

// Goods-database check: type "1" goods database, "2" blocked goods; VAT "0".."6" for A..G.
int DfDbChkStart(const std::string& typ);
int DfDbChkLine(const std::string& vat, const std::string& nazwa);
int DfDbChkEnd();
// Sale check of one goods item. The name is recoded in the caller's text. On an answer, vat :=
// the rate it was sold under ("101,00" never sold) and nazwa := "T" blocked / "N" not blocked;
// otherwise (silence, an error answer) both keep their values and the result is 0.
int DfDbChkPlu(std::string& vat, std::string& nazwa);

// Test printouts; the whole parameter text of trline, trend and trfvinit is recoded.
int DfTrInit(const std::string& rodzaj);
int DfTrFvInit(const S_D_KRATO_DF_TRFVINIT& faktura);
int DfTrLine(const S_D_KRATO_DF_TRLINE& linia);
int DfTrEnd(const S_D_KRATO_DF_TREND& koniec);
int DfPrnCancel();
int DfOpenDrwr();

// The items of the three test-printout records, by their tables (not recoded).
std::string TrLineParams(const S_D_KRATO_DF_TRLINE& linia);
std::string TrEndParams(const S_D_KRATO_DF_TREND& koniec);
std::string TrFvInitParams(const S_D_KRATO_DF_TRFVINIT& faktura);
