/*
 * Both frame saves take one path: build the frame, ask for a file in the given folder, then write
 * the frame whole.
 */
#include "dbfiles_ui/frame_file_save.h"

#include <optional>
#include <string>

#include "dbfiles/frame_files.h"
#include "forms/file_flows.h"

namespace {

// Without a frame it returns false before any dialog opens. A cancelled dialog or a failed write
// also gives false.
bool ZapiszRamke(const std::optional<std::string>& ramka, const char* katalog, QWidget* rodzic) {
    if (!ramka) return false;
    const auto plik = formy::PlikDoZapisuW(katalog, formy::Nadpisanie::BezPytania, rodzic);
    return plik && formy::ZapiszPlik(*plik, *ramka);
}

}  // namespace

bool ZapiszPlikNaglowka(QWidget* rodzic) { return ZapiszRamke(RamkaNaglowkaWgModelu(), "NAGLOWEK", rodzic); }

bool ZapiszPlikStawek(QWidget* rodzic) { return ZapiszRamke(RamkaStawekPTU(), "STAWKI", rodzic); }
