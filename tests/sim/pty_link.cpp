/*
 * Keeps a fixed name linked to the pseudo-terminal. Utworz first drops any link this object made,
 * refuses a path that holds anything but a symbolic link, and swaps the new link in by rename.
 * Usun, which the destructor also runs, removes the name only while it still points at the
 * recorded target.
 */
#include "sim/pty_link.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sim {

namespace {
bool CzytajDowiazanie(const std::string& sciezka, std::string& cel) {
    std::vector<char> bufor(4096);
    const ssize_t n = ::readlink(sciezka.c_str(), bufor.data(), bufor.size());
    // A result that fills the whole buffer may have been cut short, so it counts as unreadable,
    // just as a readlink failure does.
    if (n < 0 || static_cast<std::size_t>(n) >= bufor.size()) return false;
    cel.assign(bufor.data(), static_cast<std::size_t>(n));
    return true;
}
}  // namespace

bool DowiazaniePty::Utworz(const std::string& sciezka, const std::string& cel, std::string& blad) {
    Usun();
    struct stat st {};
    if (::lstat(sciezka.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            blad = sciezka + " exists and is not a symbolic link; not replaced";
            return false;
        }
    } else if (errno != ENOENT) {
        blad = sciezka + ": " + std::strerror(errno);
        return false;
    }
    // A new link under a temporary name, renamed over the old one: the name never points nowhere.
    const std::string tymczasowa = sciezka + ".kalvaro-sim-" + std::to_string(::getpid());
    ::unlink(tymczasowa.c_str());
    // When either step fails, errno is read into blad before unlink can change it, and the
    // temporary name is removed.
    if (::symlink(cel.c_str(), tymczasowa.c_str()) != 0 || ::rename(tymczasowa.c_str(), sciezka.c_str()) != 0) {
        blad = sciezka + ": " + std::strerror(errno);
        ::unlink(tymczasowa.c_str());
        return false;
    }
    sciezka_ = sciezka;
    cel_ = cel;
    return true;
}

void DowiazaniePty::Usun() {
    if (sciezka_.empty()) return;
    std::string obecny;
    if (CzytajDowiazanie(sciezka_, obecny) && obecny == cel_) ::unlink(sciezka_.c_str());
    sciezka_.clear();
    cel_.clear();
}

}  // namespace sim
