#include "korvan/exchange.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "korvan/error_texts.h"
#include "korvan/frame.h"
#include "korvan/records.h"

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

// The frame inside the gathered bytes: what follows the STX that starts the first complete
// STX..ETX run (a later STX before the ETX starts it again, so garbage before a frame does not
// count). False when no complete frame is there.
bool WytnijRamke(const std::string& dane, std::string& tresc, std::size_t* etx = nullptr) {
    std::size_t start = std::string::npos;
    for (std::size_t i = 0; i < dane.size(); ++i) {
        if (dane[i] == kStx) {
            start = i + 1;
        } else if (dane[i] == kEtx && start != std::string::npos) {
            tresc = dane.substr(start, i - start);
            if (etx) *etx = i;
            return true;
        }
    }
    return false;
}

bool RamkaKompletna(const std::string& dane) {
    std::string t;
    return WytnijRamke(dane, t);
}

// Leading decimal digits as a number (0 when there are none); long runs cannot overflow.
std::int32_t KodZCyfr(const std::string& t) {
    std::int32_t w = 0;
    for (std::size_t i = 0; i < t.size() && i < 9; ++i) {
        if (t[i] < '0' || t[i] > '9') break;
        w = w * 10 + (t[i] - '0');
    }
    return w;
}

std::string BezZnakuZapytania(const std::string& t) { return (!t.empty() && t[0] == '?') ? t.substr(1) : t; }

std::string TekstBleduDf(std::int32_t kod, std::uint8_t rodzaj) {
    std::string komunikat, sposob;
    DfErrorText(kod, rodzaj, komunikat, sposob);
    return komunikat;
}

void PokazBladRamki(const CiecieDf& c) {
    const std::string kod = c.pozycje.size() > 1 ? BezZnakuZapytania(c.pozycje[1]) : std::string();
    std::string polecenie, pole;
    bool jestPolecenie = false, jestPole = false;
    for (std::size_t i = 2; i < c.pozycje.size(); ++i) {
        const std::string& p = c.pozycje[i];
        if (!jestPolecenie && p.rfind("cm", 0) == 0) polecenie = p.substr(2), jestPolecenie = true;
        else if (!jestPole && p.rfind("fd", 0) == 0) pole = p.substr(2), jestPole = true;
    }
    std::string komunikat = "Błąd ramki (kod błędu: #"_w + kod + ")";
    if (jestPolecenie && !polecenie.empty()) komunikat += "\r\npolecenie: " + polecenie;
    if (jestPole && !pole.empty()) {
        // Each item under its own label; without a command line the field starts its own line.
        komunikat += (jestPolecenie && !polecenie.empty()) ? ",\tpole: " : "\r\npole: ";
        komunikat += pole;
    }
    PokazBlad(komunikat, TekstBleduDf(KodZCyfr(kod), 1));
}

void PokazBladPolecenia(const std::string& pozycja) {
    const std::string kod = BezZnakuZapytania(pozycja);
    PokazBlad("Błąd (kod błędu: "_w + kod + ")", TekstBleduDf(KodZCyfr(kod), 0));
}

bool ToSamoPolecenie(const std::string& echo, const std::string& komenda) {
    if (echo == komenda) return true;
    return !komenda.empty() && komenda[0] == '!' && echo == komenda.substr(1);
}

void Wyczysc(PolaDf& pola) {
    for (auto& p : pola) p.clear();
}

}  // namespace

CiecieDf DfTnijOdpowiedz(const std::string& bajty, PolaDf& pola) {
    CiecieDf c;
    std::string biezacy;
    auto zapisz = [&](const std::string& tekst, bool calosc) {
        c.pozycje.push_back(tekst);
        if (c.liczbaPol < pola.size()) {
            if (calosc || c.liczbaPol == 0)
                pola[c.liczbaPol] = tekst;
            else
                pola[c.liczbaPol] = tekst.size() > 2 ? tekst.substr(2) : std::string();
        }
        ++c.liczbaPol;
    };
    std::size_t i = 0;
    while (i < bajty.size()) {
        const char z = bajty[i];
        if (biezacy.empty()) {
            if (z == '#') {
                c.doKrzyzyka = true;
                break;
            }
            if (z == '?' || z == '@') {
                const std::size_t tab = bajty.find('\t', i);
                if (tab == std::string::npos) break;  // cut inside the item: nothing stored
                if (z == '?') zapisz(bajty.substr(i, tab - i), true);
                i = tab + 1;
                continue;
            }
        }
        if (z == '\t') {
            zapisz(biezacy, false);
            biezacy.clear();
        } else {
            biezacy += z;
        }
        ++i;
    }
    return c;
}

int DfSendFrame(std::int32_t rodzaj, const std::string& ramka, std::int32_t dlugosc) {
    if (rodzaj != 0 || !PortKomunikacyjny.IsOpen() || !kv::MoznaWyslac()) return -1;
    const std::size_t n = dlugosc < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(dlugosc), ramka.size());
    for (std::size_t i = 0; i < n; ++i)
        if (PortKomunikacyjny.WriteByte(static_cast<unsigned char>(ramka[i])) != 0) return -1;
    return n > 0 ? 0 : -1;
}

kv::WynikWymiany DfCzytajOdpowiedz(PolaDf& pola, std::size_t n, std::uint8_t szybko, const std::string& komenda) {
    pola.resize(n);
    if (!PortKomunikacyjny.IsOpen()) return kv::WynikWymiany::NieWyslano;
    if (char* b = PortKomunikacyjny.BuforNadawczy()) std::memset(b, 0, Port::kRozmiarBufora);
    if (char* b = PortKomunikacyjny.BuforOdbiorczy()) std::memset(b, 0, Port::kRozmiarBufora);

    // The first byte: a short wait for the quick probes; otherwise steps repeated while the
    // printer stays silent, up to the bound of the command's class (a printer prints a report
    // before it answers).
    kv::CzekanieNaUrzadzenie czekanie(szybko ? kv::Termin(kv::kDfPierwszyBajtSzybkoMs) : kv::TerminPolecenia(),
                                      kv::OdOstatniegoBajtu);
    if (czekanie.Pominiete()) return kv::WynikWymiany::NieWyslano;
    // A wait that ends without the whole frame leaves it owed: the next command drains it until
    // the line has been quiet a while (a late frame that comes after names its command and is
    // dropped below).
    const auto bezOdpowiedzi = [&czekanie] { return czekanie.ZakonczBezOdpowiedzi(RamkaKompletna, {}, kv::Zaleglosc::PoCiszy); };
    std::string dane;
    while (dane.empty()) {
        if (czekanie.NaBajty(szybko ? -1 : kv::Termin(kv::kDfKrokCzekaniaMs)) == kv::Czekanie::Dane) {
            unsigned char pierwszy = 0;
            if (PortKomunikacyjny.ReadByteTimed(0, &pierwszy) != 0) continue;
            const std::string bajt(1, static_cast<char>(pierwszy));
            czekanie.Odebrano(bajt);
            if (czekanie.CosOdebrano()) dane = bajt;  // XON and XOFF are not the answer
        } else if (czekanie.Wynik() != kv::Czekanie::Dane) {
            return bezOdpowiedzi();  // silence, Escape or a stop: the action ends
        }
    }

    // The rest: gathered until the frame is complete, the buffer is full or the line falls
    // silent. Once the frame has begun (STX), a pause longer than przerwa ends it; stray bytes
    // before the STX do not shorten the wait for the frame itself. A whole frame that names
    // another command (a late answer) is dropped and the gathering goes on.
    const int przerwa = kv::Termin(szybko ? kv::kDfPrzerwaSzybkoMs : kv::kDfPrzerwaMs);
    char bufor[Port::kRozmiarBufora];
    std::string tresc;
    std::size_t etx = 0;
    CiecieDf c;
    for (;;) {
        while (dane.size() < Port::kRozmiarBufora && !RamkaKompletna(dane)) {
            // Before the STX: up to the command's bound; inside the frame: the gap.
            const int krok = dane.find(kStx) == std::string::npos ? -1 : przerwa;
            if (czekanie.NaBajty(krok) != kv::Czekanie::Dane) break;
            unsigned przeczytano = 0;
            const unsigned miejsce = static_cast<unsigned>(Port::kRozmiarBufora - dane.size());
            if (PortKomunikacyjny.Read(miejsce, &przeczytano, bufor) != 0) break;
            dane.append(bufor, przeczytano);
            czekanie.Odebrano(std::string_view(bufor, przeczytano));
        }
        // Escape or a stop in the middle of an answer ends the action all the same.
        if (czekanie.Wynik() == kv::Czekanie::Przerwano || czekanie.Wynik() == kv::Czekanie::Zatrzymano ||
            !WytnijRamke(dane, tresc, &etx)) {
            PortKomunikacyjny.PurgeRx();
            return bezOdpowiedzi();  // silence after garbage, a cut answer, Escape, a stop
        }
        Wyczysc(pola);
        c = DfTnijOdpowiedz(tresc, pola);
        const std::string echo = c.pozycje.empty() ? std::string() : c.pozycje[0];
        const bool blad = echo == "ERR" || (c.pozycje.size() > 1 && !c.pozycje[1].empty() && c.pozycje[1][0] == '?');
        if (!c.doKrzyzyka || blad || komenda.empty() || echo.empty() || ToSamoPolecenie(echo, komenda)) break;
        Wyczysc(pola);
        dane.erase(0, etx + 1);
    }
    PortKomunikacyjny.PurgeRx();

    if (!c.doKrzyzyka) {
        Wyczysc(pola);
        return kv::WynikWymiany::Nieczytelna;
    }
    if (!c.pozycje.empty() && c.pozycje[0] == "ERR") {
        PokazBladRamki(c);
        return kv::WynikWymiany::Odmowa;
    }
    if (c.pozycje.size() > 1 && !c.pozycje[1].empty() && c.pozycje[1][0] == '?') {
        PokazBladPolecenia(c.pozycje[1]);
        return kv::WynikWymiany::Odmowa;
    }
    if (c.pozycje.empty() || c.pozycje[0].empty()) {
        Wyczysc(pola);
        return kv::WynikWymiany::Nieczytelna;
    }
    if (c.liczbaPol < 2 && !pola.empty()) pola[0] = "NOERR";
    return kv::WynikWymiany::Odpowiedz;
}

PolaDf* DfReadAnswer(PolaDf& pola, std::size_t n, std::uint8_t szybko, const std::string& komenda) {
    return DfCzytajOdpowiedz(pola, n, szybko, komenda) == kv::WynikWymiany::Odmowa ? nullptr : &pola;
}

PolaDf* DfParseAnswerFile(PolaDf& pola) {
    KursorZajety kursor;
    if (pola.empty()) return nullptr;
    std::ifstream plik(pola[0], std::ios::binary);
    if (!plik) return nullptr;
    std::string dane((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
    Wyczysc(pola);
    DfTnijOdpowiedz(dane, pola);
    return &pola;
}

std::string DfPozycja(const std::string& kod, const std::string& wartosc) { return kod + wartosc + '\t'; }

OdpowiedzDf DfWymiana(const std::string& komenda, const std::string& parametry, std::size_t n, bool szybko) {
    OdpowiedzDf o;
    o.pola.assign(n, std::string());
    // A later command of an action that ended by silence or Escape goes nowhere and says nothing;
    // an earlier command's answer still owed is drained first.
    if (!kv::PrzedWyslaniem()) return o;
    TransportDf.Rodzaj = 0;
    // A frame that cannot go out as it is takes no number and sends nothing.
    const std::string powod = DfPowodOdmowyRamki(komenda, parametry, DfToken(std::to_string(LicznikRamek)));
    if (!powod.empty()) {
        DfPokazOdmoweRamki(powod);
        return o;
    }
    const std::string token = DfToken(std::to_string(DfNastepnyNumerRamki()));
    std::string ramka;
    std::int32_t dlugosc = 0;
    DfMakeFrame(komenda, parametry, token, dlugosc, ramka);
    kv::UstawPolecenie(kv::Rodzina::DrukarkaKorvan, komenda);
    o.wyslano = DfSendFrame(TransportDf.Rodzaj, ramka, dlugosc) == 0;
    // A frame the link could not write (the device gone from the port) gets no answer either.
    if (!o.wyslano && PortKomunikacyjny.IsOpen())
        kv::ZakonczAkcje(PortKomunikacyjny.Rozlaczone() ? kv::Czekanie::Rozlaczono : kv::Czekanie::Termin);
    if (!o.wyslano) return o;
    o.wymiana = DfCzytajOdpowiedz(o.pola, n, szybko ? 1 : 0, komenda);
    o.wynik = o.wymiana != kv::WynikWymiany::Odmowa;
    return o;
}

bool DfWymianaNoerr(const std::string& komenda, const std::string& parametry, bool szybko) {
    const OdpowiedzDf o = DfWymiana(komenda, parametry, 4, szybko);
    return o.wynik && o.pola[0] == "NOERR";
}
