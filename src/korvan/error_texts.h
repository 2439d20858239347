#pragma once
// Texts of the KORVAN printer's error numbers: frame errors ("ERR" answers, 1..15) and command
// errors ("?code" answers). Texts are Windows-1250, message and remedy.
#include <cstdint>
#include <string>

// 1 and the two texts when the code is known for the kind (0 command error, any other value
// frame error); 0 otherwise, and the outputs are left as they were.
std::int32_t DfErrorText(std::int32_t kod, std::uint8_t rodzaj, std::string& komunikat, std::string& sposob);

// The table entry behind a code ("message@remedy"), or -1 / empty when there is none.
std::int32_t DfIdTekstuBledu(std::int32_t kod, std::uint8_t rodzaj);
std::string DfTekstZasobu(std::int32_t id);

// Every command-error code, ascending (215 of them).
const std::int32_t* DfKodyBledowPolecen(std::size_t& liczba);
