/*
 * Extends a PersonaKorvan into a full printer. DodajPoleceniaDrukarkiKorvan seeds default values
 * into stan, then registers handlers that confirm with no items, store request items in stan,
 * answer from stan, or rewrite the dane answers of "sfsk", "stot", "scomm" and "fmrecfisc". Those
 * dane changes show up in later query answers. Handlers share state only through the persona
 * passed to them. UstawTrybFiskalny switches both fiscal flags and the fiscalisation record
 * together.
 */
#include "sim/korvan_printer_commands.h"

#include <cstdlib>

#include "core/cp1250.h"

namespace sim {

namespace {

// Commands that the printer carries out and confirms without answer items.
constexpr const char* kBezOdpowiedzi[] = {
    "dspcmd",   "dsptxtline", "dsptxt",    "dailyrep", "monthlyrep", "periodicrepbynumbers", "periodicrepbydates",
    "cashstaterep", "dbchkstart", "dbchkline", "dbchkend", "trinit", "trfvinit", "trline", "trend",
    "prncancel", "opendrwr",  "trfvverinit", "trfvverline", "trfvverend", "dailyrepver",
};

// Index i pairs with position kPierwszaStawkaSfsk + i in the "sfsk" answer.
constexpr const char* kKodyStawek[7] = {"va", "vb", "vc", "vd", "ve", "vf", "vg"};
// Position of rate A among the items of the "sfsk" answer.
constexpr std::size_t kPierwszaStawkaSfsk = 4;
// Position of the number of VAT-rate changes among the items of the "sfsk" answer.
constexpr std::size_t kLiczbaZmianSfsk = 3;

void Domyslne(PersonaKorvan& p) {
    // emplace leaves keys that are already present, so values a test put into stan before adding
    // the commands survive.
    auto ustaw = [&](const char* k, const std::string& v) { p.stan.emplace(k, v); };
    ustaw("naglowek", "&b&cFIRMA TESTOWA\n&cul. Długa 1\n\n\n\n\n\n\n\n\n"_w);
    ustaw("zegar", "2024-05-07 09:05:03");
    ustaw("waluta", "PLN");
    ustaw("kurs_on", "N");
    ustaw("kurs_ra", "0");
    ustaw("kurs_na", "EUR");
    ustaw("kurs_di", "N");
    ustaw("ec_bufor", "1024");
    ustaw("ec_nosnik", "1");
    ustaw("ec_wolne", "2048000");
    ustaw("plu_vat", "101,00");
    ustaw("plu_blokada", "N");
}

// Returns the first item with the code, or an empty string when there is none. UstawPozycje
// likewise changes only the first match and appends when nothing matches.
std::string WartoscPozycji(const std::vector<PozycjaKorvan>& pozycje, const std::string& kod) {
    for (const auto& p : pozycje)
        if (p.kod == kod) return p.wartosc;
    return {};
}

void UstawPozycje(std::vector<PozycjaKorvan>& pozycje, const std::string& kod, const std::string& wartosc) {
    for (auto& p : pozycje)
        if (p.kod == kod) {
            p.wartosc = wartosc;
            return;
        }
    pozycje.push_back({kod, wartosc});
}

}  // namespace

// Turning fiscal mode off blanks the moment and NIP of the record rather than removing those
// items.
void UstawTrybFiskalny(PersonaKorvan& p, bool fiskalny) {
    const std::string tn = fiskalny ? "T" : "N";
    UstawPozycje(p.dane["scomm"], "fm", tn);
    UstawPozycje(p.dane["sfsk"], "fs", tn);
    auto& zapis = p.dane["fmrecfisc"];
    // The fiscalisation record: the moment (the clock without its seconds) and the NIP.
    UstawPozycje(zapis, "da", fiskalny ? p.stan["zegar"].substr(0, 16) : std::string());
    UstawPozycje(zapis, "ni", fiskalny ? p.stan["nip"] : std::string());
}

void DodajPoleceniaDrukarkiKorvan(PersonaKorvan& p) {
    Domyslne(p);
    // These handlers leave the answer empty, so Obsluz sends back the word with no items.
    for (const char* k : kBezOdpowiedzi) p.Dodaj(k, [](const ZapytanieKorvan&, OdpowiedzKorvan&, PersonaKorvan&) {});

    p.Dodaj("hdrset", [](const ZapytanieKorvan& z, OdpowiedzKorvan&, PersonaKorvan& p) {
        p.stan["naglowek"] = z.Wartosc("tx");
    });
    p.Dodaj("hdrget", [](const ZapytanieKorvan&, OdpowiedzKorvan& o, PersonaKorvan& p) {
        // The printer sends the ten lines without the LF after the last one.
        std::string tx = p.stan["naglowek"];
        if (!tx.empty() && tx.back() == '\n') tx.pop_back();
        o.pozycje = {{"tx", tx}};
    });
    p.Dodaj("vatset", [](const ZapytanieKorvan& z, OdpowiedzKorvan&, PersonaKorvan& p) {
        auto& sfsk = p.dane["sfsk"];
        // Pads with empty items so that positions 4..10 exist. Rates go in by position, because
        // the code "vc" also names the change counter at position 3.
        if (sfsk.size() < kPierwszaStawkaSfsk + 7) sfsk.resize(kPierwszaStawkaSfsk + 7);
        bool zmiana = false;
        for (int i = 0; i < 7; ++i) {
            const std::string stawka = z.Wartosc(kKodyStawek[i]);
            // A rate missing from the request is stored empty, and it counts as a change when the
            // old value was not empty.
            zmiana = zmiana || sfsk[kPierwszaStawkaSfsk + i].wartosc != stawka;
            sfsk[kPierwszaStawkaSfsk + i] = {kKodyStawek[i], stawka};
            // The totals answer tells the rates in force too, without leading zeros ("8,00").
            std::string bezZer = stawka;
            while (bezZer.size() > 1 && bezZer[0] == '0' && bezZer[1] >= '0' && bezZer[1] <= '9') bezZer.erase(0, 1);
            UstawPozycje(p.dane["stot"], kKodyStawek[i], bezZer);
        }
        // The fiscal memory counts each change of the rates.
        if (zmiana && sfsk.size() > kLiczbaZmianSfsk) {
            auto& liczba = sfsk[kLiczbaZmianSfsk].wartosc;
            liczba = std::to_string(std::atoi(liczba.c_str()) + 1);
        }
    });
    p.Dodaj("fiscalize", [](const ZapytanieKorvan& z, OdpowiedzKorvan&, PersonaKorvan& p) {
        p.stan["nip"] = z.Wartosc("ni");
        // A printer that is not fiscal becomes fiscal for good, fiscalised now with this NIP.
        if (WartoscPozycji(p.dane["scomm"], "fm") != "T") UstawTrybFiskalny(p, true);
    });
    p.Dodaj("rtcget", [](const ZapytanieKorvan&, OdpowiedzKorvan& o, PersonaKorvan& p) {
        o.pozycje = {{"da", p.stan["zegar"]}};
    });
    p.Dodaj("rtcset", [](const ZapytanieKorvan& z, OdpowiedzKorvan& o, PersonaKorvan& p) {
        // "yyyy-mm-dd,hh:mm"; the seconds start again at 0.
        std::string da = z.Wartosc("da");
        // A valid value is 16 characters with the comma at index 10. Anything else gets command
        // error 2050 and leaves the clock unchanged.
        if (da.size() != 16 || da[10] != ',') {
            o.bladPolecenia = 2050;
            return;
        }
        // The space matches the stan clock format that rtcget returns and UstawTrybFiskalny cuts.
        da[10] = ' ';
        p.stan["zegar"] = da + ":00";
    });
    p.Dodaj("maintenance", [](const ZapytanieKorvan& z, OdpowiedzKorvan&, PersonaKorvan& p) {
        p.stan["serwis_telefon"] = z.Wartosc("te");
        p.stan["serwis_data"] = z.Wartosc("da");
    });
    p.Dodaj("dbchkplu", [](const ZapytanieKorvan&, OdpowiedzKorvan& o, PersonaKorvan& p) {
        o.pozycje = {{"vt", p.stan["plu_vat"]}, {"bl", p.stan["plu_blokada"]}};
    });

    // The device object's commands.
    p.Dodaj("currget", [](const ZapytanieKorvan&, OdpowiedzKorvan& o, PersonaKorvan& p) {
        o.pozycje = {{"na", p.stan["waluta"]}};
    });
    p.Dodaj("currset", [](const ZapytanieKorvan& z, OdpowiedzKorvan&, PersonaKorvan& p) {
        p.stan["waluta"] = z.Wartosc("na");
        p.stan["waluta_data"] = z.Wartosc("da");
    });
    p.Dodaj("currrateget", [](const ZapytanieKorvan&, OdpowiedzKorvan& o, PersonaKorvan& p) {
        o.pozycje = {{"on", p.stan["kurs_on"]}, {"ra", p.stan["kurs_ra"]}, {"na", p.stan["kurs_na"]}, {"di", p.stan["kurs_di"]}};
    });
    p.Dodaj("currrateset", [](const ZapytanieKorvan& z, OdpowiedzKorvan&, PersonaKorvan& p) {
        p.stan["kurs_on"] = z.Wartosc("on");
        p.stan["kurs_ra"] = z.Wartosc("ra");
        p.stan["kurs_na"] = z.Wartosc("na");
        p.stan["kurs_di"] = z.Wartosc("di");
    });
    p.Dodaj("ecbufinfoget", [](const ZapytanieKorvan&, OdpowiedzKorvan& o, PersonaKorvan& p) {
        o.pozycje = {{"sf", p.stan["ec_bufor"]}};
    });
    p.Dodaj("ecmedinfoget", [](const ZapytanieKorvan&, OdpowiedzKorvan& o, PersonaKorvan& p) {
        o.pozycje = {{"pr", p.stan["ec_nosnik"]}, {"sf", p.stan["ec_wolne"]}};
    });
}

// Returns a persona that has the constructor's query commands plus the printer commands above.
std::shared_ptr<PersonaKorvan> NowaPelnaPersonaKorvan() {
    auto p = NowaPersonaKorvan();
    DodajPoleceniaDrukarkiKorvan(*p);
    return p;
}

}  // namespace sim
