#pragma once
// The register archive: every database of one register in a single file of record lines
// without a header, one section per database in a fixed order, and its restore.
//
//   models 1-3, 5-7: goods groups (5-7 only), packages, cashiers, payment forms, discounts,
//                    goods, shortcut keys
//   model 4:         drivers, discounts, goods
//
// A section of a database with numbered records holds one line per record the database has on
// the model (the catalogue's count); the goods section the lines written, the key section K.
// K comes from LiczbaKlawiszyArchiwum, the one key count of the archive, the restore and the
// archive dialog's progress maximum. Sections are found by line numbers alone.
//
// The workers run on a worker thread (see database_save.h and database_load.h for how they
// talk to the register, report and show progress); `archiwum` is the archive dialog's bar.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress.h"
#include "dbfiles/database_load.h"
#include "dbfiles/worker_result.h"

// Shortcut-key lines of an archive by model code and register name: 1 "QRT" 60;
// 1, 2 "Lirso Standard" 10; 1, 2 "Lirso Plus" 20; 3 60; 5 "Lirso Plus 2.01" 10;
// 5 "Lirso Plus+ 2.01" 20; 6, 7 10; 0 where no row matches (no key section).
int LiczbaKlawiszyArchiwum(std::uint8_t typKasy, const std::string& nazwaUrzadzenia);

// The archive dialog's progress maximum for TypKasy and NazwaUrzadzenia: 55 on models 5-7 and
// 35 on models 1-3, plus the goods count, plus the key count; 32 plus the goods count on model 4.
int MaksimumPostepuArchiwum(int liczbaTowarow);

// The archive worker: writes the sections of the register of model TypKasy (name
// NazwaUrzadzenia) into `sciezka`, the goods walk bounded by `liczbaTowarow` (the goods count
// read when the archive dialog opened). The file replaces its target only at the end; the end
// steps follow: `archiwum` to 0 and its end label (on every model), or, when the goods walk was
// cut short at an unreadable record, that message instead of the label.
//   Zakonczona  the archive replaced the file.
//   Przerwana   a stop: the old archive stays as it was (a partial one would restore wrongly).
//   KasaMilczy  the register did not answer at a section's check or a read:
//               "Urządzenie nie odpowiada." shown, the old archive as it was; so too when a
//               record could not be read twice ("Nieprawidłowa odpowiedź kasy."), and after
//               Escape in the dialog, during a wait or between two ("Przerwano oczekiwanie…").
//   BladPliku   "Błąd zapisu do pliku." shown, the old archive as it was.
WynikPracy WatekArchiwizacji(const std::string& sciezka, int liczbaTowarow, kv::Postep& archiwum);

// The check the archive dialog makes before it starts a restore of a file of `liczbaWierszy`
// lines (the result of WczytaniePlikuBazy): at least the fixed sections and the key section
// (G + P + 35 + K lines on models 1-3 and 5-7, 32 on model 4), so that no line would be programmed
// into two databases. Otherwise "Błąd odczytu z pliku." (empty hint) is shown and the result is
// false. Window thread.
bool ArchiwumDoPrzywrocenia(int liczbaWierszy);

// One section of an archive text, as the restore programs it.
struct SekcjaArchiwum {
    std::uint8_t baza;      // database (5 goods)
    int pierwszyWiersz;     // number of its first line in the file
    int liczba;             // records to program
    std::string_view tekst; // its lines with their CR (a view of the archive text)
};

// The sections of an archive text of `liczbaWierszy` lines for TypKasy and NazwaUrzadzenia, in
// the order they are programmed. The text is cut once; the sections are views of it. Goods take
// the lines between the discounts and the key section (every line after the discounts when the
// key table has no row for the register).
std::vector<SekcjaArchiwum> SekcjeArchiwum(std::string_view tekst, int liczbaWierszy);

// The restore: `tekst` (the worker's copy of an archive loaded by WczytaniePlikuBazy,
// `liczbaWierszy` lines, kept alive by the caller for the run) cut into its sections and
// programmed section by section (ProgramowanieBazyZTekstu, ProgramowanieTowarowZTekstu),
// `archiwum` given the maximum (the line count; on model 4 the goods lines + 111) and a step per
// record. End steps: PingKasy, `archiwum` to 0 and its end label; then one message listing the
// lines not sent, by cause (as the programmers refuse them), with their line numbers in the
// archive file (`pierwszyWiersz`: the file's line of the text's first, 2 when the loader dropped
// a header line).
//   Przerwana   a stop: the sections before it stay programmed; no end steps.
//   KasaMilczy  the register did not answer: "Urządzenie nie odpowiada." and nothing more (the
//               lines refused before it are not listed: the run did not end, and its lines
//               after the silence were not programmed either); no end steps. So too at the end
//               step's PingKasy, and after Escape, during a wait or between two records.
//   BladPliku   the text is too short for its sections (as ArchiwumDoPrzywrocenia):
//               "Błąd odczytu z pliku.", nothing programmed.
//               A section of more than kMaksWierszyTekstu lines: PokazZaDuzoWierszy, nothing
//               programmed.
WynikPracy PrzywrocenieArchiwum(std::string_view tekst, int liczbaWierszy, kv::Postep& archiwum,
                                int pierwszyWiersz = 1);

// The restore dialog's worker.
inline WynikPracy WatekPrzywracania(const TekstPliku& tekst, int liczbaWierszyArchiwum, kv::Postep& archiwum) {
    return PrzywrocenieArchiwum(tekst.tekst, liczbaWierszyArchiwum, archiwum, tekst.pierwszyWiersz);
}
