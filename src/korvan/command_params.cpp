/*
 * Builds each KORVAN command's parameter text as a run of DfPozycja items in the command's fixed
 * order. Numbers are written as plain decimal text. An optional item is left out by its flag or
 * when its text is empty.
 */
#include "korvan/command_params.h"

namespace {
// The uint8_t arguments are promoted to int, so display 7 is sent as "7" and not as the raw byte.
std::string Liczba(int n) { return std::to_string(n); }
}  // namespace

std::string VatSetParams(const std::array<std::string, 7>& stawki) {
    // Rate i goes under code i, va through vg, and all seven are sent even when a rate is empty.
    static constexpr const char* kKody[7] = {"va", "vb", "vc", "vd", "ve", "vf", "vg"};
    std::string w;
    for (int i = 0; i < 7; ++i) w += DfPozycja(kKody[i], stawki[i]);
    return w;
}

std::string FiscalizeParams(const std::string& nip) { return DfPozycja("ni", nip); }
std::string RtcSetParams(const std::string& data) { return DfPozycja("da", data); }

std::string MaintenanceParams(const std::string& telefon, const std::string& data, int flagaTelefonu) {
    std::string w;
    // The phone item goes out only when the flag is exactly 1, and the date always follows it. For
    // example ("555", d, 1) gives "te555\tda" + d + "\t", while flag 0 or 2 gives only the da
    // item.
    if (flagaTelefonu == 1) w += DfPozycja("te", telefon);
    return w + DfPozycja("da", data);
}

std::string DspCmdParams(std::uint8_t wyswietlacz, std::uint8_t tryb) {
    return DfPozycja("id", Liczba(wyswietlacz)) + DfPozycja("st", Liczba(tryb));
}

std::string DspTxtLineParams(std::uint8_t wyswietlacz, std::uint8_t numerLinii, const std::string& linia) {
    return DfPozycja("id", Liczba(wyswietlacz)) + DfPozycja("no", Liczba(numerLinii)) + DfPozycja("ln", linia);
}

std::string DspTxtParams(std::uint8_t wyswietlacz, const std::string& tekst) {
    // The text travels under st, the same code DspCmdParams uses for the mode.
    return DfPozycja("id", Liczba(wyswietlacz)) + DfPozycja("st", tekst);
}

std::string MonthlyRepParams(const std::string& miesiac, int podsumowanie) {
    return DfPozycja("da", miesiac) + DfPozycja("su", Liczba(podsumowanie));
}

std::string PeriodicRepByNumbersParams(int pierwszy, int ostatni, int podsumowanie) {
    return DfPozycja("fn", Liczba(pierwszy)) + DfPozycja("tn", Liczba(ostatni)) + DfPozycja("su", Liczba(podsumowanie));
}

std::string PeriodicRepByDatesParams(const std::string& odDaty, const std::string& doDaty, int podsumowanie) {
    return DfPozycja("fd", odDaty) + DfPozycja("td", doDaty) + DfPozycja("su", Liczba(podsumowanie));
}

std::string DbChkStartParams(const std::string& typ) { return DfPozycja("ty", typ); }

std::string DbChkLineParams(const std::string& vat, const std::string& nazwa) {
    return DfPozycja("vt", vat) + DfPozycja("na", nazwa);
}

// Sends exactly the same vt and na items as a database check line.
std::string DbChkPluParams(const std::string& vat, const std::string& nazwa) { return DbChkLineParams(vat, nazwa); }

// An empty kind sends no bm item, so the parameter text is empty.
std::string TrInitParams(const std::string& rodzaj) { return rodzaj.empty() ? std::string() : DfPozycja("bm", rodzaj); }
