#pragma once
// Saving to and opening from the folders of the data folder ("BAZY" for database and archive
// files, "NAGLOWEK" for header files, "STAWKI" for VAT-rate files) through the file-dialog seam
// (forms/seams.h), with the filter "Text (*.txt)". Saving creates the folder when it is
// missing; opening starts there without creating it. A chosen name gets ".txt" unless its
// last four characters are exactly ".txt" or ".TXT" ("x.Txt" becomes "x.Txt.txt"). Database
// and archive files ask before an existing file is replaced (the overwrite question, answered
// by TForm58); frame files are replaced without a question. Everything is written whole, under
// a temporary name renamed over the old file only when complete; a failure says
// "Błąd zapisu do pliku." with an empty hint and leaves the old file as it was.
//
//     void TForm6::Zapisz() {
//         const auto plik = formy::PlikDoZapisuW("STAWKI");      // nullopt: cancelled
//         if (plik) formy::ZapiszPlik(*plik, RozkazStawekPTU());
//     }
//     const auto plik = formy::PlikDoZapisuW("BAZY", formy::Nadpisanie::Zapytaj);  // nullopt: refused
//     const auto plik = formy::PlikDoOtwarciaZ("STAWKI");    // nullopt: cancelled
//
// Paths are the file system's own (UTF-8 on this platform).
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace formy {

enum class Nadpisanie {
    BezPytania,  // frame files: a file of that name is replaced
    Zapytaj,     // database and archive files: the overwrite question first
};

// The folder of the data folder, created when asked (a failure is not reported: the dialog
// then opens elsewhere and the write reports it).
std::string KatalogPlikow(const char* podkatalog, bool utworz);

// The name as the save dialogs use it.
std::string NazwaZRozszerzeniemTxt(const std::string& nazwa);

// The file to write, or nullopt when the dialog was cancelled or the overwrite refused.
std::optional<std::string> PlikDoZapisuW(const char* podkatalog, Nadpisanie nadpisanie = Nadpisanie::BezPytania,
                                         QWidget* rodzic = nullptr);
// The file to read, or nullopt when the dialog was cancelled.
std::optional<std::string> PlikDoOtwarciaZ(const char* podkatalog, QWidget* rodzic = nullptr);

// Writes the bytes whole; false after "Błąd zapisu do pliku." (PokazBlad).
bool ZapiszPlik(const std::string& sciezka, const std::string& bajty);

// The overwrite question: true when the existing file may be replaced. TForm58 answers it once
// it exists; before that (and in tests that set none) a Yes/No message box asks.
void UstawPytanieONadpisanie(std::function<bool(const std::string& plik)> pytanie);
bool CzyNadpisac(const std::string& plik);

}  // namespace formy
