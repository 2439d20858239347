#include "sim/pty_peer.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

#include "core/port.h"

namespace sim {

using Zegar = std::chrono::steady_clock;

PtyPeer::PtyPeer() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        throw std::runtime_error("posix_openpt");
    char nazwa[128];
    if (::ptsname_r(master_, nazwa, sizeof(nazwa)) != 0) throw std::runtime_error("ptsname");
    sciezka_ = nazwa;
    // Pseudo-terminal names are reused once their line is gone. This is another line than the one
    // an earlier peer of this name played: what the program's link still owed there (it keeps an
    // owed answer for a port opened again) is not this device's to send.
    if (PortKomunikacyjny.Sciezka() == sciezka_ && !PortKomunikacyjny.IsOpen()) (void)PortKomunikacyjny.WezZalegla();
    // The peer keeps the slave open, so the master never sees a hang-up between the program's
    // opens, and starts it raw, so nothing is echoed before the program configures the line.
    slave_ = ::open(nazwa, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) throw std::runtime_error("open slave");
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
    int fl = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, fl | O_NONBLOCK);
    watek_ = std::thread([this] { Petla(); });
}

PtyPeer::~PtyPeer() {
    {
        std::lock_guard<std::mutex> l(m_);
        koniec_ = true;
    }
    cv_.notify_all();
    if (watek_.joinable()) watek_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void PtyPeer::UstawPersone(std::shared_ptr<Persona> p) {
    std::lock_guard<std::mutex> l(m_);
    persona_ = std::move(p);
}

void PtyPeer::UstawZachowanie(const Zachowanie& z) {
    std::lock_guard<std::mutex> l(m_);
    zachowanie_ = z;
}

Zachowanie PtyPeer::PobierzZachowanie() {
    std::lock_guard<std::mutex> l(m_);
    return zachowanie_;
}

// Called with m_ held (from the persona) or from a test through the public wrappers.
void PtyPeer::Zaplanuj(const std::string& bajty, Zegar::time_point kiedy) {
    // Answers leave in the order they were made.
    if (kiedy < ostatnieWyjscie_) kiedy = ostatnieWyjscie_;
    ostatnieWyjscie_ = kiedy;
    kolejka_.push_back({kiedy, bajty});
}

void PtyPeer::Odpowiedz(const std::string& bajty) {
    Zachowanie z = nastepna_.value_or(zachowanie_);
    nastepna_.reset();
    z.opoznienieMs += opoznienieOsoby_;
    Odpowiedz(bajty, z);
}

void PtyPeer::KsztaltNastepnej(const Zachowanie& z) {
    std::lock_guard<std::mutex> l(m_);
    nastepna_ = z;
}

namespace {
// The frames of an answer, each up to and including its end mark; the rest after the last one
// is a piece of its own.
std::vector<std::string> Ramki(const std::string& bajty) {
    std::vector<std::string> w;
    std::size_t od = 0;
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        const bool koniec = bajty[i] == '\x03' || (bajty[i] == '\\' && i > 0 && bajty[i - 1] == '\x1B');
        if (!koniec) continue;
        w.push_back(bajty.substr(od, i + 1 - od));
        od = i + 1;
    }
    if (od < bajty.size()) w.push_back(bajty.substr(od));
    return w;
}
}  // namespace

void PtyPeer::MilknijPo(int n) {
    std::lock_guard<std::mutex> l(m_);
    odpowiedziDoCiszy_ = n;
}

void PtyPeer::Odpowiedz(const std::string& bajty, const Zachowanie& z) {
    if (z.cisza || odpowiedziDoCiszy_ == 0) return;
    if (odpowiedziDoCiszy_ > 0) --odpowiedziDoCiszy_;
    auto kiedy = Zegar::now() + std::chrono::milliseconds(z.opoznienieMs);
    if (!z.smieciPrzed.empty()) Zaplanuj(z.smieciPrzed, kiedy);
    if (z.ramkami) {
        for (const std::string& r : Ramki(bajty)) {
            Zaplanuj(r, kiedy);
            kiedy += std::chrono::milliseconds(z.odstepMs);
        }
        return;
    }
    const int n = z.kawalki < 1 ? 1 : z.kawalki;
    const std::size_t rozmiar = (bajty.size() + n - 1) / n;
    for (std::size_t off = 0; off < bajty.size(); off += rozmiar ? rozmiar : 1) {
        Zaplanuj(bajty.substr(off, rozmiar ? rozmiar : 1), kiedy);
        kiedy += std::chrono::milliseconds(z.odstepMs);
    }
}

void PtyPeer::WyslijPo(const std::string& bajty, int opoznienieMs) {
    std::lock_guard<std::mutex> l(m_);
    Zaplanuj(bajty, Zegar::now() + std::chrono::milliseconds(opoznienieMs));
}

std::string PtyPeer::Odebrane() {
    std::lock_guard<std::mutex> l(m_);
    return odebrane_;
}

std::size_t PtyPeer::Wyslane() {
    std::lock_guard<std::mutex> l(m_);
    return wyslane_;
}

std::optional<Zegar::time_point> PtyPeer::ChwilaBajtu(const Chwile& chwile, std::size_t indeks) {
    for (const auto& [koniec, kiedy] : chwile)
        if (indeks < koniec) return kiedy;
    return std::nullopt;
}

std::optional<Zegar::time_point> PtyPeer::Nadejscie(std::size_t indeks) {
    std::lock_guard<std::mutex> l(m_);
    return ChwilaBajtu(nadejscia_, indeks);
}

std::optional<Zegar::time_point> PtyPeer::Wyslanie(std::size_t indeks) {
    std::lock_guard<std::mutex> l(m_);
    return ChwilaBajtu(wyslania_, indeks);
}

void PtyPeer::CzyscOdebrane() {
    std::lock_guard<std::mutex> l(m_);
    odebrane_.clear();
    nadejscia_.clear();
}

bool PtyPeer::CzekajNa(const std::function<bool(const std::string&)>& warunek, int ms) {
    std::unique_lock<std::mutex> l(m_);
    return cv_.wait_for(l, std::chrono::milliseconds(ms), [&] { return warunek(odebrane_); });
}

bool PtyPeer::WszystkoWyslane() {
    std::lock_guard<std::mutex> l(m_);
    return kolejka_.empty();
}

void PtyPeer::podBlokada(const std::function<void()>& f) {
    std::lock_guard<std::mutex> l(m_);
    f();
}

void PtyPeer::RozlaczPo(int ms) {
    std::lock_guard<std::mutex> l(m_);
    rozlaczenie_ = Zegar::now() + std::chrono::milliseconds(ms);
}

void PtyPeer::Rozlacz() {
    RozlaczPo(0);
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [this] { return rozlaczono_.has_value(); });
}

std::optional<Zegar::time_point> PtyPeer::Rozlaczono() {
    std::lock_guard<std::mutex> l(m_);
    return rozlaczono_;
}

void PtyPeer::Petla() {
    char bufor[4096];
    for (;;) {
        {
            std::lock_guard<std::mutex> l(m_);
            if (koniec_) return;
            // Only this thread uses and closes the master, so the poll below never meets a
            // descriptor closed (or reused) under it.
            if (master_ >= 0 && rozlaczenie_ && Zegar::now() >= *rozlaczenie_) {
                rozlaczono_ = Zegar::now();  // taken first: the program may see the hang-up at once
                ::close(master_);
                master_ = -1;
                kolejka_.clear();
                cv_.notify_all();
            }
        }
        if (master_ < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        pollfd p{master_, POLLIN, 0};
        ::poll(&p, 1, 2);
        std::unique_lock<std::mutex> l(m_);
        if (p.revents & POLLIN) {
            for (;;) {
                ssize_t n = ::read(master_, bufor, sizeof(bufor));
                if (n <= 0) break;
                odebrane_.append(bufor, static_cast<std::size_t>(n));
                nadejscia_.emplace_back(odebrane_.size(), Zegar::now());
                wejscie_.append(bufor, static_cast<std::size_t>(n));
            }
            if (persona_ && !wejscie_.empty()) persona_->Odbierz(wejscie_, *this);
            cv_.notify_all();
        }
        const auto teraz = Zegar::now();
        while (!kolejka_.empty() && kolejka_.front().kiedy <= teraz) {
            std::string& b = kolejka_.front().bajty;
            ssize_t n = ::write(master_, b.data(), b.size());
            if (n < 0) break;  // the line is full: try again on the next turn
            wyslane_ += static_cast<std::size_t>(n);
            wyslania_.emplace_back(wyslane_, Zegar::now());
            if (static_cast<std::size_t>(n) < b.size()) {
                b.erase(0, static_cast<std::size_t>(n));
                break;
            }
            kolejka_.erase(kolejka_.begin());
        }
    }
}

void PersonaSkryptowa::Odbierz(std::string& wejscie, PtyPeer& peer) {
    while (nastepny_ < kroki_.size()) {
        const Krok& k = kroki_[nastepny_];
        std::size_t koniec;
        if (k.wyzwalacz.empty()) {
            if (wejscie.empty()) return;
            koniec = wejscie.size();
        } else {
            auto p = wejscie.find(k.wyzwalacz);
            if (p == std::string::npos) return;
            koniec = p + k.wyzwalacz.size();
        }
        wejscie.erase(0, koniec);
        ++nastepny_;
        if (!k.odpowiedz.empty()) peer.Odpowiedz(k.odpowiedz, k.zachowanie);
    }
    wejscie.clear();
}

}  // namespace sim
