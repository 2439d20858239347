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
kv::WynikWymiany WymianaZDanymi(const std::optional<std::string>& dane) {
    if (!dane) {
        PokazBlad(kKomunikatNiedozwolonyZnak, kSposobNiedozwolonyZnak);
        return kv::WynikWymiany::NieWyslano;
    }
    return KasaWymiana(*dane);
}

// A query: the sender, the answer without poll limit, the parse into a copy; the record is
// replaced only when the whole answer converted (Odpowiedz), and only then.
template <class R, class Parser>
kv::WynikWymiany Zapytanie(const std::string& mnemonik, R& rekord, Parser parser) {
    const kv::WynikWymiany w = KasaWymiana(mnemonik);
    if (w != kv::WynikWymiany::Odpowiedz) return w;
    std::optional<R> nowy = parser(BladUrzadzenia.OdpowiedzUrzadzenia());
    if (!nowy) {
        PokazBlad(kKomunikatZlaOdpowiedzKasy, kSposobZlaOdpowiedzKasy);
        return kv::WynikWymiany::Nieczytelna;
    }
    rekord = std::move(*nowy);
    return w;
}

}  // namespace

bool KasaWyslij(const std::string& dane) {
    const int w = WyslijDoKasy(dane);
    // A short write is not examined, as for every device command: the reader tells.
    return w == kWyslano || w == kBladZapisu;
}

kv::WynikWymiany KasaWymiana(const std::string& dane, std::uint8_t limit) {
    if (!KasaWyslij(dane)) return kv::WynikWymiany::NieWyslano;
    const kv::WynikWymiany w = OdbierzKasy(limit);
    if (w == kv::WynikWymiany::Odmowa)
        PokazBladKasy();
    else if (w != kv::WynikWymiany::Odpowiedz) {
        // No usable answer: the error fields hold an earlier one, so say what happened. An answer
        // that came but cannot be read is not silence; either way the action ends here.
        if (w == kv::WynikWymiany::Nieczytelna) kv::PowiedzRaz(kKomunikatZlaOdpowiedzKasy, kSposobZlaOdpowiedzKasy);
        kv::PowiedzOBrakuOdpowiedzi();
    }
    return w;
}

bool KasaCmdZ() { return KasaWyslij("$z"); }
bool KasaCmdC() { return KasaWyslij("$c"); }
bool KasaCmdT() { return KasaWyslij("$t"); }
bool KasaCmdS() { return KasaWyslij("$s"); }
bool KasaCmdK() { return KasaWyslij("$k"); }
bool KasaCmdI() { return KasaWyslij("$i"); }
bool KasaCmdN() { return KasaWyslij("$n"); }

kv::WynikWymiany OdczytajInformacjeKasy(std::uint8_t limit) {
    const kv::WynikWymiany w = KasaWymiana("$z", limit);
    if (w != kv::WynikWymiany::Odpowiedz) return w;
    WypelnijStatusKasy(PodzielOdpowiedzKasy(BladUrzadzenia.OdpowiedzUrzadzenia(), {"\xFE\n\t", 3}, 20), StatusKasy);
    RozpoznajModelKasy();
    return w;
}

kv::WynikWymiany ZapytajZegarKasy() {
    if (!KasaCmdC()) return kv::WynikWymiany::NieWyslano;
    const kv::WynikWymiany w = OdbierzKasy(1);
    if (w == kv::WynikWymiany::Odmowa) PokazBladKasy();
    // An answer that came but cannot be read ends the action as for any register command, told
    // once; inside a probe it comes from a device of another kind, and nothing is told.
    if (w == kv::WynikWymiany::Nieczytelna && !kv::WSondzie()) {
        kv::PowiedzRaz(kKomunikatZlaOdpowiedzKasy, kSposobZlaOdpowiedzKasy);
        kv::PowiedzOBrakuOdpowiedzi();
    }
    if (w != kv::WynikWymiany::Odpowiedz) return w;
    const auto sloty = PodzielOdpowiedzKasy(BladUrzadzenia.OdpowiedzUrzadzenia(), {&kSepFE, 1}, 7);
    for (std::size_t i = 0; i < S_K_CLK::LiczbaPol; ++i) ZegarKasy[i] = sloty[i];
    return w;
}

int PingKasy() { return ZapytajZegarKasy() == kv::WynikWymiany::Odpowiedz ? 0 : 1; }

// ---- Settings ----

kv::WynikWymiany OdczytajSumyKasy() { return Zapytanie("$t", SumyKasy, SumyZOdpowiedzi); }
kv::WynikWymiany OdczytStawekPTU() { return Zapytanie("$s", StawkiPTU, StawkiZOdpowiedzi); }
kv::WynikWymiany OdczytStawekPTUDlaKursow() { return Zapytanie("$k", Rekord<S_K_PTU_COURSE>, KursyZOdpowiedzi); }
kv::WynikWymiany OdczytPrzegladuSerwisowego() {
    return Zapytanie("$i", Rekord<S_K_KESTRASERVIS>,
                     [](const std::string& o) { return std::optional<S_K_KESTRASERVIS>(SerwisZOdpowiedzi(o)); });
}

kv::WynikWymiany KasaSetPtu() { return WymianaZDanymi(DaneKasaSetPtu(StawkiPTU)); }
kv::WynikWymiany KasaSetCoursePtu() { return WymianaZDanymi(DaneKasaSetCoursePtu(Rekord<S_K_PTU_COURSE>)); }
kv::WynikWymiany KasaSetClock() { return WymianaZDanymi(DaneKasaSetClock(ZegarKasy)); }

bool KasaSetServiceDate() {
    if (WymianaZDanymi(DaneKasaSetServiceDate(Rekord<S_K_KESTRASERVIS>)) != kv::WynikWymiany::Odpowiedz) return false;
    BladUrzadzenia.TekstBledu() = "Ok.";
    BladUrzadzenia.OpisyBleduRazem() = "Data przeglądu serwisowego została zaprogramowana."_w;
    PokazBladKasy();
    return true;
}

// ---- Receipt header ----

kv::WynikWymiany OdczytajNaglowekKasy() {
    const int typ = ModelKasy.TypKasy;
    return Zapytanie("$n", Rekord<S_K_HDR>,
              [typ](const std::string& o) { return NaglowekZOdpowiedzi(o, typ, Rekord<S_K_HDR>); });
}

kv::WynikWymiany KasaSetHeader() {
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return kv::WynikWymiany::NieWyslano;
    }
    bool zaDluga = false;
    auto dane = DaneKasaSetHeader(Rekord<S_K_HDR>, &zaDluga);
    // The over-long centred line is reported once, before anything is sent; the header still goes.
    if (dane && zaDluga) PokazBlad(kKomunikatZaDlugaLinia, "");
    return WymianaZDanymi(dane);
}

kv::WynikWymiany KasaSetHeaderVolo() { return WymianaZDanymi(DaneKasaSetHeaderVolo(Rekord<S_K_HDR>)); }
kv::WynikWymiany KasaSetHeaderAttr() { return WymianaZDanymi(DaneKasaSetHeaderAttr(Rekord<S_K_HDR>)); }
