#include "velmira/answer_readers.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>

#include "core/conversion.h"
#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/error_texts.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "core/text.h"
#include "velmira/db_catalogue.h"
#include "velmira/frame.h"

namespace {

using Zegar = std::chrono::steady_clock;

const std::string kKoniecRamki = "\x1B\\";

// The last reader call on this thread (the register reader also runs on the database-file
// workers), for OstatniaWymiana().
thread_local OdpowiedzDrukarki t_ostatnia{kv::WynikWymiany::NieWyslano, false};

// The letters after ESC that start an answer frame: "R" a register's, "P" a printer's.
constexpr std::string_view kKazdyPoczatek = "RP";
// The register probe of the device detection takes a register's frame only: a printer's late
// answer is another device's.
constexpr std::string_view kPoczatekKasy = "R";

// An answer begins at its frame start, ESC "R" (register) or ESC "P" (printer), of those given:
// the last start before the first end mark ESC "\" that follows one. Bytes before it are line
// noise (a stray ESC, a cut start, the tail of an earlier frame, a frame of another start) and
// are dropped. While no end mark has come the answer runs from the last start so far; with no
// start at all nothing has begun.
std::string BezSzumu(const std::string& tekst, std::string_view poczatki = kKazdyPoczatek) {
    std::size_t start = std::string::npos;
    for (std::size_t i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i] != '\x1B') continue;
        const char nastepny = tekst[i + 1];
        if (poczatki.find(nastepny) != std::string_view::npos)
            start = i;
        else if (nastepny == '\\' && start != std::string::npos)
            break;  // the end mark of the frame begun at `start`
    }
    return start == std::string::npos ? std::string() : tekst.substr(start);
}

// What a reader gathered, and how the gathering ended: Odpowiedz when the answer came whole,
// otherwise as its wait ended (Cisza, Nieczytelna when bytes came, Porzucona, NieWyslano).
struct Zebrane {
    std::string tekst;
    kv::WynikWymiany wynik = kv::WynikWymiany::NieWyslano;
};

// Gathers until gotowe() holds on the noise-free text or the wait ends (its bound, Escape, a
// stop). A wait that got no byte at all ends the action (told once); one that ended without the
// whole answer leaves it owed on the link, with what of it came, to be drained before the next
// command (after Escape or a stop, up to the later of its command's class bound and this wait's
// own bound: the answer names no command).
template <class Warunek>
void Zbieraj(Zebrane& zebrane, int ms, bool odOstatniegoBajtu, bool usunXonXoff, Warunek gotowe,
             std::string_view poczatki = kKazdyPoczatek) {
    std::string& tekst = zebrane.tekst;
    kv::CzekanieNaUrzadzenie czekanie(ms, odOstatniegoBajtu);
    if (czekanie.Pominiete()) {
        zebrane.wynik = kv::WynikWymiany::NieWyslano;
        return;
    }
    // What came before this wait (the rest of an earlier frame) may hold the answer already.
    bool jest = !tekst.empty() && gotowe(BezSzumu(tekst, poczatki));
    while (!jest) {
        std::string kawalek;
        if (PortKomunikacyjny.DoczytajKolejke(kawalek) != 0) break;  // closed, or the read failed
        if (!kawalek.empty()) {
            czekanie.Odebrano(kawalek);
            tekst += usunXonXoff ? UsunXonXoff(kawalek) : kawalek;
            if (gotowe(BezSzumu(tekst, poczatki))) {
                jest = true;
                break;
            }
        }
        if (czekanie.NaBajty() != kv::Czekanie::Dane) {
            jest = gotowe(BezSzumu(tekst, poczatki));
            break;
        }
    }
    if (jest) {
        zebrane.wynik = kv::WynikWymiany::Odpowiedz;
        return;
    }
    zebrane.wynik = czekanie.ZakonczBezOdpowiedzi(
        [gotowe, poczatki](const std::string& t) { return gotowe(BezSzumu(t, poczatki)); }, tekst);
}

// The first two segments of a printer answer: each up to and including ESC "\", or, when none
// is left, up to and including "*" (one is appended to the text first).
std::vector<std::string> SegmentyDrukarki(std::string t) {
    t += '*';
    std::vector<std::string> seg;
    while (seg.size() < 2) {
        std::size_t p = t.find(kKoniecRamki);
        std::size_t dl;
        if (p != std::string::npos)
            dl = p + 2;
        else if ((p = t.find('*')) != std::string::npos)
            dl = p + 1;
        else
            break;
        seg.push_back(t.substr(0, dl));
        t.erase(0, dl);
    }
    return seg;
}

// The printer's answer is complete when its closing "#Z" frame is the first frame, or when two
// frames have come (a data frame and the closing one; a third frame would not be looked at).
bool OdpowiedzDrukarkiPelna(const std::string& t) {
    const std::size_t k1 = t.find(kKoniecRamki);
    if (k1 == std::string::npos) return false;
    if (t.substr(0, k1 + 2).find("#Z") != std::string::npos) return true;
    return t.find(kKoniecRamki, k1 + 2) != std::string::npos;
}

void ZakonczOdczyt(const std::string& opisy) {
    BladUrzadzenia.TekstBledu() =
        "Id: " + BladUrzadzenia.IdBledu() + "           Kod błędu: "_w + BladUrzadzenia.KodBledu();
    BladUrzadzenia.OpisyBleduRazem() = opisy;
}

}  // namespace

OdpowiedzDrukarki OdbierzDrukarki(std::uint8_t krotkieCzekanie) {
    // The short wait keeps its own bound (kKrotkieCzekanieDrukarkiMs) for a query; a command that prints first, and the long wait, end by the class of
    // the command sent.
    Zebrane zebrane;
    if (krotkieCzekanie) {
        const kv::TerminCzekania t = kv::TerminKrotkiegoCzekania(kv::kKrotkieCzekanieDrukarkiMs);
        Zbieraj(zebrane, t.ms, t.odOstatniegoBajtu, true, OdpowiedzDrukarkiPelna);
    } else
        Zbieraj(zebrane, kv::TerminPolecenia(), kv::OdOstatniegoBajtu, true, OdpowiedzDrukarkiPelna);

    const std::vector<std::string> seg = SegmentyDrukarki(BezSzumu(zebrane.tekst));
    std::string ramka;
    std::size_t ktora = 0;
    for (std::size_t i = 0; i < seg.size() && ramka.empty(); ++i)
        if (seg[i].find("#Z") != std::string::npos) ramka = seg[i], ktora = i;

    // A whole answer whose closing frame cannot be read is garbled; one that did not come whole
    // ended as its wait did.
    OdpowiedzDrukarki wynik{zebrane.wynik == kv::WynikWymiany::Odpowiedz ? kv::WynikWymiany::Nieczytelna : zebrane.wynik,
                            false};
    std::string opisy;
    if (!ramka.empty()) {
        const std::size_t z = ramka.find("#Z");
        const std::string kod = z > 2 ? ramka.substr(2, z - 2) : std::string();
        const std::size_t k = ramka.find(kKoniecRamki, z + 2);
        const std::string id = k == std::string::npos ? std::string() : ramka.substr(z + 2, k - z - 2);
        int wartosc = 0;
        if (!id.empty() && kv::CalkowitaUrzadzenia(kod, wartosc)) {
            BladUrzadzenia.OdpowiedzUrzadzenia() = seg[0];
            BladUrzadzenia.KodBledu() = kod;
            BladUrzadzenia.IdBledu() = id;
            wynik = {kv::WynikWymiany::Odpowiedz, ktora == 1};
            if (kod != "0") {
                OpisBledu(wartosc, kBladDrukarki);
                opisy = OpisyBledowRazem();
                wynik.wynik = kv::WynikWymiany::Odmowa;
            }
        }
    }
    ZakonczOdczyt(opisy);
    t_ostatnia = wynik;
    return wynik;
}

int OdbierzOdpowiedzDrukarki(std::uint8_t krotkieCzekanie) {
    return OdbierzDrukarki(krotkieCzekanie).wynik == kv::WynikWymiany::Odmowa ? 1 : 0;
}

namespace {

// The register's answer in what a reader gathered whole: a data answer fills the answer fields
// (zDanymi), an error frame the error fields and `opisy` (Odmowa, or Odpowiedz for code "0"); an
// error frame whose code is not a number cannot be read. `reszta` gets what came after the answer.
kv::WynikWymiany RozbierzOdpowiedzKasy(const std::string& zebrane, std::string_view poczatki, std::string& opisy,
                                       bool& zDanymi, std::string& reszta) {
    std::string odp = BezSzumu(zebrane, poczatki);
    const std::size_t koniec = odp.find(kKoniecRamki, 1) + 2;
    reszta = odp.substr(koniec);
    odp.resize(koniec);  // bytes after the end belong to no answer
    zDanymi = false;
    if (odp.size() >= 4 && odp[2] == '#' && odp[3] == 'Z') {
        const std::size_t k = odp.find(kKoniecRamki);
        const std::string czescId = k != std::string::npos && k > 4 ? odp.substr(4, k - 4) : std::string();
        const std::string kod = czescId.size() > 2 ? czescId.substr(2) : std::string();
        int wartosc = 0;
        if (!kv::CalkowitaUrzadzenia(kod, wartosc)) return kv::WynikWymiany::Nieczytelna;
        BladUrzadzenia.OdpowiedzUrzadzenia() = odp;
        BladUrzadzenia.KodBledu() = kod;
        BladUrzadzenia.IdBledu() = czescId.substr(0, 2);
        OpisBledu(wartosc, kBladKasy);
        opisy = OpisyBledowRazem();
        return kod == "0" ? kv::WynikWymiany::Odpowiedz : kv::WynikWymiany::Odmowa;
    }
    BladUrzadzenia.OdpowiedzUrzadzenia() = odp;
    BladUrzadzenia.KodBledu() = "0";
    BladUrzadzenia.IdBledu().clear();
    zDanymi = true;
    return kv::WynikWymiany::Odpowiedz;
}

}  // namespace

kv::WynikWymiany OdbierzKasy(std::uint8_t limit) {
    // The answer ends at the pair ESC "\" found after its first character.
    auto pelna = [](const std::string& t) { return t.size() > 1 && t.find(kKoniecRamki, 1) != std::string::npos; };
    // The limited read keeps its poll count; the unlimited one ends by the class of the command
    // sent, on model 4 not before that model's limited read would.
    const auto poczatek = Zegar::now();
    Zebrane zebrane;
    const std::string_view poczatki = kv::WSondzie() ? kPoczatekKasy : kKazdyPoczatek;
    const int limitowany = kv::TerminPolli(kv::baza::Volo(ModelKasy.TypKasy) ? kv::kPolliKasyModel4 : kv::kPolliKasy, kv::kMsNaPollKasy);
    if (limit)
        Zbieraj(zebrane, limitowany, kv::OdPoczatku, false, pelna, poczatki);
    else
        Zbieraj(zebrane,
                kv::baza::Volo(ModelKasy.TypKasy) ? std::max(kv::TerminPolecenia(), limitowany) : kv::TerminPolecenia(),
                kv::OdOstatniegoBajtu, false, pelna, poczatki);

    std::string opisy;
    kv::WynikWymiany wynik = zebrane.wynik;
    bool zDanymi = false;
    std::string reszta;
    if (wynik == kv::WynikWymiany::Odpowiedz) wynik = RozbierzOdpowiedzKasy(zebrane.tekst, poczatki, opisy, zDanymi, reszta);
    // Inside the connection's probe a refusal may be the late answer of a command from before the
    // connection: the register's own answer may still follow, and is read within the same bound,
    // counted from the send. Only when none comes is the refusal this command's.
    while (limit && kv::WSondzie() && wynik == kv::WynikWymiany::Odmowa) {
        const auto minelo = std::chrono::duration_cast<std::chrono::milliseconds>(Zegar::now() - poczatek).count();
        if (minelo >= limitowany) break;
        Zebrane dalej{std::move(reszta)};
        Zbieraj(dalej, limitowany - static_cast<int>(minelo), kv::OdPoczatku, false, pelna, poczatki);
        if (dalej.wynik != kv::WynikWymiany::Odpowiedz) {
            // Escape, a stop or the line going away ended the read-on: the query ends as that
            // wait did (and it was told), not as a refusal that may not be the register's own.
            if (kv::AkcjaZakonczona()) wynik = dalej.wynik;
            break;
        }
        std::string opisyDalej;
        const kv::WynikWymiany w = RozbierzOdpowiedzKasy(dalej.tekst, poczatki, opisyDalej, zDanymi, reszta);
        if (w == kv::WynikWymiany::Nieczytelna) break;
        wynik = w;
        opisy = std::move(opisyDalej);
    }
    ZakonczOdczyt(opisy);
    t_ostatnia = {wynik, zDanymi};
    return wynik;
}

int OdbierzOdpowiedzKasy(std::uint8_t limit) {
    switch (OdbierzKasy(limit)) {
        case kv::WynikWymiany::Odpowiedz: return 0;
        case kv::WynikWymiany::Odmowa: return 1;
        default: return 2;
    }
}

kv::WynikWymiany OstatniaWymiana() { return t_ostatnia.wynik; }
bool OdpowiedzNadeszla() { return kv::Odpowiedziala(t_ostatnia.wynik); }
bool OdpowiedzZDanymi() { return t_ostatnia.wynik == kv::WynikWymiany::Odpowiedz && t_ostatnia.zDanymi; }

std::vector<std::string> PodzielOdpowiedzDrukarki(const std::string& odpowiedz, std::size_t start,
                                                  char sep1, char sep2, std::size_t n) {
    std::vector<std::string> sloty(n);
    std::string t = odpowiedz;
    std::size_t poz = start > 0 ? start - 1 : 0;
    std::size_t k = 0;
    auto wez = [&](std::size_t znalezione) {
        if (k < n) sloty[k] = znalezione > poz ? t.substr(poz, znalezione - poz) : std::string();
        ++k;
        t.erase(znalezione, 1);
        poz = znalezione;
    };
    for (char sep : {sep1, sep2}) {
        if (sep == 0) continue;
        for (std::size_t f; (f = t.find(sep)) != std::string::npos;) wez(f);
    }
    if (std::size_t f = t.find(kKoniecRamki); f != std::string::npos) wez(f);
    return sloty;
}

OdpowiedzDrukarki WymianaDrukarki(const std::string& payload, std::uint8_t krotkieCzekanie) {
    const int w = WyslijDoDrukarki(payload);
    if (w != kWyslano && w != kBladZapisu) return {kv::WynikWymiany::NieWyslano, false};
    const OdpowiedzDrukarki o = OdbierzDrukarki(krotkieCzekanie);
    if (o.wynik == kv::WynikWymiany::Odmowa) PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem());
    return o;
}

int RozkazDrukarki(const std::string& payload, std::uint8_t krotkieCzekanie) {
    switch (WymianaDrukarki(payload, krotkieCzekanie).wynik) {
        case kv::WynikWymiany::NieWyslano: return -1;
        case kv::WynikWymiany::Odmowa: return 1;
        default: return 0;
    }
}

std::string OdbierzSurowaOdpowiedz(int ms, const std::function<bool(const std::string&)>& gotowe) {
    Zebrane zebrane;
    Zbieraj(zebrane, ms, kv::OdPoczatku, false, gotowe);
    return BezSzumu(zebrane.tekst);
}

void WyczyscBuforOdbiorczy() {
    if (char* b = PortKomunikacyjny.BuforOdbiorczy()) std::memset(b, 0, Port::kRozmiarBufora);
}
