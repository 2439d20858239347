#pragma once
// Files that are written whole or not at all, and read whole.
#include <cstddef>
#include <string>

// Writes all n bytes to an open descriptor, going on after interrupted writes. False on error.
bool ZapiszWszystko(int fd, const char* dane, std::size_t n);

// Writes the bytes to a temporary file beside the target and renames it over the target only
// when every byte was written and the file was closed. On failure the old file stays as it was,
// the temporary file is removed, and the result is false.
bool ZapiszPlikCaly(const std::string& sciezka, const std::string& bajty);

// Reads every byte of the file; false when it cannot be opened or read.
bool CzytajPlikCaly(const std::string& sciezka, std::string& bajty);
