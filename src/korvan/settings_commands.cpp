/*
 * Builds and sends the VAT-rate, fiscalisation, clock and service-date commands of a KORVAN
 * printer. The seven rates travel between StatusFiskalnyDf fields 4..10 and either the printer or
 * a file holding the mode-0 frame, which DfVatSetFromFile parses back. Clock reads come from the
 * PC or from rtcget, whose answer RozbierzCzasDrukarki checks fully before anything is written.
 * Wypelnij then fills the record and the text the same way for both sources.
 */
#include "korvan/settings_commands.h"

#include <array>
#include <cstdio>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/pc_clock.h"
#include "korvan/code_page.h"
#include "korvan/command_params.h"
#include "korvan/exchange.h"
#include "korvan/frame.h"
#include "korvan/records.h"
#include "platform/whole_file.h"

namespace {

std::array<std::string, 7> StawkiZRekordu() {
    std::array<std::string, 7> s;
    for (int i = 0; i < 7; ++i) s[i] = StatusFiskalnyDf[4 + i];
    return s;
}

// Digits only, 1 to maxCyfr of them.
bool Liczba(const std::string& t, std::size_t maxCyfr, int& wynik) {
    // Length is checked first, so "123" fails with a limit of two digits, while "07" gives 7.
    if (t.empty() || t.size() > maxCyfr) return false;
    wynik = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        wynik = wynik * 10 + (c - '0');
    }
    return true;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool Przestepny(int r) { return (r % 4 == 0 && r % 100 != 0) || r % 400 == 0; }

int DniMiesiaca(int r, int m) {
    static constexpr int kDni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Przestepny(r) ? 29 : kDni[m - 1];
}

std::string Dwie(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

void Wypelnij(S_D_SYSTEM_DATE_TIME& z, int formaRoku, const int (&c)[6], std::string& tekst) {
    // The record gets plain numbers, for example 5 minutes as "5", while the text pads every part
    // to two digits.
    for (int i = 0; i < 6; ++i) z[i] = std::to_string(c[i]);
    // Year form 0 keeps the last two digits, so 2024 gives "24". Any other form writes the full
    // year.
    const std::string rok = formaRoku == 0 ? Dwie(c[0] % 100) : std::to_string(c[0]);
    tekst = rok + "-" + Dwie(c[1]) + "-" + Dwie(c[2]) + " " + Dwie(c[3]) + ":" + Dwie(c[4]) + ":" + Dwie(c[5]);
}

}  // namespace

int DfVatSet(int tryb, std::string& ramka) {
    // A TAB inside a rate would end its item early and shift the rates after it.
    for (const std::string& s : StawkiZRekordu())
        if (s.find('\t') != std::string::npos) {
            DfPokazOdmoweRamki("Tekst zawiera tabulator, który rozdziela pola ramki."_w);
            return 0;
        }
    if (tryb == 1) return DfWymianaNoerr("vatset", VatSetParams(StawkiZRekordu())) ? 1 : 0;
    // Any mode other than 0 or 1 still draws a frame number here before returning 0.
    const std::string token = DfToken(std::to_string(DfNastepnyNumerRamki()));
    if (tryb != 0) return 0;
    const std::string parametry = VatSetParams(StawkiZRekordu());
    std::int32_t dlugosc = 0;
    // When the frame cannot be built, the reason from DfPowodOdmowyRamki is shown and ramka keeps
    // its value.
    if (!DfMakeFrame("vatset", parametry, token, dlugosc, ramka)) {
        DfPokazOdmoweRamki(DfPowodOdmowyRamki("vatset", parametry, token));
        return 0;
    }
    return 1;
}

int DfVatSetDoPliku(const std::string& nazwaPliku) {
    // The frame is built before the file is touched: without one the old file stays.
    std::string ramka;
    // An empty frame also counts as failure, so an empty file is never written.
    if (!DfVatSet(0, ramka) || ramka.empty()) {
        PokazBlad("Application fatal  error (no.1)", "");
        return 0;
    }
    if (!ZapiszPlikCaly(nazwaPliku, ramka)) {
        PokazBlad("Błąd zapisu do pliku."_w, "");
        return 0;
    }
    return 1;
}

int DfVatSetFromFile(const std::string& nazwaPliku) {
    PolaDf pola(9);
    // Field 0 carries the file name in and comes back as the frame's first field, the \x02 start
    // character plus the command word.
    pola[0] = nazwaPliku;
    if (DfParseAnswerFile(pola) == nullptr) {
        PokazBlad("Błąd odczytu z pliku."_w, "");
        return 0;
    }
    if (pola[0] != "\x02vatset") {
        PokazBlad("Błąd odczytu z pliku."_w, "Plik nie zawiera ramki stawek PTU (vatset)."_w);
        return 0;
    }
    for (int i = 0; i < 7; ++i) StatusFiskalnyDf[4 + i] = pola[1 + i];
    return 1;
}

int DfFiscalize(const std::string& nip) { return DfWymianaNoerr("fiscalize", FiscalizeParams(nip)) ? 1 : 0; }

bool RozbierzCzasDrukarki(const std::string& odpowiedz, int formaRoku, S_D_SYSTEM_DATE_TIME& zegar,
                          std::string& tekst) {
    // yyyy-mm-dd, a blank, then h:m or h:m:s.
    if (odpowiedz.size() < 12 || odpowiedz[4] != '-' || odpowiedz[7] != '-' || odpowiedz[10] != ' ') return false;
    // Seconds stay 0 when the answer holds only h:m.
    int c[6] = {};
    if (!Liczba(odpowiedz.substr(0, 4), 4, c[0]) || !Liczba(odpowiedz.substr(5, 2), 2, c[1]) ||
        !Liczba(odpowiedz.substr(8, 2), 2, c[2]))
        return false;
    const std::string czas = odpowiedz.substr(11);
    const auto p1 = czas.find(':');
    if (p1 == std::string::npos) return false;
    const auto p2 = czas.find(':', p1 + 1);
    if (!Liczba(czas.substr(0, p1), 2, c[3])) return false;
    if (p2 == std::string::npos) {
        if (!Liczba(czas.substr(p1 + 1), 2, c[4])) return false;
    } else if (!Liczba(czas.substr(p1 + 1, p2 - p1 - 1), 2, c[4]) || !Liczba(czas.substr(p2 + 1), 2, c[5])) {
        return false;
    }
    // "2024-02-29 13:05" passes because 2024 is a leap year, giving {2024,2,29,13,5,0}.
    // "2023-02-29" fails here.
    if (c[0] < 1 || c[1] < 1 || c[1] > 12 || c[2] < 1 || c[2] > DniMiesiaca(c[0], c[1]) || c[3] > 23 || c[4] > 59 ||
        c[5] > 59)
        return false;
    Wypelnij(zegar, formaRoku, c, tekst);
    return true;
}

std::string DfRtcGet(S_D_SYSTEM_DATE_TIME& zegar, int zrodlo, int formaRoku, std::string& tekst) {
    tekst.clear();
    if (zrodlo == 0) {
        const std::tm t = ChwilaKomputera();
        // std::tm counts years from 1900 and months from 0, hence the two offsets.
        const int c[6] = {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
        Wypelnij(zegar, formaRoku, c, tekst);
    } else if (zrodlo == 1) {
        const OdpowiedzDf o = DfWymiana("rtcget", "");
        if (o.Odpowiedziala()) {
            // Parsing into a copy leaves zegar untouched when the answer is not a valid date.
            S_D_SYSTEM_DATE_TIME nowy = zegar;
            std::string t;
            if (RozbierzCzasDrukarki(o.pola[1], formaRoku, nowy, t)) {
                zegar = nowy;
                tekst = t;
            }
        }
    }
    return tekst;
}

int DfRtcSet(const S_D_SYSTEM_DATE_TIME& z) {
    // No seconds are sent. Fields {"24","3","7","9","5"} give "2024-3-7,9:5".
    const std::string data = "20" + z[0] + "-" + z[1] + "-" + z[2] + "," + z[3] + ":" + z[4];
    return DfWymianaNoerr("rtcset", RtcSetParams(data)) ? 1 : 0;
}

int DfMaintenance(const std::string& telefon, const std::string& data) {
    // The phone flag is 1 only when the phone is not empty, and the whole parameter text is
    // recoded.
    const std::string parametry = DoStronyDrukarki(MaintenanceParams(telefon, data, telefon.empty() ? 0 : 1));
    return DfWymianaNoerr("maintenance", parametry) ? 1 : 0;
}
