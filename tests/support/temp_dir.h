/*
 * Creates a unique folder under the system temp directory and points KALVARO_DATA_DIR at it while
 * the object lives; the destructor restores or unsets the variable and deletes the folder.
 */
#pragma once
// A fresh data folder for one test: KALVARO_DATA_DIR points at it while the object lives.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class KatalogTymczasowy {
public:
    KatalogTymczasowy() {
        std::string wzor = (std::filesystem::temp_directory_path() / "kalvaro-XXXXXX").string();
        // mkdtemp rewrites the six X's in wzor in place; on failure sciezka_ stays empty.
        sciezka_ = ::mkdtemp(wzor.data()) ? wzor : std::string();
        if (const char* p = std::getenv("KALVARO_DATA_DIR")) poprzedni_ = p, byl_ = true;
        ::setenv("KALVARO_DATA_DIR", sciezka_.c_str(), 1);
    }
    ~KatalogTymczasowy() {
        if (byl_)
            ::setenv("KALVARO_DATA_DIR", poprzedni_.c_str(), 1);
        else
            ::unsetenv("KALVARO_DATA_DIR");
        std::error_code ec;
        std::filesystem::remove_all(sciezka_, ec);
    }
    const std::string& Sciezka() const { return sciezka_; }

private:
    std::string sciezka_;
    std::string poprzedni_;
    bool byl_ = false;
};
