#include "platform/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool ZapiszWszystko(int fd, const char* dane, std::size_t n) {
    while (n > 0) {
        ssize_t r = ::write(fd, dane, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        dane += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

namespace {

// The process's file-creation mask, read without changing it (umask() would change it for
// every thread for a moment).
mode_t MaskaTworzenia() {
    if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
        char linia[256];
        unsigned maska = 0;
        bool jest = false;
        while (!jest && std::fgets(linia, sizeof linia, f)) jest = std::sscanf(linia, "Umask: %o", &maska) == 1;
        std::fclose(f);
        if (jest) return static_cast<mode_t>(maska);
    }
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return maska;
}

std::function<bool(const std::string&, const std::string&)> g_zamiana;

constexpr std::string_view kWstawka = ".tmp-";
constexpr std::size_t kLiterWzoru = 6;  // what mkostemp puts in place of XXXXXX

bool LiteraWzoru(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Whether the name is one of the temporary files of the target: the target's name, ".tmp-" and
// six letters or digits.
bool NazwaTymczasowa(std::string_view nazwa, std::string_view cel) {
    if (nazwa.size() != cel.size() + kWstawka.size() + kLiterWzoru) return false;
    if (nazwa.substr(0, cel.size()) != cel || nazwa.substr(cel.size(), kWstawka.size()) != kWstawka) return false;
    for (char c : nazwa.substr(cel.size() + kWstawka.size()))
        if (!LiteraWzoru(c)) return false;
    return true;
}

// Removes the entry when it is a stale temporary file: a regular file of this user, not
// modified for `wiek` seconds, whose lock no running save holds, still the same file by that name.
bool UsunJesliStary(int katalog, const char* nazwa, long long wiek) {
    const int fd = ::openat(katalog, nazwa, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool usuniety = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        static_cast<long long>(std::time(nullptr)) - static_cast<long long>(st.st_mtime) >= wiek &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat teraz {};
        if (::fstatat(katalog, nazwa, &teraz, AT_SYMLINK_NOFOLLOW) == 0 && teraz.st_ino == st.st_ino &&
            teraz.st_dev == st.st_dev)
            usuniety = ::unlinkat(katalog, nazwa, 0) == 0;
    }
    ::close(fd);
    return usuniety;
}

}  // namespace

void UstawZamiane(std::function<bool(const std::string& tymczasowa, const std::string& cel)> zamiana) {
    g_zamiana = std::move(zamiana);
}

int UsunStarePlikiTymczasowe(const std::string& sciezka, long long wiek) {
    const std::size_t ukosnik = sciezka.rfind('/');
    const std::string katalog = ukosnik == std::string::npos ? "." : ukosnik == 0 ? "/" : sciezka.substr(0, ukosnik);
    const std::string cel = ukosnik == std::string::npos ? sciezka : sciezka.substr(ukosnik + 1);
    if (cel.empty()) return 0;
    DIR* d = ::opendir(katalog.c_str());
    if (!d) return 0;
    int usuniete = 0;
    while (const dirent* e = ::readdir(d))
        if (NazwaTymczasowa(e->d_name, cel) && UsunJesliStary(::dirfd(d), e->d_name, wiek)) ++usuniete;
    ::closedir(d);
    return usuniete;
}

PlikZapisywanyCaly::PlikZapisywanyCaly(std::string sciezka) : sciezka_(std::move(sciezka)) {}

PlikZapisywanyCaly::~PlikZapisywanyCaly() { Porzuc(); }

bool PlikZapisywanyCaly::Otworz() {
    if (fd_ >= 0) return true;
    if (sciezka_.empty()) return false;
    UsunStarePlikiTymczasowe(sciezka_);
    std::string wzor = sciezka_ + std::string(kWstawka) + "XXXXXX";
    const int fd = ::mkostemp(wzor.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // Held until the file is closed: no other save's clean-up takes a file that is being written.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    fd_ = fd;
    tymczasowa_ = std::move(wzor);
    blad_ = false;
    dopisane_ = 0;
    return true;
}

bool PlikZapisywanyCaly::Dopisz(std::string_view bajty) {
    if (fd_ < 0 || blad_) return false;
    if (!ZapiszWszystko(fd_, bajty.data(), bajty.size())) blad_ = true;
    if (!blad_) ++dopisane_;
    return !blad_;
}

bool PlikZapisywanyCaly::Zatwierdz() {
    if (fd_ < 0) return false;
    // The file stays open, and so locked, until it has the target's name: another save's
    // clean-up of stale temporary files never takes it between its last byte and the rename.
    bool dobrze = !blad_ && ::fsync(fd_) == 0;
    // mkstemp creates the file readable by the owner only; a saved file is an ordinary one.
    if (dobrze) dobrze = ::fchmod(fd_, 0666 & ~MaskaTworzenia()) == 0;
    if (dobrze)
        dobrze = g_zamiana ? g_zamiana(tymczasowa_, sciezka_) : std::rename(tymczasowa_.c_str(), sciezka_.c_str()) == 0;
    if (!dobrze) ::unlink(tymczasowa_.c_str());
    if (::close(fd_) != 0) dobrze = false;
    fd_ = -1;
    tymczasowa_.clear();
    return dobrze;
}

void PlikZapisywanyCaly::Porzuc() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(tymczasowa_.c_str());
    tymczasowa_.clear();
}

bool ZapiszPlikCaly(const std::string& sciezka, const std::string& bajty) {
    PlikZapisywanyCaly plik(sciezka);
    return plik.Otworz() && plik.Dopisz(bajty) && plik.Zatwierdz();
}

bool CzytajPlikCaly(const std::string& sciezka, std::string& bajty) {
    int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string wynik;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) wynik.reserve(static_cast<std::size_t>(st.st_size));
    char bufor[65536];
    bool dobrze = true;
    for (;;) {
        ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n > 0)
            wynik.append(bufor, static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else {
            dobrze = n == 0;
            break;
        }
    }
    ::close(fd);
    if (dobrze) bajty = std::move(wynik);
    return dobrze;
}
