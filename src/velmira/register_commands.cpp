// The cash-register commands that talk to the register: the send step, the information and
// clock queries, the settings and the receipt header. The parsing lives beside each record.
#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "velmira/answer_readers.h"
#include "velmira/frame.h"
#include "velmira/register_header.h"
#include "velmira/register_info.h"
#include "velmira/register_settings.h"

void PokazBladKasy() { PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem()); }

namespace {

// Sends a payload that the caller built, or says why it cannot go.
int WymianaZDanymi(const std::optional<std::string>& dane) {
    if (!dane) {
        PokazBlad(kKomunikatNiedozwolonyZnak, kSposobNiedozwolonyZnak);
        return -1;
    }
    return KasaWymiana(*dane);
}

// A query: the sender, the answer without poll limit, the parse into a copy; the record is
// replaced only when the whole answer converted.
template <class R, class Parser>
void Zapytanie(const std::string& mnemonik, R& rekord, Parser parser) {
    if (KasaWymiana(mnemonik) != 0) return;
    std::optional<R> nowy = parser(BladUrzadzenia.OdpowiedzUrzadzenia());
    if (!nowy) {
        PokazBlad(kKomunikatZlaOdpowiedzKasy, kSposobZlaOdpowiedzKasy);
        return;
    }
    rekord = std::move(*nowy);
}

}  // namespace

bool KasaWyslij(const std::string& dane) {
    const int w = WyslijDoKasy(dane);
    // A short write is not examined, as for every device command: the reader tells.
    return w == kWyslano || w == kBladZapisu;
}

int KasaWymiana(const std::string& dane, std::uint8_t limit) {
    if (!KasaWyslij(dane)) return -1;
    const int r = OdbierzOdpowiedzKasy(limit);
    if (r == 1) PokazBladKasy();
    // Silence after the long deadline: the error fields hold an earlier answer, so say what happened.
    if (r == 2) kv::PowiedzOBrakuOdpowiedzi();
    return r;
}

bool KasaCmdZ() { return KasaWyslij("$z"); }
bool KasaCmdC() { return KasaWyslij("$c"); }
bool KasaCmdT() { return KasaWyslij("$t"); }
bool KasaCmdS() { return KasaWyslij("$s"); }
bool KasaCmdK() { return KasaWyslij("$k"); }
bool KasaCmdI() { return KasaWyslij("$i"); }
bool KasaCmdN() { return KasaWyslij("$n"); }

void OdczytajInformacjeKasy(std::uint8_t limit) {
    if (KasaWymiana("$z", limit) != 0) return;
    WypelnijStatusKasy(PodzielOdpowiedzKasy(BladUrzadzenia.OdpowiedzUrzadzenia(), {"\xFE\n\t", 3}, 20), StatusKasy);
    RozpoznajModelKasy();
}

kv::WynikWymiany ZapytajZegarKasy() {
    if (!KasaCmdC()) return kv::WynikWymiany::NieWyslano;
    const kv::WynikWymiany w = OdbierzKasy(1);
    if (w == kv::WynikWymiany::Odmowa) PokazBladKasy();
    if (w != kv::WynikWymiany::Odpowiedz) return w;
    const auto sloty = PodzielOdpowiedzKasy(BladUrzadzenia.OdpowiedzUrzadzenia(), {&kSepFE, 1}, 7);
    for (std::size_t i = 0; i < S_K_CLK::LiczbaPol; ++i) ZegarKasy[i] = sloty[i];
    return w;
}

int PingKasy() { return ZapytajZegarKasy() == kv::WynikWymiany::Odpowiedz ? 0 : 1; }

// ---- Settings ----

void OdczytajSumyKasy() { Zapytanie("$t", SumyKasy, SumyZOdpowiedzi); }
void OdczytStawekPTU() { Zapytanie("$s", StawkiPTU, StawkiZOdpowiedzi); }
void OdczytStawekPTUDlaKursow() { Zapytanie("$k", Rekord<S_K_PTU_COURSE>, KursyZOdpowiedzi); }
void OdczytPrzegladuSerwisowego() {
    Zapytanie("$i", Rekord<S_K_KESTRASERVIS>,
              [](const std::string& o) { return std::optional<S_K_KESTRASERVIS>(SerwisZOdpowiedzi(o)); });
}

void KasaSetPtu() { WymianaZDanymi(DaneKasaSetPtu(StawkiPTU)); }
void KasaSetCoursePtu() { WymianaZDanymi(DaneKasaSetCoursePtu(Rekord<S_K_PTU_COURSE>)); }
void KasaSetClock() { WymianaZDanymi(DaneKasaSetClock(ZegarKasy)); }

bool KasaSetServiceDate() {
    if (WymianaZDanymi(DaneKasaSetServiceDate(Rekord<S_K_KESTRASERVIS>)) != 0) return false;
    BladUrzadzenia.TekstBledu() = "Ok.";
    BladUrzadzenia.OpisyBleduRazem() = "Data przeglądu serwisowego została zaprogramowana."_w;
    PokazBladKasy();
    return true;
}

// ---- Receipt header ----

void OdczytajNaglowekKasy() {
    const int typ = ModelKasy.TypKasy;
    Zapytanie("$n", Rekord<S_K_HDR>,
              [typ](const std::string& o) { return NaglowekZOdpowiedzi(o, typ, Rekord<S_K_HDR>); });
}

void KasaSetHeader() {
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return;
    }
    bool zaDluga = false;
    auto dane = DaneKasaSetHeader(Rekord<S_K_HDR>, &zaDluga);
    // The over-long centred line is reported once, before anything is sent; the header still goes.
    if (dane && zaDluga) PokazBlad(kKomunikatZaDlugaLinia, "");
    WymianaZDanymi(dane);
}

void KasaSetHeaderVolo() { WymianaZDanymi(DaneKasaSetHeaderVolo(Rekord<S_K_HDR>)); }
void KasaSetHeaderAttr() { WymianaZDanymi(DaneKasaSetHeaderAttr(Rekord<S_K_HDR>)); }
