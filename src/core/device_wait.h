#pragma once
// Waiting for a device's answer, and what one action of the person does when the device stays
// silent.
//
// A reader waits inside one CzekanieNaUrzadzenie; the hourglass shows for the whole wait:
//
//     kv::CzekanieNaUrzadzenie czekanie(kv::TerminPolecenia(), kv::OdOstatniegoBajtu);
//     if (czekanie.Pominiete()) return;            // the action has ended, or another wait runs
//     for (;;) {
//         ... read what is queued; czekanie.Odebrano(kawalek); stop when the answer is whole ...
//         if (czekanie.NaBajty() != kv::Czekanie::Dane) break;
//     }
//     czekanie.Zakoncz();   // nothing came, Escape, a stop: the action ends (and is told)
//
// On the window thread the window layer (OpiekaCzekania) keeps the windows alive while the wait
// lasts: from 0.5 s on they repaint, Escape ends the wait, input is discarded, timers and queued
// calls wait. On a database worker's thread a stop (PrzerwijOperacje) ends the wait 150 ms after
// it is seen (an answer already on its way finishes its record), and Escape in the worker's
// window ends it at once, as Escape does on the window thread, and with it the worker's run, also
// when the key comes between two waits (PrzerwijCzekanieWatku); nothing else is served there. A
// line that goes away (a hang-up, a read error) ends any wait at once.
//
// One action (a button, a menu item, a worker's run) ends at its first command that got no
// answer at all, or whose wait the person ended with Escape: the person is told once, the later
// commands of the action are not sent, and the window claims nothing:
//
//     kv::AkcjaUrzadzenia akcja;             // joins the action already running on this thread
//     if (!kv::PrzedWyslaniem()) return ...; // every send step asks this first
//     if (kv::AkcjaZakonczona()) return;     // a window shows nothing after a silent query
//
// Outside any action every command stands alone (device code run directly, as tests do).
#include <optional>
#include <string>
#include <string_view>

#include "core/exchange_result.h"
#include "core/notify.h"
#include "core/port.h"

namespace kv {

// How one wait for bytes ended.
enum class Czekanie {
    Dane,        // bytes are queued on the link
    Termin,      // the bound passed (or the link is closed)
    Przerwano,   // the person pressed Escape
    Zatrzymano,  // PrzerwijOperacje was set (worker threads)
    Rozlaczono,  // the line went away: the device hung up, or the link could not be read
};

// How the current action ended (Zalegla: an earlier command's answer was still owed, so nothing
// was sent; Rozlaczono: the line went away).
enum class KoniecAkcji { Trwa, Cisza, Przerwano, Zatrzymano, Zalegla, Rozlaczono };

// How long the answer of a wait cut short (Escape, a stop, a closing command's short wait after
// Escape) may still come. After a wait that ran its whole bound, or a closing command's shortened
// one after silence, the answer is over once the line has been quiet a while, either way.
enum class Zaleglosc {
    // Until the later of the command's class bound and its reader's own bound: a VELMIRA
    // printer's or a register's answer names no command, so a late one cannot be told from the
    // next command's.
    DoTerminuKlasy,
    // Until the line has been quiet a while: the KORVAN reader drops a frame naming another
    // command by itself.
    PoCiszy,
};

inline constexpr bool OdOstatniegoBajtu = true;  // the bound counts from the last byte
inline constexpr bool OdPoczatku = false;        // the bound counts from the start of the wait

// From this long into a wait the windows repaint (window thread).
inline constexpr int kOdswiezanieOdMs = 500;

class CzekanieNaUrzadzenie {
public:
    // Waits on the program's link, or on the one given.
    CzekanieNaUrzadzenie(int terminMs, bool odOstatniegoBajtu, Port& lacze = PortKomunikacyjny);
    ~CzekanieNaUrzadzenie();
    CzekanieNaUrzadzenie(const CzekanieNaUrzadzenie&) = delete;
    CzekanieNaUrzadzenie& operator=(const CzekanieNaUrzadzenie&) = delete;

    // True when this wait must not run: the action has ended, or another wait runs on the link
    // (a device exchange started inside another). The reader then returns at once, reading
    // nothing.
    bool Pominiete() const { return pominiete_; }
    // Waits until bytes are queued on the link, the bound passes (or, when given, maksMs: a step
    // of the reader's own), or the wait is ended.
    Czekanie NaBajty(int maksMs = -1);
    // A pause that keeps the windows alive (sleeps of the protocol); false when the wait ended.
    bool Pauza(int ms);
    // Bytes taken from the link: they renew the bound (counted from the last byte) and make the
    // wait not silent. XON and XOFF do not count.
    void Odebrano(std::string_view bajty);
    bool CosOdebrano() const { return odebrano_; }
    // The bound has passed.
    bool MinalTermin() const;
    // How the wait stands (Dane while it has not ended).
    Czekanie Wynik() const { return wynik_; }
    // Ends the wait. A wait the person ended or a stop ended, or one that got no byte before its
    // bound, ends the action; silence and Escape are told (silence not inside a probe).
    Czekanie Zakoncz();
    // The wait ends without its answer: the link owes it, with what of it has come, until the
    // next command has drained it (kv::OdbierzZalegla). Not over a closed link, nor for silence
    // inside a probe.
    void BezOdpowiedzi(Port::KoniecOdpowiedzi koniec, std::string zebrane = {},
                       Zaleglosc jak = Zaleglosc::DoTerminuKlasy);
    // How an exchange whose answer did not come whole ended: abandoned (Escape, a stop), garbled
    // (bytes came), silent, or not run at all.
    WynikWymiany WynikBezOdpowiedzi() const;
    // A reader's end without its whole answer: Zakoncz(), BezOdpowiedzi(...), and how the
    // exchange ended (WynikBezOdpowiedzi).
    WynikWymiany ZakonczBezOdpowiedzi(Port::KoniecOdpowiedzi koniec, std::string zebrane = {},
                                      Zaleglosc jak = Zaleglosc::DoTerminuKlasy);
    // Escape does not end this wait (it is taken and dropped with the rest of the input).
    void BezEscape() { bezEscape_ = true; }

private:
    // The drain of an owed answer waits with no bound of a closing command cut into it, and a
    // stop ends it at once (there is no record to finish).
    enum class Rodzaj { NaOdpowiedz, Zalegla };
    CzekanieNaUrzadzenie(Rodzaj rodzaj, int terminMs, bool odOstatniegoBajtu, Port& lacze);
    friend struct OdbiorZaleglej;

    int MsOdPoczatku() const;
    bool Zatrzymac();
    // The person ended the wait: Escape on the window thread, or in a worker's window.
    bool Przerwac();
    int MsDoTerminu() const;

    Port& lacze_;
    long long start_;
    long long odnowiono_;
    long long stopOd_ = -1;  // when a stop was first seen (microseconds), -1 before
    long long numer_ = 0;    // a wait off the window thread: its number for Escape, else 0
    int terminMs_;
    int terminCzytnikaMs_;  // the bound the reader asked for, before a closing command's cut
    bool odOstatniego_;
    bool odebrano_ = false;
    bool pominiete_ = false;
    bool zakonczone_ = false;
    bool naWatkuOkien_ = false;
    bool bezEscape_ = false;
    bool zalegla_ = false;    // the drain of an owed answer
    bool skrocony_ = false;   // a closing command's bound cut below its own after Escape
    Czekanie wynik_ = Czekanie::Dane;
    std::optional<KursorZajety> kursor_;
};

// A device wait runs (on any thread).
bool CzekanieTrwa();
// Escape for the run off the window thread (a database worker's action): the wait running there
// now ends as Escape ends one on the window thread (the action ends, and is told); between two
// waits, the run's next command is not sent and the action ends there, told the same way; every
// later wait and send of the run ends at once. Outside any action, the wait running off the
// window thread ends. False, and nothing happens, when no such run or wait is there; an Escape
// reaches no later run. Any thread.
bool PrzerwijCzekanieWatku();
// A device wait runs on the window thread.
bool CzekanieNaWatkuOkien();

// ---- The window layer's part ----
class OpiekaCzekania {
public:
    virtual ~OpiekaCzekania() = default;
    // True on the thread that runs the windows.
    virtual bool NaWatkuOkien() const = 0;
    // A wait on the window thread begins.
    virtual void Poczatek() = 0;
    // Called on the window thread between short slices of the wait, with the time since it
    // began; true when the person asked to end the wait (Escape).
    virtual bool Obsluz(int msOdPoczatku) = 0;
    // The wait on the window thread ended, as jak says (Termin: silence; Dane: bytes came, or the
    // reader ended it before its bound): input that came meanwhile is discarded, held timers,
    // queued calls and close requests go on.
    virtual void Koniec(Czekanie jak) = 0;
};
// Installs the window layer (nullptr: none; every wait then behaves as on a worker thread).
void UstawOpiekeCzekania(OpiekaCzekania* opieka);

// ---- Actions ----
class AkcjaUrzadzenia {
public:
    enum Rodzaj { Dolacz, Nowa };
    // Dolacz: joins the action running on this thread, or starts one. Nowa: starts an action of
    // its own (a person's action inside a modal window); the outer one goes on afterwards.
    explicit AkcjaUrzadzenia(Rodzaj rodzaj = Dolacz);
    ~AkcjaUrzadzenia();
    AkcjaUrzadzenia(const AkcjaUrzadzenia&) = delete;
    AkcjaUrzadzenia& operator=(const AkcjaUrzadzenia&) = delete;

private:
    bool wlasna_;
    KoniecAkcji koniec_;
    bool powiedziano_;
    bool bezZamykania_;
};

// Asked by every send step. False (nothing may go out, nothing is shown) when the current action
// has ended or another device wait runs. Outside an action it starts the command afresh.
bool MoznaWyslac();
// How the current action stands; AkcjaZakonczona() is true once it has ended. Outside an action
// both say it goes on.
KoniecAkcji StanAkcji();
bool AkcjaZakonczona();
// Ends the current action because of its last wait and tells why, once per action: silence
// "Urządzenie nie odpowiada." / "Sprawdź połączenie urządzenia z komputerem.", Escape
// "Przerwano oczekiwanie na odpowiedź urządzenia.", a line gone "Urządzenie nie odpowiada." /
// "Łącze z urządzeniem zostało rozłączone. …"; a stop is not told. Code that finds silence by
// itself (a link check) calls it with Czekanie::Termin.
void ZakonczAkcje(Czekanie powod);
// Tells why the device gave nothing, once per action, by how the action ended (silence when it
// has not ended yet, which ends it).
void PowiedzOBrakuOdpowiedzi();

// Tells something once per action, as silence and Escape are told (a later PowiedzOBrakuOdpowiedzi
// of the same action then says nothing more).
void PowiedzRaz(const std::string& komunikat, const std::string& sposob);

// Run by PrzedWyslaniem once MoznaWyslac has allowed the send: when the link owes an earlier
// command's answer, reads and drops what comes until that answer has ended or is over, so that
// it is not taken for the answer of the command about to go. What has come is read before the
// deadline is judged: each byte moves it on, and the answer's end mark ends the answer. After
// Escape or a stop (Zaleglosc::DoTerminuKlasy) the answer is over once the later of its
// command's class bound and its reader's own bound has passed since its last byte; after
// silence, and on the KORVAN route, once the line has been quiet TerminCiszyZaleglej(). The drain
// blocks for at most TerminZaleglej() (deadlines.h) and keeps the windows alive. False when it
// ended first (Escape, a worker's stop, its bound with the answer's deadline still ahead):
// nothing may go out, the action ends with its closing commands, the person is told
// (kKomunikatZalegla; a stop is not told), and the answer is still owed. A closed link keeps
// what it owes for its reopening.
bool OdbierzZalegla(Port& lacze = PortKomunikacyjny);

// The connection's drain, before its probes, on a port opened again: an answer still owed by
// the device on it is drained as the next command would drain it (at most TerminZaleglej(),
// painted), and then forgotten, also when its deadline is still ahead (the person may have
// switched the device off and on), so the probes go out; nothing is told of it. False when
// Escape (or a stop) ended the drain: the action ends, told as Escape, nothing is sent, and the
// answer stays owed.
bool OdbierzZaleglaPrzedSondami(Port& lacze = PortKomunikacyjny);

// Asked by every send step before anything goes out: MoznaWyslac(), then OdbierzZalegla(lacze).
// False when nothing may be sent (nothing is shown but what the drain told). A link whose line
// has gone away sends nothing until it is opened again: the action ends, told as a hang-up.
bool PrzedWyslaniem(Port& lacze = PortKomunikacyjny);

// A pause between exchanges that keeps the windows alive; false when Escape or a stop ended it
// (the action then ends).
bool PauzaUrzadzenia(int ms);
// A pause the device needs whatever the person does: the windows stay painted and their input
// is dropped, Escape included, and it always lasts ms. False only when it did not run (the
// action has ended, or another wait runs).
bool PauzaNieprzerwana(int ms);

// A command that closes or undoes what its own action opened (a document cancelled, a check
// ended, the invoice totals switched off again) runs in this scope. It is still sent after an
// earlier command of the action got no answer or was ended with Escape, once an answer still
// owed has been drained, and waits for its answer no longer than the short class bound; after a
// step the device was silent at (it ran its whole bound), no longer than the status byte's wait
// (kCzekanieNaStatusMs; the KORVAN route keeps the short bound), so a silent device costs the
// action one bound, not two. An answer that does not come is then owed as the silent step's is
// (until the line has been quiet a while), whatever the command's class; only after Escape does
// a wait cut below the command's own bound leave its answer owed until that bound. Silence is
// still told once per action, and the window still claims nothing (AkcjaZakonczona stays true).
// Escape (or a stop) during a closing command's wait or drain ends the closing too: the action's
// later closing commands are not sent.
//
//     { kv::PolecenieZamykajace zamykajace; DfPrnCancel(); }
class PolecenieZamykajace {
public:
    PolecenieZamykajace();
    ~PolecenieZamykajace();
    PolecenieZamykajace(const PolecenieZamykajace&) = delete;
    PolecenieZamykajace& operator=(const PolecenieZamykajace&) = delete;
};

// Inside a probe (device detection) silence is expected: it neither ends the action nor is told.
class Sonda {
public:
    Sonda();
    ~Sonda();
    Sonda(const Sonda&) = delete;
    Sonda& operator=(const Sonda&) = delete;
};
// A probe runs on this thread.
bool WSondzie();

// The texts (Windows-1250).
extern const std::string kKomunikatCisza;     // "Urządzenie nie odpowiada."
extern const std::string kSposobCisza;        // "Sprawdź połączenie urządzenia z komputerem."
extern const std::string kKomunikatPrzerwano;  // "Przerwano oczekiwanie na odpowiedź urządzenia."
extern const std::string kSposobPrzerwano;
extern const std::string kSposobRozlaczono;   // "Łącze z urządzeniem zostało rozłączone. …"
// "Urządzenie nie zakończyło jeszcze przerwanego polecenia. Nic nie zostało wysłane."
extern const std::string kKomunikatZalegla;
extern const std::string kSposobZalegla;

}  // namespace kv
