#pragma once
// Saving a frame of the register's header or VAT rates as a frame file in a folder of the data
// folder ("NAGLOWEK", "STAWKI"): the save dialog there (folder created, ".txt" rule), the file
// replaced without a question and written whole, "Błąd zapisu do pliku." when it cannot be.
//
//     ZapiszRamkeDoPliku(RamkaStawekPTU(), "STAWKI", this);
//
// A frame that could not be built (nullopt: its refusal has been shown) opens no dialog.
#include <optional>
#include <string>

class QWidget;

// True when the file was written.
bool ZapiszRamkeDoPliku(const std::optional<std::string>& ramka, const char* katalog, QWidget* rodzic);
