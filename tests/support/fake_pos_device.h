/*
 * Stands in for CPosDevice so tests can drive device code without hardware. Each override fills
 * its out arguments from the public fields, then goes through Wywolaj, which logs the call, takes
 * the next status queued for that operation name and copies it into the global PosStatus. A test
 * queues statuses with Zwroc before running the code, then checks wywolania in call order. Each
 * queued status is used once, and queues are kept per operation name.
 */
#pragma once
// A printer device object for tests: records each operation called (with its arguments joined
// into one text), returns the statuses queued for it (else 0) and leaves them in PosStatus,
// fills out arguments from the values set, and counts its destructions.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/pos_device.h"

class AtrapaUrzadzenia : public CPosDevice {
public:
    struct Wywolanie {
        std::string operacja;
        std::string argumenty;  // joined with "|"
    };

    // licznikZniszczen may be null; when given, it must outlive this object, because the
    // destructor increments it.
    explicit AtrapaUrzadzenia(int* licznikZniszczen = nullptr) : zniszczenia_(licznikZniszczen) {}
    ~AtrapaUrzadzenia() override {
        if (zniszczenia_) ++*zniszczenia_;
    }

    // The next call of the operation returns this status (calls beyond the queue return 0).
    void Zwroc(const std::string& operacja, int status) { statusy_[operacja].push_back(status); }

    // Every call in order, including calls that returned a queued failure.
    std::vector<Wywolanie> wywolania;
    // Values handed out by the reading operations.
    std::string czas = "24-05-17 12:30:00";
    std::string waluta = "PLN";
    std::string kurs = "0004,300000";
    bool wlaczony = true;
    bool kierunek = false;
    std::string wolneMiejsce = "1024";
    std::string nosnik = "1";

    std::string RtcGet() override {
        Wywolaj("RtcGet", "");
        return czas;
    }
    std::string CurrGet() override {
        Wywolaj("CurrGet", "");
        return waluta;
    }
    int CurrSet(const std::string& dataCzas, const std::string& w) override {
        return Wywolaj("CurrSet", dataCzas + "|" + w);
    }
    int CurrRateGet(bool& wl, bool& kier, std::string& w, std::string& k) override {
        // Out arguments are filled even when the queued status is an error, so a test of a failing
        // read still sees these values.
        wl = wlaczony, kier = kierunek, w = waluta, k = kurs;
        return Wywolaj("CurrRateGet", "");
    }
    int CurrRateSet(bool wl, bool kier, const std::string& w, const std::string& k) override {
        // std::to_string of a bool gives "1" or "0": CurrRateSet(true, false, "EUR", "4,3")
        // records "1|0|EUR|4,3".
        return Wywolaj("CurrRateSet", std::to_string(wl) + "|" + std::to_string(kier) + "|" + w + "|" + k);
    }
    int EcBufInfoGet(std::string& wolne) override {
        wolne = wolneMiejsce;
        return Wywolaj("EcBufInfoGet", "");
    }
    int EcMedInfoGet(std::string& n, std::string& wolne) override {
        n = nosnik, wolne = wolneMiejsce;
        return Wywolaj("EcMedInfoGet", "");
    }
    int TrFvVerInit() override { return Wywolaj("TrFvVerInit", ""); }
    int TrFvVerLine(const std::string& nazwa, const std::string& litera) override {
        return Wywolaj("TrFvVerLine", nazwa + "|" + litera);
    }
    int TrFvVerEnd(const std::string& dataCzas, bool faktura, const std::string& kwotaPtu,
                   const std::string& kwotaBrutto, const std::string& numerFaktury,
                   const std::string& kodKontrolny, const std::string& numerUnikatowy) override {
        return Wywolaj("TrFvVerEnd", dataCzas + "|" + std::to_string(faktura) + "|" + kwotaPtu + "|" +
                                         kwotaBrutto + "|" + numerFaktury + "|" + kodKontrolny + "|" +
                                         numerUnikatowy);
    }
    int DailyRepVer(const std::string& dataCzas, const std::string& kodKontrolny,
                    const std::string& numerUnikatowy, const std::string& kwotaBrutto,
                    const std::string (&sprzedazPtu)[7], const std::string (&sprzedazFakturPtu)[7],
                    const std::string& numerRaportu, const std::string& numerDokumentu,
                    const std::string& liczbaParagonow) override {
        std::string a = dataCzas + "|" + kodKontrolny + "|" + numerUnikatowy + "|" + kwotaBrutto;
        // Both seven-entry arrays follow in order, so the recorded text has 4 + 7 + 7 + 3 = 21
        // fields.
        for (const auto& s : sprzedazPtu) a += "|" + s;
        for (const auto& s : sprzedazFakturPtu) a += "|" + s;
        return Wywolaj("DailyRepVer", a + "|" + numerRaportu + "|" + numerDokumentu + "|" + liczbaParagonow);
    }
    int InvoiceTotGet(S_D_STOT& sumy) override {
        // sumyFaktur[i] inserts an empty string for any index not set, so unset fields are handed
        // out empty.
        for (int i = 1; i <= 8; ++i) sumy[i] = sumyFaktur[i];
        return Wywolaj("InvoiceTotGet", "");
    }
    // Fields 1..8 handed out by InvoiceTotGet.
    std::map<int, std::string> sumyFaktur;

private:
    int Wywolaj(const std::string& operacja, const std::string& argumenty) {
        wywolania.push_back({operacja, argumenty});
        int status = 0;
        // For an operation never given a status, operator[] makes an empty queue, and the call
        // returns 0.
        auto& kolejka = statusy_[operacja];
        if (!kolejka.empty()) {
            status = kolejka.front();
            kolejka.pop_front();
        }
        // Set on every call, so a success after a failure puts PosStatus back to 0.
        PosStatus = status;
        return status;
    }

    int* zniszczenia_;
    std::map<std::string, std::deque<int>> statusy_;
};
