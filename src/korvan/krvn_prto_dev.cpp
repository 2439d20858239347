/*
 * Carries out the commands of the KORVAN printer device object as tokenless frames whose raw
 * answers are matched against patterns. Each pattern command goes through Wymiana, which resets
 * PosStatus, builds or refuses the frame, asks kv::PrzedWyslaniem, writes the frame, reads the
 * answer and lets CheckKrvnAnswer capture texts. Setter commands use Potwierdzenie, which also
 * requires the echoed word. Results come back through PosStatus, which callers read after each
 * call, and through output parameters filled only on success.
 */
#include "korvan/krvn_prto_dev.h"

#include <cstring>

#include <boost/regex.hpp>

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "core/text.h"
#include "korvan/settings_commands.h"
#include "korvan/answer_check.h"
#include "korvan/exchange.h"
#include "korvan/frame.h"

namespace {

// Returned by RtcGet on failure; it has the 17 characters a good clock text must have.
constexpr const char* kZeroCzas = "00-00-00 00:00:00";

using Parametry = std::vector<std::pair<const char*, std::string>>;

// K1 to K6: send the command text in a frame without token, read up to ETX, judge the answer.
// Returns the captured texts when PosStatus stays 0 and their number is `liczba`; otherwise
// PosStatus says why and the list is empty.
std::vector<std::string> Wymiana(const std::string& slowo, const Parametry& parametry, const char* wzorzec,
                                 std::size_t liczba) {
    // Reset first so a status left by an earlier command does not make this exchange look failed.
    PosStatus = STATUS_OK;
    std::string tekst;
    bool zTabulatorem = false;
    for (const auto& [kod, wartosc] : parametry) {
        // DfPozycja ends each item with a TAB, so a TAB inside a value would start a new item;
        // such values are refused before any frame is built.
        zTabulatorem = zTabulatorem || wartosc.find('\t') != std::string::npos;
        tekst += DfPozycja(kod, wartosc);
    }
    // Refused, nothing sent: a frame over 2047 bytes, NUL/STX/ETX inside, a TAB inside a value.
    const std::string ramka = zTabulatorem ? std::string() : DfMakeFrameBezTokenu(slowo, tekst);
    if (ramka.empty()) {
        DfPokazOdmoweRamki(zTabulatorem ? "Tekst zawiera tabulator, który rozdziela pola ramki."_w
                                        : DfPowodOdmowyRamki(slowo, tekst, std::string()));
        // Refusals share the parser-error status, so by status alone callers cannot tell them from
        // a malformed answer.
        PosStatus = STATUS_REGEXPARSER_ERR;
        return {};
    }
    // A later command of an action that ended by silence or Escape goes nowhere and says nothing;
    // an earlier command's answer still owed is drained first.
    if (!kv::PrzedWyslaniem()) {
        PosStatus = STATUS_REGEXPARSER_ERR;
        return {};
    }
    std::string odpowiedz;
    {
        KursorZajety kursor;
        kv::UstawPolecenie(kv::Rodzina::DrukarkaKorvan, slowo);
        // The receive side is emptied right before the write, so bytes left from earlier traffic
        // are not read as this answer.
        PortKomunikacyjny.PurgeRx();
        std::memcpy(PortKomunikacyjny.BuforNadawczy(), ramka.data(), ramka.size());
        (void)PortKomunikacyjny.Write(static_cast<unsigned>(ramka.size()), PortKomunikacyjny.BuforNadawczy());
        odpowiedz = PortKomunikacyjny.ReadAnswer();
    }
    std::vector<std::string> teksty = CheckKrvnAnswer(odpowiedz, wzorzec);
    // CheckKrvnAnswer reports failure through PosStatus, so its list is used only while the status
    // is still OK.
    if (PosStatus != STATUS_OK) return {};
    // Callers index teksty directly after a 0 status (CurrRateGet reads teksty[3]), so an exact
    // count keeps those reads in range.
    if (teksty.size() != liczba) {
        PosStatus = STATUS_REGEXPARSER_ERR;
        return {};
    }
    return teksty;
}

// A confirmation counts only when the printer echoes the word that was sent: any other echo is
// an answer to something else.
int Potwierdzenie(const std::string& slowo, const Parametry& parametry) {
    // Two captures are required; the first is the echoed command word, compared below.
    auto teksty = Wymiana(slowo, parametry, krvn_wzorce::kPotwierdzenie, 2);
    if (PosStatus == STATUS_OK && teksty[0] != slowo) PosStatus = STATUS_REGEXPARSER_ERR;
    return PosStatus;
}

// The window's "yy-mm-dd hh:mm" as "20yy-mm-dd hh:mm"; empty when it does not give five parts.
std::string DataDoWeryfikacji(const std::string& dataCzas) {
    std::vector<std::string> czesci;
    try {
        // A regex_error from DopasowanieWyrazenia is shown and turned into an empty result, so the
        // date is refused rather than the call aborted.
        czesci = DopasowanieWyrazenia(dataCzas, krvn_wzorce::kKrotkaDataCzas);
    } catch (const boost::regex_error& e) {
        PokazBlad("Fatal internal program error", std::string("Regex parser error. ") + e.what());
        czesci.clear();
    }
    if (czesci.size() != 5) return {};
    // Example: "00-00-00 00:00" becomes "2000-00-00 00:00".
    return "20" + czesci[0] + "-" + czesci[1] + "-" + czesci[2] + " " + czesci[3] + ":" + czesci[4];
}

}  // namespace

std::string KrvnPrtoDev::RtcGet() {
    PosStatus = STATUS_OK;
    S_D_SYSTEM_DATE_TIME zegar;
    std::string tekst;
    DfRtcGet(zegar, 1, 0, tekst);
    // Only the length of the filled text decides success; its content is not checked here.
    if (tekst.size() != 17) {
        PosStatus = STATUS_POS_RTCGET_ERR;
        return kZeroCzas;
    }
    return tekst;
}

std::string KrvnPrtoDev::CurrGet() {
    auto teksty = Wymiana("currget", {}, krvn_wzorce::kWaluta, 2);
    // teksty[0] is read only when the status is OK, when exactly two entries are present.
    return PosStatus == STATUS_OK ? teksty[0] : std::string();
}

int KrvnPrtoDev::CurrSet(const std::string& dataCzas, const std::string& waluta) {
    // "20" is prefixed and the result cut to 16 characters: "00-00-00 00:00:00" becomes
    // "2000-00-00 00:00", the seconds dropped.
    return Potwierdzenie("currset", {{"na", waluta}, {"da", ("20" + dataCzas).substr(0, 16)}});
}

int KrvnPrtoDev::CurrRateGet(bool& wlaczony, bool& kierunek, std::string& waluta, std::string& kurs) {
    auto teksty = Wymiana("currrateget", {}, krvn_wzorce::kPrzeliczanie, 5);
    if (PosStatus != STATUS_OK) return PosStatus;
    // Any text but "T" counts as false; teksty[4] is not used.
    wlaczony = teksty[0] == "T";
    kierunek = teksty[3] == "T";
    waluta = teksty[2];
    kurs = TekstKursu(wlaczony, teksty[1]);
    return PosStatus;
}

int KrvnPrtoDev::CurrRateSet(bool wlaczony, bool kierunek, const std::string& waluta, const std::string& kurs) {
    // Booleans travel as "T" or "N", the same letters CurrRateGet reads back.
    return Potwierdzenie("currrateset",
                         {{"on", wlaczony ? "T" : "N"}, {"ra", kurs}, {"na", waluta}, {"di", kierunek ? "T" : "N"}});
}

int KrvnPrtoDev::EcBufInfoGet(std::string& wolneMiejsce) {
    auto teksty = Wymiana("ecbufinfoget", {}, krvn_wzorce::kBufor, 2);
    if (PosStatus == STATUS_OK) wolneMiejsce = teksty[0];
    return PosStatus;
}

int KrvnPrtoDev::EcMedInfoGet(std::string& nosnik, std::string& wolneMiejsce) {
    auto teksty = Wymiana("ecmedinfoget", {}, krvn_wzorce::kNosnik, 3);
    if (PosStatus == STATUS_OK) {
        nosnik = teksty[0];
        wolneMiejsce = teksty[1];
    }
    return PosStatus;
}

int KrvnPrtoDev::TrFvVerInit() { return Potwierdzenie("trfvverinit", {}); }

int KrvnPrtoDev::TrFvVerLine(const std::string& nazwaTowaru, const std::string& literaPtu) {
    return Potwierdzenie("trfvverline", {{"na", nazwaTowaru}, {"vt", LiteraPTUNaCyfre(literaPtu)}});
}

int KrvnPrtoDev::TrFvVerEnd(const std::string& dataCzas, bool faktura, const std::string& kwotaPtu,
                            const std::string& kwotaBrutto, const std::string& numerFaktury,
                            const std::string& kodKontrolny, const std::string& numerUnikatowy) {
    PosStatus = STATUS_OK;
    const std::string data = DataDoWeryfikacji(dataCzas);
    // A date that does not split into five parts is refused before anything is sent.
    if (data.empty()) return PosStatus = STATUS_REGEXPARSER_ERR;
    // Amounts lose their decimal separator before sending; fv is "1" for an invoice and "0"
    // otherwise.
    return Potwierdzenie("trfvverend", {{"si", kodKontrolny},
                                        {"to", StripDecimalSeparator(kwotaBrutto)},
                                        {"va", StripDecimalSeparator(kwotaPtu)},
                                        {"da", data},
                                        {"nu", numerUnikatowy},
                                        {"nb", numerFaktury},
                                        {"fv", faktura ? "1" : "0"}});
}

int KrvnPrtoDev::DailyRepVer(const std::string& dataCzas, const std::string& kodKontrolny,
                             const std::string& numerUnikatowy, const std::string& kwotaBrutto,
                             const std::string (&sprzedazPtu)[7], const std::string (&sprzedazFakturPtu)[7],
                             const std::string& numerRaportu, const std::string& numerDokumentu,
                             const std::string& liczbaParagonow) {
    PosStatus = STATUS_OK;
    const std::string data = DataDoWeryfikacji(dataCzas);
    if (data.empty()) return PosStatus = STATUS_REGEXPARSER_ERR;
    // pa..pg carry the sales amounts and fa..fg the invoice amounts, each matched by index to its
    // input array.
    static constexpr const char* kSprzedaz[7] = {"pa", "pb", "pc", "pd", "pe", "pf", "pg"};
    static constexpr const char* kFaktury[7] = {"fa", "fb", "fc", "fd", "fe", "ff", "fg"};
    Parametry p = {{"si", kodKontrolny}, {"nr", numerRaportu}, {"nd", numerDokumentu}};
    for (int i = 0; i < 7; ++i) p.emplace_back(kSprzedaz[i], StripDecimalSeparator(sprzedazPtu[i]));
    for (int i = 0; i < 7; ++i) p.emplace_back(kFaktury[i], StripDecimalSeparator(sprzedazFakturPtu[i]));
    // The items go out in a fixed order: si, nr, nd, the fourteen amounts, then wa, nu, il and da.
    p.insert(p.end(), {{"wa", StripDecimalSeparator(kwotaBrutto)},
                       {"nu", numerUnikatowy},
                       {"il", liczbaParagonow},
                       {"da", data}});
    return Potwierdzenie("dailyrepver", p);
}

int KrvnPrtoDev::InvoiceTotGet(S_D_STOT&) { return PosStatus = STATUS_OK; }
