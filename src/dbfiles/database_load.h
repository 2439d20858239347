#pragma once
// Loading a database or archive file into BuforBazy, and programming the register from a text
// of record lines.
//
// WczytaniePlikuBazy runs on the window thread. The programmers run on a worker thread: they
// talk to the register over the one serial link, fill the global database records, report
// through core/notify.h (PokazBlad blocks the worker until the message is closed) and tell
// their progress through kv::Postep: `dialog` is the programming dialog's bar (maximum = the
// records to program, position = records done, then 0 and the end label), `archiwum` the
// archive dialog's bar (raised by one per record). A caller that shows only one passes
// kv::BezPostepu() for the other.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress.h"
#include "dbfiles/worker_result.h"
#include "velmira/db_record_io.h"

// ---- What BuforBazy holds ----

// The kind of the file loaded last, kept beside BuforBazy so that a text is never programmed
// into another database than the one it was loaded for.
struct ZawartoscBufora {
    enum Rodzaj : std::uint8_t {
        Nic,        // nothing loaded yet
        Baza,       // a database file loaded for database `baza` (RodzajBazy)
        Archiwum,   // an archive loaded for a restore
        Konwersja,  // a source file of the goods conversion
    };
    Rodzaj rodzaj = Nic;
    std::uint8_t baza = 0;

    static ZawartoscBufora DlaBazy(std::uint8_t b) { return {Baza, b}; }
    bool operator==(const ZawartoscBufora&) const = default;
};
// Set by WczytaniePlikuBazy when it replaces BuforBazy; window thread.
extern ZawartoscBufora ZawartoscBuforaBazy;
// The number in its file of the first line BuforBazy holds: 2 when the loader dropped the
// header line, else 1. Set with BuforBazy; window thread.
extern int PierwszyWierszBufora;

// Loads the file into BuforBazy (the hourglass shown while it is read), less its header line
// ("@DEVICEVER:", PierwszyWierszBufora then 2), and marks it as `zawartosc`. The result is the
// number of record lines (the CR characters of what was kept). A file that cannot be read:
// "Błąd odczytu z pliku." with an empty hint, result 0, BuforBazy and its mark as they were.
// Window thread.
int WczytaniePlikuBazy(const std::string& plik, ZawartoscBufora zawartosc);

// Record lines with the number in their file of the first one, so that a message names the
// lines a text editor shows.
struct TekstPliku {
    std::string tekst;
    int pierwszyWiersz = 1;
};
// BuforBazy and PierwszyWierszBufora as a worker's own copy, taken on the window thread when the
// worker is started: a later load replaces BuforBazy, never the text a worker reads.
std::shared_ptr<const TekstPliku> KopiaBuforaBazy();

// ---- Programming ----

// The most lines a text to program (and a goods file to convert) may have: the largest goods
// database of any model. A longer text is refused whole, before anything is sent.
inline constexpr int kMaksWierszyTekstu = 3500;
// "Plik ma zbyt wiele wierszy." with the count and the limit in the hint; nothing was
// programmed (or, for the conversion, converted).
void PokazZaDuzoWierszy(std::size_t liczbaWierszy, bool konwersja = false);
// Up to ten line numbers for a message: "3, 7." or "1, 2, …, 10, …"; NumeryWierszy the same
// without the closing point ("3, 7"), for a list the sentence goes on after.
std::string ListaWierszy(const std::vector<int>& wiersze);
std::string NumeryWierszy(const std::vector<int>& wiersze);

// The record numbers 1..N a database of the register has: the catalogue's count on the model,
// and where it is not known (keys of a register not recognised, goods of an unknown model) the
// most any register has.
int LiczbaSlotowBazy(std::uint8_t baza, std::uint8_t typKasy);
// The highest record number a line may name when a file or an archive is programmed:
// LiczbaSlotowBazy, but 99999 for VOLO goods (model 4), whose record numbers have up to five
// digits; their 255 is only the count the save is preset with.
int NajwiekszyNumerZPliku(std::uint8_t baza, std::uint8_t typKasy);

// The lines of a run that were not sent, by cause, with the numbers of the lines in their file.
class OdrzuconeWiersze {
public:
    void Dodaj(kv::baza::Przyczyna przyczyna, int wiersz, int slotow = 0);
    bool Puste() const;
    // The lines of one cause, in the order they were met.
    const std::vector<int>& Wiersze(kv::baza::Przyczyna przyczyna) const;
    // The hint of the message: one line per cause that has lines ("Niepoprawna liczba: 3, 7."),
    // up to ten numbers each, short enough for the message window.
    std::string Opis() const;

private:
    static constexpr std::size_t kPrzyczyn = 8;
    std::vector<int> wiersze_[kPrzyczyn];
    int slotow_ = 0;  // the database's slots, for the record numbers out of range
};

// For a run made of several texts (the restore of an archive).
struct OpcjeProgramowania {
    int pierwszyWiersz = 1;  // number of the text's first line in its file, for the messages
    // Gathers the lines not sent, by cause; the programmer then shows no message of its own
    // about them.
    OdrzuconeWiersze* odrzucone = nullptr;
};

// Programs at most `liczba` goods records of the lines of `tekst` into database 5, the lines read
// in the layout of model `model` (VOLO: 0xFF ends a field like TAB); each line names its record
// number. Worker thread.
//
//   - First SprawdzKase; a register that does not answer: KasaMilczy, nothing done, and
//     "Urządzenie nie odpowiada." told (once for the whole run).
//   - Records = min(lines, liczba), the maximum of `dialog`. Before each the stop test; on a stop
//     one PingKasy goes out and the result is Przerwana (the bar and the label as they were). A
//     stop that comes while an answer is awaited ends that wait at once: Przerwana, no query.
//   - A text of more than kMaksWierszyTekstu lines is refused before anything is sent
//     (PokazZaDuzoWierszy): BladPliku.
//   - Every line is filled into the global goods record (comma form for amounts and quantities)
//     and sent with KasaWriteDbRecord. A record the register refuses is skipped, the run goes on.
//     A record that cannot be sent is not sent: a number that does not convert, a forbidden
//     byte (one that ends fields or frames, XON, XOFF), a name too long to recode, a frame over
//     2047 bytes, or a record number outside 1..NajwiekszyNumerZPliku. The run goes on, and after
//     the end steps one message lists the lines by cause, up to ten numbers each, those the
//     register refused last ("Nie zaprogramowano wierszy pliku." / "Niepoprawna liczba: 3, 7."
//     ... "Odrzucone przez kasę: 5.").
//   - A send that fails with the port closed ("Open port error." shown once) or a register that
//     then does not answer PingKasy ("Urządzenie nie odpowiada.") ends the run: KasaMilczy. That
//     message is the run's only one: the lines refused before it are not listed, since the lines
//     after it went unprogrammed as well and the run is to be made again.
//   - End steps (Zakonczona): PingKasy, `dialog` to 0 and its end label. A PingKasy that got no
//     answer (silence, Escape) ends the run there as at a record: KasaMilczy, no end label.
//   - Escape in the worker's window ends the run as silence does, also between two records:
//     nothing more is sent, "Przerwano oczekiwanie na odpowiedź urządzenia." is told, KasaMilczy.
WynikPracy ProgramowanieTowarowZTekstu(std::string_view tekst, int liczba, std::uint8_t model, kv::Postep& dialog,
                                       kv::Postep& archiwum, const OpcjeProgramowania& opcje = {});

// The same for database `baza` (0 packages, 1 shortcut keys, 2 cashiers or, on model 4, drivers,
// 3 payment forms, 4 discounts and markups, 7 goods groups) of model TypKasy: line n is record n.
// A line whose first field is empty (keys: "0") is not sent but still counts. No stop ping.
WynikPracy ProgramowanieBazyZTekstu(std::string_view tekst, int liczba, std::uint8_t baza, kv::Postep& dialog,
                                    kv::Postep& archiwum, const OpcjeProgramowania& opcje = {});

// The worker of the programming dialog: `tekst` (the worker's copy of BuforBazy, kept alive by
// the caller for the run; the refused lines named by their lines in the file) into database
// `rodzajBazy` (5 goods of model TypKasy; 0, 1, 2, 3, 4, 7 the others), at most `liczba`
// records. Any other value programs nothing and gives Zakonczona.
// Whether BuforBazy holds a file of that database (ZawartoscBuforaBazy) is the dialog's check.
WynikPracy WatekProgramowaniaBazy(const TekstPliku& tekst, std::uint8_t rodzajBazy, int liczba, kv::Postep& dialog,
                                  kv::Postep& archiwum);

// kNieZaprogramowanoWierszy with OdrzuconeWiersze::Opis; nothing when no line was refused.
extern const std::string kNieZaprogramowanoWierszy;  // "Nie zaprogramowano wierszy pliku."
void PokazOdrzuconeWiersze(const OdrzuconeWiersze& odrzucone);

// The PingKasy after a programming run's last record: false when the run's action ended there
// (no answer, Escape, a stop), which then ends the run without its end steps.
bool KoncowyPing();
