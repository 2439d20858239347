/*
 * Builds KORVAN request frames: a table-driven CRC-16, a check that gives the reason a frame would
 * be refused, and two builders that run that check first and build nothing when it gives a reason.
 * The shared state is LicznikRamek, which DfNastepnyNumerRamki reads and advances for each driver
 * token.
 */
#include "korvan/frame.h"

#include <array>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/text.h"

// Read and then incremented by DfNastepnyNumerRamki, so after a reset to 0 the next token is "@0".
std::int32_t LicznikRamek = 0;

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

// The CRC table of the polynomial 0x1021, split into high and low bytes.
struct TablicaCrc {
    std::array<unsigned char, 256> starsze{};
    std::array<unsigned char, 256> mlodsze{};
    // For each byte i, i<<8 is shifted left eight times, XORing 0x1021 whenever bit 15 is set; i=1
    // ends as 0x1021, stored as 0x10 in starsze and 0x21 in mlodsze.
    constexpr TablicaCrc() {
        for (unsigned i = 0; i < 256; ++i) {
            unsigned crc = i << 8;
            for (int k = 0; k < 8; ++k) crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1);
            starsze[i] = static_cast<unsigned char>((crc >> 8) & 0xFF);
            mlodsze[i] = static_cast<unsigned char>(crc & 0xFF);
        }
    }
};
constexpr TablicaCrc kTablica{};

// The explicit length 3 keeps NUL in the search set; a plain literal would end at it and search
// only for STX and ETX.
bool MaZnakSterujacyRamki(const std::string& t) {
    return t.find_first_of(std::string("\0\x02\x03", 3)) != std::string::npos;
}

}  // namespace

std::int32_t DfNastepnyNumerRamki() { return LicznikRamek++; }

std::string DfToken(const std::string& numer) { return "@" + numer; }

// The high byte XOR the next input byte picks the table entry; the new high byte is that entry's
// high half XOR the old low byte, the new low byte its low half. A null pointer or an empty text
// leaves both 0 and gives "0000".
void DfCrc16(const char* tekst, char wynik[5]) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    unsigned char starszy = 0, mlodszy = 0;
    for (const char* p = tekst; p && *p; ++p) {
        const unsigned idx = starszy ^ static_cast<unsigned char>(*p);
        starszy = kTablica.starsze[idx] ^ mlodszy;
        mlodszy = kTablica.mlodsze[idx];
    }
    wynik[0] = kHex[starszy >> 4];
    wynik[1] = kHex[starszy & 0xF];
    wynik[2] = kHex[mlodszy >> 4];
    wynik[3] = kHex[mlodszy & 0xF];
    wynik[4] = '\0';
}

std::string DfCrc16(const std::string& tekst) {
    char wynik[5];
    DfCrc16(tekst.c_str(), wynik);
    return std::string(wynik, 4);
}

std::string DfPowodOdmowyRamki(const std::string& komenda, const std::string& parametry,
                               const std::string& token) {
    if (MaZnakSterujacyRamki(komenda) || MaZnakSterujacyRamki(parametry) || MaZnakSterujacyRamki(token))
        return "Tekst zawiera znak, którego nie można wysłać w ramce (NUL, STX lub ETX)."_w;
    if (ZatrzymujeLacze(komenda) || ZatrzymujeLacze(parametry) || ZatrzymujeLacze(token)) return kPowodZnakLacza;
    // STX + command + TAB + parameters [+ token + TAB] + "#" + 4 + ETX; the device object's
    // frames have no token.
    const std::size_t dlugosc = komenda.size() + parametry.size() + 8 + (token.empty() ? 0 : token.size() + 1);
    // Example: command "hdrset", no parameters and token "@5" give 6 + 0 + 8 + 3 = 17 bytes.
    if (dlugosc > kDfMaksDlugoscRamki) return "Ramka jest za długa (ponad 2047 bajtów)."_w;
    return {};
}

bool DfMakeFrame(const std::string& komenda, const std::string& parametry, const std::string& token,
                 std::int32_t& dlugosc, std::string& ramka) {
    ramka.clear();
    dlugosc = 0;
    if (!DfPowodOdmowyRamki(komenda, parametry, token).empty()) return false;
    // The CRC covers the command word through the TAB after the token, but not STX, "#" or ETX.
    const std::string objete = komenda + '\t' + parametry + token + '\t';
    ramka = kStx + objete + '#' + DfCrc16(objete) + kEtx;
    dlugosc = static_cast<std::int32_t>(ramka.size());
    return true;
}

std::string DfMakeFrameBezTokenu(const std::string& komenda, const std::string& parametry) {
    // Without the token the frame is a little shorter; the same limits hold.
    if (!DfPowodOdmowyRamki(komenda, parametry, std::string()).empty()) return {};
    const std::string objete = komenda + '\t' + parametry;
    return kStx + objete + '#' + DfCrc16(objete) + kEtx;
}

void DfPokazOdmoweRamki(const std::string& powod) {
    PokazBlad("Ramka nie została wysłana. "_w + powod,
              "Usuń z tekstu znaki sterujące lub skróć go i spróbuj ponownie."_w);
}
