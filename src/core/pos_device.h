#pragma once
// The operations both printer families offer, behind one interface. The current device object
// is PosDevice; each operation leaves its status in PosStatus.
#include <string>
#include <vector>

#include "core/records_stot.h"

enum : int {
    STATUS_OK = 0,
    STATUS_NOK = 1,
    STATUS_ANSWER_ERR = 2,
    STATUS_REGEXPARSER_ERR = 3,
    STATUS_POS_CMD_ERR = 16,
    STATUS_POS_PROTO_ERR = 17,
    STATUS_POS_RTCGET_ERR = 32,
};

class CPosDevice {
public:
    CPosDevice() = default;
    virtual ~CPosDevice() = default;
    CPosDevice(const CPosDevice&) = delete;
    CPosDevice& operator=(const CPosDevice&) = delete;

    virtual std::string RtcGet() = 0;
    virtual std::string CurrGet() = 0;
    virtual int CurrSet(const std::string& dataCzas, const std::string& waluta) = 0;
    virtual int CurrRateGet(bool& wlaczony, bool& kierunek, std::string& waluta, std::string& kurs) = 0;
    virtual int CurrRateSet(bool wlaczony, bool kierunek, const std::string& waluta, const std::string& kurs) = 0;
    virtual int EcBufInfoGet(std::string& wolneMiejsce) = 0;
    virtual int EcMedInfoGet(std::string& nosnik, std::string& wolneMiejsce) = 0;
    virtual int TrFvVerInit() = 0;
    virtual int TrFvVerLine(const std::string& nazwaTowaru, const std::string& literaPtu) = 0;
    virtual int TrFvVerEnd(const std::string& dataCzas, bool faktura, const std::string& kwotaPtu,
                           const std::string& kwotaBrutto, const std::string& numerFaktury,
                           const std::string& kodKontrolny, const std::string& numerUnikatowy) = 0;
    virtual int DailyRepVer(const std::string& dataCzas, const std::string& kodKontrolny,
                            const std::string& numerUnikatowy, const std::string& kwotaBrutto,
                            const std::string (&sprzedazPtu)[7], const std::string (&sprzedazFakturPtu)[7],
                            const std::string& numerRaportu, const std::string& numerDokumentu,
                            const std::string& liczbaParagonow) = 0;
    virtual int InvoiceTotGet(S_D_STOT& sumy) = 0;
};

extern CPosDevice* PosDevice;
extern int PosStatus;

int GetPosStatus();
std::string OpisStatusu(int status);

// Captured groups of the first match of the pattern (Perl syntax) anywhere in the text; groups
// that took no part are left out. A pattern that does not compile throws boost::regex_error.
std::vector<std::string> DopasowanieWyrazenia(const std::string& tekst, const std::string& wzorzec);
