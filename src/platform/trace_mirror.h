#pragma once
// Mirror of the byte trace: a Unix datagram socket "VlSL_MailSlot" that another program may bind.
#include <string>

namespace platform {

class LustroSladu {
public:
    LustroSladu() = default;
    ~LustroSladu();
    LustroSladu(const LustroSladu&) = delete;
    LustroSladu& operator=(const LustroSladu&) = delete;

    // Connects to the socket when some program has bound it. True when the mirror is open.
    bool Otworz(const std::string& sciezka);
    bool Otwarte() const { return fd_ >= 0; }
    // One datagram per piece; errors are ignored.
    void Wyslij(const char* dane, std::size_t n);
    void Zamknij();

private:
    int fd_ = -1;
};

// Path of the mirror socket: VlSL_MailSlot in the run-time folder.
std::string SciezkaLustra();

}  // namespace platform
