/*
 * Writes and reads printer setting files for the header lines and the PTU rates. Writers return
 * "1" followed by the frame RamkaDoPliku builds, or an empty string when the record is not allowed
 * or the frame is refused. Readers load the whole file, skip the first six bytes, and cut the rest
 * into pieces. They fill a local record and copy it to the global Rekord only after every piece is
 * valid, so a failed read shows "Błąd odczytu z pliku." and leaves the current record unchanged.
 */
#include "velmira/printer_files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/text.h"
#include "platform/whole_file.h"
#include "velmira/frame.h"
#include "velmira/printer_settings.h"

namespace {

constexpr char CR = '\x0D';
// The file starts "1", ESC, "P" and the three-character mnemonic: the data begin at index 6.
constexpr std::size_t kPoczatekDanych = 6;

void BladOdczytu() { PokazBlad("Błąd odczytu z pliku."_w, ""); }

// Cuts the text into pieces ended by the first separator, and once none is left by the second.
std::vector<std::string> Kawalki(const std::string& tekst, char pierwszy, char drugi, std::size_t ile) {
    std::vector<std::string> w;
    std::size_t p = 0;
    while (w.size() < ile) {
        std::size_t k = tekst.find(pierwszy, p);
        if (k == std::string::npos) k = tekst.find(drugi, p);
        if (k == std::string::npos) break;
        w.push_back(tekst.substr(p, k - p));
        p = k + 1;
    }
    return w;
}


}  // namespace

std::string FormatujNaglowek() { return FormatujNaglowek(Rekord<S_D_SETHDR>); }

std::string FormatujNaglowek(const S_D_SETHDR& naglowek) {
    std::string tresc;
    // An empty string comes back when the header is not allowed or its text cannot be recoded for
    // sending.
    if (!NaglowekDozwolony(naglowek) || !RekodujDoWyslania(TrescNaglowka(naglowek, 40), tresc)) return {};
    const auto ramka = RamkaDoPliku(kRamkaDrukarki, tresc);
    // The leading "1" and the frame start make up the six bytes the readers skip.
    return ramka ? "1" + *ramka : std::string();
}

std::string RozkazStawekPTU() { return RozkazStawekPTU(Rekord<S_D_SETPTU>); }

std::string RozkazStawekPTU(const S_D_SETPTU& stawki) {
    if (!StawkiDozwolone(stawki)) return {};
    const auto ramka = RamkaDoPliku(kRamkaDrukarki, TrescStawekPTU(stawki));
    return ramka ? "1" + *ramka : std::string();
}

bool WczytajNaglowek(const std::string& nazwaPliku) {
    std::string tresc;
    if (!CzytajPlikCaly(nazwaPliku, tresc) || tresc.size() < kPoczatekDanych) {
        BladOdczytu();
        return false;
    }
    // The letters are recoded over the whole file: the file was written whole, so it is read
    // whole (the in-memory recoding would stop at 539 bytes).
    RecodePolish(kMazovia, kWin1250, tresc);
    // Ten lines are needed, each ended by CR, or by 0x14 once no CR is left; fewer than ten count
    // as a read error.
    const auto linie = Kawalki(tresc.substr(kPoczatekDanych), CR, '\x14', 10);
    if (linie.size() < 10) {
        BladOdczytu();
        return false;
    }
    // Starting from a copy of the current record keeps every member other than the three arrays
    // filled below.
    S_D_SETHDR nowy = Rekord<S_D_SETHDR>;
    for (std::size_t i = 0; i < 10; ++i) {
        std::string t = linie[i];
        // A leading 0x0E marks bold and is removed before the centring test, and a following space
        // marks centring; then every leading byte up to 0x20 is stripped, so 0x0E, "  NAME" gives
        // bold, centred "NAME".
        const bool gruba = !t.empty() && t[0] == '\x0E';
        if (gruba) t.erase(0, 1);
        const bool srodek = !t.empty() && t[0] == ' ';
        std::size_t p = 0;
        while (p < t.size() && static_cast<unsigned char>(t[p]) <= 0x20) ++p;
        nowy.Linie[i] = t.substr(p);
        nowy.Wysrodkowanie[i] = srodek ? 1 : 0;
        nowy.Pogrubienie[i] = gruba ? 1 : 0;
    }
    Rekord<S_D_SETHDR> = std::move(nowy);
    return true;
}

bool PostacStawki(const std::string& tekst, std::string& wynik) {
    // "100" and "101" skip the conversions and the formatting below and get ".00" appended with a
    // point.
    if (tekst == "100" || tekst == "101") {
        wynik = tekst + ".00";
        return true;
    }
    std::string t = PrzecinekNaKropke(KropkaNaPrzecinek(tekst));
    // A plain decimal number only: digits with at most one separator, an optional sign.
    std::size_t p = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    bool cyfra = false, kropka = false;
    for (std::size_t i = p; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            cyfra = true;
        else if (t[i] == '.' && !kropka)
            kropka = true;
        else
            return false;
    }
    if (!cyfra) return false;
    const double v = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(v)) return false;
    char buf[64];
    // "%4.2f" gives two decimals: 23 becomes "23.00", and 5 gives the four-character "5.00", which
    // gets a leading zero after the separator conversion.
    std::snprintf(buf, sizeof buf, "%*.*f", 4, 2, v);
    std::string w = KropkaNaPrzecinek(buf);
    if (w.size() == 4) w = "0" + w;
    wynik = w;
    return true;
}

bool WczytajStawkiPTU(const std::string& nazwaPliku) {
    std::string tresc;
    if (!CzytajPlikCaly(nazwaPliku, tresc) || tresc.size() < kPoczatekDanych) {
        BladOdczytu();
        return false;
    }
    // Seven rates are needed, ended by '/', or by CR once no '/' is left.
    const auto kawalki = Kawalki(tresc.substr(kPoczatekDanych), '/', CR, 7);
    if (kawalki.size() < 7) {
        BladOdczytu();
        return false;
    }
    // All seven rates are parsed into locals first; one bad rate aborts before any member of the
    // record changes.
    std::string stawki[7];
    for (int i = 0; i < 7; ++i) {
        if (!PostacStawki(kawalki[i], stawki[i])) {
            BladOdczytu();
            return false;
        }
    }
    for (int i = 0; i < 7; ++i) Rekord<S_D_SETPTU>[i] = stawki[i];
    return true;
}
