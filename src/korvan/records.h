#pragma once
// Records of the KORVAN driver. Answer records are filled by the queries (queries.h) only when
// a whole answer came; the windows read them. The header and test-printout records are filled
// by a window and handed to the command that sends them. Every text starts empty, every flag 0.
//
// How a command uses them: run the exchange (exchange.h), and on an answer copy its fields into
// a local copy of the record; assign the global only when every field is good.
#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/records_stot.h"

// Mode and identity: 0 working mode ("T" fiscal), 1..3 further state values, 4 unique number,
// 5 model name + " " + firmware version.
struct S_D_KRATO_DF_DEVICE_STATUS : RekordTekstowy<6> {};

// Fiscal state: 1 RAM resets, 2 daily reports, 3 VAT-rate changes, 4..10 VAT rates A..G
// ("00,00" style), 11 date of the last fiscal-memory record (first 10 characters the date).
struct S_D_KRATO_DF_FSK_STATUS : RekordTekstowy<13> {};

// Fiscalisation record: field 0 begins with the fiscalisation date; field 1 not shown.
struct S_D_KRATO_DF_FMRECFISC : RekordTekstowy<2> {};

// Receipt header of ten lines and six attribute flags per line (element k is line k+1;
// 1 = the line carries the attribute), in the order "&b", "&c", "&h", "&i", "&u", "&w".
struct S_D_KRATO_DF_HDRSET {
    std::array<std::string, 10> Linie{};
    std::array<std::int32_t, 10> FlagiB{};
    std::array<std::int32_t, 10> FlagiC{};
    std::array<std::int32_t, 10> FlagiH{};
    std::array<std::int32_t, 10> FlagiI{};
    std::array<std::int32_t, 10> FlagiU{};
    std::array<std::int32_t, 10> FlagiW{};
};

// One line of a test receipt or invoice. Texts by index (item code, when sent):
//  0 na always, 1 vt always, 2 pr always, 3 st when not empty, 4 wa flag 0, 5 il flag 1,
//  6 op flag 2, 7 jm flag 3, 8 rd when not empty, 9 rn flag 4, 10 rp flag 5, 11 rw flag 6.
// Flags 7 and 8 are not sent.
struct S_D_KRATO_DF_TRLINE {
    std::array<std::string, 12> Teksty{};
    std::array<std::uint8_t, 9> Flagi{};
};

// Start of a test invoice. Texts: 0 nb, 1 ni, 2 na, 3 pd, 4 pt (always), 5 sc (flag 1),
// 6 ss (flag 0), 7 cc (flag 2), 8 ps (when not empty). Flag 0 governs "ss", flag 1 "sc".
struct S_D_KRATO_DF_TRFVINIT {
    std::array<std::string, 9> Teksty{};
    std::array<std::uint8_t, 3> Flagi{};
};

// End of a test receipt or invoice. Texts: 0 to (flag 0), 1 op (flag 1), 2 om (flag 2),
// 3 fp (flag 3), 4 re (flag 4), 5 fe (when not empty). Flag 5 is not sent.
struct S_D_KRATO_DF_TREND {
    std::array<std::string, 6> Teksty{};
    std::array<std::uint8_t, 6> Flagi{};
};

// Transport of the driver: kind 0 is the serial link (the only kind ever set).
struct TAProt {
    std::int32_t Rodzaj = 0;
    std::int32_t NumerPortu = 0;
    std::string Host;
};

// The global instances (the same objects as Rekord<type>).
inline S_D_KRATO_DF_DEVICE_STATUS& StatusUrzadzeniaDf = Rekord<S_D_KRATO_DF_DEVICE_STATUS>;
inline S_D_STOT& TotalizeryDf = Rekord<S_D_STOT>;
inline S_D_KRATO_DF_FSK_STATUS& StatusFiskalnyDf = Rekord<S_D_KRATO_DF_FSK_STATUS>;
inline S_D_KRATO_DF_FMRECFISC& ZapisFiskalizacjiDf = Rekord<S_D_KRATO_DF_FMRECFISC>;
inline TAProt& TransportDf = Rekord<TAProt>;

// Empties the records the queries fill (StatusUrzadzeniaDf, TotalizeryDf, StatusFiskalnyDf,
// ZapisFiskalizacjiDf), so that a printer connected next never shows them as its own.
inline void WyczyscOdczytyDf() {
    StatusUrzadzeniaDf.Wyczysc();
    TotalizeryDf.Wyczysc();
    StatusFiskalnyDf.Wyczysc();
    ZapisFiskalizacjiDf.Wyczysc();
}
