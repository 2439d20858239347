#pragma once
// The device side of a pseudo-terminal: the program opens Sciezka() as its serial port, and a
// persona on this peer's own thread plays the device. Every byte received is recorded.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sim {

// How answers leave the device: after a delay, cut into pieces with a pause between them,
// after some garbage, or not at all.
struct Zachowanie {
    int opoznienieMs = 0;
    int kawalki = 1;
    int odstepMs = 0;
    bool cisza = false;
    std::string smieciPrzed = {};
    // The pieces are the answer's frames (each up to and including its ESC "\" or ETX), in place
    // of kawalki equal ones: a data frame, then the closing frame odstepMs later.
    bool ramkami = false;
};

class PtyPeer;

// A device family. Odbierz is called on the peer's thread with every byte not yet consumed;
// it removes from the front what it has handled and answers through peer.Odpowiedz.
class Persona {
public:
    virtual ~Persona() = default;
    virtual void Odbierz(std::string& wejscie, PtyPeer& peer) = 0;
};

class PtyPeer {
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    const std::string& Sciezka() const { return sciezka_; }

    void UstawPersone(std::shared_ptr<Persona> p);
    void UstawZachowanie(const Zachowanie& z);
    Zachowanie PobierzZachowanie();

    // An answer shaped by the current behaviour, or by the one given. For personas: they run
    // on the peer's thread with its lock held.
    void Odpowiedz(const std::string& bajty);
    void Odpowiedz(const std::string& bajty, const Zachowanie& z);
    // For personas: the answers made with the current behaviour until this is set back to 0
    // leave ms later than it says (one command answered late).
    void OpoznijOdpowiedzi(int ms) { opoznienieOsoby_ = ms; }
    // The next answer made with the current behaviour (Odpowiedz without one of its own) leaves
    // as z says instead, once: one answer late or in pieces while the others keep theirs. For
    // tests, any thread.
    void KsztaltNastepnej(const Zachowanie& z);
    // After n more answers the device answers nothing, as with a silent behaviour: it goes on
    // reading and recording. A negative n lifts the limit (and the silence it has brought).
    void MilknijPo(int n);
    // Bytes sent after a delay, as they are, whatever the behaviour.
    void WyslijPo(const std::string& bajty, int opoznienieMs = 0);

    // Everything received so far (also what the persona consumed).
    std::string Odebrane();
    // When the byte at this index of Odebrane() was received; none before it has come.
    std::optional<std::chrono::steady_clock::time_point> Nadejscie(std::size_t indeks);
    // Bytes written to the program so far.
    std::size_t Wyslane();
    // When the byte at this index of all bytes written left; none before it has.
    std::optional<std::chrono::steady_clock::time_point> Wyslanie(std::size_t indeks);
    void CzyscOdebrane();
    // Waits until the predicate holds on the received bytes, or ms pass.
    bool CzekajNa(const std::function<bool(const std::string&)>& warunek, int ms);
    // True when everything scheduled has been written.
    bool WszystkoWyslane();
    // Runs f under the peer's lock (to change a persona's state from a test).
    void podBlokada(const std::function<void()>& f);

    // The device's end closes ms from now, as an unplugged USB adapter hangs up: the program's
    // end of the line reports the hang-up; nothing more is received or sent, what was scheduled
    // is dropped. Rozlacz() closes it now and returns once it is closed.
    void RozlaczPo(int ms);
    void Rozlacz();
    // When the device's end was closed; none while it is open.
    std::optional<std::chrono::steady_clock::time_point> Rozlaczono();

private:
    void Petla();
    void Zaplanuj(const std::string& bajty, std::chrono::steady_clock::time_point kiedy);

    struct Wyjscie {
        std::chrono::steady_clock::time_point kiedy;
        std::string bajty;
    };

    int master_ = -1;
    int slave_ = -1;
    std::string sciezka_;
    std::mutex m_;
    std::condition_variable cv_;
    std::shared_ptr<Persona> persona_;
    Zachowanie zachowanie_;
    std::string wejscie_;
    std::string odebrane_;
    // A byte count after each piece of a stream, and when that piece passed.
    using Chwile = std::vector<std::pair<std::size_t, std::chrono::steady_clock::time_point>>;
    // When the piece holding the byte at this index passed; none when it has not.
    static std::optional<std::chrono::steady_clock::time_point> ChwilaBajtu(const Chwile& chwile, std::size_t indeks);
    Chwile nadejscia_;  // Odebrane() after each piece read
    std::size_t wyslane_ = 0;
    Chwile wyslania_;  // Wyslane() after each write
    int odpowiedziDoCiszy_ = -1;
    std::optional<std::chrono::steady_clock::time_point> rozlaczenie_;  // when to close the master
    std::optional<std::chrono::steady_clock::time_point> rozlaczono_;
    int opoznienieOsoby_ = 0;
    std::optional<Zachowanie> nastepna_;
    std::vector<Wyjscie> kolejka_;
    std::chrono::steady_clock::time_point ostatnieWyjscie_{};
    bool koniec_ = false;
    std::thread watek_;
};

// A scripted device: each step waits until its trigger has arrived (after the previous step's),
// then sends its answer shaped by its own behaviour. Steps without a trigger answer at once.
class PersonaSkryptowa : public Persona {
public:
    struct Krok {
        std::string wyzwalacz;  // bytes that must arrive; empty: any byte
        std::string odpowiedz;  // empty with cisza: say nothing
        Zachowanie zachowanie;
    };
    explicit PersonaSkryptowa(std::vector<Krok> kroki) : kroki_(std::move(kroki)) {}
    void Odbierz(std::string& wejscie, PtyPeer& peer) override;
    std::size_t Wykonane() const { return nastepny_; }

private:
    std::vector<Krok> kroki_;
    std::size_t nastepny_ = 0;
};

}  // namespace sim
