#pragma once
// Files that are written whole or not at all, and read whole.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Writes all n bytes to an open descriptor, going on after interrupted writes. False on error.
bool ZapiszWszystko(int fd, const char* dane, std::size_t n);

// A file that replaces its target whole but is written as it goes: the bytes go to a temporary
// file beside the target, appended piece by piece (each piece in one write), and only
// Zatwierdz puts it in the target's place (flushed to the disk, ordinary permissions, renamed
// over the target, then closed). Dropped without Zatwierdz (Porzuc, or the object's end), the
// temporary file is removed and the target keeps its old bytes, or stays absent.
//
// The temporary file is the target's name + ".tmp-" + six letters or digits, and it is locked
// (flock) while it is open, up to its rename. A save killed mid-way leaves it behind; the next
// Otworz of the same target removes such leftovers first (UsunStarePlikiTymczasowe).
//
//     PlikZapisywanyCaly plik(sciezka);
//     if (!plik.Otworz() || !plik.Dopisz(naglowek)) ...   // the target is untouched
//     ...
//     if (!plik.Zatwierdz()) ...                          // write, sync, close or rename failed
class PlikZapisywanyCaly {
public:
    explicit PlikZapisywanyCaly(std::string sciezka);
    ~PlikZapisywanyCaly();
    PlikZapisywanyCaly(const PlikZapisywanyCaly&) = delete;
    PlikZapisywanyCaly& operator=(const PlikZapisywanyCaly&) = delete;

    // Creates the temporary file; true when it is open (also when it already was). Several
    // writers may append to one file in turn: each calls Otworz first.
    bool Otworz();
    bool Otwarty() const { return fd_ >= 0; }
    // Appends the bytes. False when the file is not open or the write failed; after a failed
    // write every later one fails too and Zatwierdz refuses.
    bool Dopisz(std::string_view bajty);
    // The pieces appended since the file was opened (a writer of lines: its lines).
    int Dopisane() const { return dopisane_; }
    // Puts the file in the target's place: synced, given ordinary permissions and renamed over
    // the target while still open (and locked), then closed. False (the temporary file removed,
    // the target as it was) when the file is not open, a write failed, or syncing or renaming
    // fails; false too when the close after the rename fails, the target then holding the
    // synced new bytes.
    bool Zatwierdz();
    // Removes the temporary file; the target stays as it was.
    void Porzuc();

    const std::string& Sciezka() const { return sciezka_; }

private:
    std::string sciezka_;
    std::string tymczasowa_;
    int fd_ = -1;
    bool blad_ = false;
    int dopisane_ = 0;
};

// Removes the temporary files a killed save of the target left beside it: the program's own
// name pattern only (target + ".tmp-" + six letters or digits), regular files of this user not
// modified for `wiek` seconds, and never one that a running save still holds (its lock). The
// number removed.
int UsunStarePlikiTymczasowe(const std::string& sciezka, long long wiek = 600);

// For tests: the rename of Zatwierdz. The call given renames the temporary file over the target
// itself and says whether it did; while it runs the file is synced, has its permissions and is
// still open and locked. Empty (the default): std::rename.
void UstawZamiane(std::function<bool(const std::string& tymczasowa, const std::string& cel)> zamiana);

// Writes the bytes to a temporary file beside the target and renames it over the target only
// when every byte was written and the file was closed. On failure the old file stays as it was,
// the temporary file is removed, and the result is false.
bool ZapiszPlikCaly(const std::string& sciezka, const std::string& bajty);

// Reads every byte of the file; false when it cannot be opened or read.
bool CzytajPlikCaly(const std::string& sciezka, std::string& bajty);
