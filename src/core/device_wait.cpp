#include "core/device_wait.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"

namespace kv {

const std::string kKomunikatCisza = "Urządzenie nie odpowiada."_w;
const std::string kSposobCisza = "Sprawdź połączenie urządzenia z komputerem."_w;
const std::string kKomunikatPrzerwano = "Przerwano oczekiwanie na odpowiedź urządzenia."_w;
const std::string kSposobPrzerwano = "Urządzenie mogło wykonać polecenie: sprawdź jego stan, zanim je powtórzysz."_w;
const std::string kSposobRozlaczono =
    "Łącze z urządzeniem zostało rozłączone. Sprawdź kabel, a potem połącz się ponownie przez „Wybór urządzenia”."_w;
const std::string kKomunikatZalegla = "Urządzenie nie zakończyło jeszcze przerwanego polecenia. Nic nie zostało wysłane."_w;
const std::string kSposobZalegla =
    "Poczekaj, aż urządzenie skończy (na przykład wydruk), i powtórz operację. Jeśli urządzenie zostało wyłączone, "
    "połącz się z nim ponownie przez „Wybór urządzenia”."_w;

namespace {

using Zegar = std::chrono::steady_clock;

// Slices of a wait: short on the window thread (the windows are served between them), longer
// elsewhere (only the stop flag is looked at).
constexpr int kPlasterOkienMs = 20;
constexpr int kPlasterWatkuMs = 50;
constexpr int kLaskaStopuMs = 150;

std::atomic<OpiekaCzekania*> g_opieka{nullptr};
std::atomic<int> g_czekania{0};
std::atomic<int> g_czekaniaOkien{0};
// What Escape off the window thread ends: the run of an action begun there (a database
// worker's), its waits and sends from then on, or, outside any action, the wait running there.
// The running ones by number (0 none), and the one Escape ended: numbers come from one counter
// and are never reused, so an Escape reaches no later run or wait.
std::atomic<long long> g_numerCzekania{0};
std::atomic<long long> g_akcjaWatku{0};
std::atomic<long long> g_czekanieWatku{0};
std::atomic<long long> g_escapeWatku{0};

struct StanBiezacejAkcji {
    KoniecAkcji koniec = KoniecAkcji::Trwa;
    bool powiedziano = false;
    bool bezZamykania = false;  // Escape or a stop ended a closing command's wait
};
thread_local int t_akcje = 0;     // open AkcjaUrzadzenia on this thread
thread_local StanBiezacejAkcji t_stan;
thread_local int t_sondy = 0;
thread_local int t_zamykajace = 0;  // open PolecenieZamykajace on this thread
thread_local int t_czekania = 0;  // waits on this thread (a nested one is refused)
thread_local long long t_numerAkcji = 0;  // the action begun off the window thread, for Escape

// Microseconds: a bound of whole milliseconds is never cut short by rounding.
long long Teraz() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Zegar::now().time_since_epoch()).count();
}

long long Mikro(Zegar::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}
Zegar::time_point Chwila(long long us) { return Zegar::time_point(std::chrono::microseconds(us)); }

// Whole milliseconds still to go until `koniec`, rounded up.
int MsDo(long long koniec) {
    const long long us = koniec - Teraz();
    return us <= 0 ? 0 : static_cast<int>((us + 999) / 1000);
}

bool NaWatkuOkien() {
    OpiekaCzekania* o = g_opieka.load();
    return o && o->NaWatkuOkien();
}

bool XonXoff(char c) { return c == '\x11' || c == '\x13'; }

// Escape has ended this thread's run (an action begun off the window thread).
bool EscapeAkcji() { return t_numerAkcji != 0 && g_escapeWatku.load() == t_numerAkcji; }

// A closing command of an action that ended by silence or Escape still goes out.
bool ZamykanieMimoKonca() {
    return t_zamykajace > 0 && t_akcje > 0 && !t_stan.bezZamykania &&
           (t_stan.koniec == KoniecAkcji::Cisza || t_stan.koniec == KoniecAkcji::Przerwano);
}

// Escape, silence and a line gone are told once per action; a stop is not told.
void Powiedz(KoniecAkcji koniec) {
    if (koniec == KoniecAkcji::Przerwano)
        PowiedzRaz(kKomunikatPrzerwano, kSposobPrzerwano);
    else if (koniec == KoniecAkcji::Cisza)
        PowiedzRaz(kKomunikatCisza, kSposobCisza);
    else if (koniec == KoniecAkcji::Rozlaczono)
        PowiedzRaz(kKomunikatCisza, kSposobRozlaczono);
    else if (koniec == KoniecAkcji::Zalegla)
        PowiedzRaz(kKomunikatZalegla, kSposobZalegla);
}

// How long a closing command of an ended action waits for its answer: the short class bound;
// after a step the device was silent at, the status byte's wait, so that a silent VELMIRA printer
// or register costs the action one bound, not two. The KORVAN route keeps the short bound.
int TerminZamykajacego() {
    int ms = TerminKlasy(Klasa::Krotka);
    if (t_stan.koniec == KoniecAkcji::Cisza && RodzinaPolecenia() != Rodzina::DrukarkaKorvan)
        ms = std::min(ms, Termin(kCzekanieNaStatusMs));
    return ms;
}

// Nothing went out because an earlier command's answer was still owed when its drain ended
// (how: Escape, a stop, or Termin, its bound): the action ends, its closing commands with it,
// and the person is told, also after what the action told before (a stop is not told). Within
// one action this happens once: nothing is sent after it.
void NieWyslanoPrzezZalegla(Czekanie jak) {
    t_stan.bezZamykania = true;
    if (t_stan.koniec == KoniecAkcji::Trwa)
        t_stan.koniec = jak == Czekanie::Zatrzymano ? KoniecAkcji::Zatrzymano : KoniecAkcji::Zalegla;
    if (jak == Czekanie::Zatrzymano) return;
    t_stan.powiedziano = true;
    PokazBlad(kKomunikatZalegla, kSposobZalegla);
}

bool Porzucone(Czekanie c) { return c == Czekanie::Przerwano || c == Czekanie::Zatrzymano; }

}  // namespace

// ---- The wait ----

CzekanieNaUrzadzenie::CzekanieNaUrzadzenie(int terminMs, bool odOstatniegoBajtu, Port& lacze)
    : CzekanieNaUrzadzenie(Rodzaj::NaOdpowiedz, terminMs, odOstatniegoBajtu, lacze) {}

CzekanieNaUrzadzenie::CzekanieNaUrzadzenie(Rodzaj rodzaj, int terminMs, bool odOstatniegoBajtu, Port& lacze)
    : lacze_(lacze),
      start_(Teraz()),
      odnowiono_(start_),
      terminMs_(std::max(0, terminMs)),
      terminCzytnikaMs_(terminMs_),
      odOstatniego_(odOstatniegoBajtu),
      zalegla_(rodzaj == Rodzaj::Zalegla) {
    // Outside an action every wait stands alone. A wait inside another (from a window served
    // meanwhile), or while another thread waits on the link, would take that wait's bytes: it
    // does not run; nor does one of an action that has ended.
    if (t_akcje == 0) t_stan = {};
    const bool zamykanie = ZamykanieMimoKonca();
    pominiete_ = (AkcjaZakonczona() && !zamykanie) || t_czekania > 0 || g_czekania.load() > 0;
    if (pominiete_) {
        zakonczone_ = true;
        wynik_ = Czekanie::Termin;
        return;
    }
    if (zamykanie && !zalegla_) {
        const int ms = TerminZamykajacego();
        // Cut short after Escape only: after silence the device is as silent to the closing
        // command, whose answer is then owed as the silent step's is.
        skrocony_ = ms < terminMs_ && t_stan.koniec == KoniecAkcji::Przerwano;
        terminMs_ = std::min(terminMs_, ms);
    }
    ++t_czekania;
    ++g_czekania;
    naWatkuOkien_ = NaWatkuOkien();
    if (naWatkuOkien_) {
        ++g_czekaniaOkien;
        if (OpiekaCzekania* o = g_opieka.load()) o->Poczatek();
    } else {
        numer_ = ++g_numerCzekania;
        g_czekanieWatku.store(numer_);
    }
    kursor_.emplace();
}

CzekanieNaUrzadzenie::~CzekanieNaUrzadzenie() {
    if (pominiete_) return;
    kursor_.reset();
    if (naWatkuOkien_) {
        // The windows' last round (input that came meanwhile is dropped) still counts as the
        // link's wait: nothing run from it may start an exchange.
        --g_czekaniaOkien;
        // Bytes that came before the bound are not silence, however the reader judged them.
        const Czekanie jak = wynik_ == Czekanie::Termin && odebrano_ ? Czekanie::Dane : wynik_;
        if (OpiekaCzekania* o = g_opieka.load()) o->Koniec(jak);
    }
    long long numer = numer_;
    if (numer_ != 0) g_czekanieWatku.compare_exchange_strong(numer, 0);
    --g_czekania;
    --t_czekania;
}

int CzekanieNaUrzadzenie::MsOdPoczatku() const { return static_cast<int>((Teraz() - start_) / 1000); }

// A stop asked of a database worker gives an answer already on its way 150 ms more (it finishes
// its record; the worker stops before the next one), then the wait ends: seen within one slice,
// a stop ends a worker's wait within 0.2 s; a drain, which has no record to finish, at once.
// Elsewhere a stop flag left set ends no wait.
bool CzekanieNaUrzadzenie::Zatrzymac() {
    if (!StopPrzerywaCzekanie()) return false;
    if (zalegla_) return true;
    if (stopOd_ < 0) stopOd_ = Teraz();
    return Teraz() - stopOd_ >= kLaskaStopuMs * 1000LL;
}

bool CzekanieNaUrzadzenie::Przerwac() {
    if (naWatkuOkien_) {
        OpiekaCzekania* o = g_opieka.load();
        return o && o->Obsluz(MsOdPoczatku());
    }
    return (numer_ != 0 && g_escapeWatku.load() == numer_) || EscapeAkcji();
}

int CzekanieNaUrzadzenie::MsDoTerminu() const {
    const long long od = odOstatniego_ ? odnowiono_ : start_;
    return MsDo(od + terminMs_ * 1000LL);
}

bool CzekanieNaUrzadzenie::MinalTermin() const { return MsDoTerminu() <= 0; }

void CzekanieNaUrzadzenie::Odebrano(std::string_view bajty) {
    if (std::any_of(bajty.begin(), bajty.end(), [](char c) { return !XonXoff(c); })) {
        odebrano_ = true;
        odnowiono_ = Teraz();
    }
}

Czekanie CzekanieNaUrzadzenie::NaBajty(int maksMs) {
    if (Porzucone(wynik_) || wynik_ == Czekanie::Rozlaczono || pominiete_) return wynik_;
    const long long koniecKroku = maksMs >= 0 ? Teraz() + maksMs * 1000LL : -1;
    const platform::SerialFd& fd = lacze_.Urzadzenie();
    for (;;) {
        if (Przerwac()) return wynik_ = Czekanie::Przerwano;
        if (!naWatkuOkien_ && Zatrzymac()) return wynik_ = Czekanie::Zatrzymano;
        if (!lacze_.IsOpen()) return wynik_ = Czekanie::Termin;
        if (lacze_.Rozlaczone()) return wynik_ = Czekanie::Rozlaczono;
        int zostalo = MsDoTerminu();
        if (koniecKroku >= 0) zostalo = std::min(zostalo, MsDo(koniecKroku));
        const int plaster = std::min(zostalo, naWatkuOkien_ ? kPlasterOkienMs : kPlasterWatkuMs);
        const long long przed = Teraz();
        if (fd.CzekajNaDane(plaster)) return Czekanie::Dane;
        if (lacze_.Rozlaczone()) return wynik_ = Czekanie::Rozlaczono;
        if (zostalo <= 0) return MinalTermin() ? (wynik_ = Czekanie::Termin) : Czekanie::Termin;
        // A line that reports a hang-up answers the poll at once: do not spin on it.
        if (Teraz() - przed < plaster * 1000LL) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(plaster, 5)));
    }
}

bool CzekanieNaUrzadzenie::Pauza(int ms) {
    if (pominiete_) return false;
    const long long koniec = Teraz() + ms * 1000LL;
    for (;;) {
        if (Przerwac() && !bezEscape_) {
            wynik_ = Czekanie::Przerwano;
            return false;
        }
        if (!naWatkuOkien_ && Zatrzymac()) {
            wynik_ = Czekanie::Zatrzymano;
            return false;
        }
        const int zostalo = MsDo(koniec);
        if (zostalo <= 0) return true;
        const int plaster = std::min(zostalo, naWatkuOkien_ ? kPlasterOkienMs : kPlasterWatkuMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(plaster));
    }
}

Czekanie CzekanieNaUrzadzenie::Zakoncz() {
    if (zakonczone_) return wynik_;
    zakonczone_ = true;
    // A reader that stopped on a failed read has not asked NaBajty: the line may be gone.
    if (!Porzucone(wynik_) && lacze_.Rozlaczone()) wynik_ = Czekanie::Rozlaczono;
    if (Porzucone(wynik_) || wynik_ == Czekanie::Rozlaczono)
        ZakonczAkcje(wynik_);
    else if (!odebrano_ && lacze_.IsOpen())  // a closed port was told by the send step
        ZakonczAkcje(wynik_ = Czekanie::Termin);
    return wynik_;
}

void CzekanieNaUrzadzenie::BezOdpowiedzi(Port::KoniecOdpowiedzi koniec, std::string zebrane, Zaleglosc jak) {
    if (pominiete_ || !lacze_.IsOpen() || lacze_.Rozlaczone()) return;  // nothing comes any more
    // Cut short: Escape, a stop, or a closing command's bound, cut below its own after Escape,
    // passed. A wait that ran its own bound (silence) is not.
    const bool przerwana = Porzucone(wynik_) || (skrocony_ && wynik_ == Czekanie::Termin);
    if (!przerwana && t_sondy > 0) return;  // a probe's silence: another kind of device
    Port::Zalegla z{.koniec = std::move(koniec), .zebrane = std::move(zebrane)};
    if (przerwana && jak == Zaleglosc::DoTerminuKlasy) {
        // The device may still answer as long as its reader would have waited, and at least
        // within its command's class bound (a VOLO's register read lasts longer than its class),
        // counted from the later of the command's last byte sent and the answer's last byte
        // received.
        z.przerwana = true;
        z.terminMs = std::max(TerminPolecenia(), terminCzytnikaMs_);
        z.od = std::max(lacze_.OstatniZapis(), Chwila(odebrano_ ? odnowiono_ : 0));
    }
    lacze_.ZapiszZalegla(std::move(z));
}

WynikWymiany CzekanieNaUrzadzenie::WynikBezOdpowiedzi() const {
    if (pominiete_) return WynikWymiany::NieWyslano;
    if (Porzucone(wynik_)) return WynikWymiany::Porzucona;
    // A line gone is told by the wait; what came before it is no answer to read.
    if (wynik_ == Czekanie::Rozlaczono) return WynikWymiany::Cisza;
    return odebrano_ ? WynikWymiany::Nieczytelna : WynikWymiany::Cisza;
}

WynikWymiany CzekanieNaUrzadzenie::ZakonczBezOdpowiedzi(Port::KoniecOdpowiedzi koniec, std::string zebrane,
                                                         Zaleglosc jak) {
    Zakoncz();
    BezOdpowiedzi(std::move(koniec), std::move(zebrane), jak);
    return WynikBezOdpowiedzi();
}

bool CzekanieTrwa() { return g_czekania.load() > 0; }
bool CzekanieNaWatkuOkien() { return g_czekaniaOkien.load() > 0; }

bool PrzerwijCzekanieWatku() {
    long long numer = g_akcjaWatku.load();
    if (numer == 0) numer = g_czekanieWatku.load();
    if (numer == 0) return false;
    g_escapeWatku.store(numer);
    return true;
}

void UstawOpiekeCzekania(OpiekaCzekania* opieka) { g_opieka.store(opieka); }

// ---- Actions ----

AkcjaUrzadzenia::AkcjaUrzadzenia(Rodzaj rodzaj) : wlasna_(rodzaj == Nowa || t_akcje == 0) {
    koniec_ = t_stan.koniec;
    powiedziano_ = t_stan.powiedziano;
    bezZamykania_ = t_stan.bezZamykania;
    if (wlasna_) t_stan = {};
    // The run of a worker: Escape in its window ends it, wherever it is.
    if (t_akcje == 0 && !NaWatkuOkien()) {
        t_numerAkcji = ++g_numerCzekania;
        g_akcjaWatku.store(t_numerAkcji);
    }
    ++t_akcje;
}

AkcjaUrzadzenia::~AkcjaUrzadzenia() {
    if (--t_akcje == 0 && t_numerAkcji != 0) {
        long long numer = t_numerAkcji;
        g_akcjaWatku.compare_exchange_strong(numer, 0);
        t_numerAkcji = 0;
    }
    if (wlasna_) t_stan = {koniec_, powiedziano_, bezZamykania_};
}

bool MoznaWyslac() {
    if (t_czekania > 0 || g_czekania.load() > 0) return false;
    if (t_akcje == 0) {
        t_stan = {};
        return true;
    }
    // Escape between two waits of a worker's run: the run ends before its next command.
    if (EscapeAkcji()) ZakonczAkcje(Czekanie::Przerwano);
    return t_stan.koniec == KoniecAkcji::Trwa || ZamykanieMimoKonca();
}

// Outside an action nothing has an end to look at: each command stands alone.
KoniecAkcji StanAkcji() { return t_akcje > 0 ? t_stan.koniec : KoniecAkcji::Trwa; }
bool AkcjaZakonczona() { return StanAkcji() != KoniecAkcji::Trwa; }

void ZakonczAkcje(Czekanie powod) {
    KoniecAkcji koniec;
    switch (powod) {
        case Czekanie::Przerwano: koniec = KoniecAkcji::Przerwano; break;
        case Czekanie::Zatrzymano: koniec = KoniecAkcji::Zatrzymano; break;
        case Czekanie::Rozlaczono: koniec = KoniecAkcji::Rozlaczono; break;  // told in a probe too
        case Czekanie::Termin:
            if (t_sondy > 0) return;  // a probe expects silence
            koniec = KoniecAkcji::Cisza;
            break;
        case Czekanie::Dane:
        default: return;
    }
    if (t_zamykajace > 0 && koniec != KoniecAkcji::Cisza) t_stan.bezZamykania = true;
    if (t_stan.koniec == KoniecAkcji::Trwa) t_stan.koniec = koniec;
    Powiedz(t_stan.koniec);
}

void PowiedzOBrakuOdpowiedzi() {
    if (t_stan.koniec == KoniecAkcji::Trwa) t_stan.koniec = KoniecAkcji::Cisza;
    Powiedz(t_stan.koniec);
}

void PowiedzRaz(const std::string& komunikat, const std::string& sposob) {
    if (t_stan.powiedziano) return;
    t_stan.powiedziano = true;
    PokazBlad(komunikat, sposob);
}

// How a drain of an owed answer ended.
enum class KoniecOdbioru {
    Po,          // nothing was owed, or the answer has ended or is over: nothing more of it comes
    Termin,      // the drain's own bound passed with the answer's deadline still ahead
    Przerwano,   // Escape (a worker's too) or a stop; `jak` says which
    Pominiety,   // the drain could not run (another wait runs on the link)
    Rozlaczono,  // the line went away (told): nothing is owed any more
};

struct OdbiorZaleglej {
    // Reads and drops what comes of the answer the link owes, at most for TerminZaleglej(). What
    // the link holds is read before the deadline is judged, every time: each byte of the answer
    // moves its deadline on and its end mark ends it, so a late answer that has begun is never
    // left half-read when its old deadline has passed. An answer not over stays owed, as far as
    // it has come, except that zapomnij forgets one the drain's bound ended. A closed link keeps
    // what it owes for its reopening.
    static KoniecOdbioru Odbierz(Port& lacze, Czekanie& jak, bool zapomnij) {
        if (!lacze.JestZalegla() || !lacze.IsOpen()) return KoniecOdbioru::Po;
        if (t_czekania > 0 || g_czekania.load() > 0) return KoniecOdbioru::Pominiety;  // not another wait's bytes
        Port::Zalegla z = lacze.WezZalegla();
        const KoniecOdbioru k = Odbierz(lacze, z, jak);
        if (k == KoniecOdbioru::Przerwano || k == KoniecOdbioru::Pominiety || (k == KoniecOdbioru::Termin && !zapomnij))
            lacze.ZapiszZalegla(std::move(z));
        return k;
    }

private:
    static KoniecOdbioru Odbierz(Port& lacze, Port::Zalegla& z, Czekanie& jak) {
        const int cisza = TerminCiszyZaleglej();
        long long ostatni = Teraz();
        // After a wait cut short the answer is over once its deadline has passed (counted from
        // its last byte); after silence, once the line has been quiet a while.
        const auto termin = [&] { return z.przerwana ? Mikro(z.od) + z.terminMs * 1000LL : ostatni + cisza * 1000LL; };
        // True when what came holds the answer's end, or the link cannot be read (nothing more
        // comes over it); nowe tells whether anything came. XON and XOFF do not move the deadline.
        const auto doczytaj = [&](bool& nowe) {
            const std::size_t bylo = z.zebrane.size();
            if (lacze.DoczytajKolejke(z.zebrane) == -6) return true;
            nowe = z.zebrane.size() != bylo;
            if (!nowe) return false;
            if (std::any_of(z.zebrane.begin() + static_cast<std::ptrdiff_t>(bylo), z.zebrane.end(),
                            [](char c) { return !XonXoff(c); })) {
                ostatni = Teraz();
                z.od = Chwila(ostatni);
            }
            return z.koniec(z.zebrane);
        };
        bool nowe = false;
        if (doczytaj(nowe) || MsDo(termin()) <= 0) return KoniecOdbioru::Po;
        CzekanieNaUrzadzenie czekanie(CzekanieNaUrzadzenie::Rodzaj::Zalegla, TerminZaleglej(), OdPoczatku, lacze);
        if (czekanie.Pominiete()) return KoniecOdbioru::Pominiety;
        for (bool dane = false;;) {
            if (doczytaj(nowe)) return KoniecOdbioru::Po;
            // A line that reports a hang-up answers the poll at once: do not spin on it.
            if (dane && !nowe) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const int zostalo = MsDo(termin());
            if (zostalo <= 0) return KoniecOdbioru::Po;
            const Czekanie c = czekanie.NaBajty(zostalo);
            dane = c == Czekanie::Dane;
            if (dane) continue;
            if (c == Czekanie::Rozlaczono) {
                czekanie.Zakoncz();
                return KoniecOdbioru::Rozlaczono;
            }
            if (Porzucone(c)) {
                jak = c;
                return KoniecOdbioru::Przerwano;
            }
            if (!lacze.IsOpen()) return KoniecOdbioru::Po;
            if (!czekanie.MinalTermin()) continue;  // the answer's deadline, judged at the top
            // The drain's own bound: what came at its last moment still counts. After silence
            // the bound ends the answer, as the quiet does.
            if (doczytaj(nowe) || !z.przerwana) return KoniecOdbioru::Po;
            jak = Czekanie::Termin;
            return KoniecOdbioru::Termin;
        }
    }
};

bool OdbierzZalegla(Port& lacze) {
    Czekanie jak = Czekanie::Termin;
    switch (OdbiorZaleglej::Odbierz(lacze, jak, false)) {
        case KoniecOdbioru::Po: return true;  // dropped with its bytes
        case KoniecOdbioru::Termin:
        case KoniecOdbioru::Przerwano:
            NieWyslanoPrzezZalegla(jak);  // nothing may go out
            return false;
        case KoniecOdbioru::Pominiety:
        case KoniecOdbioru::Rozlaczono: break;
    }
    return false;
}

bool OdbierzZaleglaPrzedSondami(Port& lacze) {
    Czekanie jak = Czekanie::Termin;
    // Over, or forgotten when the drain's bound ends it: the device may have been switched off
    // and on.
    switch (OdbiorZaleglej::Odbierz(lacze, jak, true)) {
        case KoniecOdbioru::Po:
        case KoniecOdbioru::Termin: return true;
        case KoniecOdbioru::Przerwano:
            ZakonczAkcje(jak);  // told as Escape; a stop is not told
            return false;
        case KoniecOdbioru::Pominiety:
        case KoniecOdbioru::Rozlaczono: break;
    }
    return false;
}

namespace {
// False, with the action ended and told, when the link's line has gone away.
bool LaczeJest(Port& lacze) {
    if (!lacze.Rozlaczone()) return true;
    ZakonczAkcje(Czekanie::Rozlaczono);
    return false;
}
}  // namespace

// A line gone during the drain ends it (told); one gone before it, or found by its last read,
// is caught after it.
bool PrzedWyslaniem(Port& lacze) { return MoznaWyslac() && OdbierzZalegla(lacze) && LaczeJest(lacze); }

bool PauzaUrzadzenia(int ms) {
    CzekanieNaUrzadzenie czekanie(ms, OdPoczatku);
    if (czekanie.Pominiete()) return false;
    if (czekanie.Pauza(ms)) return true;
    ZakonczAkcje(czekanie.Wynik());
    return false;
}

bool PauzaNieprzerwana(int ms) {
    CzekanieNaUrzadzenie czekanie(ms, OdPoczatku);
    if (czekanie.Pominiete()) return false;
    czekanie.BezEscape();
    return czekanie.Pauza(ms);
}

PolecenieZamykajace::PolecenieZamykajace() { ++t_zamykajace; }
PolecenieZamykajace::~PolecenieZamykajace() { --t_zamykajace; }

Sonda::Sonda() { ++t_sondy; }
Sonda::~Sonda() { --t_sondy; }
bool WSondzie() { return t_sondy > 0; }

}  // namespace kv
