// The KORVAN device object over the simulated printer: every operation with a good answer, a
// command error, a frame error, an answer that fits no pattern and silence.
#include <gtest/gtest.h>

#include <functional>

#include "core/device_wait.h"
#include "core/text.h"
#include "korvan/krvn_prto_dev.h"
#include "korvan_commands_fixture.h"

namespace {

// Each entry pairs the command name the frame must carry with a call that returns a status. This
// lets every test below run all operations in one loop.
struct Operacja {
    const char* komenda;
    std::function<int(KrvnPrtoDev&)> wywolanie;  // returns PosStatus
};

// Seven sales totals and seven invoice totals. They are sent as pa to pg and fa to fg with the
// comma dropped, so "1,00" goes as "100" and "0,10" as "010".
const std::string kSprzedaz[7] = {"1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00"};
const std::string kFaktury[7] = {"0,10", "0,20", "0,30", "0,40", "0,50", "0,60", "0,70"};

const std::vector<Operacja>& Operacje() {
    // Built once on the first call and shared by all tests.
    static const std::vector<Operacja> o = {
        {"currget", [](KrvnPrtoDev& d) { d.CurrGet(); return PosStatus; }},
        {"currset", [](KrvnPrtoDev& d) { return d.CurrSet("24-05-07 12:30:00", "EUR"); }},
        {"currrateget", [](KrvnPrtoDev& d) {
             bool a = false, b = false;
             std::string w, k;
             return d.CurrRateGet(a, b, w, k);
         }},
        {"currrateset", [](KrvnPrtoDev& d) { return d.CurrRateSet(true, false, "EUR", "0001234567"); }},
        {"ecbufinfoget", [](KrvnPrtoDev& d) {
             std::string s;
             return d.EcBufInfoGet(s);
         }},
        {"ecmedinfoget", [](KrvnPrtoDev& d) {
             std::string n, s;
             return d.EcMedInfoGet(n, s);
         }},
        {"trfvverinit", [](KrvnPrtoDev& d) { return d.TrFvVerInit(); }},
        {"trfvverline", [](KrvnPrtoDev& d) { return d.TrFvVerLine("Chleb", "A"); }},
        {"trfvverend", [](KrvnPrtoDev& d) {
             return d.TrFvVerEnd("26-01-15 10:30", false, "2,30", "12,30", "", "K7X2", "ABC 12345678");
         }},
        {"dailyrepver", [](KrvnPrtoDev& d) {
             return d.DailyRepVer("26-01-15 10:30", "K7X2", "ABC 12345678", "28,00", kSprzedaz, kFaktury, "12", "345",
                                  "67");
         }},
    };
    return o;
}

class UrzadzenieKorvan : public KorvanPelnyNaSymulatorze {
protected:
    KrvnPrtoDev dev;
};

TEST_F(UrzadzenieKorvan, KazdaOperacjaZDobraOdpowiedzia) {
    for (const auto& o : Operacje()) {
        SCOPED_TRACE(o.komenda);
        // Set to a value that no call returns, so the check below proves that each operation
        // writes the status.
        PosStatus = 99;
        EXPECT_EQ(o.wywolanie(dev), STATUS_OK);
        EXPECT_EQ(PosStatus, STATUS_OK);
        const auto z = Ostatnie();
        EXPECT_EQ(z.komenda, o.komenda);
        EXPECT_FALSE(z.zTokenem) << "the device object sends no token";
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
    // zleSumy counts the frames whose sum the simulator rejected, so zero means every request's
    // sum was right.
    Persona([](sim::PersonaKorvan& p) { EXPECT_EQ(p.zleSumy, 0); });
}

TEST_F(UrzadzenieKorvan, KazdaOperacjaZBledemPolecenia) {
    for (const auto& o : Operacje()) {
        SCOPED_TRACE(o.komenda);
        // Errors pile up across the loop, but each operation sends only its own command, so only
        // its own entry matters.
        Persona([&](sim::PersonaKorvan& p) { p.bledyPolecen[o.komenda] = 12; });
        komunikaty.Czysc();
        EXPECT_EQ(o.wywolanie(dev), STATUS_POS_CMD_ERR);
        EXPECT_EQ(komunikaty.Komunikaty().size(), 1u) << "exactly one message, the answer check's";
    }
}

TEST_F(UrzadzenieKorvan, KazdaOperacjaZBledemRamki) {
    // With the simulator's frame error set, every operation must give STATUS_POS_PROTO_ERR and
    // exactly one message.
    Persona([](sim::PersonaKorvan& p) { p.bladRamki = sim::PersonaKorvan::BladRamki{3, "currset", "na"}; });
    for (const auto& o : Operacje()) {
        SCOPED_TRACE(o.komenda);
        komunikaty.Czysc();
        EXPECT_EQ(o.wywolanie(dev), STATUS_POS_PROTO_ERR);
        EXPECT_EQ(komunikaty.Komunikaty().size(), 1u);
    }
}

TEST_F(UrzadzenieKorvan, KazdaOperacjaZOdpowiedziaSpozaWzorca) {
    for (const auto& o : Operacje()) {
        SCOPED_TRACE(o.komenda);
        const std::string slowo = o.komenda;
        Persona([&](sim::PersonaKorvan& p) {
            // The persona keeps the answer handler after this iteration ends, so the command name
            // is captured by value.
            p.Dodaj(slowo, [slowo](const sim::ZapytanieKorvan&, sim::OdpowiedzKorvan& a, sim::PersonaKorvan&) {
                // Cut short before its check characters.
                a.surowa = "\x02" + slowo + "\tnaPL\t#1\x03";
            });
        });
        komunikaty.Czysc();
        // A malformed answer shows only in the status: no message is recorded.
        EXPECT_EQ(o.wywolanie(dev), STATUS_REGEXPARSER_ERR);
        EXPECT_TRUE(komunikaty.Komunikaty().empty());
    }
}

TEST_F(UrzadzenieKorvan, KazdaOperacjaWCiszy) {
    Cisza(200);  // every command silent: nothing is ever answered
    Persona([](sim::PersonaKorvan& p) {
        for (const auto& o : Operacje()) p.milczace.insert(o.komenda);
    });
    for (const auto& o : Operacje()) {
        SCOPED_TRACE(o.komenda);
        // Each silent wait ends within 200 ms with STATUS_REGEXPARSER_ERR, the same status as a
        // malformed answer.
        EXPECT_EQ(o.wywolanie(dev), STATUS_REGEXPARSER_ERR);
    }
    // Each operation on its own says that the printer does not answer, and nothing else.
    const auto k = komunikaty.Komunikaty();
    EXPECT_EQ(k.size(), Operacje().size());
    for (const auto& m : k) EXPECT_EQ(m.komunikat, kv::kKomunikatCisza);
}

TEST_F(UrzadzenieKorvan, WalutaTamIZPowrotem) {
    EXPECT_EQ(dev.CurrGet(), "PLN");
    EXPECT_EQ(dev.CurrSet("24-05-07 12:30:00", "EUR"), STATUS_OK);
    // The date "24-05-07 12:30:00" is sent as "2024-05-07 12:30": "20" goes before the year and
    // the seconds are dropped.
    EXPECT_EQ(Pozycje(Ostatnie()), "naEUR\tda2024-05-07 12:30\t");
    EXPECT_EQ(dev.CurrGet(), "EUR");
    // The simulator keeps the date as it was sent, so the same text is read from its state.
    EXPECT_EQ(Stan("waluta_data"), "2024-05-07 12:30");
}

TEST_F(UrzadzenieKorvan, WalutaZTokenemWOdpowiedzi) {
    Persona([](sim::PersonaKorvan& p) {
        p.Dodaj("currget", [](const sim::ZapytanieKorvan&, sim::OdpowiedzKorvan& a, sim::PersonaKorvan&) {
            // An answer that carries the token "12" is still accepted, although the device
            // object's requests carry none.
            a.surowa = sim::PersonaKorvan::Ramka("currget", "12", {{"na", "PLN"}});
        });
    });
    EXPECT_EQ(dev.CurrGet(), "PLN");
    EXPECT_EQ(PosStatus, STATUS_OK);
}

TEST_F(UrzadzenieKorvan, WalutaNieTrzyLiteryToStatus3) {
    // A two-letter currency fails the answer's pattern, giving an empty result and
    // STATUS_REGEXPARSER_ERR.
    Persona([](sim::PersonaKorvan& p) { p.stan["waluta"] = "PL"; });
    EXPECT_EQ(dev.CurrGet(), "");
    EXPECT_EQ(PosStatus, STATUS_REGEXPARSER_ERR);
}

TEST_F(UrzadzenieKorvan, PrzeliczanieTamIZPowrotem) {
    EXPECT_EQ(dev.CurrRateSet(true, false, "EUR", "0001234567"), STATUS_OK);
    // true and false go as "T" and "N", and the rate digits go as given.
    EXPECT_EQ(Pozycje(Ostatnie()), "onT\tra0001234567\tnaEUR\tdiN\t");
    bool wl = false, kier = true;
    std::string waluta, kurs;
    EXPECT_EQ(dev.CurrRateGet(wl, kier, waluta, kurs), STATUS_OK);
    EXPECT_TRUE(wl);
    EXPECT_FALSE(kier);
    EXPECT_EQ(waluta, "EUR");
    // The ten digits "0001234567" read back with a comma after the fourth digit.
    EXPECT_EQ(kurs, "0001,234567");

    // Conversion off: the rate reads zero whatever the printer holds.
    EXPECT_EQ(dev.CurrRateSet(false, true, "USD", "45000000"), STATUS_OK);
    EXPECT_EQ(dev.CurrRateGet(wl, kier, waluta, kurs), STATUS_OK);
    EXPECT_FALSE(wl);
    EXPECT_TRUE(kier);
    EXPECT_EQ(kurs, "0000,000000");
}

TEST_F(UrzadzenieKorvan, PrzeliczanieBledemNieRuszaWyjsc) {
    Persona([](sim::PersonaKorvan& p) { p.bledyPolecen["currrateget"] = 3055; });
    bool wl = true, kier = true;
    std::string waluta = "X", kurs = "Y";
    // On a command error, the outputs keep the caller's values.
    EXPECT_EQ(dev.CurrRateGet(wl, kier, waluta, kurs), STATUS_POS_CMD_ERR);
    EXPECT_TRUE(wl);
    EXPECT_TRUE(kier);
    EXPECT_EQ(waluta, "X");
    EXPECT_EQ(kurs, "Y");
}

TEST_F(UrzadzenieKorvan, KopiaElektroniczna) {
    std::string wolne;
    EXPECT_EQ(dev.EcBufInfoGet(wolne), STATUS_OK);
    // "1024" is the simulator's default free space.
    EXPECT_EQ(wolne, "1024");
    Persona([](sim::PersonaKorvan& p) {
        p.stan["ec_nosnik"] = "0";
        p.stan["ec_wolne"] = "";
    });
    std::string nosnik = "?";
    wolne = "?";
    // Values pass through as the printer gives them, an empty free-space value included.
    EXPECT_EQ(dev.EcMedInfoGet(nosnik, wolne), STATUS_OK);
    EXPECT_EQ(nosnik, "0");
    EXPECT_EQ(wolne, "");
}

TEST_F(UrzadzenieKorvan, WeryfikacjaParagonuWysylaPozycje) {
    EXPECT_EQ(dev.TrFvVerEnd("26-01-15 10:30", false, "2,30", "12,30", "", "K7X2", "ABC 12345678"), STATUS_OK);
    // The arguments map to si (sixth), to and va (amounts without the comma), da (date with the
    // century added), nu (seventh), nb (fifth, empty here) and fv (the flag as 0 or 1).
    EXPECT_EQ(Pozycje(Ostatnie()), "siK7X2\tto1230\tva230\tda2026-01-15 10:30\tnuABC 12345678\tnb\tfv0\t");
    EXPECT_EQ(dev.TrFvVerEnd("26-01-15 10:30", true, "2,30", "1.234,56", "F/1", "K", "U"), STATUS_OK);
    // "1.234,56" goes as "1234,56": here the dot is dropped and the comma is kept.
    EXPECT_EQ(Pozycje(Ostatnie()), "siK\tto1234,56\tva230\tda2026-01-15 10:30\tnuU\tnbF/1\tfv1\t");
}

TEST_F(UrzadzenieKorvan, WeryfikacjaLiniiLiteraStawki) {
    // A gives 0 and G gives 6. A lowercase letter, a letter past G or no letter sends vt empty,
    // and the call still succeeds.
    const std::pair<const char*, const char*> przypadki[] = {{"A", "0"}, {"G", "6"}, {"a", ""}, {"H", ""}, {"", ""}};
    for (const auto& [litera, cyfra] : przypadki) {
        SCOPED_TRACE(litera);
        EXPECT_EQ(dev.TrFvVerLine("Chleb", litera), STATUS_OK);
        EXPECT_EQ(Pozycje(Ostatnie()), std::string("naChleb\tvt") + cyfra + "\t");
    }
}

TEST_F(UrzadzenieKorvan, WeryfikacjaRaportuDobowegoWysylaPozycje) {
    EXPECT_EQ(dev.DailyRepVer("26-01-15 10:30", "K7X2", "ABC 12345678", "28,00", kSprzedaz, kFaktury, "12", "345", "67"),
              STATUS_OK);
    // The order is si, nr ("12"), nd ("345"), pa to pg, fa to fg, wa (the total "28,00" as
    // "2800"), nu, il (the last argument "67") and da.
    EXPECT_EQ(Pozycje(Ostatnie()),
              "siK7X2\tnr12\tnd345\tpa100\tpb200\tpc300\tpd400\tpe500\tpf600\tpg700\t"
              "fa010\tfb020\tfc030\tfd040\tfe050\tff060\tfg070\twa2800\tnuABC 12345678\til67\tda2026-01-15 10:30\t");
}

TEST_F(UrzadzenieKorvan, NiepelnaDataNicNieWysyla) {
    // Dates with a digit missing, with only placeholders, or empty.
    for (const char* data : {"26-01-1_ 10:30", "__-__-__ __:__", ""}) {
        SCOPED_TRACE(data);
        EXPECT_EQ(dev.TrFvVerEnd(data, false, "1", "1", "", "K", "U"), STATUS_REGEXPARSER_ERR);
        EXPECT_EQ(dev.DailyRepVer(data, "K", "U", "1", kSprzedaz, kFaktury, "1", "1", "1"), STATUS_REGEXPARSER_ERR);
    }
    // Such calls fail before sending and record no message.
    EXPECT_TRUE(peer.Odebrane().empty());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(UrzadzenieKorvan, PotwierdzenieInnegoPoleceniaToStatus3) {
    Persona([](sim::PersonaKorvan& p) {
        p.Dodaj("trfvverinit", [](const sim::ZapytanieKorvan&, sim::OdpowiedzKorvan& a, sim::PersonaKorvan&) {
            // The confirmation names "currset" instead of the command that was sent, so it is
            // refused.
            a.surowa = sim::PersonaKorvan::Ramka("currset", "", {});
        });
    });
    EXPECT_EQ(dev.TrFvVerInit(), STATUS_REGEXPARSER_ERR);
}

TEST_F(UrzadzenieKorvan, PotwierdzenieZNumeremSekwencjiPrzyjete) {
    Persona([](sim::PersonaKorvan& p) {
        p.Dodaj("trfvverinit", [](const sim::ZapytanieKorvan&, sim::OdpowiedzKorvan& a, sim::PersonaKorvan&) {
            a.surowa = sim::PersonaKorvan::Ramka("trfvverinit", "12", {});
        });
    });
    EXPECT_EQ(dev.TrFvVerInit(), STATUS_OK);
    // The request itself holds no token: the sum item follows the command's TAB directly.
    EXPECT_EQ(Ostatnie().ramka.substr(0, 14), std::string("\x02trfvverinit\t#"));
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(UrzadzenieKorvan, LicznikRamekSterownikaNieRuszany) {
    // Neither device-object call below takes a number from the driver's counter, so it must still
    // read 41 afterwards.
    LicznikRamek = 41;
    dev.CurrGet();
    EXPECT_EQ(dev.TrFvVerEnd("26-01-15 10:30", false, "2,30", "12", "", "K", "U"), STATUS_OK);
    EXPECT_EQ(Ostatnie().Wartosc("to"), "12");  // no separator: the amount goes as typed
    EXPECT_EQ(LicznikRamek, 41);
    LicznikRamek = 0;
}

TEST_F(UrzadzenieKorvan, ZaDlugaRamkaOdrzuconaBezWysylania) {
    const std::string dluga(2100, 'x');
    // A 2100-byte name makes the frame too long, and a TAB in the currency cannot go inside an
    // item. Each is refused before sending with its own message.
    EXPECT_EQ(dev.TrFvVerLine(dluga, "A"), STATUS_REGEXPARSER_ERR);
    EXPECT_EQ(dev.CurrSet("24-05-07 12:30:00", "E\tUR"), STATUS_REGEXPARSER_ERR);
    EXPECT_TRUE(peer.Odebrane().empty());
    EXPECT_EQ(komunikaty.Komunikaty().size(), 2u);
    // A long frame that fits still goes.
    const std::string graniczna(2040 - std::string("\x02trfvverline\tna\tvt0\t#XXXX\x03").size(), 'x');
    EXPECT_EQ(dev.TrFvVerLine(graniczna, "A"), STATUS_OK);
}

TEST_F(UrzadzenieKorvan, FakturySumyBezRuchuNaLinii) {
    S_D_STOT sumy;
    sumy[1] = "12,34";
    sumy[8] = "5";
    const S_D_STOT przed = sumy;
    PosStatus = 17;
    // Answered without any exchange: the totals are untouched, the status is OK and nothing goes
    // on the line.
    EXPECT_EQ(dev.InvoiceTotGet(sumy), STATUS_OK);
    EXPECT_EQ(PosStatus, STATUS_OK);
    EXPECT_EQ(sumy, przed);
    EXPECT_TRUE(peer.Odebrane().empty());
}

TEST_F(UrzadzenieKorvan, ZegarDrukarki) {
    // The simulator's default clock, returned with a two-digit year.
    EXPECT_EQ(dev.RtcGet(), "24-05-07 09:05:03");
    EXPECT_EQ(PosStatus, STATUS_OK);
    EXPECT_TRUE(Ostatnie().zTokenem) << "the clock is read through the driver";

    Persona([](sim::PersonaKorvan& p) { p.bledyPolecen["rtcget"] = 2021; });
    // A printer error, a clock not in full date-time form, or silence each give all zeros with
    // STATUS_POS_RTCGET_ERR.
    EXPECT_EQ(dev.RtcGet(), "00-00-00 00:00:00");
    EXPECT_EQ(PosStatus, STATUS_POS_RTCGET_ERR);

    Persona([](sim::PersonaKorvan& p) {
        p.bledyPolecen.clear();
        p.stan["zegar"] = "2024-05-07";
    });
    EXPECT_EQ(dev.RtcGet(), "00-00-00 00:00:00");
    EXPECT_EQ(PosStatus, STATUS_POS_RTCGET_ERR);

    Cisza();
    Persona([](sim::PersonaKorvan& p) { p.milczace.insert("rtcget"); });
    EXPECT_EQ(dev.RtcGet(), "00-00-00 00:00:00");
    EXPECT_EQ(PosStatus, STATUS_POS_RTCGET_ERR);
}

TEST_F(UrzadzenieKorvan, PrzezInterfejs) {
    // Called through the CPosDevice base, with the status then read through GetPosStatus.
    std::unique_ptr<CPosDevice> d = std::make_unique<KrvnPrtoDev>();
    EXPECT_EQ(d->CurrGet(), "PLN");
    EXPECT_EQ(GetPosStatus(), STATUS_OK);
}

TEST(KursIStawka, TekstKursu) {
    const std::tuple<const char*, bool, const char*> przypadki[] = {
        {"1234567", true, "0001,234567"}, {"", true, "0000,000000"},        {"5", true, "0000,000005"},
        {"4300000", true, "0004,300000"}, {"9999999999", true, "9999,999999"}, {"1234567", false, "0000,000000"},
    };
    // The digits are right-aligned into ten places with a comma after the fourth, so "5" gives
    // "0000,000005" and "" gives all zeros. With conversion off, the result is zeros whatever the
    // digits.
    for (const auto& [cyfry, wl, tekst] : przypadki) EXPECT_EQ(TekstKursu(wl, cyfry), tekst) << cyfry;
}

}  // namespace
