/*
 * Declares VlmraPrtoDev, whose overrides of CPosDevice speak the VELMIRA protocol, and the
 * patterns its replies and date arguments are cut by. Each reply pattern starts at ESC "P" and the
 * command's mnemonic and ends at ESC "\" with the captured fields between; the date patterns take
 * one or two digits per field.
 */
#pragma once
// The device object of VELMIRA-protocol printers: clock, accounting currency and its rate,
// electronic copy, document verification and invoice totals behind CPosDevice. Every
// operation but RtcGet leaves its status in PosStatus and returns it.
#include <string>

#include "core/pos_device.h"

// Reply and argument patterns (Perl syntax), searched for anywhere in the text.
namespace wzorce_velmira {
// Two groups: three capital letters ended by CR, then a two-character tail.
inline const std::string kWaluta = R"(\x1BP\$D([A-Z]{3})\x0D([0-9A-Za-z]{2})\x1B\x5C.*)";
// Six groups, e.g. "1-2-3 4:5:6" gives 1, 2, 3, 4, 5, 6.
inline const std::string kDataCzas =
    R"(([0-9]{1,2})-([0-9]{1,2})-([0-9]{1,2})\x20([0-9]{1,2}):([0-9]{1,2}):([0-9]{1,2}))";
// Five groups: two 0/1 flags, up to three capital letters, up to ten digits (either may be empty),
// and the two-character tail.
inline const std::string kKurs =
    R"(\x1BP([0-1]{1});([0-1]{1})\$B([A-Z]{0,3})\x0D([0-9]{0,10})\x0D([0-9A-Za-z]{2})\x1B\x5C.*)";
// Two groups: up to ten digits, possibly none, then the tail.
inline const std::string kBuforKopii = R"(\x1BP\$E([0-9]{0,10})\x0D([0-9A-Za-z]{2})\x1B\x5C.*)";
// Three groups: one 0/1 digit, up to ten digits, the tail.
inline const std::string kNosnikKopii = R"(\x1BP\$F([0-1]{1});([0-9]{0,10})\x0D([0-9A-Za-z]{2})\x1B\x5C.*)";
// As kDataCzas without seconds: five groups.
inline const std::string kKrotkaDataCzas =
    R"(([0-9]{1,2})-([0-9]{1,2})-([0-9]{1,2})\x20([0-9]{1,2}):([0-9]{1,2}))";
// Eight groups: one to four digits, then seven amounts of one to ten digits, a dot and up to two
// decimals; further text may follow before ESC "\".
inline const std::string kSumyFaktur =
    R"(\x1BP3#X([0-9]{1,4})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2}).*\x1B\x5C.*)";
}  // namespace wzorce_velmira

class VlmraPrtoDev : public CPosDevice {
public:
    VlmraPrtoDev() = default;
    ~VlmraPrtoDev() override = default;

    std::string RtcGet() override;
    std::string CurrGet() override;
    int CurrSet(const std::string& dataCzas, const std::string& waluta) override;
    int CurrRateGet(bool& wlaczony, bool& kierunek, std::string& waluta, std::string& kurs) override;
    int CurrRateSet(bool wlaczony, bool kierunek, const std::string& waluta, const std::string& kurs) override;
    int EcBufInfoGet(std::string& wolneMiejsce) override;
    int EcMedInfoGet(std::string& nosnik, std::string& wolneMiejsce) override;
    int TrFvVerInit() override;
    int TrFvVerLine(const std::string& nazwaTowaru, const std::string& literaPtu) override;
    int TrFvVerEnd(const std::string& dataCzas, bool faktura, const std::string& kwotaPtu,
                   const std::string& kwotaBrutto, const std::string& numerFaktury,
                   const std::string& kodKontrolny, const std::string& numerUnikatowy) override;
    int DailyRepVer(const std::string& dataCzas, const std::string& kodKontrolny,
                    const std::string& numerUnikatowy, const std::string& kwotaBrutto,
                    const std::string (&sprzedazPtu)[7], const std::string (&sprzedazFakturPtu)[7],
                    const std::string& numerRaportu, const std::string& numerDokumentu,
                    const std::string& liczbaParagonow) override;
    int InvoiceTotGet(S_D_STOT& sumy) override;
};
