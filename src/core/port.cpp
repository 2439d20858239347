#include "core/port.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string_view>
#include <unistd.h>

#include "core/deadlines.h"
#include "core/device_wait.h"
#include "platform/data_dir.h"
#include "platform/whole_file.h"

Port PortKomunikacyjny;

namespace {
using Zegar = std::chrono::steady_clock;

long long MsOd(Zegar::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Zegar::now() - start).count();
}

}  // namespace

// A line that goes away takes no more bytes: the dump line still pending is written then, as on
// close, so the trace ends with the last bytes that moved.
Port::Port() { fd_.PrzyRozlaczeniu([this] { (void)FlushTraceLine(); }); }

Port::~Port() {
    if (IsOpen()) Close();
    if (plikSladu_ >= 0) StopTrace();
    lustro_.Zamknij();
}

int Port::Open(int trybPrzeplywu, const char* sciezka, int predkosc) {
    if (sciezka == nullptr || *sciezka == '\0') return -1;
    if (IsOpen()) Close();
    // An answer owed belongs to the device on its port: the same port opened again keeps it (the
    // connection drains it before its probes), another port forgets it.
    if (sciezka_ != sciezka) zalegla_.reset();
    sciezka_ = sciezka;
    if (!fd_.Otworz(sciezka)) return -4;
    if (!fd_.Konfiguruj(trybPrzeplywu, predkosc)) {
        Release();
        return -9;
    }
    fd_.CzyscWszystko();
    bufOdb_ = new (std::nothrow) char[kRozmiarBufora]();
    bufNad_ = new (std::nothrow) char[kRozmiarBufora]();
    if (bufOdb_ == nullptr || bufNad_ == nullptr) {
        Release();
        return -2;
    }
    (void)StartTrace(platform::SciezkaDanych(kPlikSladu));
    return 0;
}

int Port::IsOpen() const { return fd_.Otwarty() ? 1 : 0; }

void Port::Release() {
    if (Rozlaczone()) zalegla_.reset();  // the device that owed it has gone away
    delete[] bufOdb_;
    delete[] bufNad_;
    bufOdb_ = bufNad_ = nullptr;
    fd_.Zamknij();
}

int Port::Close() {
    if (!IsOpen()) return -1;
    Release();
    if (sladWl_) StopTrace();
    return 0;
}

int Port::Write(unsigned liczba, const void* bajty) {
    if (!IsOpen() || bajty == nullptr || liczba == 0 || liczba >= kRozmiarBufora) return -1;
    if (Rozlaczone()) return -8;
    long n = fd_.Pisz(bajty, liczba, kv::Termin(kv::kLimitZapisuMs));
    if (n > 0) ostatniZapis_ = Zegar::now();
    if (n > 0 && sladWl_) {
        if (TraceBytes(0, static_cast<unsigned>(n), bajty) != 0) WylaczSlad();
    }
    if (n != static_cast<long>(liczba)) return -8;
    return 0;
}

int Port::Read(unsigned liczba, unsigned* przeczytano, void* bufor) {
    if (!IsOpen() || przeczytano == nullptr || bufor == nullptr) return -1;
    *przeczytano = 0;
    long n = fd_.Czytaj(bufor, liczba);
    if (n < 0) return -6;
    *przeczytano = static_cast<unsigned>(n);
    if (n > 0 && sladWl_) {
        if (TraceBytes(1, static_cast<unsigned>(n), bufor) != 0) WylaczSlad();
    }
    return 0;
}

bool Port::PurgeRx() { return fd_.CzyscWejscie(); }

int Port::WriteByte(unsigned char bajt) {
    PurgeRx();
    return Write(1, &bajt);
}

int Port::ReadByteTimed(int ms, unsigned char* bajt) {
    if (!IsOpen()) return -6;
    const auto start = Zegar::now();
    for (;;) {
        long long zostalo = ms - MsOd(start);
        if (!fd_.CzekajNaDane(static_cast<int>(zostalo > 0 ? zostalo : 0))) {
            if (fd_.Rozlaczony()) return -6;
            if (MsOd(start) >= ms) return -20;
            continue;
        }
        unsigned char b = 0;
        long n = fd_.Czytaj(&b, 1);
        if (n < 0) return -6;
        // "Input" that reads as nothing: a line that went away refuses to count its queue.
        if (n == 0 && fd_.WInkolejce() < 0) return -6;
        if (n == 1) {
            if (bajt) *bajt = b;
            return 0;
        }
        if (MsOd(start) >= ms) return -20;
    }
}

std::string Port::ReadAnswer() {
    std::string tekst;
    // The link's own bound, from the start; a command that prints first waits by its class.
    const kv::TerminCzekania termin = kv::TerminKrotkiegoCzekania(kv::kOdczytLaczaMs);
    kv::CzekanieNaUrzadzenie czekanie(termin.ms, termin.odOstatniegoBajtu, *this);
    if (czekanie.Pominiete()) return tekst;
    // Modes 0 and 1 gather until the answer's end byte; mode 2 takes one pass over the queue.
    const bool doKonca = RodzinaUrzadzenia == 0 || RodzinaUrzadzenia == 1;
    const char znakKonca = RodzinaUrzadzenia == 0 ? '\\' : '\x03';
    const auto maKoniec = [znakKonca](const std::string& t) { return t.find(znakKonca) != std::string::npos; };
    for (;;) {
        const std::size_t bylo = tekst.size();
        (void)DoczytajKolejke(tekst);
        czekanie.Odebrano(std::string_view(tekst).substr(bylo));
        if (!doKonca || maKoniec(tekst)) break;
        if (!IsOpen() || czekanie.NaBajty() != kv::Czekanie::Dane) break;
    }
    // One pass over the queue (mode 2) waits for nothing and tells nothing. An answer that did
    // not reach its end is owed: the next command drains it (a KORVAN answer names its command,
    // so its reader needs no more than the quiet after it).
    if (!doKonca) return tekst;
    if (maKoniec(tekst))
        czekanie.Zakoncz();
    else
        czekanie.ZakonczBezOdpowiedzi(maKoniec, tekst,
                                      RodzinaUrzadzenia == 1 ? kv::Zaleglosc::PoCiszy : kv::Zaleglosc::DoTerminuKlasy);
    return tekst;
}

int Port::DoczytajKolejke(std::string& tekst) {
    const int wKolejce = fd_.WInkolejce();
    if (wKolejce < 0) return -1;
    if (wKolejce == 0) return 0;
    char bufor[kRozmiarBufora];
    unsigned n = 0;
    const int wynik = Read(std::min(static_cast<unsigned>(wKolejce), kRozmiarBufora), &n, bufor);
    if (wynik != 0) return wynik;
    tekst.append(bufor, n);
    return 0;
}

int Port::ReadQueue(void* cel, unsigned* przeczytano) {
    if (!IsOpen()) return -10;
    unsigned n = 0;
    int wKolejce = fd_.WInkolejce();
    unsigned chce = wKolejce > 0 ? static_cast<unsigned>(wKolejce) : 0;
    if (chce > kRozmiarBufora) chce = kRozmiarBufora;
    int wynik = Read(chce, &n, bufOdb_);
    if (wynik != 0) n = 0;
    if (przeczytano) *przeczytano = n;
    if (cel && n) std::memcpy(cel, bufOdb_, n);
    PurgeRx();
    return wynik;
}

int Port::StartTrace(const std::string& nazwaPliku) {
    if (sladWl_) return -1;
    int fd = ::open(nazwaPliku.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -3;
    plikSladu_ = fd;
    if (!lustro_.Otwarte()) lustro_.Otworz(platform::SciezkaLustra());
    sladWl_ = 1;
    kierunek_ = 1;
    liczbaWLinii_ = 0;
    return 0;
}

int Port::StopTrace() {
    if (!sladWl_) return -1;
    (void)FlushTraceLine();
    WylaczSlad();
    return 0;
}

void Port::WylaczSlad() {
    sladWl_ = 0;
    liczbaWLinii_ = 0;
    if (plikSladu_ >= 0) {
        ::close(plikSladu_);
        plikSladu_ = -1;
    }
}

int Port::TraceWrite(const char* bajty, unsigned liczba, unsigned* zapisano, bool lustro) {
    if (zapisano) *zapisano = 0;
    if (lustro && lustro_.Otwarte()) lustro_.Wyslij(bajty, liczba);
    if (plikSladu_ < 0 || !ZapiszWszystko(plikSladu_, bajty, liczba)) return -7;
    if (zapisano) *zapisano = liczba;
    return 0;
}

int Port::FlushTraceLine() {
    if (liczbaWLinii_ == 0) return 0;
    static constexpr char kHex[] = "0123456789ABCDEF";
    // 16 × "XX " or three blanks, three blanks, up to 16 characters, LF.
    char tekst[16 * 3 + 3 + 16 + 1];
    char* p = tekst;
    for (unsigned i = 0; i < 16; ++i) {
        if (i < liczbaWLinii_) {
            *p++ = kHex[linia_[i] >> 4];
            *p++ = kHex[linia_[i] & 15];
        } else {
            *p++ = ' ';
            *p++ = ' ';
        }
        *p++ = ' ';
    }
    *p++ = ' ';
    *p++ = ' ';
    *p++ = ' ';
    for (unsigned i = 0; i < liczbaWLinii_; ++i) {
        const unsigned char c = linia_[i];
        *p++ = (c >= 0x20 && c <= 0x7E) ? static_cast<char>(c) : '.';
    }
    const auto dlugosc = static_cast<std::size_t>(p - tekst);
    *p = '\n';
    // The mirror gets the line without its end, the file the line and its LF in one write.
    if (lustro_.Otwarte()) lustro_.Wyslij(tekst, dlugosc);
    if (plikSladu_ < 0 || !ZapiszWszystko(plikSladu_, tekst, dlugosc + 1)) return -7;
    liczbaWLinii_ = 0;
    return 0;
}

int Port::TraceBytes(int kierunek, unsigned liczba, const void* bajty) {
    if (bajty == nullptr) return -1;
    if (!sladWl_) return -7;
    const auto* p = static_cast<const unsigned char*>(bajty);
    if (kierunek != kierunek_) {
        (void)FlushTraceLine();
        // An empty line, then the direction word on its own line: the mirror gets the LF and the
        // word as two messages, the file all of it in one write.
        const std::string_view naglowek = kierunek == 1 ? "\nRead:\n" : "\nWritten:\n";
        if (lustro_.Otwarte()) {
            lustro_.Wyslij(naglowek.data(), 1);
            lustro_.Wyslij(naglowek.data() + 1, naglowek.size() - 2);
        }
        if (plikSladu_ < 0 || !ZapiszWszystko(plikSladu_, naglowek.data(), naglowek.size())) return -7;
    }
    for (unsigned i = 0; i < liczba; ++i) {
        // A line that cannot be written stops the dump instead of looping on a full line.
        if (liczbaWLinii_ >= 16 && FlushTraceLine() != 0) return -7;
        linia_[liczbaWLinii_++] = p[i];
        if (liczbaWLinii_ == 16 && FlushTraceLine() != 0) return -7;
    }
    kierunek_ = static_cast<std::uint8_t>(kierunek);
    return 0;
}
