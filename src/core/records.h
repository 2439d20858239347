#pragma once
// The shared global records. Every field is an 8-bit text (Windows-1250) that starts empty;
// callers address fields by number (rekord[30]) or, where a field has a name, by that name.
// Each record type has one global current instance; the protocol records are reached as
// Rekord<TYP> (for example Rekord<S_D_SETHDR>).
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

template <std::size_t N>
struct RekordTekstowy {
    static constexpr std::size_t LiczbaPol = N;
    std::array<std::string, N> pola{};

    std::string& operator[](std::size_t i) { return pola.at(i); }
    const std::string& operator[](std::size_t i) const { return pola.at(i); }
    void Wyczysc() {
        for (auto& p : pola) p.clear();
    }
    bool operator==(const RekordTekstowy&) const = default;
};

// A named field of a RekordTekstowy: KV_POLE(KodBledu, 1) gives KodBledu() for field 1.
#define KV_POLE(nazwa, indeks)                                        \
    std::string& nazwa() { return this->pola[indeks]; }               \
    const std::string& nazwa() const { return this->pola[indeks]; }

// The one global instance of a record type of the protocol unit.
template <class T>
inline T Rekord{};

// ---- Records of the shared unit, in the order in which they are built ----

// The last device answer and error.
struct S_PARSER : RekordTekstowy<5> {
    KV_POLE(IdBledu, 0)
    KV_POLE(KodBledu, 1)
    KV_POLE(TekstBledu, 2)
    KV_POLE(OdpowiedzUrzadzenia, 3)
    KV_POLE(OpisyBleduRazem, 4)
};

// Identity and state of the connected printer: field 0 model, 1 firmware, 30 protocol name.
struct S_D_DEVICE_STATUS : RekordTekstowy<31> {};

// Date and time: year, month, day, hour, minute, second; each starts "00".
struct S_D_SYSTEM_DATE_TIME : RekordTekstowy<6> {
    S_D_SYSTEM_DATE_TIME() { pola.fill("00"); }
};

// Ten message parts and ten remedy parts of the last looked-up device error.
struct S_D_FIND_ERROR {
    std::array<std::string, 10> OpisyBledow{};
    std::array<std::string, 10> SposobyUsuniecia{};
};

struct S_DLE : RekordTekstowy<3> {};
struct S_ENQ : RekordTekstowy<4> {};

// Cash-register model: TypKasy 1..7 (0 before any detection), shortcut keys 60/20/10.
struct S_K_DEVICE_TYPE {
    std::uint8_t TypKasy = 0;
    std::int32_t LiczbaKlawiszySkrotu = 0;
    std::string NazwaModeluOffline;
};

// The cash-register information answer ("$z").
struct S_K_DEVICE_STATUS : RekordTekstowy<17> {
    KV_POLE(NazwaUrzadzenia, 0)
    KV_POLE(TrybKasy, 1)
    KV_POLE(StanTotalizerow, 2)
    KV_POLE(DataFiskalizacji, 3)
    KV_POLE(NipKasy, 4)
    KV_POLE(NumerUnikatowy, 5)
    KV_POLE(HasloKierownika, 6)
    KV_POLE(WersjaUrzadzenia, 7)
    KV_POLE(LiczbaOpakowanKasy, 8)
    KV_POLE(LiczbaKlawiszyKasy, 9)
    KV_POLE(LiczbaKasjerowKasy, 10)
    KV_POLE(LiczbaFormPlatnosciKasy, 11)
    KV_POLE(LiczbaRabatowKasy, 12)
    KV_POLE(LiczbaTowarowKasy, 13)
    KV_POLE(LiczbaFormatowKoduKasy, 14)
    KV_POLE(LiczbaGrupTowarowychKasy, 15)
    KV_POLE(LiczbaKwitowParkingowychKasy, 16)
};
// The register's clock: year (last two digits), month, day, hour, minute, second.
struct S_K_CLK : RekordTekstowy<6> {};
struct S_K_TOT : RekordTekstowy<7> {};
struct S_K_PTU : RekordTekstowy<7> {};
// Answer of the goods-database state query: "1" when the record asked is free, "0" when in use;
// a second piece no one reads; a free goods record number.
struct S_K_GETFREEREC : RekordTekstowy<3> {
    KV_POLE(StanRekordu, 0)
    KV_POLE(PoleDrugie, 1)
    KV_POLE(WolnyNumer, 2)
};
// The whole text of a loaded database or archive file.
struct S_K_DB_BUFFOR : RekordTekstowy<1> {};

extern S_PARSER BladUrzadzenia;
extern S_D_DEVICE_STATUS StatusUrzadzenia;
extern S_D_SYSTEM_DATE_TIME CzasPC;
extern S_D_FIND_ERROR WyszukanyBlad;
extern S_DLE TekstyDLE;
extern S_ENQ TekstyENQ;
extern S_K_DEVICE_TYPE ModelKasy;
extern S_K_DEVICE_STATUS StatusKasy;
extern S_K_CLK ZegarKasy;
extern S_K_TOT SumyKasy;
extern S_K_PTU StawkiPTU;
extern S_K_GETFREEREC WolnyRekord;
// Database chosen in the save and load menus: 0 packages, 1 shortcut keys, 2 cashiers
// (drivers on the VOLO model), 3 payment forms, 4 discounts and markups, 5 goods,
// 7 goods groups, 8 parking tickets.
extern std::uint8_t RodzajBazy;
extern S_K_DB_BUFFOR BuforBazy;
extern const std::string CyfryHex;

// Stop flag of the worker threads, polled once per record.
extern std::atomic<bool> PrzerwijOperacje;
// A database worker marks its own thread when it starts. A device wait on such a thread ends
// as soon as PrzerwijOperacje is set (StopPrzerywaCzekanie); on the window thread the flag may
// stay set after a stop button while nothing runs, so there it ends no wait.
void OznaczWatekPracy();
bool StopPrzerywaCzekanie();
