/*
 * Sends copies of the byte trace as datagrams to a Unix socket that another program has bound.
 * Otworz connects once, Wyslij sends each piece without waiting, and Zamknij or the destructor
 * closes the descriptor.
 */
#include "platform/trace_mirror.h"

#include "platform/data_dir.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

LustroSladu::~LustroSladu() { Zamknij(); }

bool LustroSladu::Otworz(const std::string& sciezka) {
    if (fd_ >= 0) return true;
    sockaddr_un adres{};
    // The path and its terminating NUL must both fit in sun_path, so a path exactly as long as
    // sun_path is refused.
    if (sciezka.size() >= sizeof(adres.sun_path)) return false;
    adres.sun_family = AF_UNIX;
    std::memcpy(adres.sun_path, sciezka.c_str(), sciezka.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void LustroSladu::Wyslij(const char* dane, std::size_t n) {
    if (fd_ < 0) return;
    (void)::send(fd_, dane, n, MSG_DONTWAIT | MSG_NOSIGNAL);
}

void LustroSladu::Zamknij() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::string SciezkaLustra() { return KatalogUruchomieniowy() + "/VlSL_MailSlot"; }

}  // namespace platform
