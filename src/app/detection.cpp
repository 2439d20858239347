#include "app/detection.h"

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/pos_device.h"
#include "core/records.h"
#include "korvan/frame.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan/queries.h"
#include "korvan/records.h"
#include "velmira/printer_queries.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"
#include "velmira/velmira_device.h"

namespace {

constexpr int kPrzebiegi = 2;

// Replaces the device object of the printer connection (the old one goes through its virtual
// destructor).
void ZastapUrzadzenie(CPosDevice* nowe) {
    delete PosDevice;
    PosDevice = nowe;
}

}  // namespace

int TrybPrzeplywu(const std::string& sterowaniePrzeplywem) {
    return sterowaniePrzeplywem == "RTS/CTS" ? 1 : 0;
}

WynikWykrycia SondujUrzadzenie() {
    // Silence is what a probe of another family expects: it is neither told nor the end of the
    // action; Escape is both.
    kv::Sonda sonda;
    for (int przebieg = 1; przebieg <= kPrzebiegi; ++przebieg) {
        // The last bytes of an answer still on their way when the drain ended (its "\" or ETX)
        // are not the status byte: the line is quiet before the DLE goes out.
        if (!CiszaPrzedZapytaniemPolaczenia()) break;
        PortKomunikacyjny.RodzinaUrzadzenia = 0;
        if (StatusDLEPolaczenia() != 0) return WynikWykrycia::DrukarkaVelmira;
        PortKomunikacyjny.RodzinaUrzadzenia = 1;
        if (DfSid() != 0) return WynikWykrycia::DrukarkaKorvan;
        PortKomunikacyjny.RodzinaUrzadzenia = 2;
        if (SprawdzKase()) return WynikWykrycia::Kasa;
        if (przebieg < kPrzebiegi && !kv::PauzaUrzadzenia(kv::Termin(kv::kPrzerwaMiedzyPrzebiegamiMs))) break;
    }
    return WynikWykrycia::BrakOdpowiedzi;
}

void PrzygotujDrukarkeVelmira() {
    ZastapUrzadzenie(new VlmraPrtoDev);
    // The transaction status byte only fills its texts, as in the link check: a printer that
    // answered DLE but not ENQ is still asked its error and identified. Escape in the wait ends
    // the action all the same.
    // An earlier command's late answer is neither a status byte nor an answer to the queries.
    {
        kv::Sonda enqBezOdpowiedzi;
        (void)StatusENQPolaczenia();
    }
    if (!CiszaPrzedZapytaniemPolaczenia()) return;
    OdczytajKodBledu();
    if (!CiszaPrzedZapytaniemPolaczenia()) return;
    IdentyfikacjaDrukarki();
}

void PrzygotujDrukarkeKorvan() {
    ZastapUrzadzenie(new KrvnPrtoDev);
    LicznikRamek = 0;
}

void PrzygotujKase() {
    // The information read waits as the model known so far says (after a VOLO its long read, also
    // when another register is now on the line). What it fills starts empty; a read that failed
    // or named no known model leaves the state of a first connection (no model, so no database is
    // written in another register's layout), not the previous register's.
    ModelKasy.LiczbaKlawiszySkrotu = 0;
    StatusKasy.Wyczysc();
    if (OdczytajInformacjeKasy(1) != kv::WynikWymiany::Odpowiedz || !ModelKasyRozpoznany()) ModelKasy.TypKasy = 0;
}

WynikWykrycia WykryjUrzadzenie(int trybPrzeplywu, const std::string& sciezkaPortu, std::int32_t predkosc) {
    kv::AkcjaUrzadzenia akcja;
    if (PortKomunikacyjny.Open(trybPrzeplywu, sciezkaPortu.c_str(), predkosc) < 0) {
        PokazBlad("Open port error.", "");
        return WynikWykrycia::BladOtwarcia;
    }
    // A printer must not inherit the model or protocol name of the device found before it: an
    // unknown VELMIRA model would otherwise keep "KORVAN" and be sent KORVAN commands. Nor does it
    // inherit what the printer queries read from that device (modes, totals, rates, counts).
    StatusUrzadzenia.Wyczysc();
    WyczyscOdczytyDf();

    WynikWykrycia wynik;
    {
        // The hourglass stays for the whole detection: the status-byte waits and the pause
        // between the passes block the window as much as the answer readers do, and the
        // cursor must not flick back to the arrow between the probes.
        KursorZajety kursor;
        // An answer the device still owed on this port is drained first, then forgotten.
        wynik = kv::OdbierzZaleglaPrzedSondami() ? SondujUrzadzenie() : WynikWykrycia::BrakOdpowiedzi;
        switch (wynik) {
            case WynikWykrycia::DrukarkaVelmira: PrzygotujDrukarkeVelmira(); break;
            case WynikWykrycia::DrukarkaKorvan: PrzygotujDrukarkeKorvan(); break;
            case WynikWykrycia::Kasa: PrzygotujKase(); break;
            default: break;
        }
    }
    switch (wynik) {
        case WynikWykrycia::DrukarkaVelmira:
        case WynikWykrycia::DrukarkaKorvan:
        case WynikWykrycia::Kasa: break;
        case WynikWykrycia::BrakOdpowiedzi:
            kv::PowiedzOBrakuOdpowiedzi();  // or that the person ended the wait
            break;
        case WynikWykrycia::BladOtwarcia: break;
    }
    return wynik;
}
