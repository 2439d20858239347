#pragma once
// The device object of KORVAN-protocol printers: the operations both printer families offer,
// sent in frames without a sequence token, written whole and read up to ETX, the answer judged
// by patterns. Every operation leaves its status in PosStatus.
#include <string>
#include <vector>

#include "core/pos_device.h"

class KrvnPrtoDev : public CPosDevice {
public:
    KrvnPrtoDev() = default;
    ~KrvnPrtoDev() override = default;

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

// Answer patterns of the device object (Perl syntax). Each allows a sequence item after the
// command word; the check characters are captured, not verified.
namespace krvn_wzorce {
inline constexpr const char* kWaluta =
    R"(\x02currget\t(?:@[0-9]{1,4}\t)?na([A-Z]{3})\t#([0-9A-Za-z]{4})\x03)";
inline constexpr const char* kPrzeliczanie =
    R"(\x02currrateget\t(?:@[0-9]{1,4}\t)?on([TN]{1})\tra([0-9]{0,10})\tna([A-Z]{0,3})\tdi([TN]{1})\t#([0-9A-Za-z]{4})\x03)";
inline constexpr const char* kBufor =
    R"(\x02ecbufinfoget\t(?:@[0-9]{1,4}\t)?sf([0-9]{0,10})\t#([0-9A-Za-z]{4})\x03)";
inline constexpr const char* kNosnik =
    R"(\x02ecmedinfoget\t(?:@[0-9]{1,4}\t)?pr([01]{1})\tsf([0-9]{0,10})\t#([0-9A-Za-z]{4})\x03)";
inline constexpr const char* kPotwierdzenie = R"(\x02([a-z]{1,24})\t(?:@[0-9]{1,4}\t)?#([0-9A-Za-z]{4})\x03)";
// The window's date and time: yy-mm-dd hh:mm.
inline constexpr const char* kKrotkaDataCzas =
    R"(([0-9]{1,2})-([0-9]{1,2})-([0-9]{1,2})\x20([0-9]{1,2}):([0-9]{1,2}))";
}  // namespace krvn_wzorce
