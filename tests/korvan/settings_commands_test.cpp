// VAT rates, fiscalisation, clock and service date over the simulated printer.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/pc_clock.h"
#include "korvan/queries.h"
#include "korvan/records.h"
#include "korvan/settings_commands.h"
#include "platform/whole_file.h"
#include "korvan_commands_fixture.h"
#include "support/moment.h"

namespace {

namespace fs = std::filesystem;

using UstawieniaKorvan = KorvanPelnyNaSymulatorze;

// Fills StatusFiskalnyDf[4..10], the fields vatset reads its seven rates from and sfsk writes them
// back to.
void UstawStawki(const std::array<std::string, 7>& s) {
    for (int i = 0; i < 7; ++i) StatusFiskalnyDf[4 + i] = s[i];
}

const std::array<std::string, 7> kStawki = {"23,00", "08,00", "05,00", "00,00", "100", "101", "101"};

// With 0, DfVatSet only builds the frame into its string and sends nothing, yet each call takes a
// token: 41, then 42, and the counter ends at 43. The closing check characters differ between the
// two frames because they cover the token.
TEST_F(UstawieniaKorvan, VatSetTylkoRamkaDwaRazy) {
    UstawStawki(kStawki);
    LicznikRamek = 41;
    std::string r1, r2;
    EXPECT_EQ(DfVatSet(0, r1), 1);
    EXPECT_EQ(DfVatSet(0, r2), 1);
    const std::string objete = "vatset\tva23,00\tvb08,00\tvc05,00\tvd00,00\tve100\tvf101\tvg101\t";
    EXPECT_EQ(r1.substr(0, 1 + objete.size()), "\x02" + objete);
    EXPECT_EQ(r1.substr(1 + objete.size(), 4), "@41\t");
    EXPECT_EQ(r2.substr(1 + objete.size(), 4), "@42\t");
    EXPECT_NE(r1.substr(r1.size() - 5), r2.substr(r2.size() - 5)) << "the check characters follow the token";
    EXPECT_EQ(LicznikRamek, 43);
    EXPECT_TRUE(peer.Odebrane().empty());
}

// With 1 the frame is sent and the string argument keeps its old text. Emptying the rates and
// calling sfsk proves the simulator stored what was sent.
TEST_F(UstawieniaKorvan, VatSetWysylaIStatusOddajeStawki) {
    UstawStawki({"22,00", "07,00", "03,00", "00,00", "100", "101", "101"});
    std::string ramka = "bez zmian";
    EXPECT_EQ(DfVatSet(1, ramka), 1);
    EXPECT_EQ(ramka, "bez zmian");
    EXPECT_EQ(Pozycje(Ostatnie()), "va22,00\tvb07,00\tvc03,00\tvd00,00\tve100\tvf101\tvg101\t");
    UstawStawki({"", "", "", "", "", "", ""});
    ASSERT_EQ(DfSfsk(), 1);
    EXPECT_EQ(StatusFiskalnyDf[4], "22,00");
    EXPECT_EQ(StatusFiskalnyDf[10], "101");
}

// Rates written to a file and read back restore all seven fields, with no frame sent and no
// message.
TEST_F(UstawieniaKorvan, PlikStawekTamIZPowrotem) {
    const std::string plik = dane.Sciezka() + "/stawki.txt";
    UstawStawki(kStawki);
    ASSERT_EQ(DfVatSetDoPliku(plik), 1);
    UstawStawki({"x", "x", "x", "x", "x", "x", "x"});
    EXPECT_EQ(DfVatSetFromFile(plik), 1);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(StatusFiskalnyDf[4 + i], kStawki[i]);
    EXPECT_TRUE(peer.Odebrane().empty());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// A directory as target makes the write fail with one message.
TEST_F(UstawieniaKorvan, PlikStawekNieudanyZapisIObcyPlik) {
    UstawStawki(kStawki);
    const std::string folder = dane.Sciezka() + "/STAWKI";
    fs::create_directory(folder);
    EXPECT_EQ(DfVatSetDoPliku(folder), 0);
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Błąd zapisu do pliku."_w);

    // A header frame is no rate file: the rates stay.
    const std::string obcy = dane.Sciezka() + "/naglowek.txt";
    // The file holds a well-formed frame of another command, and it is refused because it is no
    // vatset frame.
    ASSERT_TRUE(ZapiszPlikCaly(obcy, "\x02hdrset\ttxA\n\t@3\t#0000\x03"));
    EXPECT_EQ(DfVatSetFromFile(obcy), 0);
    EXPECT_EQ(StatusFiskalnyDf[4], "23,00");
    // A missing or empty file changes nothing and says so once.
    ASSERT_TRUE(ZapiszPlikCaly(dane.Sciezka() + "/pusty.txt", ""));
    // A missing file and an empty file each give 0 and exactly one message, and the rates stay as
    // they were.
    for (const char* nazwa : {"/brak.txt", "/pusty.txt"}) {
        komunikaty.Czysc();
        EXPECT_EQ(DfVatSetFromFile(dane.Sciezka() + nazwa), 0) << nazwa;
        ASSERT_EQ(komunikaty.Komunikaty().size(), 1u) << nazwa;
        EXPECT_EQ(StatusFiskalnyDf[4], "23,00") << nazwa;
    }
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, "Błąd odczytu z pliku."_w);
}

// The whole save is refused before the file is opened, so "stary" survives. The message carries
// the fixed text shown, with an empty sposob.
TEST_F(UstawieniaKorvan, PlikStawekBezRamkiZostajeNietkniety) {
    // A rate holding TAB cannot go into a frame: the old file stays as it was.
    const std::string plik = dane.Sciezka() + "/stawki.txt";
    ASSERT_TRUE(ZapiszPlikCaly(plik, "stary"));
    UstawStawki({"23,00", "8\t00", "5,00", "0,00", "100", "101", "101"});
    EXPECT_EQ(DfVatSetDoPliku(plik), 0);
    ASSERT_FALSE(komunikaty.Komunikaty().empty());
    EXPECT_EQ(komunikaty.Komunikaty().back().komunikat, "Application fatal  error (no.1)");
    EXPECT_EQ(komunikaty.Komunikaty().back().sposob, "");
    std::string tresc;
    ASSERT_TRUE(CzytajPlikCaly(plik, tresc));
    EXPECT_EQ(tresc, "stary");
    // Nor is such a rate sent.
    std::string ramka;
    // The same rate also stops DfVatSet(1): it returns 0 and nothing reaches the simulator.
    EXPECT_EQ(DfVatSet(1, ramka), 0);
    EXPECT_TRUE(peer.Odebrane().empty());
}

// The text goes to the printer unchanged, spaces and dashes included, and the simulator stores it
// under "nip". Error 2034 gives 0 and one message.
TEST_F(UstawieniaKorvan, Fiskalizacja) {
    EXPECT_EQ(DfFiscalize("NIP 526-025-02-74"), 1);
    EXPECT_EQ(Stan("nip"), "NIP 526-025-02-74");
    Persona([](sim::PersonaKorvan& p) { p.bledyPolecen["fiscalize"] = 2034; });
    EXPECT_EQ(DfFiscalize("5260250274"), 0);
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
}

// The record's two-digit year "24" is sent as 2024, and the da item carries date and minutes only.
// The read-back therefore shows seconds as 00.
TEST_F(UstawieniaKorvan, RtcSetIRtcGetZDrukarki) {
    S_D_SYSTEM_DATE_TIME z;
    const char* pola[6] = {"24", "05", "07", "12", "30", "45"};
    for (int i = 0; i < 6; ++i) z[i] = pola[i];
    EXPECT_EQ(DfRtcSet(z), 1);
    EXPECT_EQ(Pozycje(Ostatnie()), "da2024-05-07,12:30\t");

    S_D_SYSTEM_DATE_TIME odczyt;
    std::string tekst;
    EXPECT_EQ(DfRtcGet(odczyt, 1, 0, tekst), "24-05-07 12:30:00");
    EXPECT_EQ(tekst, "24-05-07 12:30:00");
}

// The third argument picks the text's year form, 0 for two digits and 1 for four. The record
// itself always gets four digits and numbers without leading zeros ("5", "9").
TEST_F(UstawieniaKorvan, RtcGetFormyRoku) {
    S_D_SYSTEM_DATE_TIME z;
    std::string tekst;
    EXPECT_EQ(DfRtcGet(z, 1, 0, tekst), "24-05-07 09:05:03");
    const std::array<std::string, 6> oczekiwane = {"2024", "5", "7", "9", "5", "3"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(z[i], oczekiwane[i]);
    EXPECT_EQ(DfRtcGet(z, 1, 1, tekst), "2024-05-07 09:05:03");
}

// Source 0 reads the PC clock through the seam UstawZegarKomputera sets, and nothing is sent. The
// seam returns the previous reader, which is put back at the end so later tests see the real
// clock.
TEST_F(UstawieniaKorvan, RtcGetZKomputeraCzytaZegarKomputera) {
    // The program's one PC clock: the moment fixed through its seam is the one DfRtcGet reads.
    auto poprzedni = UstawZegarKomputera([] { return testy::Chwila(2009, 3, 5, 7, 4, 9); });
    S_D_SYSTEM_DATE_TIME z;
    std::string tekst;
    EXPECT_EQ(DfRtcGet(z, 0, 1, tekst), "2009-03-05 07:04:09");
    EXPECT_EQ(DfRtcGet(z, 0, 0, tekst), "09-03-05 07:04:09");
    const char* oczekiwane[] = {"2009", "3", "5", "7", "4", "9"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(z[i], oczekiwane[i]) << i;
    EXPECT_TRUE(peer.Odebrane().empty());
    UstawZegarKomputera(poprzedni);
}

// Each case first resets faults and the simulator clock, because Persona changes persist. Protocol
// faults raise one message and unreadable clock text raises none. In every case the result and
// text are empty, z[0] keeps "1999" and z[5] keeps a fresh record's "00", so nothing is half
// written.
TEST_F(UstawieniaKorvan, RtcGetBezUzytecznejOdpowiedziNieRzucaINieRuszaRekordu) {
    struct Przypadek {
        const char* opis;
        std::function<void(sim::PersonaKorvan&)> drukarka;
        std::size_t komunikatow;
    };
    const Przypadek przypadki[] = {
        {"blad polecenia", [](sim::PersonaKorvan& p) { p.bledyPolecen["rtcget"] = 2023; }, 1},
        {"blad ramki", [](sim::PersonaKorvan& p) { p.bladRamki = sim::PersonaKorvan::BladRamki{3, "rtcget", ""}; }, 1},
        {"zly miesiac", [](sim::PersonaKorvan& p) { p.stan["zegar"] = "2024-13-07 09:05:03"; }, 0},
        {"nie data", [](sim::PersonaKorvan& p) { p.stan["zegar"] = "jutro rano"; }, 0},
        {"pusta", [](sim::PersonaKorvan& p) { p.stan["zegar"] = ""; }, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Persona([](sim::PersonaKorvan& q) {
            q.bledyPolecen.clear();
            q.bladRamki.reset();
            q.stan["zegar"] = "2024-05-07 09:05:03";
        });
        Persona(p.drukarka);
        komunikaty.Czysc();
        S_D_SYSTEM_DATE_TIME z;
        z[0] = "1999";
        std::string tekst = "stary";
        EXPECT_NO_THROW(EXPECT_EQ(DfRtcGet(z, 1, 0, tekst), ""));
        EXPECT_EQ(tekst, "");
        EXPECT_EQ(z[0], "1999");
        EXPECT_EQ(z[5], "00");
        EXPECT_EQ(komunikaty.Komunikaty().size(), p.komunikatow);
    }
}

// Silence gives an empty result, and the fresh record keeps "00" in its year field.
TEST_F(UstawieniaKorvan, RtcGetCisza) {
    Cisza();
    Persona([](sim::PersonaKorvan& p) { p.milczace.insert("rtcget"); });
    S_D_SYSTEM_DATE_TIME z;
    std::string tekst;
    EXPECT_EQ(DfRtcGet(z, 1, 0, tekst), "");
    EXPECT_EQ(z[0], "00");
}

// RozbierzCzasDrukarki pads short hours and minutes and supplies missing seconds as 00. It accepts
// 29 February only in a leap year and rejects hour 24, a T or slash separator, trailing characters
// and empty input. On failure the text is empty and z[0] keeps its fresh "00".
TEST(CzasDrukarki, Rozbior) {
    struct Przypadek {
        const char* odpowiedz;
        bool dobry;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"2024-05-07 09:05:03", true, "24-05-07 09:05:03"},
        {"2024-02-29 23:59:59", true, "24-02-29 23:59:59"},
        {"2024-05-07 9:5", true, "24-05-07 09:05:00"},
        {"2023-02-29 10:00:00", false, ""},
        {"2024-05-07 24:00:00", false, ""},
        {"2024-05-07T09:05:03", false, ""},
        {"2024/05/07 09:05:03", false, ""},
        {"2024-05-07 09:05:03x", false, ""},
        {"?2023", false, ""},
        {"", false, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz);
        S_D_SYSTEM_DATE_TIME z;
        std::string tekst;
        EXPECT_EQ(RozbierzCzasDrukarki(p.odpowiedz, 0, z, tekst), p.dobry);
        EXPECT_EQ(tekst, p.tekst);
        if (!p.dobry) {
            EXPECT_EQ(z[0], "00");
        }
    }
}

// An empty text sends only the da item. With code page 1 the text is recoded while its digits and
// spaces stay as they are. Error 2070 gives 0 and one message.
TEST_F(UstawieniaKorvan, PrzegladSerwisowy) {
    EXPECT_EQ(DfMaintenance("", "2025-01-31"), 1);
    EXPECT_EQ(Pozycje(Ostatnie()), "da2025-01-31\t");

    StronaKodowa = 1;
    EXPECT_EQ(DfMaintenance("Serwis Łódź 42 600"_w, "2025-01-31"), 1);
    EXPECT_EQ(Pozycje(Ostatnie()), std::string("teSerwis \x9C\xA2\x64\xA6 42 600\tda2025-01-31\t"));

    Persona([](sim::PersonaKorvan& p) { p.bledyPolecen["maintenance"] = 2070; });
    EXPECT_EQ(DfMaintenance("600", "2025-01-31"), 0);
    EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
}

}  // namespace
