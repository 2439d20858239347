/*
 * Sends the VELMIRA status and identification queries and copies parts of their answers into
 * StatusUrzadzenia. WymianaZapytaniaDrukarki is the one exchange every reader goes through: it
 * sends, empties the receive buffer, reads one answer, then shows a refusal or reports an answer
 * that cannot be read. A reader parses BladUrzadzenia.OdpowiedzUrzadzenia only after that exchange
 * gave Odpowiedz. SprawdzTotalizery sends nothing and judges field 4 from what the "23#s" and
 * "28#s" reads stored, so those reads must run first.
 */
#include "velmira/printer_queries.h"

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/notify.h"
#include "core/printer_identity.h"
#include "core/records.h"
#include "core/text.h"
#include "velmira/answer_readers.h"
#include "velmira/frame.h"

namespace {

// Joins year, month and day, each passed through DwieCyfry, with "-"; fields 2 and 12 take this
// form.
std::string Data(const std::string& r, const std::string& m, const std::string& d) {
    return DwieCyfry(r) + "-" + DwieCyfry(m) + "-" + DwieCyfry(d);
}

}  // namespace

void VlmCmd3e() { WyslijDoDrukarki("3#e"); }
void VlmReadVersion() { WyslijDoDrukarki("#v"); }
void VlmCmd23s() { WyslijDoDrukarki("23#s"); }
void VlmCmd24s() { WyslijDoDrukarki("24#s"); }
void VlmCmd28s() { WyslijDoDrukarki("28#s"); }

kv::WynikWymiany WymianaZapytaniaDrukarki(const std::string& payload, unsigned char krotkieCzekanie) {
    WyslijDoDrukarki(payload);
    WyczyscBuforOdbiorczy();
    const OdpowiedzDrukarki o = OdbierzDrukarki(krotkieCzekanie);
    // A refusal is shown here and then leaves the switch to return Odmowa; the switch returns
    // early only for the kinds that need the unreadable-answer report.
    switch (o.wynik) {
        case kv::WynikWymiany::Odmowa: PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem()); break;
        // A query's answer is its data frame: the closing frame alone brings nothing to read.
        case kv::WynikWymiany::Odpowiedz: return o.zDanymi ? o.wynik : NieczytelnaOdpowiedzDrukarki();
        case kv::WynikWymiany::Nieczytelna: return NieczytelnaOdpowiedzDrukarki();
        default: break;  // silence and Escape are told by the wait, a frame not sent by its send step
    }
    return o.wynik;
}

bool ZapytanieDrukarki(const std::string& payload, unsigned char krotkieCzekanie) {
    return WymianaZapytaniaDrukarki(payload, krotkieCzekanie) == kv::WynikWymiany::Odpowiedz;
}

void OdczytajKodBledu() {
    VlmCmd3e();
    WyczyscBuforOdbiorczy();
    // Reads raw text until a backslash arrives or kOdczytKoduBleduMs runs out; the error character
    // sits at index 2 of that text.
    const std::string tekst =
        OdbierzSurowaOdpowiedz(kv::Termin(kv::kOdczytKoduBleduMs), [](const std::string& t) { return t.find('\\') != std::string::npos; });
    if (tekst.size() < 3) return;  // nothing, or too short to hold the error character
    // A "0" is stored without a message; any other character is stored and then shown with its
    // descriptions.
    if (tekst[2] == '0') {
        BladUrzadzenia.KodBledu() = "0";
        return;
    }
    BladUrzadzenia.KodBledu() = std::string(1, tekst[2]);
    PokazBlad(BladUrzadzenia.KodBledu(), BladUrzadzenia.OpisyBleduRazem());
}

kv::WynikWymiany IdentyfikacjaDrukarki() {
    const kv::WynikWymiany w = WymianaZapytaniaDrukarki("#v", 1);
    if (w != kv::WynikWymiany::Odpowiedz) return w;
    const auto s = PodzielOdpowiedzDrukarki(BladUrzadzenia.OdpowiedzUrzadzenia(), 6, '/', 0, 2);
    StatusUrzadzenia[0] = s[0];
    StatusUrzadzenia[1] = s[1];
    // Field 30 is set only for listed models; otherwise it keeps its earlier value.
    if (NaLiscie(ParyIdentyfikacji)) StatusUrzadzenia[30] = "VELMIRA";
    return w;
}

kv::WynikWymiany OdczytajInformacjeDrukarki() {
    const kv::WynikWymiany w = WymianaZapytaniaDrukarki("23#s", 1);
    if (w != kv::WynikWymiany::Odpowiedz) return w;
    std::string tekst = BladUrzadzenia.OdpowiedzUrzadzenia();
    // A "/" goes in four characters before the end, so the split gives the last four characters a
    // part of their own: "...;12345678" becomes "...;1234/5678".
    if (tekst.size() >= 4) tekst.insert(tekst.size() - 4, "/");
    const auto s = PodzielOdpowiedzDrukarki(tekst, 6, ';', '/', 26);

    int licznik = 0;
    // Fields are written into a copy first, so a counter that is not an integer leaves every field
    // as it was.
    if (!kv::CalkowitaUrzadzenia(s[0], licznik)) return NieczytelnaOdpowiedzDrukarki();

    S_D_DEVICE_STATUS nowy = StatusUrzadzenia;
    nowy[6] = std::to_string(licznik);
    // Any other value keeps the earlier text of field 7.
    if (s[1] == "1") nowy[7] = "Fiskalny";
    else if (s[1] == "0") nowy[7] = "Niefiskalny";
    for (int i = 0; i < 4; ++i) nowy[8 + i] = s[2 + i];
    nowy[12] = Data(s[6], s[7], s[8]);
    for (int i = 0; i < 7; ++i) {
        const std::string& st = s[9 + i];
        // Rates "100.00" and "101.00" shorten to "100" and "101"; any other text, such as "23.00",
        // is kept as it is.
        nowy[13 + i] = st == "100.00" ? "100" : st == "101.00" ? "101" : st;
    }
    nowy[20] = s[16];
    for (int i = 0; i < 7; ++i) {
        std::string t = s[17 + i];
        // A total ending in "." gets "00", so "0." becomes "0.00", the form SprawdzTotalizery
        // compares with.
        if (!t.empty() && t.back() == '.') t += "00";
        nowy[21 + i] = t;
    }
    nowy[28] = s[24];
    nowy[29] = s[25];
    StatusUrzadzenia = nowy;
    return w;
}

kv::WynikWymiany OdczytajDatyDrukarki() {
    const kv::WynikWymiany w = WymianaZapytaniaDrukarki("24#s", 0);
    if (w != kv::WynikWymiany::Odpowiedz) return w;
    const auto s = PodzielOdpowiedzDrukarki(BladUrzadzenia.OdpowiedzUrzadzenia(), 6, ';', '/', 15);
    const std::string data = Data(s[0], s[1], s[2]);
    // An all-zero date is shown as "00-01-01".
    StatusUrzadzenia[2] = data == "00-00-00" ? "00-01-01" : data;
    StatusUrzadzenia[5] = s[3];
    return w;
}

kv::WynikWymiany OdczytajStanDrukarki28() {
    const kv::WynikWymiany w = WymianaZapytaniaDrukarki("28#s", 0);
    if (w != kv::WynikWymiany::Odpowiedz) return w;
    const auto s = PodzielOdpowiedzDrukarki(BladUrzadzenia.OdpowiedzUrzadzenia(), 7, ';', '/', 18);
    StatusUrzadzenia[3] = s[7];
    return w;
}

kv::WynikWymiany SprawdzTotalizery(kv::WynikWymiany informacje, kv::WynikWymiany stan28) {
    for (const kv::WynikWymiany w : {informacje, stan28}) {
        if (w == kv::WynikWymiany::Odpowiedz) continue;
        StatusUrzadzenia[4].clear();  // judged from values another read left: not judged at all
        return w;
    }
    bool zerowe = true;
    // The match is on exact text: all seven totals must be "0.00" and field 3 must be "0"; a total
    // of "0.0" or "" gives "Niezerowe".
    for (int i = 21; i <= 27; ++i) zerowe = zerowe && StatusUrzadzenia[i] == "0.00";
    zerowe = zerowe && StatusUrzadzenia[3] == "0";
    StatusUrzadzenia[4] = zerowe ? "Zerowe" : "Niezerowe";
    return kv::WynikWymiany::Odpowiedz;
}
