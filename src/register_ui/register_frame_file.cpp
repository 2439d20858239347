/*
 * Writes a built frame into a file chosen under katalog, replacing any existing file without
 * asking.
 */
#include "register_ui/register_frame_file.h"

#include "forms/file_flows.h"

bool ZapiszRamkeDoPliku(const std::optional<std::string>& ramka, const char* katalog, QWidget* rodzic) {
    if (!ramka) return false;
    const auto plik = formy::PlikDoZapisuW(katalog, formy::Nadpisanie::BezPytania, rodzic);
    return plik && formy::ZapiszPlik(*plik, *ramka);
}
