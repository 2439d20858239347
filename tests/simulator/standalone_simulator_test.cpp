// kalvaro-sim started as a person starts it: its command line and help, every command of the
// printer and register command tables answered in a well-formed way by every device and model
// option, fiscalisation, and silence (after N answers, on SIGUSR1 until SIGUSR2).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/printer_identity.h"
#include "korvan/frame.h"
#include "sim/simulator_options.h"
#include "support/case_name.h"
#include "support/program_folder.h"
#include "velmira/db_record_io.h"
#include "velmira/frame.h"

// Passed to `posix_spawn`, so the simulator runs with the test's environment.
extern char** environ;

namespace {

using Zegar = std::chrono::steady_clock;
constexpr int kOdpowiedzMs = 5000;  // an answer that should come: generous, the machine is shared
constexpr int kCiszaMs = 400;       // how long a silent device is listened to
constexpr int kStartMs = 30000;     // its start and first line: a sanitized program on a loaded machine

// kalvaro-sim as a child process: its standard output on a pipe, its port opened raw.
class Symulator {
public:
    // The child's standard output is duplicated onto the pipe's write end. `dup2` clears
    // close-on-exec on descriptor 1, so the child keeps it while every other pipe end closes at
    // exec. If `pipe2` fails, nothing is started: `pid_` and `wyjscie_` stay -1, every read
    // returns empty and `Zakoncz` returns -1.
    explicit Symulator(const std::vector<std::string>& argumenty) {
        int rura[2];
        if (::pipe2(rura, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t akcje;
        ::posix_spawn_file_actions_init(&akcje);
        ::posix_spawn_file_actions_adddup2(&akcje, rura[1], 1);
        // The program is looked up next to the test program, under the file name the build
        // supplies in `KALVARO_SIM_PROGRAM`.
        const std::string program = testy::FolderProgramu() + "/" + KALVARO_SIM_PROGRAM;
        std::vector<std::string> a{program};
        a.insert(a.end(), argumenty.begin(), argumenty.end());
        std::vector<char*> argv;
        // The `char*` pointers point into the strings of `a`, which lives until `posix_spawn` has
        // returned.
        for (auto& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, program.c_str(), &akcje, nullptr, argv.data(), environ) != 0) pid_ = -1;
        ::posix_spawn_file_actions_destroy(&akcje);
        ::close(rura[1]);
        wyjscie_ = rura[0];
    }
    // The port is closed before the child is ended, and the pipe is closed last. A second
    // `Zakoncz` after an earlier one returns -1 at once.
    ~Symulator() {
        if (port_ >= 0) ::close(port_);
        Zakoncz();
        if (wyjscie_ >= 0) ::close(wyjscie_);
    }

    // The next line of the standard output without its end; empty after ms or at its end.
    std::string Linia(int ms = kOdpowiedzMs) {
        // The deadline is fixed once, so several partial reads share one time budget rather than
        // each getting `ms` anew.
        const auto koniec = Zegar::now() + std::chrono::milliseconds(ms);
        for (;;) {
            // A complete line already buffered is returned even after the child has ended. A tail
            // without a newline stays in `bufor_` and yields an empty result at the deadline.
            if (auto n = bufor_.find('\n'); n != std::string::npos) {
                std::string l = bufor_.substr(0, n);
                bufor_.erase(0, n + 1);
                return l;
            }
            if (!CzytajWyjscie(koniec)) return {};
        }
    }
    // Everything it writes until it ends, and its exit status.
    std::string CaleWyjscie(int& status) {
        // Reads until end-of-file, a read error or the deadline, then ends the process. Lines
        // already taken by `Linia` are not in the returned text, but any buffered rest is.
        const auto koniec = Zegar::now() + std::chrono::milliseconds(kOdpowiedzMs);
        while (CzytajWyjscie(koniec)) {
        }
        status = Zakoncz();
        return bufor_;
    }
    // Ends it with SIGTERM (unless it has ended) and gives its exit status; -1 when it did not
    // end normally. One still running kStartMs after SIGTERM is killed.
    int Zakoncz() {
        int s = 0;
        // `pid_` is -1 both when nothing started and after an earlier call reaped the child, so
        // both give -1.
        if (pid_ <= 0) return -1;
        // With `WNOHANG`, a 0 result means the child still runs. If it has already exited, this
        // call reaps it and fills `s`.
        if (::waitpid(pid_, &s, WNOHANG) == 0) {
            ::kill(pid_, SIGTERM);
            // The grace period after SIGTERM reuses `kStartMs`, the allowance for a slow,
            // sanitized program.
            const auto koniec = Zegar::now() + std::chrono::milliseconds(kStartMs);
            while (::waitpid(pid_, &s, WNOHANG) == 0) {
                if (Zegar::now() > koniec) {
                    ::kill(pid_, SIGKILL);
                    ::waitpid(pid_, &s, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        // Cleared so the destructor does not signal or wait on a child that was already reaped.
        pid_ = -1;
        // A death by signal, including SIGTERM when the child does not handle it, gives -1. Tests
        // that expect 0 therefore require the simulator to exit normally when terminated.
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    void Sygnal(int s) { ::kill(pid_, s); }

    // Reads the port from the first line and opens it raw.
    bool Otworz() {
        // The simulator's first output line is the path of its port, and it may take up to
        // `kStartMs` to appear.
        const std::string sciezka = Linia(kStartMs);
        if (sciezka.empty()) return false;
        // `O_NOCTTY` keeps the pty from becoming the test's controlling terminal. `O_NONBLOCK`
        // makes a read after `poll` return at once.
        port_ = ::open(sciezka.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (port_ < 0) return false;
        // Raw mode turns off echo, line editing and CR/LF translation, so frame bytes such as ESC,
        // ETX and 0xFE pass unchanged.
        termios t{};
        ::tcgetattr(port_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(port_, TCSANOW, &t);
        return true;
    }
    // Sends the bytes and gathers what comes back until `gotowe` holds for it or ms pass.
    std::string Wymiana(const std::string& bajty, const std::function<bool(const std::string&)>& gotowe,
                        int ms = kOdpowiedzMs) {
        // A short or failed write returns an empty answer, which each family's check then reports
        // as no answer.
        if (::write(port_, bajty.data(), bajty.size()) != static_cast<ssize_t>(bajty.size())) return {};
        std::string w;
        const auto koniec = Zegar::now() + std::chrono::milliseconds(ms);
        // The predicate is tested before any read, on everything gathered so far, so it must look
        // for an answer's end rather than a single chunk.
        while (!gotowe(w)) {
            const auto zostalo = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Zegar::now()).count();
            if (zostalo <= 0) break;
            pollfd p{port_, POLLIN, 0};
            // A poll timeout or interruption goes back to the loop head, which stops once the
            // deadline has passed.
            if (::poll(&p, 1, static_cast<int>(zostalo)) <= 0) continue;
            char b[4096];
            const ssize_t n = ::read(port_, b, sizeof b);
            // A read that returns nothing or fails is ignored, and the loop keeps waiting until
            // the deadline.
            if (n > 0) w.append(b, static_cast<std::size_t>(n));
        }
        // What arrived before the deadline is returned even when it is incomplete, so checks see
        // partial answers.
        return w;
    }

private:
    // Returns false at the deadline, when there is no pipe, on a poll timeout or error, and at
    // end-of-file. Callers stop at the first false.
    bool CzytajWyjscie(Zegar::time_point koniec) {
        const auto zostalo = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Zegar::now()).count();
        if (zostalo <= 0 || wyjscie_ < 0) return false;
        pollfd p{wyjscie_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(zostalo)) <= 0) return false;
        char b[4096];
        const ssize_t n = ::read(wyjscie_, b, sizeof b);
        if (n <= 0) return false;
        bufor_.append(b, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int wyjscie_ = -1;
    int port_ = -1;
    // Standard output already read but not yet handed out as a line.
    std::string bufor_;
};

const std::string ESC = "\x1B";
const std::string KONIEC = "\x1B\\";
const std::string CR = "\r";
// The field separator byte of register answers and payloads.
const std::string FE = "\xFE";

// Each regular-expression metacharacter gets a backslash before it, because `$&` stands for the
// matched character. For example, "1.02" becomes "1\.02" and "Velmira-A" becomes "Velmira\-A".
std::string Doslownie(const std::string& t) {  // a text as a regular expression matching it
    static const std::regex specjalne(R"([.^$|()\[\]{}*+?\\-])");
    return std::regex_replace(t, specjalne, R"(\$&)");
}

// ---------------------------------------------------------------- the VELMIRA printer

enum class Odpowiedz { Bajt, Zamkniecie, Dane, JednaRamka };

struct KomendaVelmira {
    std::string nazwa;
    std::string bajty;          // as written to the line
    // The shape of the answer. `Bajt` is one byte, as for DLE and ENQ. `Zamkniecie` is only a
    // closing frame. `Dane` is a data frame followed by a closing frame. `JednaRamka` is a single
    // data frame with no closing frame.
    Odpowiedz odpowiedz;
    std::string wzorDanych;     // the data frame matches it (search), when not empty
};

// The payload is also the command's name in traces. The default expects a closing frame only, and
// an empty pattern skips the data check.
KomendaVelmira V(std::string payload, Odpowiedz o = Odpowiedz::Zamkniecie, std::string wzor = {}) {
    return {payload, ZbudujRamke(kRamkaDrukarki, payload), o, std::move(wzor)};
}
// A display frame, which carries no check digits.
KomendaVelmira Wyswietlacz(const std::string& tresc) { return {tresc, ESC + "P" + tresc + KONIEC, Odpowiedz::Zamkniecie, {}}; }

std::vector<KomendaVelmira> KomendyVelmira(const std::string& model, const std::string& wersja) {
    // The tail of "001" CR "SERWIS" CR is appended to several settings and report commands.
    const std::string serwis = "001" + CR + "SERWIS" + CR;
    std::string naglowek = "0$f";
    // Ten header lines, each ending in CR, with "FIRMA" on the first. The literal is split after
    // "\x0E" because F is a hex digit and would otherwise extend the escape. "Wystawiaj\xA5" "cy"
    // is split for the same reason.
    for (int i = 0; i < 10; ++i) naglowek += (i == 0 ? "\x0E" "FIRMA" : "") + CR;
    naglowek += "\x14\xFF" + serwis;
    // A daily-report payload of 14 zero totals "0,00/", then "12,30/1/2/3/".
    std::string raportDobowy = "26;01;15;10;30$mK7X2" + CR + "ABC 12345678" + CR;
    for (int i = 0; i < 14; ++i) raportDobowy += "0,00/";
    raportDobowy += "12,30/1/2/3/";
    using O = Odpowiedz;
    // All commands are sent in this order to one running device, so each runs on the state the
    // earlier ones left.
    return {
        {"DLE", "\x10", O::Bajt, {}},
        {"ENQ", "\x05", O::Bajt, {}},
        // status and identification
        V("3#e", O::JednaRamka, R"(^\x1BP0#e[0-9A-F]{2}\x1B\\$)"),
        V("#v", O::Dane, "^\\x1BP1#v" + Doslownie(model) + "/" + Doslownie(wersja) + "/[0-9A-F]{2}\\x1B\\\\$"),
        V("23#s", O::Dane, R"(^\x1BP1#s([^;]*;){25}[^;]*[0-9A-F]{2}\x1B\\$)"),
        V("24#s", O::Dane, R"(^\x1BP1#s([^;/]*;){14}[^;/]*/[0-9A-F]{2}\x1B\\$)"),
        V("28#s", O::Dane, R"(^\x1BP28#s([^;/]*;){17}[^;/]*/[0-9A-F]{2}\x1B\\$)"),
        // settings
        V(naglowek),
        V("1$fNIP 1234567890\xFF"),
        V("7$p23,00/08,00/05,00/00,00/100/101/101/" + serwis),
        V("#c", O::Dane, R"(^\x1BP1#c([0-9]{1,4};){6}[0-9A-F]{2}\x1B\\$)"),
        V("24;05;07;12;30;0$c" + serwis),
        V("0$o30/601200300" + CR),
        // reports and database checks
        V("#r" + serwis),
        V("07;3;1;07;3;31;6#o" + serwis),
        V("07;3;1;07;3;31;7#o" + serwis),
        V("07;3;1;07;3;31;0#o" + serwis),
        V("07;3;1;07;3;31;1#o" + serwis),
        V("16#o1/25/" + serwis),
        V("17#o1/25/" + serwis),
        V("$gCHLEB" + CR + "A/", O::Dane, R"(^\x1BP1\$g[01]/[^/]*/[0-9A-F]{2}\x1B\\$)"),
        V("4#b"),
        V("0#b"),
        V("1#bCHLEB" + CR + "A/"),
        V("2#b" + serwis),
        // test printouts
        V("0$e"),
        V("0$h"),
        V("1;0$lCHLEB" + CR + "1" + CR + "A/0.01/0.01/0/"),
        V("0;0;0;0;0;0;0;0;0;0;1$y" + serwis + CR + "0.01/0.01/0/0.01/0/"),
        V("1;0;1;2;0;0;0;0;0;0$h123456789012345" + CR + CR + CR + CR + "NIP 123-456-78-90" + CR + "10/10/2004" + CR +
          "got\xA2wka" + CR + "Odbiorca" + CR + "Wystawiaj\xA5" "cy" + CR + "1234567890" + CR),
        V("1;0;0;0;0;1$e001" + CR + "0.01/0.01/0/"),
        // customer and operator displays; mode 1 opens the drawer
        Wyswietlacz("1$d"),
        Wyswietlacz("2$dTEKST"),
        Wyswietlacz("3;0$d"),
        Wyswietlacz("3;1$d"),
        Wyswietlacz("4$d"),
        Wyswietlacz("5$dTEKST"),
        Wyswietlacz("8$d"),
        Wyswietlacz("9$d"),
        Wyswietlacz("12$d"),
        Wyswietlacz("13$d"),
        V("101$dGORA" + CR),
        V("102$dDOL" + CR),
        // the device object: currency, conversion, electronic copy
        V("$D", O::Dane, R"(\x1BP\$D([A-Z]{3})\x0D([0-9A-Za-z]{2})\x1B\x5C)"),
        V("24;05;07;12;30;00$CEUR" + CR),
        V("1;0$AEUR" + CR + "0001234567" + CR),
        V("$B", O::Dane, R"(\x1BP([0-1]{1});([0-1]{1})\$B([A-Z]{0,3})\x0D([0-9]{0,10})\x0D([0-9A-Za-z]{2})\x1B\x5C)"),
        V("$E", O::Dane, R"(\x1BP\$E([0-9]{0,10})\x0D([0-9A-Za-z]{2})\x1B\x5C)"),
        V("$F", O::Dane, R"(\x1BP\$F([0-1]{1});([0-9]{0,10})\x0D([0-9A-Za-z]{2})\x1B\x5C)"),
        // verification and invoice totals
        V("0$j"),
        V("1;0$jCHLEB"),
        V("2;26;01;15;10;30;0$jK7X2" + CR + "ABC 12345678" + CR + CR + "2,30/12,30/"),
        V(raportDobowy),
        V("243;1$r"),
        V("22#s", O::Dane,
          R"(\x1BP3#X([0-9]{1,4})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/)"
          R"(([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2})/([0-9]{1,10}\.[0-9]{0,2}).*\x1B\x5C)"),
        V("243;0$r"),
    };
}

// The frames of an answer, each ESC "P" ... ESC "\".
std::vector<std::string> Ramki(const std::string& odpowiedz) {
    // Cuts the text after each ESC "\". A tail with no terminator becomes the last element, and
    // empty text gives no frames. For example, a data frame followed by "\x1BP0#Z1\x1B\\" gives
    // two frames.
    std::vector<std::string> w;
    std::size_t p = 0;
    while (p < odpowiedz.size()) {
        const auto k = odpowiedz.find(KONIEC, p);
        if (k == std::string::npos) {
            w.push_back(odpowiedz.substr(p));
            break;
        }
        w.push_back(odpowiedz.substr(p, k + 2 - p));
        p = k + 2;
    }
    return w;
}

bool ZamkniecieDrukarki(const std::string& ramka) {
    // The whole frame must be ESC "P", digits, "#Z", digits and ESC "\", with nothing else.
    static const std::regex wzor(R"(^\x1BP[0-9]+#Z[0-9]+\x1B\\$)");
    return std::regex_match(ramka, wzor);
}

// A data frame: ESC "P", the text, two check digits of the text, ESC "\".
void SprawdzRamkeDanych(const std::string& ramka, const std::string& wzor) {
    // Six bytes is the smallest data frame: ESC "P", two check digits and ESC "\" around empty
    // text.
    ASSERT_GE(ramka.size(), 6u) << ramka;
    EXPECT_EQ(ramka.substr(0, 2), ESC + "P");
    EXPECT_EQ(ramka.substr(ramka.size() - 2), KONIEC);
    // The text lies between ESC "P" and the two check digits, so it is the frame length minus 6.
    // The check digits must equal `SumaKontrolna` of it.
    const std::string tresc = ramka.substr(2, ramka.size() - 6);
    EXPECT_EQ(ramka.substr(ramka.size() - 4, 2), SumaKontrolna(tresc)) << "check digits of " << ramka;
    if (!wzor.empty()) {
        EXPECT_TRUE(std::regex_search(ramka, std::regex(wzor))) << ramka;
    }
}

// For one-byte answers, only the count is checked here. The byte's value is left to tests that
// need it, such as the ENQ checks.
void SprawdzVelmira(const KomendaVelmira& k, const std::string& odp) {
    SCOPED_TRACE(k.nazwa);
    if (k.odpowiedz == Odpowiedz::Bajt) {
        EXPECT_EQ(odp.size(), 1u);
        return;
    }
    const auto ramki = Ramki(odp);
    ASSERT_FALSE(ramki.empty()) << "no answer";
    if (k.odpowiedz == Odpowiedz::JednaRamka) {
        ASSERT_EQ(ramki.size(), 1u) << odp;
        SprawdzRamkeDanych(ramki[0], k.wzorDanych);
        return;
    }
    // The closing frame comes last and says "0" (255 would be "Nierozpoznana komenda.").
    EXPECT_EQ(ramki.back().substr(0, 5), ESC + "P0#Z") << ramki.back();
    EXPECT_TRUE(ZamkniecieDrukarki(ramki.back())) << ramki.back();
    // `Dane` allows exactly the data frame plus the closing frame, and `Zamkniecie` allows the
    // closing frame alone.
    ASSERT_EQ(ramki.size(), k.odpowiedz == Odpowiedz::Dane ? 2u : 1u) << odp;
    if (k.odpowiedz == Odpowiedz::Dane) SprawdzRamkeDanych(ramki[0], k.wzorDanych);
}

// Tells `Wymiana` when to stop reading. `Bajt` stops at any byte and `JednaRamka` at the first
// frame end. The other shapes stop only when the last frame is a closing frame, so a data frame
// alone keeps it reading.
std::function<bool(const std::string&)> KoniecVelmira(Odpowiedz o) {
    return [o](const std::string& t) {
        if (o == Odpowiedz::Bajt) return !t.empty();
        if (o == Odpowiedz::JednaRamka) return t.find(KONIEC) != std::string::npos;
        const auto ramki = Ramki(t);
        return !ramki.empty() && ZamkniecieDrukarki(ramki.back());
    };
}

// ---------------------------------------------------------------- the KORVAN printer

struct KomendaKorvan {
    // The command word, which the answer must echo.
    std::string slowo;
    std::string pozycje;   // parameter text
    bool zTokenem;         // the driver's frames carry one, the device object's do not
    std::string wzor;      // the answer matches it (search), when not empty
};

// An acknowledgement is STX, the word, TAB, an optional "@" token, then "#", four CRC characters
// and ETX directly after, so it carries no items.
const std::string kPotwierdzenie = R"(^\x02([a-z]{1,24})\t(?:@[0-9]{1,4}\t)?#([0-9A-Za-z]{4})\x03$)";
// Builds a pattern that requires the word, a token and exactly `n` items (two lowercase letters,
// text, TAB) before "#". For example, `Pozycji("scomm", 5)` needs five such items. It only suits
// commands sent with a token.
std::string Pozycji(const std::string& slowo, int n) {
    return "^\\x02" + Doslownie(slowo) + "\\t@[0-9]+\\t([a-z]{2}[^\\t]*\\t){" + std::to_string(n) + "}#";
}

std::vector<KomendaKorvan> KomendyKorvan(const std::string& model, const std::string& wersja) {
    // The header item for "hdrset", with "FIRMA" on the first line and empty lines after it.
    // "hdrget" later checks what the printer reports back.
    std::string naglowek = "tx&b&cFIRMA\n";
    for (int i = 0; i < 9; ++i) naglowek += "\n";
    naglowek += "\t";
    const std::string potw = kPotwierdzenie;
    // Commands with a token get consecutive numbers in this order in the test. "trline" appears
    // twice, once after "trinit" and once after "trfvinit".
    return {
        // identification and status
        {"sid", "", true, "^\\x02sid\\t@[0-9]+\\tnm" + Doslownie(model) + "\\tvr" + Doslownie(wersja) + "\\tpv[^\\t]*\\t#"},
        {"scomm", "", true, Pozycji("scomm", 5)},
        {"stot", "", true, Pozycji("stot", 27)},
        {"sfsk", "", true, Pozycji("sfsk", 13)},
        {"fmrecfisc", "", true, Pozycji("fmrecfisc", 2)},
        {"sprn", "", true, R"(^\x02sprn\t@[0-9]+\tpe[0-9]+\t#)"},
        {"!sprn", "", true, R"(^\x02!sprn\t@[0-9]+\tpe[0-9]+\t#)"},
        {"sdev", "", true, R"(^\x02sdev\t@[0-9]+\tst[0-9]+\t#)"},
        {"!sdev", "", true, R"(^\x02!sdev\t@[0-9]+\tst[0-9]+\t#)"},
        // header, VAT rates, fiscalisation, clock, service date
        {"hdrset", naglowek, true, potw},
        {"hdrget", "", true, R"(^\x02hdrget\t@[0-9]+\ttx&b&cFIRMA\n{9}\t#)"},
        {"vatset", "va23,00\tvb08,00\tvc05,00\tvd00,00\tve100,00\tvf101,00\tvg101,00\t", true, potw},
        {"fiscalize", "niNIP 1234567890\t", true, potw},
        {"rtcset", "da2024-05-07,12:30\t", true, potw},
        {"rtcget", "", true, R"(^\x02rtcget\t@[0-9]+\tda2024-05-07 12:30:00\t#)"},
        {"maintenance", "te601200300\tda2026-05-07\t", true, potw},
        // displays, reports, database checks, test printouts
        {"dspcmd", "id1\tst0\t", true, potw},
        {"dsptxtline", "id1\tno0\tlnTEKST\t", true, potw},
        {"dsptxt", "id1\tstA\nB\nC\nD\n\t", true, potw},
        {"dailyrep", "", true, potw},
        {"monthlyrep", "da2024-05\tsu0\t", true, potw},
        {"periodicrepbynumbers", "fn1\ttn25\tsu1\t", true, potw},
        {"periodicrepbydates", "fd2024-05-01\ttd2024-05-31\tsu0\t", true, potw},
        {"cashstaterep", "", true, potw},
        {"dbchkstart", "ty1\t", true, potw},
        {"dbchkline", "vt0\tnaCHLEB\t", true, potw},
        {"dbchkend", "", true, potw},
        {"dbchkplu", "vt0\tnaCHLEB\t", true, R"(^\x02dbchkplu\t@[0-9]+\tvt[^\t]*\tbl[TN]\t#)"},
        {"opendrwr", "", true, potw},
        {"trinit", "bmT\t", true, potw},
        {"trline", "naCHLEB\tvt0\tpr1\t", true, potw},
        {"trend", "to1\t", true, potw},
        {"trfvinit", "nb1/2024\tni1234567890\tnaODBIORCA\tpd\tptgotowka\t", true, potw},
        {"trline", "naCHLEB\tvt0\tpr1\t", true, potw},
        {"prncancel", "", true, potw},
        // the device object: currency, conversion, electronic copy, verification
        {"currget", "", false, R"(\x02currget\t(?:@[0-9]{1,4}\t)?na([A-Z]{3})\t#([0-9A-Za-z]{4})\x03)"},
        {"currset", "naEUR\tda2024-05-07 12:30\t", false, potw},
        {"currrateget", "", false,
         R"(\x02currrateget\t(?:@[0-9]{1,4}\t)?on([TN]{1})\tra([0-9]{0,10})\tna([A-Z]{0,3})\tdi([TN]{1})\t#([0-9A-Za-z]{4})\x03)"},
        {"currrateset", "onT\tra0001234567\tnaEUR\tdiN\t", false, potw},
        {"ecbufinfoget", "", false, R"(\x02ecbufinfoget\t(?:@[0-9]{1,4}\t)?sf([0-9]{0,10})\t#([0-9A-Za-z]{4})\x03)"},
        {"ecmedinfoget", "", false, R"(\x02ecmedinfoget\t(?:@[0-9]{1,4}\t)?pr([01]{1})\tsf([0-9]{0,10})\t#([0-9A-Za-z]{4})\x03)"},
        {"trfvverinit", "", false, potw},
        {"trfvverline", "naCHLEB\tvt0\t", false, potw},
        {"trfvverend", "siK7X2\tto1230\tva230\tda2026-01-15 10:30\tnuABC 12345678\tnb\tfv0\t", false, potw},
        {"dailyrepver",
         "siK7X2\tnr1\tnd2\tpa0\tpb0\tpc0\tpd0\tpe0\tpf0\tpg0\tfa0\tfb0\tfc0\tfd0\tfe0\tff0\tfg0\twa1230\t"
         "nuABC 12345678\til3\tda2026-01-15 10:30\t",
         false, potw},
    };
}

// Checks the frame layout, that the word and token are echoed and the CRC, then the command's own
// pattern.
void SprawdzKorvan(const KomendaKorvan& k, const std::string& token, const std::string& odp) {
    SCOPED_TRACE(k.slowo + " " + k.pozycje);
    // STX, the word, TAB, the token when one was sent, items of two letters each, "#", CRC, ETX:
    // no "?" command error, no "ERR" frame.
    static const std::regex ramka(R"(^\x02([!a-z]+)\t(@[0-9]+\t)?((?:[a-z]{2}[^\t]*\t)*)#([0-9A-F]{4})\x03$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(odp, m, ramka)) << "answer: " << odp;
    // The answer must name the same word that was sent.
    EXPECT_EQ(m[1].str(), k.slowo);
    // A sent token must come back followed by TAB. A tokenless command must get no token.
    EXPECT_EQ(m[2].str(), token.empty() ? "" : token + "\t");
    // The CRC covers the text from after STX to just before the last "#", that is, the word, the
    // token and the items with their TABs.
    EXPECT_EQ(m[4].str(), DfCrc16(odp.substr(1, odp.rfind('#') - 1))) << "CRC of " << odp;
    if (!k.wzor.empty()) {
        EXPECT_TRUE(std::regex_search(odp, std::regex(k.wzor))) << odp;
    }
}

// ---------------------------------------------------------------- the cash register

struct KomendaKasy {
    // The text inside the register frame. Its first "#" or "$" and the next character form the
    // code that a data answer must echo.
    std::string payload;
    bool dane;             // a data answer; otherwise the acknowledgement "#Z" "00" "0"
    std::string zawiera;   // the data answer holds these bytes, when not empty
    bool zRekordami;       // only with --rekordy
};

std::vector<KomendaKasy> KomendyKasy(int model) {
    // The header layout differs by model. Models 1 and 2 separate lines with CR and end with 0xFF,
    // model 4 separates with LF, and the others add five values each ended by 0xFE.
    std::string naglowek = "#n";
    if (model == 1 || model == 2)
        naglowek += "FIRMA\rUL. D\x92UGA 1\r\r\r\xFF";
    else if (model == 4)
        naglowek += "FIRMA\nUL. D\x92UGA 1\n\n\n\n";
    else
        naglowek += "FIRMA\nUL. D\x92UGA 1\n\n\n\n1" + FE + "0" + FE + "0" + FE + "0" + FE + "0" + FE;
    using namespace kv::baza;
    // The payload builders take the model as `std::uint8_t`.
    const auto m = static_cast<std::uint8_t>(model);
    // packages, keys, cashiers, payment forms, discounts, goods, barcode formats, groups, tickets
    const std::string liczby = FE + "3" + FE + "60" + FE + "3" + FE + "5" + FE + "20" + FE + "5" + FE + "4" + FE + "3" + FE;
    // Several entries depend on the one before them. The clock set by "#c" must come back from the
    // next "$c", and package 9 is programmed, read back, asked after and deleted, in that order.
    return {
        {"$z", true, {}, false},
        {"$z", true, liczby, true},
        {"$c", true, {}, false},
        {"#c24" + FE + "05" + FE + "07" + FE + "09" + FE + "03" + FE + "00" + FE, false, {}, false},
        {"$c", true, "24" + FE + "05" + FE + "07" + FE + "09" + FE + "03" + FE + "00" + FE, false},
        {"$t", true, {}, false},
        {"$s", true, {}, false},
        {"#s2300\t800\t500\t0\t10000\t10100\t60000\t", false, {}, false},
        {"$k", true, {}, false},
        {"#k0" + FE + "1" + FE + "2" + FE + "3" + FE + "4" + FE + "5" + FE + "6" + FE, false, {}, false},
        {"$i", true, {}, false},
        {"$h26" + FE + "06" + FE + "30" + FE + "601200300\n", false, {}, false},
        {"$n", true, {}, false},
        {naglowek, false, {}, false},
        {"$n", true, "FIRMA", false},
        // databases: a package programmed, read, asked after and deleted
        {"#p0" + FE + "1" + FE + "9\tTEST\n150\t0\t0\t", false, {}, false},
        {PayloadOdczytuRekordu(0, 9), true, "TEST\n150\t", false},
        {PayloadStanuBazy(9), true, {}, false},
        {PayloadUsuniecia(0, 9), false, {}, false},
        // the starting records
        {PayloadOdczytuTowaru(0, m), true, "CHLEB\n", true},
        {PayloadOdczytuTowaru(3, m), true, "MAS\x9CO\n", true},
        {PayloadOdczytuRekordu(2, 1), true, "KIEROWNIK\n1234\n", true},
        {PayloadOdczytuRekordu(0, 3), true, "S\x9COIK\n30\t", true},
        {PayloadOdczytuRekordu(7, 2), true, "NABIA\x9C\n14736\t", true},
        {PayloadStanuBazy(6), true, "1\t5\t6\t", true},
    };
}

void SprawdzKase(const KomendaKasy& k, const std::string& odp) {
    SCOPED_TRACE(k.payload);
    // Six bytes is the smallest answer: ESC "R", two check digits and ESC "\".
    ASSERT_GE(odp.size(), 6u) << "answer: " << odp;
    EXPECT_EQ(odp.substr(0, 2), ESC + "R");
    EXPECT_EQ(odp.substr(odp.size() - 2), KONIEC);
    if (!k.dane) {
        // An acknowledgement is compared whole, as ESC "R#Z000" ESC "\".
        EXPECT_EQ(odp, ESC + "R#Z000" + KONIEC);
        return;
    }
    // "#Z" where the echoed code should be is an error answer to a data query.
    ASSERT_NE(odp.substr(2, 2), "#Z") << "error answer " << odp;
    // For example, payload "$z" must be answered with "$z" at bytes 2 and 3. Built payloads are
    // searched for their first "#" or "$".
    EXPECT_EQ(odp.substr(2, 2), k.payload.substr(k.payload.find_first_of("#$"), 2));
    // The fields lie after ESC "R" and the two-character code, and before the check digits and ESC
    // "\", so the answer length minus 8.
    const std::string pola = odp.substr(4, odp.size() - 8);
    EXPECT_EQ(odp.substr(odp.size() - 4, 2), SumaKontrolna(pola)) << "check digits of " << odp;
    if (!k.zawiera.empty()) {
        EXPECT_NE(pola.find(k.zawiera), std::string::npos) << odp;
    }
}

// ---------------------------------------------------------------- devices and model options

struct Urzadzenie {
    std::string nazwa;
    std::string rodzina;  // "velmira", "korvan", "kasa"
    std::vector<std::string> argumenty;
    std::string model, wersja;  // printers: what they identify as
};

// For each printer family it lists the default, the non-fiscal option, every model with every
// firmware, the last model with "--model=" and no firmware, and a name from outside the table. It
// then lists each register model 1 to 7 with and without records. Options come before and after
// the family name to exercise both orders.
std::vector<Urzadzenie> Urzadzenia() {
    std::vector<Urzadzenie> w;
    for (const auto& [rodzina, modele] : {std::pair{"velmira", &sim::ModeleVelmira()}, std::pair{"korvan", &sim::ModeleKorvan()}}) {
        const std::string r = rodzina;
        // A device started with no model option must identify as the first listed model and its
        // first firmware.
        const auto& pierwszy = modele->front();
        w.push_back({r + " default", r, {r}, pierwszy.nazwa, pierwszy.wersje.front()});
        w.push_back({r + " niefiskalna", r, {"--niefiskalna", r}, pierwszy.nazwa, pierwszy.wersje.front()});
        for (const auto& m : *modele)
            for (const auto& v : m.wersje)
                w.push_back({r + " " + m.nazwa + " " + v, r, {"--model", m.nazwa, "--firmware", v, r}, m.nazwa, v});
        // A model named without its firmware reports the first one listed for it.
        const auto& ostatni = modele->back();
        w.push_back({r + " " + ostatni.nazwa, r, {r, "--model=" + ostatni.nazwa}, ostatni.nazwa, ostatni.wersje.front()});
        // The simulator must report any model and firmware it is given, even ones not in its
        // table.
        w.push_back({r + " other model", r, {r, "--model", "KORVAN Inny", "--firmware", "9.99"}, "KORVAN Inny", "9.99"});
    }
    for (int k = 1; k <= 7; ++k) {
        const std::string n = std::to_string(k);
        w.push_back({"kasa " + n, "kasa", {"kasa", n}, {}, {}});
        w.push_back({"kasa " + n + " rekordy niefiskalna", "kasa", {"kasa", n, "--rekordy", "--niefiskalna"}, {}, {}});
    }
    return w;
}

// gtest prints the case by its description instead of dumping the struct's bytes.
void PrintTo(const Urzadzenie& u, std::ostream* os) { *os << u.nazwa; }

class StandaloneSimulator : public ::testing::TestWithParam<Urzadzenie> {};

TEST_P(StandaloneSimulator, EveryCommandGetsAWellFormedAnswer) {
    const Urzadzenie& u = GetParam();
    Symulator s(u.argumenty);
    ASSERT_TRUE(s.Otworz());
    if (u.rodzina == "velmira") {
        for (const auto& k : KomendyVelmira(u.model, u.wersja)) SprawdzVelmira(k, s.Wymiana(k.bajty, KoniecVelmira(k.odpowiedz)));
    } else if (u.rodzina == "korvan") {
        // Tokens are numbered from 0 in each device's session, and one is used for each command
        // that carries one.
        int numer = 0;
        for (const auto& k : KomendyKorvan(u.model, u.wersja)) {
            const std::string token = k.zTokenem ? DfToken(std::to_string(numer++)) : std::string();
            std::string ramka;
            if (k.zTokenem) {
                std::int32_t dlugosc = 0;
                // The length that `DfMakeFrame` outputs is not used; only the frame is sent.
                ASSERT_TRUE(DfMakeFrame(k.slowo, k.pozycje, token, dlugosc, ramka));
            } else {
                ramka = DfMakeFrameBezTokenu(k.slowo, k.pozycje);
            }
            // A KORVAN answer is complete at its ETX.
            SprawdzKorvan(k, token, s.Wymiana(ramka, [](const std::string& t) { return t.find('\x03') != std::string::npos; }));
        }
    } else {
        // Register entries are always built as {"kasa", N, ...}, so the second argument is the
        // model number.
        const int model = std::stoi(u.argumenty[1]);
        // Only the variant with records and the non-fiscal option has more than two arguments.
        const bool rekordy = u.argumenty.size() > 2;
        for (const auto& k : KomendyKasy(model)) {
            // Commands that read the starting records are skipped when the device was started
            // without them.
            if (k.zRekordami && !rekordy) continue;
            SprawdzKase(k, s.Wymiana(ZbudujRamke(kRamkaKasy, k.payload),
                                     [](const std::string& t) { return t.find(KONIEC) != std::string::npos; }));
        }
    }
    // After the whole command list, the simulator must still end with status 0.
    EXPECT_EQ(s.Zakoncz(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, StandaloneSimulator, ::testing::ValuesIn(Urzadzenia()),
                         [](const auto& i) { return testy::NazwaPrzypadku(i.param.nazwa); });

// ---------------------------------------------------------------- one question of each family

// The data frame of a VELMIRA query, or the closing frame, or nothing.
std::string PytanieVelmira(Symulator& s, const std::string& payload, int ms = kOdpowiedzMs) {
    // Waits for a closing frame and returns the first frame. That is the data frame of a query,
    // the closing frame of a command, or empty when nothing came.
    const auto ramki = Ramki(s.Wymiana(ZbudujRamke(kRamkaDrukarki, payload), KoniecVelmira(Odpowiedz::Zamkniecie), ms));
    return ramki.empty() ? std::string{} : ramki.front();
}
// The fields of a VELMIRA data frame after its header of `naglowek` characters, cut at ";" and "/".
std::vector<std::string> PolaVelmira(const std::string& ramka, std::size_t naglowek) {
    std::vector<std::string> w(1);
    // A frame too short to hold the header gives no fields, so a following `.at()` throws instead
    // of reading garbage.
    if (ramka.size() < 6 + naglowek) return {};  // no data frame: no fields
    // The frame length minus 6 minus the header drops ESC "P", the header, the check digits and
    // ESC "\". With header "1#s", "a;b/c" gives {"a", "b", "c"}.
    for (char c : ramka.substr(2 + naglowek, ramka.size() - 6 - naglowek)) {
        if (c == ';' || c == '/')
            w.emplace_back();
        else
            w.back() += c;
    }
    return w;
}
std::string PytanieKorvan(Symulator& s, const std::string& slowo, const std::string& pozycje = {}, int ms = kOdpowiedzMs) {
    // The frame is sent without a token, and the answer is complete at its ETX.
    return s.Wymiana(DfMakeFrameBezTokenu(slowo, pozycje), [](const std::string& t) { return t.find('\x03') != std::string::npos; }, ms);
}
std::string PytanieKasy(Symulator& s, const std::string& payload, int ms = kOdpowiedzMs) {
    // A register answer is complete at its ESC "\".
    return s.Wymiana(ZbudujRamke(kRamkaKasy, payload), [](const std::string& t) { return t.find(KONIEC) != std::string::npos; }, ms);
}
// Waits for a line of the standard output (it tells each change of silence once it holds).
bool CzekajNaLinie(Symulator& s, const std::string& linia) {
    // Stops at the first empty result, which is a timeout or end of output, so an expected line
    // that never comes fails within the answer timeout.
    for (std::string l = s.Linia(); !l.empty(); l = s.Linia())
        if (l == linia) return true;
    return false;
}

TEST(StandaloneSimulatorFiscal, VelmiraPrinterBecomesFiscalWhenFiscalised) {
    // The answer to ENQ is one status byte.
    auto enq = [](Symulator& s) { return s.Wymiana("\x05", [](const std::string& t) { return !t.empty(); }); };
    {
        Symulator s({"velmira"});
        ASSERT_TRUE(s.Otworz());
        // Field 1 of the "23#s" data frame is the working mode, and a default printer is fiscal
        // ("1").
        EXPECT_EQ(PolaVelmira(PytanieVelmira(s, "23#s"), 3).at(1), "1");
        // 0x0C is 0x04 with the fiscal bit 0x08 set.
        EXPECT_EQ(enq(s), "\x0C");
    }
    Symulator s({"velmira", "--niefiskalna"});
    ASSERT_TRUE(s.Otworz());
    EXPECT_EQ(enq(s), "\x04");  // the fiscal bit 0x08 clear
    EXPECT_EQ(PolaVelmira(PytanieVelmira(s, "23#s"), 3).at(1), "0");  // working mode
    // The first three fields of "24#s" stay "0" until fiscalisation and then take values.
    auto daty = PolaVelmira(PytanieVelmira(s, "24#s"), 3);
    EXPECT_EQ(std::vector<std::string>(daty.begin(), daty.begin() + 3), (std::vector<std::string>{"0", "0", "0"}));
    // A non-fiscal printer accepts the NIP with the closing frame "0#Z01".
    EXPECT_EQ(PytanieVelmira(s, "1$fNIP 1234567890\xFF"), ESC + "P0#Z01" + KONIEC);
    // Asked twice, to show the change is kept and not reported only once.
    for (int i = 0; i < 2; ++i) {  // and it stays fiscal
        EXPECT_EQ(enq(s), "\x0C");
        EXPECT_EQ(PolaVelmira(PytanieVelmira(s, "23#s"), 3).at(1), "1");
        daty = PolaVelmira(PytanieVelmira(s, "24#s"), 3);
        EXPECT_EQ(std::vector<std::string>(daty.begin(), daty.begin() + 3), (std::vector<std::string>{"7", "3", "9"}));
    }
}

TEST(StandaloneSimulatorFiscal, KorvanPrinterBecomesFiscalWhenFiscalised) {
    {
        Symulator s({"korvan"});
        ASSERT_TRUE(s.Otworz());
        EXPECT_NE(PytanieKorvan(s, "scomm").find("\tfmT\t"), std::string::npos);
    }
    Symulator s({"korvan", "--niefiskalna"});
    ASSERT_TRUE(s.Otworz());
    EXPECT_NE(PytanieKorvan(s, "scomm").find("\tfmN\t"), std::string::npos);
    EXPECT_NE(PytanieKorvan(s, "sfsk").find("\tfsN\t"), std::string::npos);
    // Before fiscalisation the record's date and NIP items are empty. Afterwards they hold a date
    // and the NIP that was sent.
    EXPECT_NE(PytanieKorvan(s, "fmrecfisc").find("\tda\tni\t#"), std::string::npos);
    EXPECT_TRUE(std::regex_match(PytanieKorvan(s, "fiscalize", "niNIP 1234567890\t"), std::regex(kPotwierdzenie)));
    EXPECT_NE(PytanieKorvan(s, "scomm").find("\tfmT\t"), std::string::npos);
    EXPECT_NE(PytanieKorvan(s, "sfsk").find("\tfsT\t"), std::string::npos);
    EXPECT_NE(PytanieKorvan(s, "fmrecfisc").find("\tda2024-05-07 09:05\tniNIP 1234567890\t#"), std::string::npos);
}

TEST(StandaloneSimulatorReadBack, ProgrammedVatRatesAreTheRatesThePrinterReports) {
    {
        // The information answer's slots 9 to 15, as the printer writes rates: two decimals.
        Symulator s({"velmira"});
        ASSERT_TRUE(s.Otworz());
        // The rates are sent in mixed forms ("22.00", "8,00", "5", "0.00"). The printer must
        // report each with a dot and two decimals.
        EXPECT_EQ(PytanieVelmira(s, "7$p22.00/8,00/5/0.00/100/101/101/001" + CR + "SERWIS" + CR), ESC + "P0#Z01" + KONIEC);
        const auto info = PolaVelmira(PytanieVelmira(s, "23#s"), 3);
        // At least 16 fields are needed to hold slots 9 to 15.
        ASSERT_GE(info.size(), 16u);
        EXPECT_EQ(std::vector<std::string>(info.begin() + 9, info.begin() + 16),
                  (std::vector<std::string>{"22.00", "8.00", "5.00", "0.00", "100.00", "101.00", "101.00"}));
    }
    // The totals and the fiscal status both tell the rates; a change counts once.
    Symulator s({"korvan"});
    ASSERT_TRUE(s.Otworz());
    const std::string stawki = "va22,00\tvb08,00\tvc05,00\tvd00,00\tve100,00\tvf101,00\tvg101,00\t";
    // The same rates are programmed twice. "stot" reports them without leading zeros ("vb8,00"),
    // and the count item "vc4" in "sfsk" must be the same after both rounds.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(std::regex_match(PytanieKorvan(s, "vatset", stawki), std::regex(kPotwierdzenie)));
        EXPECT_NE(PytanieKorvan(s, "stot").find("\tva22,00\tvb8,00\tvc5,00\tvd0,00\tve100,00\tvf101,00\tvg101,00\t"),
                  std::string::npos);
        EXPECT_NE(PytanieKorvan(s, "sfsk").find("\tvc4\t" + stawki), std::string::npos) << "programming " << i + 1;
    }
}

TEST(StandaloneSimulatorFiscal, RegisterIsNotFiscalOnRequest) {
    // "$z": type code, mode, totalizers, fiscalisation year, month, day, NIP, ...
    auto pola = [](const std::string& odp) {
        std::vector<std::string> w(1);
        for (char c : odp.substr(4, odp.size() - 8)) {
            if (c == '\xFE')
                w.emplace_back();
            else
                w.back() += c;
        }
        return w;
    };
    {
        Symulator s({"kasa", "5"});
        ASSERT_TRUE(s.Otworz());
        EXPECT_EQ(pola(PytanieKasy(s, "$z")).at(1), "1");
    }
    Symulator s({"kasa", "5", "--niefiskalna"});
    ASSERT_TRUE(s.Otworz());
    const auto z = pola(PytanieKasy(s, "$z"));
    // Fields 1 to 6 are the mode, totalizers, fiscalisation year, month and day (all "0"), and an
    // empty NIP.
    EXPECT_EQ(std::vector<std::string>(z.begin() + 1, z.begin() + 7), (std::vector<std::string>{"0", "0", "0", "0", "0", ""}));
}

// ---------------------------------------------------------------- silence

struct Milczenie {
    std::string nazwa;
    std::vector<std::string> argumenty;
    // Question i of a run, with its answer (empty: none within ms); the answer to question i
    // holds `znak(i)`.
    std::function<std::string(Symulator&, int, int)> pytanie;
    std::function<std::string(int)> znak;
};

// Each family is started to go silent after two answers, with "--milcz-po" given separately or
// with "=", before or after the family name. The register question `i` reads goods with
// `PayloadOdczytuTowaru(i + 1, 7)` and expects the `i`-th starting name, so only indices 0 to 4
// are valid.
std::vector<Milczenie> Milczenia() {
    return {
        {"velmira", {"velmira", "--milcz-po", "2"},
         [](Symulator& s, int, int ms) { return s.Wymiana(ZbudujRamke(kRamkaDrukarki, "#v"), KoniecVelmira(Odpowiedz::Dane), ms); },
         [](int) { return std::string("KORVAN Velmira-A/4.01/"); }},
        {"korvan", {"--milcz-po=2", "korvan"}, [](Symulator& s, int, int ms) { return PytanieKorvan(s, "sid", {}, ms); },
         [](int) { return std::string("\tnmKRATO DF FV\t"); }},
        // A scan of the goods database, silent in its middle.
        {"kasa", {"kasa", "7", "--rekordy", "--milcz-po", "2"},
         [](Symulator& s, int i, int ms) { return PytanieKasy(s, kv::baza::PayloadOdczytuTowaru(i + 1, 7), ms); },
         [](int i) {
             static const char* nazwy[] = {"CHLEB\n", "MLEKO 2%\n", "MAS\x9CO\n", "WODA MINERALNA\n", "KAWA\n"};
             return std::string(nazwy[i]);
         }},
    };
}

void PrintTo(const Milczenie& m, std::ostream* os) { *os << m.nazwa; }

class StandaloneSimulatorSilence : public ::testing::TestWithParam<Milczenie> {};

TEST_P(StandaloneSimulatorSilence, AfterNAnswersAndFromSigusr1UntilSigusr2) {
    const Milczenie& m = GetParam();
    Symulator s(m.argumenty);
    ASSERT_TRUE(s.Otworz());
    // An answered question must contain its marker. A silent one must return nothing within
    // `kCiszaMs`.
    auto odpowiada = [&](int i) {
        const std::string odp = m.pytanie(s, i, kOdpowiedzMs);
        EXPECT_NE(odp.find(m.znak(i)), std::string::npos) << "question " << i << " answered " << odp;
    };
    auto milczy = [&](int i) { EXPECT_EQ(m.pytanie(s, i, kCiszaMs), "") << "question " << i; };
    odpowiada(0);
    odpowiada(1);
    milczy(2);  // after two answers
    // Asked twice to show the silence holds, not just that one answer was late.
    milczy(2);
    // The signal's effect is confirmed by the "answering" line before the next question, so a
    // question is never raced against the switch.
    s.Sygnal(SIGUSR2);
    ASSERT_TRUE(CzekajNaLinie(s, "answering"));
    odpowiada(2);  // the questions it read in silence left nothing behind
    s.Sygnal(SIGUSR1);
    ASSERT_TRUE(CzekajNaLinie(s, "silent"));
    // After SIGUSR1 the device is silent again even though the answer limit no longer applies.
    milczy(3);
    milczy(3);
    s.Sygnal(SIGUSR2);
    ASSERT_TRUE(CzekajNaLinie(s, "answering"));
    odpowiada(3);
    odpowiada(4);  // no limit any more
    EXPECT_EQ(s.Zakoncz(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, StandaloneSimulatorSilence, ::testing::ValuesIn(Milczenia()),
                         [](const auto& i) { return testy::NazwaPrzypadku(i.param.nazwa); });

// ---------------------------------------------------------------- command line and help

TEST(StandaloneSimulatorCommandLine, HelpNamesEveryOptionAndEveryModel) {
    // Help goes to standard output, and the program exits with status 0 without opening a port.
    Symulator s({"--help"});
    int status = -1;
    const std::string pomoc = s.CaleWyjscie(status);
    EXPECT_EQ(status, 0);
    for (const char* t : {"--link PATH", "--model NAME", "--firmware VERSION", "--niefiskalna", "--rekordy", "--milcz-po N",
                          "--help", "USR1", "USR2", "velmira", "korvan", "kasa N", "1 QRT", "2 Lirso 1.02", "3 GRAVENT",
                          "4 VOLO", "5 Lirso 2.01", "6 KESTRA", "7 Lirso 3.01"})
        EXPECT_NE(pomoc.find(t), std::string::npos) << t;
    for (const auto* modele : {&sim::ModeleVelmira(), &sim::ModeleKorvan()})
        for (const auto& m : *modele) {
            // Each model line is the quoted name, then its firmware separated by ", ", then a
            // newline. For example: "\"KORVAN Velmira\" 1.01, 1.02, 1.03".
            std::string wiersz = "\"" + m.nazwa + "\"";
            for (std::size_t i = 0; i < m.wersje.size(); ++i) wiersz += (i ? ", " : " ") + m.wersje[i];
            EXPECT_NE(pomoc.find(wiersz + "\n"), std::string::npos) << wiersz;
        }
}

TEST(StandaloneSimulatorCommandLine, RefusesWhatItCannotPlay) {
    // Each command line must give status 2 and print nothing, not even a port line.
    const std::vector<std::vector<std::string>> zle = {
        {},
        {"drukarka"},
        {"kasa"},
        {"kasa", "8"},
        {"kasa", "1", "2"},
        {"kasa", "1", "--model", "KORVAN Velmira"},
        {"velmira", "--rekordy"},
        {"velmira", "korvan"},
        {"korvan", "--milcz-po", "x"},
        {"korvan", "--milcz-po"},
        {"velmira", "--link"},
        {"velmira", "--model="},
        {"--nieznana", "velmira"},
    };
    for (const auto& a : zle) {
        std::string opis;
        for (const auto& x : a) opis += x + " ";
        Symulator s(a);
        int status = -1;
        EXPECT_EQ(s.CaleWyjscie(status), "") << opis;  // no port, nothing to start
        EXPECT_EQ(status, 2) << opis;
    }
}

// ---------------------------------------------------------------- the models of the windows' rules

bool Oferowany(const std::vector<sim::ModelDrukarki>& modele, std::string_view model, std::string_view wersja) {
    // True when a model of that name lists that exact firmware.
    for (const auto& m : modele)
        if (m.nazwa == model)
            for (const auto& v : m.wersje)
                if (v == wersja) return true;
    return false;
}

TEST(StandaloneSimulatorModels, ReachEveryModelRuleOfTheWindows) {
    // VELMIRA protocol: identification, newer window and tests, electronic copy, firmware shown
    // as 1.01, the "-A" printers, the 200-character header, the 14-day service date, Zuno's
    // 20-character lines, the test invoice, the totalizer state.
    for (ListaModeli lista : {ListaModeli(ParyIdentyfikacji), ListaModeli(ParyNowychDrukarek),
                              ListaModeli(ParyKopiiElektronicznej), ListaModeli(ParyWersji101), ListaModeli(ParyModeluA)})
        for (const ParaModelu& p : lista) EXPECT_TRUE(Oferowany(sim::ModeleVelmira(), p.model, p.wersja)) << p.model << " " << p.wersja;
    // Each of these two models must offer all three firmware versions.
    for (const char* model : {"KORVAN Velmira", "KORVAN BRELDIN QX41"})
        for (const char* wersja : {"1.01", "1.02", "1.03"}) EXPECT_TRUE(Oferowany(sim::ModeleVelmira(), model, wersja)) << model << wersja;
    for (const auto& [model, wersja] : {std::pair{"KORVAN Zuno", "1.01"}, std::pair{"KORVAN BRELDIN QX41 FV", "1.01"},
                                        std::pair{"KORVAN Velmira 5V FV", "1.01"}, std::pair{"KORVAN Velmira 5V TF", "1.01"}})
        EXPECT_TRUE(Oferowany(sim::ModeleVelmira(), model, wersja)) << model;
    // KORVAN protocol: the route by model name, the printers with currency and verification
    // menus, the electronic copy and the firmware shown as 1.01.
    EXPECT_TRUE(Oferowany(sim::ModeleKorvan(), "KRATO DF FV", "2.03"));
    EXPECT_TRUE(Oferowany(sim::ModeleKorvan(), "KORVAN Velmira FV", "3.02"));
    // The same check for the KORVAN simulator, against the rule lists that apply to that protocol.
    for (ListaModeli lista : {ListaModeli(ParyKopiiElektronicznej), ListaModeli(ParyModeluA), ListaModeli(ParyWersji101)})
        for (const ParaModelu& p : lista) EXPECT_TRUE(Oferowany(sim::ModeleKorvan(), p.model, p.wersja)) << p.model << " " << p.wersja;
}

}  // namespace
