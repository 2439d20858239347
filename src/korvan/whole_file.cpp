/*
 * Writes a whole byte string to a path and reads a whole file back into a string. Writing goes
 * through a temporary file in the same directory: it is written out, flushed to disk, closed,
 * given mode 0644 and renamed over the target, so the path holds either its old contents or all of
 * the new ones. On any failure the temporary file is removed. Reading gathers everything in a
 * local string and hands it to the caller only if the file was read to its end.
 */
#include "korvan/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ZapiszPlikCaly(const std::string& sciezka, const std::string& bajty) {
    if (sciezka.empty()) return false;
    // The temporary name is the target's own path plus a suffix, so the rename stays within one
    // directory.
    std::string wzor = sciezka + ".tmp-XXXXXX";
    // mkstemp replaces the X's inside the buffer, so from here on wzor names the created file for
    // chmod, rename and unlink.
    int fd = ::mkstemp(wzor.data());
    if (fd < 0) return false;
    bool dobrze = true;
    std::size_t zapisano = 0;
    while (dobrze && zapisano < bajty.size()) {
        ssize_t n = ::write(fd, bajty.data() + zapisano, bajty.size() - zapisano);
        // A short write loops for the rest; a zero return counts as failure, so the loop cannot
        // spin.
        if (n > 0)
            zapisano += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            dobrze = false;
    }
    if (dobrze && ::fsync(fd) != 0) dobrze = false;
    // Close is checked even after a failed write, and a failing close also rejects the file.
    if (::close(fd) != 0) dobrze = false;
    // mkstemp gives 0600; a header or rate file is an ordinary document.
    if (dobrze) (void)::chmod(wzor.c_str(), 0644);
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
            // Zero means end of file; any other error except EINTR gives false and leaves the
            // caller's string untouched.
            dobrze = n == 0;
            break;
        }
    }
    ::close(fd);
    if (dobrze) bajty = std::move(wynik);
    return dobrze;
}
