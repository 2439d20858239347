#pragma once
// Test printouts of VELMIRA-protocol printers (a control receipt and a test invoice, each one
// sale line of 0.01) and the customer and operator display commands. Each command waits for
// its own answer and shows its own device error; a sequence goes on after an error.
#include <string>

// Payloads, before recoding (Windows-1250).
std::string TrescLiniiTestowej(const std::string& nazwaTowaru, const std::string& literaPtu);
std::string TrescParagonuTestowego();
std::string TrescFakturyTestowej();
std::string TrescKoncaFakturyTestowej();

void VlmTestCmdE();
void VlmTestCmdH();
void VlmTestLines(const std::string& nazwaTowaru, const std::string& literaPtu);
void VlmTestReceipt();
void VlmTestInvoice();
void VlmTestInvoiceEnd();

// "0$e", "0$h", the sale line, the receipt end.
void TestParagonu(const std::string& nazwaTowaru, const std::string& literaPtu);
// "0$e", the invoice head, the sale line, the invoice end.
void TestFaktury(const std::string& nazwaTowaru, const std::string& literaPtu);

// Display mode command: ESC "P" + mode [+ ";" + second number] + "$d" + recoded text + ESC "\",
// with no check digits. A second number of -1 means none. Mode 1 opens the cash drawer.
void VlmDisplayText(int tryb, const std::string& tekst, int drugaLiczba);
// One line of the customer display (101 upper, 102 lower) in an ordinary frame.
void VlmDisplayLine(int linia, const std::string& tekst);
// The same command under the name the display-control window uses.
inline void VlmDisplayMode(int linia, const std::string& tekst) { VlmDisplayLine(linia, tekst); }
