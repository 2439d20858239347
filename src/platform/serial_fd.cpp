/*
 * Wraps a POSIX serial-port descriptor. Otworz opens it non-blocking and locked against other
 * holders, and Konfiguruj sets raw 8N1 with XON/XOFF and optional RTS/CTS at a speed from the
 * table. The read, write, wait and flush calls then work on that descriptor and return false or -1
 * when no port is open. Any call that finds the line gone calls Rozlacz, which runs the disconnect
 * callback only once until the port is opened again or closed.
 */
#include "platform/serial_fd.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {
struct Predkosc { int bps; speed_t stala; };
// Maps a baud rate to its termios constant; a speed not listed gives 0, and Konfiguruj then
// refuses it rather than approximating.
constexpr Predkosc kPredkosci[] = {
    {50, B50}, {75, B75}, {110, B110}, {134, B134}, {150, B150}, {200, B200}, {300, B300},
    {600, B600}, {1200, B1200}, {1800, B1800}, {2400, B2400}, {4800, B4800}, {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
    {460800, B460800}, {500000, B500000}, {576000, B576000}, {921600, B921600},
    {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000}, {2000000, B2000000},
};

// Modem lines are best effort: pseudo-terminals and some adapters have none.
void UstawLinie(int fd, int bity, bool wlacz) {
    ::ioctl(fd, wlacz ? TIOCMBIS : TIOCMBIC, &bity);
}
}  // namespace

unsigned SzybkoscTermios(int predkosc) {
    for (const auto& p : kPredkosci)
        if (p.bps == predkosc) return p.stala;
    return 0;
}

SerialFd::~SerialFd() { Zamknij(); }

bool SerialFd::Otworz(const std::string& sciezka) {
    Zamknij();
    // O_NOCTTY keeps the port from becoming the process's controlling terminal; O_NONBLOCK stays
    // set, so Czytaj returns 0 and Pisz polls instead of blocking.
    int fd = ::open(sciezka.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Exclusive before anything touches the line: a second copy of the program (root too, whom
    // TIOCEXCL does not stop) fails here and leaves the holder's settings alone.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !::isatty(fd)) {
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL);
    fd_ = fd;
    rozlaczony_ = false;
    return true;
}

void SerialFd::Zamknij() {
    if (fd_ >= 0) {
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
        fd_ = -1;
    }
    rozlaczony_ = false;
}

void SerialFd::Rozlacz() const {
    if (!rozlaczony_.exchange(true) && przyRozlaczeniu_) przyRozlaczeniu_();
}

bool SerialFd::Konfiguruj(int trybPrzeplywu, int predkosc) {
    if (fd_ < 0) return false;
    // Flow modes other than 0 and 1 leave the line's settings untouched and still report success.
    if (trybPrzeplywu != 0 && trybPrzeplywu != 1) return true;
    const speed_t s = SzybkoscTermios(predkosc);
    if (s == 0) return false;
    termios t{};
    if (::tcgetattr(fd_, &t) != 0) return false;
    ::cfmakeraw(&t);
    // Eight data bits, no parity and one stop bit; CLOCAL ignores the modem status lines and CREAD
    // enables the receiver.
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    t.c_iflag &= ~(INPCK | ISTRIP | IGNBRK | BRKINT | PARMRK | IXANY);
    t.c_iflag |= IXON | IXOFF;
    t.c_cc[VSTART] = 0x11;
    t.c_cc[VSTOP] = 0x13;
    // With VMIN and VTIME both zero, read returns at once with whatever is buffered, even nothing.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (trybPrzeplywu == 1) t.c_cflag |= CRTSCTS;
    if (::cfsetispeed(&t, s) != 0 || ::cfsetospeed(&t, s) != 0) return false;
    if (::tcsetattr(fd_, TCSANOW, &t) != 0) return false;
    // DTR is raised only in mode 1; in mode 0 both DTR and RTS are dropped, while in mode 1 RTS is
    // left to the driver through CRTSCTS.
    UstawLinie(fd_, TIOCM_DTR, trybPrzeplywu == 1);
    if (trybPrzeplywu == 0) UstawLinie(fd_, TIOCM_RTS, false);
    return true;
}

int SerialFd::WInkolejce() const {
    if (fd_ < 0) return -1;
    int n = 0;
    if (::ioctl(fd_, FIONREAD, &n) != 0) {
        Rozlacz();  // a hung-up line refuses every ioctl
        return -1;
    }
    return n;
}

bool SerialFd::CzekajNaDane(int ms) const {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    for (;;) {
        // A negative wait is treated as zero, a mere check; EINTR restarts the wait with the full
        // time again.
        int r = ::poll(&p, 1, ms < 0 ? 0 : ms);
        if (r < 0 && errno == EINTR) continue;
        // A hung-up line answers the poll at once, with "input" that reads as nothing.
        if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            Rozlacz();
            return false;
        }
        return r > 0 && (p.revents & POLLIN);
    }
}

long SerialFd::Czytaj(void* bufor, std::size_t n) {
    if (fd_ < 0) return -1;
    if (n == 0) return 0;
    for (;;) {
        ssize_t r = ::read(fd_, bufor, n);
        if (r >= 0) return static_cast<long>(r);
        if (errno == EINTR) continue;
        // No data yet on the non-blocking descriptor reads as 0, the same as an empty read; any
        // other error counts as a lost line.
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        Rozlacz();
        return -1;
    }
}

long SerialFd::Pisz(const void* dane, std::size_t n, int limitMs) {
    if (fd_ < 0) return -1;
    const auto* p = static_cast<const unsigned char*>(dane);
    std::size_t zapisane = 0;
    using zegar = std::chrono::steady_clock;
    // The time limit counts from the last progress, not from the start, so a slow line that keeps
    // accepting bytes is never cut off.
    auto ostatniPostep = zegar::now();
    while (zapisane < n) {
        ssize_t r = ::write(fd_, p + zapisane, n - zapisane);
        if (r > 0) {
            zapisane += static_cast<std::size_t>(r);
            ostatniPostep = zegar::now();
            continue;
        }
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            Rozlacz();
            return -1;
        }
        const auto uplynelo = std::chrono::duration_cast<std::chrono::milliseconds>(zegar::now() - ostatniPostep).count();
        // Example: with limitMs 200 and 180 ms without progress, the poll waits min(20, 50) = 20
        // ms; once 200 ms have passed the loop stops and returns the count so far, possibly short
        // of n.
        if (uplynelo >= limitMs) break;
        pollfd pf{fd_, POLLOUT, 0};
        ::poll(&pf, 1, static_cast<int>(std::min<long long>(limitMs - uplynelo, 50)));
    }
    return static_cast<long>(zapisane);
}

bool SerialFd::CzyscWejscie() { return fd_ >= 0 && ::tcflush(fd_, TCIFLUSH) == 0; }
bool SerialFd::CzyscWszystko() { return fd_ >= 0 && ::tcflush(fd_, TCIOFLUSH) == 0; }

}  // namespace platform
