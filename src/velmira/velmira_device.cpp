/*
 * Carries out the VELMIRA printer operations as one exchange each: a command text goes out, the
 * reply lands in BladUrzadzenia's answer field, and a pattern cuts it into groups. Zapytaj serves
 * queries whose fields are read back, Polecenie commands whose reply is only checked, and both
 * write their result to the global PosStatus through Ustaw, so an operation's return value and
 * PosStatus agree. Argument fields are checked against their own terminators by
 * PolaRozkazuDozwolone before anything is sent. A refused argument, a reply that fails its pattern
 * and silence all end as STATUS_REGEXPARSER_ERR.
 */
#include "velmira/velmira_device.h"

#include <boost/regex.hpp>
#include <vector>

#include "core/conversion.h"
#include "core/device_wait.h"
#include "core/text.h"
#include "core/notify.h"
#include "core/records.h"
#include "velmira/answer_readers.h"
#include "velmira/frame.h"
#include "velmira/printer_settings.h"

namespace {

// Ends the text fields of CurrSet, CurrRateSet, TrFvVerEnd and DailyRepVer inside the command.
constexpr char CR = '\x0D';

// The three outcomes of one exchange: an answer, a refusal whose error has already been shown, or
// nothing usable (send failed, silence, any other read result).
enum class Wymiana { Odpowiedz, BladUrzadzenia, BrakOdpowiedzi };

// Frame out, answer in. The answer field is emptied first, so that only an answer to this very
// command is matched: silence (or a refused frame) leaves it empty and counts as no answer. A
// device error is shown here, once.
Wymiana Wymien(const std::string& tresc) {
    BladUrzadzenia.OdpowiedzUrzadzenia().clear();
    if (WyslijDoDrukarki(tresc) != kWyslano) return Wymiana::BrakOdpowiedzi;
    switch (OdbierzDrukarki(0).wynik) {
        case kv::WynikWymiany::Odpowiedz: return Wymiana::Odpowiedz;
        case kv::WynikWymiany::Odmowa:
            PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem());
            return Wymiana::BladUrzadzenia;
        default: return Wymiana::BrakOdpowiedzi;
    }
}

// Status left by an exchange whose reply is not examined further.
int StatusWymiany(Wymiana w) {
    // Silence maps to the same status as a reply that fails its pattern, so the status alone does
    // not tell the two apart.
    switch (w) {
        case Wymiana::Odpowiedz: return STATUS_OK;
        case Wymiana::BladUrzadzenia: return STATUS_ANSWER_ERR;
        case Wymiana::BrakOdpowiedzi: break;
    }
    return STATUS_REGEXPARSER_ERR;
}

// The matcher guarded against a pattern Boost cannot use: that is shown and counts as no match.
std::vector<std::string> Dopasuj(const std::string& tekst, const std::string& wzorzec) {
    try {
        return DopasowanieWyrazenia(tekst, wzorzec);
    } catch (const boost::regex_error& e) {
        PokazBlad("Fatal internal program error", std::string("Regex parser error. ") + e.what());
    } catch (const std::runtime_error& e) {
        // Boost gives up on a search that grows too complex with this error as well.
        PokazBlad("Fatal internal program error", std::string("Regex parser error. ") + e.what());
    }
    // Every caller expects at least two groups, so this empty result always ends as
    // STATUS_REGEXPARSER_ERR.
    return {};
}

// Writes PosStatus and hands the same value back, so callers can end with return Ustaw(...).
int Ustaw(int status) {
    PosStatus = status;
    return status;
}

// Runs a query and cuts its own reply; returns the groups or leaves the failure in PosStatus.
bool Zapytaj(const std::string& tresc, const std::string& wzorzec, std::size_t oczekiwane,
             std::vector<std::string>& grupy) {
    // On success PosStatus stays STATUS_OK; callers still set it again once they have used the
    // groups.
    PosStatus = STATUS_OK;
    const Wymiana w = Wymien(tresc);
    if (w != Wymiana::Odpowiedz) {
        Ustaw(StatusWymiany(w));
        return false;
    }
    // Only capture groups come back, e.g. a kWaluta reply ESC "P$DPLN" CR "AB" ESC "\" gives
    // {"PLN","AB"}.
    grupy = Dopasuj(BladUrzadzenia.OdpowiedzUrzadzenia(), wzorzec);
    if (grupy.size() != oczekiwane) {
        Ustaw(STATUS_REGEXPARSER_ERR);
        return false;
    }
    return true;
}

int Polecenie(const std::string& tresc) {
    PosStatus = STATUS_OK;
    return Ustaw(StatusWymiany(Wymien(tresc)));
}

}  // namespace

std::string VlmraPrtoDev::RtcGet() { return OdczytajZegarDrukarki(); }

std::string VlmraPrtoDev::CurrGet() {
    std::vector<std::string> g;
    // On failure the result is an empty string and the cause is in PosStatus; the second group is
    // not used.
    if (!Zapytaj("$D", wzorce_velmira::kWaluta, 2, g)) return {};
    Ustaw(STATUS_OK);
    return g[0];
}

int VlmraPrtoDev::CurrSet(const std::string& dataCzas, const std::string& waluta) {
    PosStatus = STATUS_OK;
    const auto d = Dopasuj(dataCzas, wzorce_velmira::kDataCzas);
    // The time must give six groups and the currency must hold no CR, its terminator: "1-2-3
    // 4:5:6" with "EUR" sends "1;2;3;4;5;6$CEUR" CR.
    if (d.size() != 6 || !PolaRozkazuDozwolone({{waluta, "\x0D"}})) return Ustaw(STATUS_REGEXPARSER_ERR);
    const std::string tresc =
        d[0] + ";" + d[1] + ";" + d[2] + ";" + d[3] + ";" + d[4] + ";" + d[5] + "$C" + waluta + CR;
    return Polecenie(tresc);
}

int VlmraPrtoDev::CurrRateGet(bool& wlaczony, bool& kierunek, std::string& waluta, std::string& kurs) {
    std::vector<std::string> g;
    if (!Zapytaj("$B", wzorce_velmira::kKurs, 5, g)) return PosStatus;
    // By the pattern g[0] and g[1] are single digits 0 or 1; g[4], the two-character tail, is not
    // used.
    wlaczony = g[0] == "1";
    kierunek = g[1] == "1";
    waluta = g[2];
    kurs = TekstKursu(wlaczony, g[3]);
    return Ustaw(STATUS_OK);
}

int VlmraPrtoDev::CurrRateSet(bool wlaczony, bool kierunek, const std::string& waluta, const std::string& kurs) {
    PosStatus = STATUS_OK;
    if (!PolaRozkazuDozwolone({{waluta, "\x0D"}, {kurs, "\x0D"}})) return Ustaw(STATUS_REGEXPARSER_ERR);
    // E.g. true, false, "EUR", "43210" sends "1;0$AEUR" CR "43210" CR.
    const std::string tresc = std::string(wlaczony ? "1" : "0") + ";" + (kierunek ? "1" : "0") + "$A" + waluta +
                              CR + kurs + CR;
    return Polecenie(tresc);
}

int VlmraPrtoDev::EcBufInfoGet(std::string& wolneMiejsce) {
    std::vector<std::string> g;
    // The second group is the reply's two-character tail and is not used.
    if (!Zapytaj("$E", wzorce_velmira::kBuforKopii, 2, g)) return PosStatus;
    wolneMiejsce = g[0];
    return Ustaw(STATUS_OK);
}

int VlmraPrtoDev::EcMedInfoGet(std::string& nosnik, std::string& wolneMiejsce) {
    std::vector<std::string> g;
    // The third group, the two-character tail, is not used.
    if (!Zapytaj("$F", wzorce_velmira::kNosnikKopii, 3, g)) return PosStatus;
    nosnik = g[0];
    wolneMiejsce = g[1];
    return Ustaw(STATUS_OK);
}

// Opens the sequence of "1;…$j" lines that TrFvVerEnd closes with "2;…$j".
int VlmraPrtoDev::TrFvVerInit() { return Polecenie("0$j"); }

int VlmraPrtoDev::TrFvVerLine(const std::string& nazwaTowaru, const std::string& literaPtu) {
    // The PTU letter goes in as the digit LiteraPTUNaCyfre gives for it.
    return Polecenie("1;" + LiteraPTUNaCyfre(literaPtu) + "$j" + nazwaTowaru);
}

int VlmraPrtoDev::TrFvVerEnd(const std::string& dataCzas, bool faktura, const std::string& kwotaPtu,
                             const std::string& kwotaBrutto, const std::string& numerFaktury,
                             const std::string& kodKontrolny, const std::string& numerUnikatowy) {
    PosStatus = STATUS_OK;
    const auto d = Dopasuj(dataCzas, wzorce_velmira::kKrotkaDataCzas);
    // The short form has no seconds, so it gives five groups.
    if (d.size() != 5) return Ustaw(STATUS_REGEXPARSER_ERR);
    // Text fields end in CR and amounts in "/", so each is checked against the terminator that
    // follows it in the command.
    if (!PolaRozkazuDozwolone({{kodKontrolny, "\x0D"}, {numerUnikatowy, "\x0D"}, {numerFaktury, "\x0D"},
                               {kwotaPtu, "/"}, {kwotaBrutto, "/"}}))
        return Ustaw(STATUS_REGEXPARSER_ERR);
    const std::string tresc = "2;" + d[0] + ";" + d[1] + ";" + d[2] + ";" + d[3] + ";" + d[4] + ";" +
                              (faktura ? "1" : "0") + "$j" + kodKontrolny + CR + numerUnikatowy + CR +
                              numerFaktury + CR + kwotaPtu + "/" + kwotaBrutto + "/";
    return Polecenie(tresc);
}

int VlmraPrtoDev::DailyRepVer(const std::string& dataCzas, const std::string& kodKontrolny,
                              const std::string& numerUnikatowy, const std::string& kwotaBrutto,
                              const std::string (&sprzedazPtu)[7], const std::string (&sprzedazFakturPtu)[7],
                              const std::string& numerRaportu, const std::string& numerDokumentu,
                              const std::string& liczbaParagonow) {
    PosStatus = STATUS_OK;
    const auto d = Dopasuj(dataCzas, wzorce_velmira::kKrotkaDataCzas);
    if (d.size() != 5) return Ustaw(STATUS_REGEXPARSER_ERR);
    bool dozwolone = PolaRozkazuDozwolone({{kodKontrolny, "\x0D"}, {numerUnikatowy, "\x0D"}, {kwotaBrutto, "/"},
                                           {numerRaportu, "/"}, {numerDokumentu, "/"}, {liczbaParagonow, "/"}});
    // Stops at the first refused pair of PTU amounts.
    for (int i = 0; i < 7 && dozwolone; ++i)
        dozwolone = PolaRozkazuDozwolone({{sprzedazPtu[i], "/"}, {sprzedazFakturPtu[i], "/"}});
    if (!dozwolone) return Ustaw(STATUS_REGEXPARSER_ERR);
    // After the five time fields and "$m" come two CR-ended fields, then eighteen "/"-ended ones:
    // seven PTU sales, seven invoice sales, gross total, report number, document number, receipt
    // count.
    std::string tresc = d[0] + ";" + d[1] + ";" + d[2] + ";" + d[3] + ";" + d[4] + "$m" + kodKontrolny + CR +
                        numerUnikatowy + CR;
    for (const auto& s : sprzedazPtu) tresc += s + "/";
    for (const auto& s : sprzedazFakturPtu) tresc += s + "/";
    tresc += kwotaBrutto + "/" + numerRaportu + "/" + numerDokumentu + "/" + liczbaParagonow + "/";
    return Polecenie(tresc);
}

int VlmraPrtoDev::InvoiceTotGet(S_D_STOT& sumy) {
    PosStatus = STATUS_OK;
    // "243;1$r" switches the invoice totals on; only when that is answered is "22#s" sent to read
    // them.
    int status = StatusWymiany(Wymien("243;1$r"));
    if (status == STATUS_OK) {
        status = StatusWymiany(Wymien("22#s"));
        if (status == STATUS_OK) {
            const auto g = Dopasuj(BladUrzadzenia.OdpowiedzUrzadzenia(), wzorce_velmira::kSumyFaktur);
            if (g.size() == 8) {
                // Group 0 (one to four digits) goes to slot 8 and groups 1 to 7 to slots 1 to 7;
                // slot 0 is not written.
                sumy[8] = g[0];
                for (int i = 1; i <= 7; ++i) sumy[i] = g[i];
            } else {
                status = STATUS_REGEXPARSER_ERR;
            }
        }
    }
    // The invoice totals are switched off again whatever happened before, also after silence or
    // Escape.
    int koniec;
    {
        kv::PolecenieZamykajace zamykajace;
        koniec = StatusWymiany(Wymien("243;0$r"));
    }
    // A refusal of the closing command always wins; any other failure of it replaces only a
    // success, e.g. a query that failed its pattern followed by a silent close keeps
    // STATUS_REGEXPARSER_ERR.
    if (koniec == STATUS_ANSWER_ERR || (koniec != STATUS_OK && status == STATUS_OK)) status = koniec;
    return Ustaw(status);
}
