#pragma once
// Fiscal reports and goods-database checks of a VELMIRA-protocol printer.
//
// How a dialog uses them: run SprawdzDrukarke() (status_bytes.h), fill the command's global
// record (Rekord<S_D_FSK_REP>, Rekord<S_D_DBREPRS> or Rekord<S_D_DBREP>), call the command. Each
// command waits for the printer to finish (a report may print for minutes) and shows a device
// error itself; the payloads end with the till number "001" and the cashier "SERWIS".
#include "core/records.h"

// Report dates and numbers: 0..5 start year, month, day, end year, month, day; 6 first and
// 7 last report number.
struct S_D_FSK_REP : RekordTekstowy<8> {};
// Goods-sale check: 0 goods name (Windows-1250), 1 VAT letter, 2 answer status ("1" blocked),
// 3 answer rate.
struct S_D_DBREPRS : RekordTekstowy<4> {};
// Database check: 0 step ("4", "0", "1", "2"), 1 goods name, 2 VAT letter, 3 till, 4 cashier.
struct S_D_DBREP : RekordTekstowy<5> {};

void VlmDailyReport();
void VlmMonthlyReport();
void VlmMonthlySummary();
void VlmPeriodicReportByDates();
void VlmPeriodicSummaryByDates();
void VlmPeriodicReportByNumbers();
void VlmPeriodicSummaryByNumbers();

// "$g" with the goods name in Mazovia and the VAT letter; does not read the answer.
// False when nothing was sent (the reason has been shown).
bool VlmCmdG();
// VlmCmdG, then fields 2 and 3 of Rekord<S_D_DBREPRS> from the answer.
void RaportBazyDrukarki();
// One step of the database check, by Rekord<S_D_DBREP> field 0. A step outside "4", "0",
// "1", "2" sends nothing.
void VlmDbControl();
