#pragma once
// A serial device on a plain POSIX descriptor: the stand-in for the Windows serial API.
// No Qt here: the link is used from the window thread and from worker threads.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class SerialFd {
public:
    SerialFd() = default;
    ~SerialFd();
    SerialFd(const SerialFd&) = delete;
    SerialFd& operator=(const SerialFd&) = delete;

    // Opens the path for reading and writing, non-blocking and exclusively: an flock held for as
    // long as the descriptor is open (against every program that locks the device so), and
    // TIOCEXCL (against other opens by users other than root). False when it cannot be opened
    // or another descriptor holds the lock.
    bool Otworz(const std::string& sciezka);
    void Zamknij();
    bool Otwarty() const { return fd_ >= 0; }
    int Deskryptor() const { return fd_; }

    // Raw 8N1 at the given speed. Flow mode 0: XON/XOFF both ways, DTR and RTS off.
    // Flow mode 1: XON/XOFF as well, hardware handshake (CRTSCTS), DTR on.
    // Any other mode leaves the line settings as the driver has them.
    // False when the speed is not one the driver knows or the settings are refused.
    bool Konfiguruj(int trybPrzeplywu, int predkosc);

    // Bytes waiting in the input queue; -1 on error.
    int WInkolejce() const;
    // Waits up to ms (0: just looks) for input. True when bytes are there; false at once on a
    // line that went away.
    bool CzekajNaDane(int ms) const;
    // Reads at most n bytes without blocking; returns the count, 0 when none, -1 on error.
    long Czytaj(void* bufor, std::size_t n);
    // Writes all n bytes; gives up when no byte could be written for limitMs (flow control held).
    // Returns the count written, or -1 on error.
    long Pisz(const void* dane, std::size_t n, int limitMs);
    // The line went away since the open: the device hung up (a USB adapter unplugged, the other
    // end of a pseudo-terminal closed) or a read, a write or the queue's count failed. Such a
    // descriptor never carries a byte again; only a new open clears it.
    bool Rozlaczony() const { return rozlaczony_.load(); }
    // Called once, on the thread that finds it, when the line is found gone.
    void PrzyRozlaczeniu(std::function<void()> f) { przyRozlaczeniu_ = std::move(f); }
    bool CzyscWejscie();
    bool CzyscWszystko();

private:
    void Rozlacz() const;

    int fd_ = -1;
    mutable std::atomic<bool> rozlaczony_{false};
    std::function<void()> przyRozlaczeniu_;
};

// The termios speed constant for a whole speed in bit/s; 0 when there is none.
unsigned SzybkoscTermios(int predkosc);

}  // namespace platform
