// The database-record operations on the register: write ("#p"), read ("$b", "$r"), database
// state ("$w") and delete ("#d"). Payloads and answer filling come from the layout
// description (db_record_payload.cpp); here they meet the send step and the answer reader.
#include <algorithm>

#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "velmira/answer_readers.h"
#include "velmira/db_catalogue.h"
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"

using namespace kv::baza;

namespace {

// Shows why an exchange failed: the register's error texts, or that it said nothing.
void PokazNiepowodzenie(kv::WynikWymiany w) {
    if (w == kv::WynikWymiany::Odmowa)
        PokazBladKasy();
    else
        kv::PowiedzOBrakuOdpowiedzi();
}

// A read: how the exchange ended (Nieczytelna also when the answer's pieces do not convert,
// with the reason), the record filled only on Odpowiedz.
struct Przeczytane {
    kv::WynikWymiany wynik;
    Odmowa odmowa = {};
};

// Sends a read request and fills the record of the layout from the answer, all fields or none.
// A layout of nullptr asks all the same and stores nothing. An answer with more separators than
// `maksSeparatorow` cannot be read: a byte changed into a separator on the line would shift
// every later field into the next one's place.
Przeczytane CzytajRekord(const UkladRekordu* u, const std::string& zapytanie, std::size_t sloty,
                         std::size_t maksSeparatorow = std::string::npos) {
    if (!KasaWyslij(zapytanie)) return {kv::WynikWymiany::NieWyslano};  // nothing to wait for
    const kv::WynikWymiany w = OdbierzKasy(0);
    if (w != kv::WynikWymiany::Odpowiedz || !u) return {w};
    const std::string& odpowiedz = BladUrzadzenia.OdpowiedzUrzadzenia();
    if (SeparatoryOdpowiedzi(odpowiedz) > maksSeparatorow)
        return {kv::WynikWymiany::Nieczytelna, {kKomunikatZlaOdpowiedzKasy, kSposobZlaOdpowiedzKasy}};
    const std::span<std::string> rekord = u->rekord();
    std::vector<std::string> pola(rekord.begin(), rekord.end());
    Odmowa o;
    if (!WypelnijZOdpowiedzi(*u, CzesciOdpowiedzi(odpowiedz, sloty), pola, o))
        return {kv::WynikWymiany::Nieczytelna, o};
    std::move(pola.begin(), pola.end(), rekord.begin());
    return {kv::WynikWymiany::Odpowiedz};
}

// The readers' result: 0 read; 1 failed quietly; -1 failed and shown (nothing more when nothing
// was sent: the send step said why).
std::int32_t WynikOdczytu(bool pokazBledy, const Przeczytane& o) {
    if (o.wynik == kv::WynikWymiany::Odpowiedz) return 0;
    if (!pokazBledy) return 1;
    if (!o.odmowa.komunikat.empty())
        PokazBlad(o.odmowa.komunikat, o.odmowa.sposob);
    else if (o.wynik != kv::WynikWymiany::NieWyslano)
        PokazNiepowodzenie(o.wynik);
    return -1;
}

const UkladRekordu* UkladOdczytuBazy(std::uint8_t baza) {
    // Goods have their own query; asked here, they are answered and stored nowhere.
    return baza == kTowary ? nullptr : UkladDla(baza, ModelKasy.TypKasy);
}

// The read of one goods record of the model, and of one record of another database. Every field
// of a goods answer is ended by a separator, so it holds no more separators than fields.
Przeczytane CzytajTowar(std::int32_t numer, std::uint8_t model) {
    const UkladRekordu* u = UkladDla(kTowary, model);
    return CzytajRekord(u, PayloadOdczytuTowaru(numer, model), kSlotyTowaru,
                        u ? LiczbaCzesciOdczytu(*u) : std::string::npos);
}
Przeczytane CzytajZBazy(std::uint8_t baza, std::int32_t numer) {
    return CzytajRekord(UkladOdczytuBazy(baza), PayloadOdczytuRekordu(baza, numer), kSlotyRekordu);
}

}  // namespace

std::int32_t KasaWriteDbRecord(bool pokazBledy, std::uint8_t baza, std::uint8_t model) {
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return 1;
    }
    const UkladRekordu* u = UkladDla(baza, model);
    std::string payload;
    Odmowa o;
    if (!u) {
        o = {"Rekord nie został wysłany: baza "_w + std::to_string(baza) + " nie ma rekordów w modelu kasy "_w +
                 std::to_string(model) + ".",
             "Sprawdź wybraną bazę i model kasy."_w};
    }
    if (!u || !ZbudujPayloadZapisu(*u, baza, u->rekord(), payload, o)) {
        if (pokazBledy) PokazBlad(o.komunikat, o.sposob);
        return 1;
    }
    if (!KasaWyslij(payload)) return 1;
    const kv::WynikWymiany w = OdbierzKasy(0);
    if (w != kv::WynikWymiany::Odpowiedz) {
        if (pokazBledy) PokazNiepowodzenie(w);
        return 1;
    }
    return 0;
}

kv::WynikWymiany CzytajRekordTowaru(std::int32_t numer, std::uint8_t model) { return CzytajTowar(numer, model).wynik; }

kv::WynikWymiany CzytajRekordBazy(std::uint8_t baza, std::int32_t numer) { return CzytajZBazy(baza, numer).wynik; }

std::int32_t OdczytRekorduTowaru(bool pokazBledy, std::int32_t numer, std::uint8_t model) {
    return WynikOdczytu(pokazBledy, CzytajTowar(numer, model));
}

std::int32_t OdczytRekorduBazy(bool pokazBledy, std::uint8_t baza, std::int32_t numer) {
    return WynikOdczytu(pokazBledy, CzytajZBazy(baza, numer));
}

void StanBazyKasy(std::int32_t numer) {
    if (!KasaCmdW(numer)) return;
    const kv::WynikWymiany w = OdbierzKasy(0);
    if (w != kv::WynikWymiany::Odpowiedz) {
        PokazNiepowodzenie(w);
        return;
    }
    const auto s = CzesciOdpowiedzi(BladUrzadzenia.OdpowiedzUrzadzenia(), kSlotyStanuBazy);
    for (std::size_t i = 0; i < WolnyRekord.LiczbaPol; ++i) WolnyRekord[i] = s[i];
}

std::int32_t KasaDeleteDbRecord(std::uint8_t baza, std::int32_t numer) {
    if (!KasaWyslij(PayloadUsuniecia(baza, numer))) return 1;  // "Open port error." shown
    const kv::WynikWymiany w = OdbierzKasy(0);
    if (w != kv::WynikWymiany::Odpowiedz) {
        PokazNiepowodzenie(w);
        return 1;
    }
    return 0;
}

bool KasaCmdW(std::int32_t numer) { return KasaWyslij(PayloadStanuBazy(numer)); }
bool KasaCmdB(std::int32_t numer, std::uint8_t model) { return KasaWyslij(PayloadOdczytuTowaru(numer, model)); }
bool KasaCmdR(std::uint8_t baza, std::int32_t numer) { return KasaWyslij(PayloadOdczytuRekordu(baza, numer)); }
