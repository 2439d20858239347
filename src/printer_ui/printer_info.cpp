/*
 * Formats, for both information windows, what the electronic-copy queries of PosDevice return and
 * what the VAT-rate fields hold. Numbers are parsed strictly from the whole text. Each copy read
 * reports its own failure through ZglosWynikPos and fills its label only on success.
 */
#include "printer_ui/printer_info.h"

#include <QLabel>
#include <charconv>
#include <cstdint>

#include "core/cp1250.h"
#include "core/notify.h"
#include "core/pos_device.h"
#include "forms/text_bridge.h"
#include "printer_ui/route.h"

namespace {

// std::from_chars must consume the whole text: "12a", " 12" and "+12" give nothing, "-5" is
// accepted, and a value beyond 64 bits fails as out of range.
std::optional<std::int64_t> Calkowita(const std::string& t) {
    std::int64_t n = 0;
    const char* koniec = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data(), koniec, n);
    if (t.empty() || ec != std::errc() || p != koniec) return std::nullopt;
    return n;
}

// A value the device object accepted as its answer but that is not a number counts as an
// answer of the wrong form.
void ZlaWartosc(const std::string& komunikat) { PokazBlad(komunikat, OpisStatusu(STATUS_REGEXPARSER_ERR)); }

}  // namespace

std::optional<std::string> TekstBuforaKopii(const std::string& bajty) {
    const auto n = Calkowita(bajty);
    if (!n) return std::nullopt;
    // Integer division truncates, so "2047" gives "1kB".
    return std::to_string(*n / 1024) + "kB";
}

std::optional<std::string> TekstNosnikaKopii(const std::string& kilobajty) {
    const auto n = Calkowita(kilobajty);
    if (!n) return std::nullopt;
    // Written without the C library's locale: the separator is always ",".
    char bufor[64];
    // Two decimals, rounded: "1000" is 0.9765625 and gives "0,98MB". The largest 64-bit count
    // divided by 1024 has 16 integer digits, well within the 64-byte buffer.
    const auto w = std::to_chars(bufor, bufor + sizeof bufor, static_cast<double>(*n) / 1024.0,
                                 std::chars_format::fixed, 2);
    std::string t(bufor, w.ptr);
    if (const auto kropka = t.find('.'); kropka != std::string::npos) t[kropka] = ',';
    return t + "MB";
}

void UstawOdczytane(QLabel* etykieta, kv::WynikWymiany odczyt, const std::string& wartosc) {
    etykieta->setText(formy::DoQt(odczyt == kv::WynikWymiany::Odpowiedz ? wartosc : kNieodczytane));
}

void OdczytajKopieElektroniczna(QLabel* bufor, QLabel* nosnik) {
    // What is not read now is marked unread, never left from an earlier showing.
    for (QLabel* l : {bufor, nosnik}) l->setText(formy::DoQt(kNieodczytane));
    std::string wolne = "0";
    // The buffer and medium reads are independent: a failed buffer read is reported, and the
    // medium is still read after it.
    if (ZglosWynikPos(PosDevice->EcBufInfoGet(wolne), kBladEcBufInfoGet)) {
        if (const auto t = TekstBuforaKopii(wolne))
            bufor->setText(formy::DoQt(*t));
        else
            ZlaWartosc(kBladEcBufInfoGet);
    }

    std::string obecny, wolneNaNosniku = "0";
    if (!ZglosWynikPos(PosDevice->EcMedInfoGet(obecny, wolneNaNosniku), kBladEcMedInfoGet)) return;
    if (obecny == "1") {
        if (const auto t = TekstNosnikaKopii(wolneNaNosniku))
            nosnik->setText(formy::DoQt(*t));
        else
            ZlaWartosc(kBladEcMedInfoGet);
    } else if (obecny == "0") {
        nosnik->setText(formy::DoQt("brak nośnika"_w));
    }
}

std::string TekstStawkiVelmira(const std::string& stawka) {
    // Matching is exact on the text, so "101.0" or "23.00" are returned unchanged.
    if (stawka == "101.00" || stawka == "101") return "Nieaktywna";
    if (stawka == "100.00" || stawka == "100") return "Zwolniona";
    return stawka;
}

std::string TekstStawkiKorvan(const std::string& stawka) {
    if (stawka == "101,00") return "Nieaktywna";
    if (stawka == "100,00") return "Zwolniona";
    return stawka;
}
