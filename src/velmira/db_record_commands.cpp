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
#include "velmira/db_record_io.h"
#include "velmira/register_info.h"

using namespace kv::baza;

namespace {

// Shows why an exchange failed: the register's error texts, or that it said nothing.
void PokazNiepowodzenie(int wynikCzytnika) {
    if (wynikCzytnika == 2)
        kv::PowiedzOBrakuOdpowiedzi();
    else
        PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem());
}

// Sends a read request and fills the record of the layout from the answer, all fields or none.
// A layout of nullptr asks all the same and stores nothing.
std::int32_t CzytajRekord(bool pokazBledy, const UkladRekordu* u, const std::string& zapytanie,
                          std::size_t sloty) {
    const std::int32_t porazka = pokazBledy ? -1 : 1;
    if (!KasaWyslij(zapytanie)) return porazka;  // nothing sent: no answer to wait for
    const int r = OdbierzOdpowiedzKasy(0);
    if (r != 0) {
        if (pokazBledy) PokazNiepowodzenie(r);
        return porazka;
    }
    if (!u) return 0;
    const std::span<std::string> rekord = u->rekord();
    std::vector<std::string> pola(rekord.begin(), rekord.end());
    Odmowa o;
    if (!WypelnijZOdpowiedzi(*u, CzesciOdpowiedzi(BladUrzadzenia.OdpowiedzUrzadzenia(), sloty), pola, o)) {
        if (pokazBledy) PokazBlad(o.komunikat, o.sposob);
        return porazka;
    }
    std::move(pola.begin(), pola.end(), rekord.begin());
    return 0;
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
    const int r = OdbierzOdpowiedzKasy(0);
    if (r != 0) {
        if (pokazBledy) PokazNiepowodzenie(r);
        return 1;
    }
    return 0;
}

std::int32_t OdczytRekorduTowaru(bool pokazBledy, std::int32_t numer, std::uint8_t model) {
    return CzytajRekord(pokazBledy, UkladDla(5, model), PayloadOdczytuTowaru(numer, model), kSlotyTowaru);
}

std::int32_t OdczytRekorduBazy(bool pokazBledy, std::uint8_t baza, std::int32_t numer) {
    // Goods have their own query; asked here, they are answered and stored nowhere.
    const UkladRekordu* u = baza == 5 ? nullptr : UkladDla(baza, ModelKasy.TypKasy);
    return CzytajRekord(pokazBledy, u, PayloadOdczytuRekordu(baza, numer), kSlotyRekordu);
}

void StanBazyKasy(std::int32_t numer) {
    if (!KasaCmdW(numer)) return;
    const int r = OdbierzOdpowiedzKasy(0);
    if (r != 0) {
        PokazNiepowodzenie(r);
        return;
    }
    const auto s = CzesciOdpowiedzi(BladUrzadzenia.OdpowiedzUrzadzenia(), kSlotyStanuBazy);
    for (std::size_t i = 0; i < WolnyRekord.LiczbaPol; ++i) WolnyRekord[i] = s[i];
}

std::int32_t KasaDeleteDbRecord(std::uint8_t baza, std::int32_t numer) {
    if (!KasaWyslij(PayloadUsuniecia(baza, numer))) return 1;  // "Open port error." shown
    const int r = OdbierzOdpowiedzKasy(0);
    if (r != 0) {
        PokazNiepowodzenie(r);
        return 1;
    }
    return 0;
}

bool KasaCmdW(std::int32_t numer) { return KasaWyslij(PayloadStanuBazy(numer)); }
bool KasaCmdB(std::int32_t numer, std::uint8_t model) { return KasaWyslij(PayloadOdczytuTowaru(numer, model)); }
bool KasaCmdR(std::uint8_t baza, std::int32_t numer) { return KasaWyslij(PayloadOdczytuRekordu(baza, numer)); }
