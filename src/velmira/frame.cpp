/*
 * Builds VELMIRA frames around a payload, decides whether a payload may travel, and writes frames
 * to the port. PowodOdmowyRamki is the one check shared by RamkaDoPliku and WyslijRamke, so a
 * frame file is refused exactly where a send would be. WyslijRamke keeps a fixed order: the
 * PrzedWyslaniem gate, the open-port check, the refusal check, then building the frame, recording
 * the command with UstawPolecenie, purging the input queue, copying into the send buffer with a
 * trailing NUL, and one write.
 */
#include "velmira/frame.h"

#include <cstring>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "core/text.h"

const std::string kKomunikatRamkaOdrzucona = "Rozkaz nie został wysłany do urządzenia."_w;

namespace {
constexpr char kEsc = '\x1B';
constexpr std::size_t kNarzutRamki = 6;  // start, check digits, end
}  // namespace

// Example: for payload "A" (0x41), 0xFF XOR 0x41 = 0xBE gives "BE"; an empty payload gives "FF".
std::string SumaKontrolna(const std::string& payload) {
    unsigned char suma = 0xFF;
    for (char c : payload) suma ^= static_cast<unsigned char>(c);
    std::string w;
    w += CyfryHex[suma / 16];
    w += CyfryHex[suma % 16];
    return w;
}

std::string ZbudujRamke(unsigned char rodzaj, const std::string& payload) {
    std::string r;
    r.reserve(payload.size() + kNarzutRamki);
    r += kEsc;
    // Any kind other than kRamkaKasy is framed as a printer frame.
    r += rodzaj == kRamkaKasy ? 'R' : 'P';
    r += payload;
    r += SumaKontrolna(payload);
    r += kEsc;
    r += '\\';
    return r;
}

std::string PowodOdmowyRamki(const std::string& payload) {
    if (payload.size() + kNarzutRamki > Port::kRozmiarBufora - 1) return "Ramka byłaby dłuższa niż 2047 bajtów."_w;
    // An ESC "\" inside the payload would end the frame early on the wire.
    if (payload.find('\0') != std::string::npos || payload.find("\x1B\\") != std::string::npos)
        return "Dane rozkazu zawierają znak NUL lub znacznik końca ramki (ESC \\)."_w;
    if (ZatrzymujeLacze(payload)) return kPowodZnakLacza;
    return {};
}

bool RamkaDozwolona(const std::string& payload) { return PowodOdmowyRamki(payload).empty(); }

void PokazOdmoweRamki(const std::string& powod) {
    PokazBlad(kKomunikatRamkaOdrzucona, powod + " Popraw dane i spróbuj ponownie."_w);
}

std::optional<std::string> RamkaDoPliku(unsigned char rodzaj, const std::string& payload) {
    if (const std::string powod = PowodOdmowyRamki(payload); !powod.empty()) {
        PokazOdmoweRamki(powod);
        return std::nullopt;
    }
    return ZbudujRamke(rodzaj, payload);
}

int WyslijRamke(unsigned char rodzaj, const std::string& payload) {
    // A later command of an action that ended by silence or Escape, or one started inside
    // another device wait, goes nowhere and says nothing. An earlier command's answer still
    // owed is drained first, so that it is not taken for this one's.
    if (!kv::PrzedWyslaniem()) return kNieWyslano;
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return kPortZamkniety;
    }
    if (const std::string powod = PowodOdmowyRamki(payload); !powod.empty()) {
        PokazOdmoweRamki(powod);
        return kRamkaOdrzucona;
    }
    const std::string ramka = ZbudujRamke(rodzaj, payload);
    // The command is recorded before the input queue is purged and the frame written.
    kv::UstawPolecenie(rodzaj == kRamkaKasy ? kv::Rodzina::Kasa : kv::Rodzina::DrukarkaVelmira, payload);
    PortKomunikacyjny.PurgeRx();
    char* bufor = PortKomunikacyjny.BuforNadawczy();
    // The size test in PowodOdmowyRamki ensures the frame and its trailing NUL fit the send
    // buffer; a Write result of 0 maps to kWyslano and anything else to kBladZapisu.
    std::memcpy(bufor, ramka.data(), ramka.size());
    bufor[ramka.size()] = '\0';
    return PortKomunikacyjny.Write(static_cast<unsigned>(ramka.size()), bufor) == 0 ? kWyslano : kBladZapisu;
}
