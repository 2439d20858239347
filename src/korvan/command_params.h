#pragma once
// Parameter texts of the KORVAN driver's commands. Each item is its two-letter code, the value
// written directly after it, and a TAB (DfPozycja); the order of the items is fixed per command.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "korvan/exchange.h"

// When an item of a record is sent.
enum class Warunek : std::uint8_t {
    Zawsze,       // always
    GdyNiepusta,  // when its text is not empty
    GdyFlaga,     // when the record's flag byte is exactly 1
};

// One row of a record's item table: the code, the index of the record's text, the condition and,
// for GdyFlaga, the index of the flag byte.
struct RegulaPozycji {
    const char* kod;
    int tekst;
    Warunek warunek;
    int flaga = -1;
};

// The items of a record by its table, in table order. tekst(i) gives text i, flaga(k) flag k.
template <class Teksty, class Flagi>
std::string PozycjeWedlugTabeli(std::span<const RegulaPozycji> reguly, Teksty&& tekst, Flagi&& flaga) {
    std::string wynik;
    for (const auto& r : reguly) {
        const std::string& wartosc = tekst(r.tekst);
        bool wyslij = r.warunek == Warunek::Zawsze ||
                      (r.warunek == Warunek::GdyNiepusta && !wartosc.empty()) ||
                      (r.warunek == Warunek::GdyFlaga && flaga(r.flaga) == 1);
        if (wyslij) wynik += DfPozycja(r.kod, wartosc);
    }
    return wynik;
}

// VAT rates, fiscalisation, clock, service date.
std::string VatSetParams(const std::array<std::string, 7>& stawki);
std::string FiscalizeParams(const std::string& nip);
std::string RtcSetParams(const std::string& data);
std::string MaintenanceParams(const std::string& telefon, const std::string& data, int flagaTelefonu);

// Displays.
std::string DspCmdParams(std::uint8_t wyswietlacz, std::uint8_t tryb);
std::string DspTxtLineParams(std::uint8_t wyswietlacz, std::uint8_t numerLinii, const std::string& linia);
std::string DspTxtParams(std::uint8_t wyswietlacz, const std::string& tekst);

// Reports.
std::string MonthlyRepParams(const std::string& miesiac, int podsumowanie);
std::string PeriodicRepByNumbersParams(int pierwszy, int ostatni, int podsumowanie);
std::string PeriodicRepByDatesParams(const std::string& odDaty, const std::string& doDaty, int podsumowanie);

// Database checks and test transactions.
std::string DbChkStartParams(const std::string& typ);
std::string DbChkLineParams(const std::string& vat, const std::string& nazwa);
std::string DbChkPluParams(const std::string& vat, const std::string& nazwa);
std::string TrInitParams(const std::string& rodzaj);
