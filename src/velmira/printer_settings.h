#pragma once
// Printer settings of a VELMIRA-protocol printer: header, fiscalisation, VAT rates, clock and
// service-inspection date. Each command sends the global record of its kind (Rekord<...>),
// which the calling dialog has filled, and shows a device error answer itself.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/exchange_result.h"
#include "velmira/printer_records.h"

// ---- Payloads (no link involved) ----

// The header command "0$f" in Windows-1250, before recoding: each line laid out by its flags
// (bold: 0x0E, centred: half the free room in spaces; bold lines have room for 20 characters,
// plain ones for szerokosc). Shows the 200-character and the over-long-line warnings, which
// never stop the command.
std::string TrescNaglowka(const S_D_SETHDR& naglowek, int szerokosc);
// "1$f" + tax number + 0xFF.
std::string TrescFiskalizacji(const S_D_NIP& nip);
// "7$p", the seven rates each followed by "/", till number, CR, cashier name, CR.
std::string TrescStawekPTU(const S_D_SETPTU& stawki);
// year;month;day;hour;minute;0$c + till number, CR, cashier name, CR (seconds go out as 0).
std::string TrescZegara(const S_D_CLK& zegar);
// "0$o" + days + "/" + service text + CR.
std::string TrescDatyPrzegladu(const S_D_SRVINFO& przeglad);

// Recodes a whole command text from Windows-1250 to Mazovia. The recoding ends a text at its
// first LF and after 539 bytes; a text it would cut is refused with a message (false), so that
// a command never goes out cut.
bool RekodujDoWyslania(const std::string& tekst, std::string& wynik);

// One text of a command and the bytes that end or separate fields where it stands.
struct PoleRozkazu {
    const std::string& tekst;
    const char* separatory;
};
// False, with a message, when a text holds a byte that would end its field early (the command
// would then reach the printer with its fields shifted): such a command is not sent.
bool PolaRozkazuDozwolone(std::initializer_list<PoleRozkazu> pola);
// The same for every text of the header / the rate record.
bool NaglowekDozwolony(const S_D_SETHDR& naglowek);
bool StawkiDozwolone(const S_D_SETPTU& stawki);

// "yy-mm-dd hh:mm:ss" from the six clock fields of the printer's answer.
std::string TekstZegaraDrukarki(const std::vector<std::string>& pola);

// ---- Commands ----

// Programs the header of Rekord<S_D_SETHDR>; szerokosc is the plain-line width, 40 or 20.
void VlmSetHeader(int szerokosc);
void VlmSetHeader(const S_D_SETHDR& naglowek, int szerokosc);
void VlmFiscalize();
void VlmSetPtu();
// Sends the clock query "#c" and does not read the answer.
void VlmReadClock();
// The printer clock as "yy-mm-dd hh:mm:ss"; fills fields 0..5 of Rekord<S_D_CLK>. After an
// error answer or silence: "0000-00-00 00:00:00" and the record untouched. `wynik`, when given,
// takes how the exchange ended.
std::string OdczytajZegarDrukarki(kv::WynikWymiany* wynik = nullptr);
void VlmSetClock();
// Programs the inspection date of Rekord<S_D_SRVINFO>; true only when this command's own
// answer came with the error code "0".
bool VlmSetInspectionDate();
