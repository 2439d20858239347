/*
 * Finds the user's decimal separator and, when it is not ",", stores "," as a per-user setting.
 * PlikSeparatora builds the setting's path, SeparatorDziesietny prefers that file's first line and
 * otherwise asks QLocale about the environment's locale, and SprawdzSeparatorDziesietny combines
 * the two at start.
 */
#include "app/decimal_separator.h"

#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/whole_file.h"

namespace fs = std::filesystem;

std::string PlikSeparatora() {
    fs::path katalog;
    // Empty variables count as unset: with XDG_CONFIG_HOME empty and HOME=/home/u the path is
    // /home/u/.config/kalvaro/decimal-separator.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        katalog = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        katalog = fs::path(h) / ".config";
    else
        katalog = ".";
    return (katalog / "kalvaro" / "decimal-separator").string();
}

std::string SeparatorDziesietny() {
    std::ifstream plik(PlikSeparatora(), std::ios::binary);
    if (plik) {
        std::string s;
        // Only the first line counts; trailing CR and spaces are cut, so ",\r\n" gives ",", and an
        // empty file gives an empty text.
        std::getline(plik, s);
        while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
        return s;
    }
    // The environment is read here each time rather than through QLocale::system(), which
    // keeps the value it found first.
    std::string nazwa;
    for (const char* zmienna : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const char* v = std::getenv(zmienna); v && *v) {
            nazwa = v;
            break;
        }
    }
    // "pl_PL.UTF-8" becomes "pl_PL" and "de_DE@euro" becomes "de_DE"; a name with neither sign is
    // kept whole.
    nazwa = nazwa.substr(0, nazwa.find_first_of(".@"));
    const QLocale locale = (nazwa.empty() || nazwa == "C" || nazwa == "POSIX")
                               ? QLocale::c()
                               : QLocale(QString::fromStdString(nazwa));
    return locale.decimalPoint().toStdString();
}

bool SprawdzSeparatorDziesietny() {
    if (SeparatorDziesietny() == ",") return true;
    const std::string sciezka = PlikSeparatora();
    std::error_code ec;
    // A failure here is left to the write below, which reports it.
    fs::create_directories(fs::path(sciezka).parent_path(), ec);
    if (ZapiszPlikCaly(sciezka, ",\n"))
        std::fprintf(stderr, "Kalvaro: the decimal separator is now \",\" (%s); start the program again.\n",
                     sciezka.c_str());
    else
        std::fprintf(stderr,
                     "Kalvaro: works only with \",\" as the decimal separator and cannot write it to %s. "
                     "Make that file writable, or start the program with LC_NUMERIC set to a locale that "
                     "uses \",\" (LC_NUMERIC=pl_PL.UTF-8, LC_ALL unset).\n",
                     sciezka.c_str());
    return false;
}
