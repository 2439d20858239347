#pragma once
// The serial link to the device and its byte trace. One instance, PortKomunikacyjny.
// Results: 0 success, negative codes as listed at each operation.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/serial_fd.h"
#include "platform/trace_mirror.h"

class Port {
public:
    static constexpr unsigned kRozmiarBufora = 2048;  // a frame holds at most 2047 bytes

    Port();
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // 0; -1 no path; -4 cannot be opened; -9 settings refused; -2 no memory.
    // Flow mode 0 Xon/Xoff, 1 RTS/CTS. An open link is closed first.
    int Open(int trybPrzeplywu, const char* sciezka, int predkosc);
    int IsOpen() const;
    // The open link's line went away (the device hung up, or a read or write failed): nothing
    // comes or goes over it again, and no command is sent until the link is opened anew.
    bool Rozlaczone() const { return fd_.Otwarty() && fd_.Rozlaczony(); }
    void Release();
    int Close();  // 0; -1 when not open

    // 0; -1 closed, no bytes or more than 2047; -8 write failed or stalled, or the line has
    // gone away (nothing is written then). A failed trace
    // write does not change the result: the bytes moved; the trace turns itself off.
    int Write(unsigned liczba, const void* bajty);
    // 0; -1 closed or no out count / buffer; -6 read failed.
    int Read(unsigned liczba, unsigned* przeczytano, void* bufor);
    bool PurgeRx();
    int WriteByte(unsigned char bajt);
    // 0; -6 read failed or the line has gone away; -20 nothing came within ms. The byte is not
    // traced.
    int ReadByteTimed(int ms, unsigned char* bajt);
    // Gathers an answer by RodzinaUrzadzenia: 0 until "\", 1 until ETX (both within 5 s),
    // 2 one pass over what is queued.
    std::string ReadAnswer();
    // Reads what is queued (at most 2048 bytes), then discards the rest. -10 when not open.
    int ReadQueue(void* cel, unsigned* przeczytano);
    // Appends what is queued on the link (at most kRozmiarBufora bytes, traced) to tekst, and
    // leaves the rest queued. 0 also when nothing is queued; -1 the link is closed or its queue
    // cannot be asked; -6 read failed (nothing appended).
    int DoczytajKolejke(std::string& tekst);

    int StartTrace(const std::string& nazwaPliku);  // 0; -1 already on; -3 cannot create
    int StopTrace();                                 // 0; -1 off
    int TraceBytes(int kierunek, unsigned liczba, const void* bajty);  // 1 read, 0 written
    int FlushTraceLine();
    int TraceWrite(const char* bajty, unsigned liczba, unsigned* zapisano, bool lustro);

    char* BuforNadawczy() { return bufNad_; }
    char* BuforOdbiorczy() { return bufOdb_; }
    bool SladWlaczony() const { return sladWl_ != 0; }
    platform::SerialFd& Urzadzenie() { return fd_; }

    // Answer-end mode: 0 VELMIRA printer, 1 KORVAN printer, 2 cash register.
    std::uint8_t RodzinaUrzadzenia = 0;

    // An answer owed: a command's wait ended without its answer (Escape, its bound, a stop), so
    // the device may still send it. The next command drains it first (kv::OdbierzZalegla). It
    // belongs to the port: closing the link and opening the same port again keeps it (the
    // connection drains it, then forgets it: kv::OdbierzZaleglaPrzedSondami); opening another
    // port, or a line that went away, forgets it.
    using KoniecOdpowiedzi = std::function<bool(const std::string&)>;
    struct Zalegla {
        KoniecOdpowiedzi koniec{};  // true when what came holds the answer's end
        std::string zebrane{};      // what of it has come so far
        // Its wait was cut short (Escape, a stop, a closing command's short wait): the device may
        // answer until terminMs after `od`, the later of the command's last byte sent and the
        // answer's last byte received. Otherwise its wait ran its whole bound, and the answer is
        // over once the line has been quiet a while (kv::TerminCiszyZaleglej).
        bool przerwana = false;
        int terminMs = 0;
        std::chrono::steady_clock::time_point od{};
    };
    void ZapiszZalegla(Zalegla zalegla) { zalegla_ = std::move(zalegla); }
    void ZapiszZalegla(KoniecOdpowiedzi koniec) { zalegla_ = Zalegla{.koniec = std::move(koniec)}; }
    bool JestZalegla() const { return zalegla_.has_value(); }
    Zalegla WezZalegla() { return std::exchange(zalegla_, std::nullopt).value_or(Zalegla{}); }
    // The port last opened (kept after a close): what the link owes belongs to it.
    const std::string& Sciezka() const { return sciezka_; }
    // When the last write ended (its last byte handed to the line).
    std::chrono::steady_clock::time_point OstatniZapis() const { return ostatniZapis_; }

private:
    void WylaczSlad();

    char* bufNad_ = nullptr;
    char* bufOdb_ = nullptr;
    platform::SerialFd fd_;
    int plikSladu_ = -1;
    platform::LustroSladu lustro_;
    std::uint8_t sladWl_ = 0;
    std::uint8_t kierunek_ = 1;
    unsigned liczbaWLinii_ = 0;
    unsigned char linia_[16] = {};
    std::optional<Zalegla> zalegla_;
    std::string sciezka_;
    std::chrono::steady_clock::time_point ostatniZapis_{};
};

extern Port PortKomunikacyjny;

// Name of the trace file in the data folder.
inline constexpr const char* kPlikSladu = "KVQ_TxRx.txt";
