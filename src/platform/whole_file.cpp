#include "platform/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

}  // namespace

PlikZapisywanyCaly::PlikZapisywanyCaly(std::string sciezka) : sciezka_(std::move(sciezka)) {}

PlikZapisywanyCaly::~PlikZapisywanyCaly() { Porzuc(); }

bool PlikZapisywanyCaly::Otworz() {
    if (fd_ >= 0) return true;
    if (sciezka_.empty()) return false;
    std::string wzor = sciezka_ + ".tmp-XXXXXX";
    const int fd = ::mkostemp(wzor.data(), O_CLOEXEC);
    if (fd < 0) return false;
    fd_ = fd;
    tymczasowa_ = std::move(wzor);
    blad_ = false;
    return true;
}

bool PlikZapisywanyCaly::Dopisz(std::string_view bajty) {
    if (fd_ < 0 || blad_) return false;
    if (!ZapiszWszystko(fd_, bajty.data(), bajty.size())) blad_ = true;
    return !blad_;
}

bool PlikZapisywanyCaly::Zatwierdz() {
    if (fd_ < 0) return false;
    bool dobrze = !blad_ && ::fsync(fd_) == 0;
    if (::close(fd_) != 0) dobrze = false;
    fd_ = -1;
    // mkstemp creates the file readable by the owner only; a saved file is an ordinary one.
    if (dobrze) dobrze = ::chmod(tymczasowa_.c_str(), 0666 & ~MaskaTworzenia()) == 0;
    if (dobrze && std::rename(tymczasowa_.c_str(), sciezka_.c_str()) != 0) dobrze = false;
    if (!dobrze) ::unlink(tymczasowa_.c_str());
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
