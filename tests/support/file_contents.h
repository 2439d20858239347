#pragma once
// The bytes of a file as they stand on disk; empty when there is no such file.
#include <fstream>
#include <iterator>
#include <string>

namespace testy {

inline std::string Czytaj(const std::string& plik) {
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace testy
