#pragma once
// Header and VAT-rate files of the VELMIRA printer windows, kept in "NAGLOWEK" and "STAWKI" of
// the data folder. A file holds "1" followed by the very frame that would program the printer,
// with no line ends. Choosing and writing the file is the windows' file flow
// (forms/file_flows.h): formy::ZapiszPlik(*plik, FormatujNaglowek()).
#include <string>

#include "velmira/printer_records.h"

// "1" + the header frame for Rekord<S_D_SETHDR> (plain-line width 40, recoded to Mazovia).
// Shows the header warnings as programming does. Empty when the header cannot be sent whole
// (the refusal has been shown); nothing is to be written then.
std::string FormatujNaglowek();
std::string FormatujNaglowek(const S_D_SETHDR& naglowek);
// "1" + the VAT-rate frame for Rekord<S_D_SETPTU> (not recoded); empty, after a message, when a
// rate holds "/" or CR.
std::string RozkazStawekPTU();
std::string RozkazStawekPTU(const S_D_SETPTU& stawki);

// Fill the lines and flags of Rekord<S_D_SETHDR> / the seven rates of Rekord<S_D_SETPTU> from a
// file. A file that cannot be opened or does not parse: "Błąd odczytu z pliku." and the record
// stays as it was. True when the record was filled.
bool WczytajNaglowek(const std::string& nazwaPliku);
bool WczytajStawkiPTU(const std::string& nazwaPliku);

// The display form of a rate read from a file: "100"/"101" + ".00"; a number with two decimals
// and "," ("5" gives "05,00"). False when the text is not a number.
bool PostacStawki(const std::string& tekst, std::string& wynik);
