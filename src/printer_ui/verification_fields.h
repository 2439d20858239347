#pragma once
// What the two document-verification dialogs share: the masks of the document's date and the
// printer's unique number, the hints of the missing fields, and the check that tells the first
// missing field.
#include <QString>
#include <initializer_list>
#include <vector>
#include <string>

#include "core/cp1250.h"

inline constexpr const char* kMaskaDatyDokumentu = "00-00-00 00:00;1;_";
inline constexpr const char* kMaskaNumeruUnikatowego = ">LLL 00000000;1;_";
inline const QString kPodpowiedzDatyDokumentu = QString::fromUtf8("Format: ROK - MIESIĄC - DZIEŃ   GODZINA:MINUTA");

inline const std::string kBladParametru = "Błąd parametru."_w;
inline const std::string kBrakDaty = "Niewłaścia data, godzina wystawienia paragonu"_w;
inline const std::string kBrakNumeruUnikatowego = "Niewłaścia numer unikatowy"_w;
inline const std::string kBrakBrutto = "Brak wartości BRUTTO"_w;
inline const std::string kBrakKoduKontrolnego = "Niewłaściwy numer kontrolny"_w;

struct SprawdzanePole {
    bool brak;            // the field is missing
    std::string podpowiedz;
};

// Tells the first missing field of the list ("Błąd parametru." with its hint); true when none is.
bool SprawdzPola(const std::vector<SprawdzanePole>& pola);
