/*
 * Builds fiscal-report and goods-database commands from the global records S_D_FSK_REP,
 * S_D_DBREPRS and S_D_DBREP and sends them through RozkazDrukarki or WyslijDoDrukarki. Date
 * reports put six ";"-closed date parts before the mnemonic, number reports put the first and last
 * number after it, and every report payload ends with kKasaKasjer. Goods names are recoded to
 * Mazovia and refused when the recoding would change their length or when they hold CR, LF or NUL.
 */
#include "velmira/printer_reports.h"

#include <optional>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/text.h"
#include "velmira/answer_readers.h"
#include "velmira/frame.h"
#include "velmira/printer_queries.h"

namespace {

// Till "001" and cashier "SERWIS", each closed by CR.
const std::string kKasaKasjer = std::string("001") + '\r' + "SERWIS" + '\r';

std::string Daty() {
    const auto& f = Rekord<S_D_FSK_REP>;
    // Fields 24, 1, 1, 24, 1, 31 give "24;1;1;24;1;31;", which goes before the mnemonic.
    return f[0] + ";" + f[1] + ";" + f[2] + ";" + f[3] + ";" + f[4] + ";" + f[5] + ";";
}

std::string Numery(const char* mnemonik) {
    const auto& f = Rekord<S_D_FSK_REP>;
    // First number 5 and last number 9 give "16#o5/9/001" CR "SERWIS" CR.
    return mnemonik + f[6] + "/" + f[7] + "/" + kKasaKasjer;
}

// A goods name in the printer's code page. The name ends with CR on the wire, so it may hold
// no CR or LF (the recoding would also cut at LF), and it must fit the recoding whole.
bool NazwaDoWyslania(const std::string& nazwa, std::string& wynik) {
    wynik = Win1250ToMazovia(nazwa);
    // A length change means the recoding cut the name; CR, LF and NUL are refused because CR ends
    // the name on the wire.
    if (wynik.size() == nazwa.size() && nazwa.find_first_of("\r\n") == std::string::npos &&
        nazwa.find('\0') == std::string::npos)
        return true;
    PokazBlad("Nazwa towaru zawiera niedozwolony znak lub jest za długa."_w,
              "Usuń z nazwy znaki końca linii i skróć ją, a następnie powtórz operację. Nic nie zostało wysłane."_w);
    return false;
}

}  // namespace

void VlmDailyReport() { RozkazDrukarki("#r" + kKasaKasjer, 0); }
void VlmMonthlyReport() { RozkazDrukarki(Daty() + "6#o" + kKasaKasjer, 0); }
void VlmMonthlySummary() { RozkazDrukarki(Daty() + "7#o" + kKasaKasjer, 0); }
void VlmPeriodicReportByDates() { RozkazDrukarki(Daty() + "0#o" + kKasaKasjer, 0); }
void VlmPeriodicSummaryByDates() { RozkazDrukarki(Daty() + "1#o" + kKasaKasjer, 0); }
void VlmPeriodicReportByNumbers() { RozkazDrukarki(Numery("16#o"), 0); }
void VlmPeriodicSummaryByNumbers() { RozkazDrukarki(Numery("17#o"), 0); }

bool VlmCmdG() {
    const S_D_DBREPRS r = Rekord<S_D_DBREPRS>;
    std::string nazwa;
    if (!NazwaDoWyslania(r[0], nazwa)) return false;
    // True only when the send step reported kWyslano; reading the answer is left to the caller.
    return WyslijDoDrukarki("$g" + nazwa + '\r' + r[1] + "/") == kWyslano;
}

void RaportBazyDrukarki() {
    if (!VlmCmdG()) return;
    WyczyscBuforOdbiorczy();
    const OdpowiedzDrukarki o = OdbierzDrukarki(0);
    if (o.wynik == kv::WynikWymiany::Odmowa) {
        PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem());
        return;
    }
    // Silence, Escape or a closing frame without data leave fields 2 and 3 as they were, with no
    // message shown here.
    if (o.wynik != kv::WynikWymiany::Odpowiedz || !o.zDanymi) return;
    const auto s = PodzielOdpowiedzDrukarki(BladUrzadzenia.OdpowiedzUrzadzenia(), 6, '/', 0, 2);
    Rekord<S_D_DBREPRS>[2] = s[0];
    Rekord<S_D_DBREPRS>[3] = s[1];
}

void VlmDbControl() {
    const S_D_DBREP r = Rekord<S_D_DBREP>;
    const std::string& krok = r[0];
    std::string payload;
    if (krok == "4" || krok == "0") {
        payload = krok + "#b";
    } else if (krok == "1") {
        std::string nazwa;
        if (!NazwaDoWyslania(r[1], nazwa)) return;
        payload = "1#b" + nazwa + '\r' + r[2] + "/";
    } else if (krok == "2") {
        payload = "2#b" + r[3] + '\r' + r[4] + '\r';
    } else {
        PokazBlad("Nieznany krok kontroli bazy danych."_w,
                  "Wybierz rodzaj kontroli bazy i powtórz operację. Nic nie zostało wysłane."_w);
        return;
    }
    // The end step closes the check the action started, also after silence or Escape.
    std::optional<kv::PolecenieZamykajace> zamykajace;
    // Only step "2" creates the closing command; the optional keeps it alive until the function
    // returns, so it outlasts the RozkazDrukarki call.
    if (krok == "2") zamykajace.emplace();
    RozkazDrukarki(payload, 0);
}
