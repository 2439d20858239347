/*
 * Sends the display, report, goods-database and test-printout commands of a KORVAN printer. Most
 * go through Noerr, which reduces DfWymianaNoerr to 1 or 0, while DfDbChkPlu reads two answer
 * fields back into the caller's strings. Test-printout parameters come from three tables. Each
 * table entry names an item code, the record text it takes and the condition for sending it.
 */
#include "korvan/report_commands.h"

#include "core/device_wait.h"
#include "korvan/code_page.h"
#include "korvan/command_params.h"
#include "korvan/exchange.h"

namespace {

int Noerr(const char* komenda, const std::string& parametry = {}) {
    return DfWymianaNoerr(komenda, parametry) ? 1 : 0;
}

template <class Rekord>
std::string WedlugTabeli(std::span<const RegulaPozycji> tabela, const Rekord& r) {
    return PozycjeWedlugTabeli(
        tabela, [&](int i) -> const std::string& { return r.Teksty[i]; }, [&](int k) { return r.Flagi[k]; });
}

// With every flag 0, only na, vt and pr are sent, plus st and rd when their texts are not empty.
constexpr RegulaPozycji kPozycjeLinii[] = {
    {"na", 0, Warunek::Zawsze},        {"vt", 1, Warunek::Zawsze},        {"pr", 2, Warunek::Zawsze},
    {"st", 3, Warunek::GdyNiepusta},   {"wa", 4, Warunek::GdyFlaga, 0},   {"il", 5, Warunek::GdyFlaga, 1},
    {"op", 6, Warunek::GdyFlaga, 2},   {"jm", 7, Warunek::GdyFlaga, 3},   {"rd", 8, Warunek::GdyNiepusta},
    {"rn", 9, Warunek::GdyFlaga, 4},   {"rp", 10, Warunek::GdyFlaga, 5},  {"rw", 11, Warunek::GdyFlaga, 6},
};

// Text 5 (sc) is gated by flag 1 and text 6 (ss) by flag 0, which is the crossed order the record
// describes.
constexpr RegulaPozycji kPozycjeFaktury[] = {
    {"nb", 0, Warunek::Zawsze},      {"ni", 1, Warunek::Zawsze},      {"na", 2, Warunek::Zawsze},
    {"pd", 3, Warunek::Zawsze},      {"pt", 4, Warunek::Zawsze},      {"sc", 5, Warunek::GdyFlaga, 1},
    {"ss", 6, Warunek::GdyFlaga, 0}, {"cc", 7, Warunek::GdyFlaga, 2}, {"ps", 8, Warunek::GdyNiepusta},
};

// Every item of the end record is optional. With all flags 0 and text 5 empty, no item is taken.
constexpr RegulaPozycji kPozycjeKonca[] = {
    {"to", 0, Warunek::GdyFlaga, 0}, {"op", 1, Warunek::GdyFlaga, 1}, {"om", 2, Warunek::GdyFlaga, 2},
    {"fp", 3, Warunek::GdyFlaga, 3}, {"re", 4, Warunek::GdyFlaga, 4}, {"fe", 5, Warunek::GdyNiepusta},
};

}  // namespace

std::string TrLineParams(const S_D_KRATO_DF_TRLINE& linia) { return WedlugTabeli(kPozycjeLinii, linia); }
std::string TrEndParams(const S_D_KRATO_DF_TREND& koniec) { return WedlugTabeli(kPozycjeKonca, koniec); }
std::string TrFvInitParams(const S_D_KRATO_DF_TRFVINIT& faktura) { return WedlugTabeli(kPozycjeFaktury, faktura); }

int DfDspCmd(std::uint8_t wyswietlacz, std::uint8_t tryb) { return Noerr("dspcmd", DspCmdParams(wyswietlacz, tryb)); }

int DfDspTxtLine(std::uint8_t wyswietlacz, std::uint8_t numerLinii, const std::string& linia) {
    return Noerr("dsptxtline", DspTxtLineParams(wyswietlacz, numerLinii, linia));
}

int DfDspTxt(std::uint8_t wyswietlacz, const std::string& tekst) { return Noerr("dsptxt", DspTxtParams(wyswietlacz, tekst)); }

int DfDailyRep() { return Noerr("dailyrep"); }

int DfMonthlyRep(const std::string& miesiac, int podsumowanie) {
    return Noerr("monthlyrep", MonthlyRepParams(miesiac, podsumowanie));
}

int DfPeriodicRepByNumbers(int pierwszy, int ostatni, int podsumowanie) {
    return Noerr("periodicrepbynumbers", PeriodicRepByNumbersParams(pierwszy, ostatni, podsumowanie));
}

int DfPeriodicRepByDates(const std::string& odDaty, const std::string& doDaty, int podsumowanie) {
    return Noerr("periodicrepbydates", PeriodicRepByDatesParams(odDaty, doDaty, podsumowanie));
}

int DfCashStateRep() { return Noerr("cashstaterep"); }

// Only the type here and the name in dbchkline are recoded. The VAT digit goes as given.
int DfDbChkStart(const std::string& typ) { return Noerr("dbchkstart", DbChkStartParams(DoStronyDrukarki(typ))); }

int DfDbChkLine(const std::string& vat, const std::string& nazwa) {
    return Noerr("dbchkline", DbChkLineParams(vat, DoStronyDrukarki(nazwa)));
}

// Ends a check the action started, also after silence or Escape.
int DfDbChkEnd() {
    // The guard lives until the return, so it spans the whole exchange.
    kv::PolecenieZamykajace zamykajace;
    return Noerr("dbchkend");
}

int DfDbChkPlu(std::string& vat, std::string& nazwa) {
    // The name is recoded in place before sending, so after a failed exchange nazwa holds the
    // recoded text.
    nazwa = DoStronyDrukarki(nazwa);
    const OdpowiedzDf o = DfWymiana("dbchkplu", DbChkPluParams(vat, nazwa));
    if (!o.Odpowiedziala()) return 0;
    // Field 1 is the rate the item sold under and field 2 is the blocked flag, both as the printer
    // sent them.
    vat = o.pola[1];
    nazwa = o.pola[2];
    return 1;
}

int DfTrInit(const std::string& rodzaj) { return Noerr("trinit", TrInitParams(rodzaj)); }
// The items are built first and then recoded as one text, so the item codes pass through the
// recoding too.
int DfTrFvInit(const S_D_KRATO_DF_TRFVINIT& faktura) { return Noerr("trfvinit", DoStronyDrukarki(TrFvInitParams(faktura))); }
int DfTrLine(const S_D_KRATO_DF_TRLINE& linia) { return Noerr("trline", DoStronyDrukarki(TrLineParams(linia))); }
int DfTrEnd(const S_D_KRATO_DF_TREND& koniec) { return Noerr("trend", DoStronyDrukarki(TrEndParams(koniec))); }
// Cancels the document the action opened, also after silence or Escape.
int DfPrnCancel() {
    kv::PolecenieZamykajace zamykajace;
    return Noerr("prncancel");
}
int DfOpenDrwr() { return Noerr("opendrwr"); }
