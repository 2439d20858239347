// The protocol rule of the printer dialogs and the lists of known printers.
#include <gtest/gtest.h>

#include "core/printer_identity.h"
#include "core/records.h"

namespace {

// Only index 0 (model), 1 (firmware) and 30 (protocol name) are filled, and every other field
// keeps its default; the list tests leave the protocol empty.
S_D_DEVICE_STATUS Status(const std::string& model, const std::string& wersja, const std::string& protokol = "") {
    S_D_DEVICE_STATUS s;
    s[0] = model;
    s[1] = wersja;
    s[30] = protokol;
    return s;
}

TEST(PrinterIdentity, EveryKnownPairInItsLists) {
    // Lists in order: identification, newer printers, electronic copy, firmware 1.01, "-A" models.
    struct Przypadek {
        const char* model;
        const char* wersja;
        // One flag per list, in the order of listy below; an empty brace list sets all five to
        // false, so the pair is on no list.
        bool listy[5];
    };
    const Przypadek przypadki[] = {
        {"KORVAN Velmira", "4.01", {true, true, false, true, false}},
        {"KORVAN Velmira FV EJ", "5.01", {true, true, true, true, false}},
        {"KORVAN Velmira JX FV EJ", "6.01", {true, true, true, true, false}},
        // The asymmetry: 1.01 is identified but not a newer printer, 3.01 the other way round.
        {"KORVAN Velmira FV", "1.01", {true, false, false, false, false}},
        {"KORVAN Velmira FV", "3.01", {false, true, false, false, false}},
        {"KORVAN Velmira FV", "3.02", {true, true, false, false, false}},
        {"KORVAN Velmira-A", "3.01", {true, false, false, false, true}},
        {"KORVAN Velmira-A", "4.01", {true, false, false, false, true}},
        // Byte for byte: no trimming, no case folding, no crossing of model and firmware.
        {"KORVAN Velmira ", "4.01", {}},
        {"korvan velmira", "4.01", {}},
        {"KORVAN Velmira", "4.01 ", {}},
        {"KORVAN Velmira", "5.01", {}},
        {"KRATO DF FV", "2.03", {}},
        {"", "", {}},
    };
    // The order here must match the flag order in Przypadek::listy, because index i pairs each
    // list with its flag.
    const ListaModeli listy[] = {ParyIdentyfikacji, ParyNowychDrukarek, ParyKopiiElektronicznej, ParyWersji101,
                                 ParyModeluA};
    for (const auto& p : przypadki) {
        const S_D_DEVICE_STATUS s = Status(p.model, p.wersja);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(NaLiscie(listy[i], s), p.listy[i]) << "'" << p.model << "' '" << p.wersja << "' list " << i;
    }
}

// The record of 3.01 is on the newer-printers list but not on the identification list, so the two
// opposite answers prove that the call without a record read this global one.
TEST(PrinterIdentity, MembershipReadsTheConnectedPrinterByDefault) {
    const S_D_DEVICE_STATUS przed = StatusUrzadzenia;
    StatusUrzadzenia = Status("KORVAN Velmira FV", "3.01", "VELMIRA");
    EXPECT_TRUE(NaLiscie(ParyNowychDrukarek));
    EXPECT_FALSE(NaLiscie(ParyIdentyfikacji));
    // The global is restored, so tests that run later see the record it had before.
    StatusUrzadzenia = przed;
}

// The cases show that the model "KRATO DF FV" decides alone, whatever the protocol; for any other
// model the protocol must equal "KORVAN" byte for byte, with case and a trailing blank counting.
TEST(PrinterIdentity, KorvanRouteByModelFirstThenProtocolName) {
    struct Przypadek {
        const char* model;
        const char* protokol;
        bool korvan;
    };
    const Przypadek przypadki[] = {
        {"KRATO DF FV", "VELMIRA", true},
        {"KRATO DF FV", "", true},
        {"KORVAN Velmira FV EJ", "KORVAN", true},
        {"KORVAN Velmira FV EJ", "VELMIRA", false},
        {"KORVAN Velmira", "korvan", false},
        {"KORVAN Velmira", "KORVAN ", false},
        {"krato df fv", "", false},
        {"KRATO OFFLINE", "", false},
        {"", "", false},
    };
    const S_D_DEVICE_STATUS przed = StatusUrzadzenia;
    for (const auto& p : przypadki) {
        // The firmware is fixed at "1.00" because only the model and the protocol name vary
        // between cases.
        StatusUrzadzenia = Status(p.model, "1.00", p.protokol);
        const S_D_DEVICE_STATUS kopia = StatusUrzadzenia;
        EXPECT_EQ(CzyProtokolKORVAN(), p.korvan) << "'" << p.model << "' '" << p.protokol << "'";
        // The check must only read the record: the copy taken before the call has to equal the
        // record after it.
        EXPECT_EQ(StatusUrzadzenia, kopia);
    }
    StatusUrzadzenia = przed;
}

}  // namespace
