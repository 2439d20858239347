#pragma once
// Saving a database of the connected cash register to a database text file.
//
// The dialog's worker calls WatekZapisuBazy; the archive calls the eight writers one after the
// other into one file. Everything here runs on a worker thread: it talks to the register over
// the one serial link, fills the global database records, reports through core/notify.h
// (PokazBlad blocks the worker until the message is closed) and tells its progress through
// kv::Postep, never touching a window.
//
// Progress: every writer steps two bars per pass, the save dialog's (`dialog`, set to the pass
// number) and the archive dialog's (`archiwum`, raised by one). A caller that shows only one of
// them passes kv::BezPostepu() for the other.
#include <cstdint>
#include <string>

#include "core/progress.h"
#include "dbfiles/worker_result.h"
#include "platform/whole_file.h"

// ---- The worker of the save dialog ----

// Saves database `rodzajBazy` (RodzajBazy: 0 packages, 1 shortcut keys, 2 cashiers, or drivers
// on model 4, 3 payment forms, 4 discounts and markups, 5 goods, 7 goods groups) of the
// register of model TypKasy to the file `sciezka`, with the header line and `liczba` records
// (for goods: the number of goods lines asked for). Runs on the worker thread.
//
// The file is written beside its target and replaces it only at the end:
//   Zakonczona  the file replaced; then `dialog` to 0 and its end label ("<< OPERACJA
//               ZAKOŃCZONA >>"); the key writer also sets `archiwum` to 0 and shows its end
//               label, the VOLO goods writer sets `archiwum` to 0. When the goods walk stopped
//               at a record the register would not give, the lines before it are saved and
//               "Nie odczytano rekordu towaru nr <n>." / "Zapisano <k> rekordów." is shown
//               instead of the end label.
//   Przerwana   a stop (also one that ended a wait for the register): the header and the
//               lines written before it replace the file; no end steps. A stop before the file
//               was begun leaves it as it was.
//   KasaMilczy  the register did not answer: the file as it was (or still absent), and
//               "Urządzenie nie odpowiada." / "Sprawdź połączenie urządzenia z komputerem."
//               (once for the run; a closed port says "Open port error." instead); or a record
//               could not be read twice: the same, with "Nieprawidłowa odpowiedź kasy." /
//               kSposobNieczytelnegoRekordu; or Escape in the dialog, during a wait or between
//               two records: the same, with "Przerwano oczekiwanie na odpowiedź urządzenia.".
//   BladPliku   the file could not be written: "Błąd zapisu do pliku.", the file as it was.
// Any other `rodzajBazy` does nothing and gives Zakonczona.
// `zapisane`, when given: the record lines the file holds after a stop that replaced it (for
// KomunikatPrzerwanegoZapisu); -1 otherwise.
WynikPracy WatekZapisuBazy(std::uint8_t rodzajBazy, const std::string& sciezka, int liczba, kv::Postep& dialog,
                           kv::Postep& archiwum, int* zapisane = nullptr);

// "Zapis przerwany: plik zawiera tylko <zapisane> z <liczba> rekordów.": what a save stopped
// part-way left under the chosen name, told once its dialog has closed.
std::string KomunikatPrzerwanegoZapisu(int zapisane, int liczba);

// "Plik nie został zapisany. Powtórz operację; gdy błąd się powtarza, sprawdź połączenie kasy z
// komputerem.": the hint told with "Nieprawidłowa odpowiedź kasy." when a record's answer could
// not be read twice.
extern const std::string kSposobNieczytelnegoRekordu;

// ---- The writers ----
//
// Each writes into `plik` (opened by the first writer that needs it; committed or dropped by the
// caller): unless `bezNaglowka`, the header line with WersjaUrzadzenia, then its records. First
// it checks the register (SprawdzKase); a register that does not answer gives KasaMilczy with
// nothing written and "Urządzenie nie odpowiada." told. Before each record the stop test
// (Przerwana). A count over the writer's limit writes no record line: the records the database
// has on the model (the catalogue's count), for keys LimitKlawiszy.
//
// Slot writers read records 1..liczba (OdczytRekorduBazy); a slot the register refuses (no such
// record) is written as the default line of its record type, whose values stay in the global
// record. A read that got no answer at all ends the run (KasaMilczy, with the message; Przerwana
// when a stop ended the wait). A record whose answer came but cannot be read is asked for once
// more; when that answer cannot be read either, "Nieprawidłowa odpowiedź kasy." with
// kSposobNieczytelnegoRekordu is told once and the run ends as on silence (KasaMilczy).
// A write error gives BladPliku with "Błąd zapisu do pliku.".
WynikPracy ZapisBazyOpakowanDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                    kv::Postep& archiwum);  // database 0
WynikPracy ZapisBazyKasjerowDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                    kv::Postep& archiwum);  // database 2; lines only on models 1-3, 5-7
WynikPracy ZapisBazyKierowcowDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                     kv::Postep& archiwum);  // database 2 of model 4
WynikPracy ZapisBazyRabatowDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                   kv::Postep& archiwum);  // database 4
WynikPracy ZapisBazyFormPlatnosciDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                         kv::Postep& archiwum);  // database 3
WynikPracy ZapisBazyKlawiszySkrotuDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                          kv::Postep& archiwum);  // database 1, limit LimitKlawiszy
WynikPracy ZapisBazyGrupTowarowychDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                          kv::Postep& archiwum);  // database 7

// Where the goods walk of ZapisBazyTowarowDoPliku stopped short.
struct KoniecLancucha {
    int numer = -1;    // the record the register would not give; -1: the walk was not cut short
    int zapisane = 0;  // goods lines written before it
    bool Uciety() const { return numer >= 0; }
};
// "Nie odczytano rekordu towaru nr <n>." / "Zapisano <k> rekordów." for a walk cut short.
void PokazUcietyLancuch(const KoniecLancucha& k);

// Goods (database 5). On models other than 4 the chained walk: from record number 0, each record
// read names the next one, until `liczba` lines are written (the first record is read whatever
// the count). The walk ends without writing the record just read when its own number was
// written already (a loop, such as the "0" after the last record); it ends with no line when the
// register refuses the first read (no goods). An answer whose next-record field is not a whole
// number cannot be read, as one whose fields do not convert: a first answer that cannot be read
// is asked for once more and, unreadable again, ends the run as the slot writers do (KasaMilczy,
// "Nieprawidłowa odpowiedź kasy." / kSposobNieczytelnegoRekordu); a later record that fails
// three times in a row (the register answering, its answer unreadable or a refusal) ends it, the
// lines before it kept, and `koniec` says where.
// On model 4 the numbered walk: records 1..liczba, one the register refuses skipped, one whose
// answer cannot be read asked for once more and then ending the run as the slot writers do. A
// read that got no answer is followed by PingKasy; silence ends the run (KasaMilczy).
WynikPracy ZapisBazyTowarowDoPliku(int bezNaglowka, int liczba, PlikZapisywanyCaly& plik, kv::Postep& dialog,
                                   kv::Postep& archiwum, KoniecLancucha* koniec = nullptr);

// The count limit of the shortcut-key writer by model code and register name; -1: no limit.
// 1 "QRT" 60; 1, 2 "Lirso Standard" 10; 1, 2 "Lirso Plus" 20; 3 60; 5 "Lirso Plus 2.01" 10;
// 5 "Lirso Plus+ 2.01" 20; 7 "Lirso 3.01" 10; 6 10.
int LimitKlawiszy(std::uint8_t typKasy, const std::string& nazwaUrzadzenia);
