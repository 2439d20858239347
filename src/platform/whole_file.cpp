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

bool ZapiszPlikCaly(const std::string& sciezka, const std::string& bajty) {
    if (sciezka.empty()) return false;
    std::string wzor = sciezka + ".tmp-XXXXXX";
    int fd = ::mkstemp(wzor.data());
    if (fd < 0) return false;
    bool dobrze = ZapiszWszystko(fd, bajty.data(), bajty.size());
    if (dobrze && ::fsync(fd) != 0) dobrze = false;
    if (::close(fd) != 0) dobrze = false;
    // mkstemp creates the file readable by the owner only; a saved file is an ordinary one.
    if (dobrze) {
        const mode_t maska = ::umask(0);
        ::umask(maska);
        dobrze = ::chmod(wzor.c_str(), 0666 & ~maska) == 0;
    }
    if (dobrze && std::rename(wzor.c_str(), sciezka.c_str()) != 0) dobrze = false;
    if (!dobrze) ::unlink(wzor.c_str());
    return dobrze;
}

bool CzytajPlikCaly(const std::string& sciezka, std::string& bajty) {
    int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string wynik;
    char bufor[4096];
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
