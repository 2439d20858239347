// The byte trace as another program sees the file: each dump line is there as soon as it is
// complete (nothing is held back inside the program), so a killed program loses no written line;
// a short line still waits for the direction to change or the trace to stop.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/port.h"
#include "platform/whole_file.h"
#include "sim/pty_peer.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace {

std::string Slad(const std::string& plik) {
    std::string s;
    CzytajPlikCaly(plik, s);
    return s;
}

std::string Linia(const std::string& bajty) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex, znaki;
    for (unsigned char c : bajty) {
        hex += {kHex[c >> 4], kHex[c & 15], ' '};
        znaki += (c >= 0x20 && c <= 0x7E) ? static_cast<char>(c) : '.';
    }
    return hex + std::string(3 * (16 - bajty.size()) + 3, ' ') + znaki + "\n";
}

TEST(TraceFile, EachFullLineIsInTheFileAtOnce) {
    KatalogTymczasowy dane;
    const std::string plik = dane.Sciezka() + "/" + kPlikSladu;
    Port port;
    ASSERT_EQ(port.StartTrace(plik), 0);
    const std::string ramka = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // 36 bytes
    ASSERT_EQ(port.TraceBytes(0, 20, ramka.data()), 0);
    EXPECT_EQ(Slad(plik), "\nWritten:\n" + Linia(ramka.substr(0, 16)));
    ASSERT_EQ(port.TraceBytes(0, 16, ramka.data() + 20), 0);
    EXPECT_EQ(Slad(plik), "\nWritten:\n" + Linia(ramka.substr(0, 16)) + Linia(ramka.substr(16, 16)));
    // The short line goes out with the change of direction, the header with it.
    ASSERT_EQ(port.TraceBytes(1, 2, "ok"), 0);
    EXPECT_EQ(Slad(plik), "\nWritten:\n" + Linia(ramka.substr(0, 16)) + Linia(ramka.substr(16, 16)) +
                              Linia(ramka.substr(32)) + "\nRead:\n");
    ASSERT_EQ(port.StopTrace(), 0);
}

// A child process traces and is killed: every line written before the kill is in the file.
TEST(TraceFile, AKilledProgramLosesNoWrittenLine) {
    KatalogTymczasowy dane;
    const std::string plik = dane.Sciezka() + "/" + kPlikSladu;
    const std::string ramka(40, 'w'), odpowiedz = "ok\\", nastepna(20, 'n');
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        Port port;
        if (port.StartTrace(plik) != 0 || port.TraceBytes(0, 40, ramka.data()) != 0 ||
            port.TraceBytes(1, 3, odpowiedz.data()) != 0 || port.TraceBytes(0, 20, nastepna.data()) != 0)
            ::_exit(1);
        ::kill(::getpid(), SIGKILL);
        ::_exit(2);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFSIGNALED(stan)) << "the child ended with code " << WEXITSTATUS(stan);
    EXPECT_EQ(WTERMSIG(stan), SIGKILL);
    // The last four bytes were still a short line: the layout keeps them back.
    EXPECT_EQ(Slad(plik), "\nWritten:\n" + Linia(ramka.substr(0, 16)) + Linia(ramka.substr(16, 16)) +
                              Linia(ramka.substr(32)) + "\nRead:\n" + Linia(odpowiedz) + "\nWritten:\n" +
                              Linia(nastepna.substr(0, 16)));
}

// A line that goes away takes the last bytes that moved with it into the file: a frame shorter
// than a dump line is whole there as soon as the program finds the line gone, before any close,
// whichever way it finds it. The close afterwards adds nothing.
struct Odkrycie {
    const char* nazwa;
    std::function<void(Port&, sim::PtyPeer&)> jak;
    friend void PrintTo(const Odkrycie& o, std::ostream* os) { *os << o.nazwa; }
};

class RozlaczenieWSladzie : public ::testing::TestWithParam<Odkrycie> {};

TEST_P(RozlaczenieWSladzie, TheFrameSentLastIsWholeInTheFile) {
    KatalogTymczasowy dane;
    sim::PtyPeer peer;
    Port port;
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    const std::string ramka = "\x1BR$c3D\x1B\\";  // the register's clock query: 8 bytes
    ASSERT_EQ(port.Write(static_cast<unsigned>(ramka.size()), ramka.data()), 0);
    ASSERT_TRUE(peer.CzekajNa([&](const std::string& s) { return s == ramka; }, 5000));
    const std::string plik = dane.Sciezka() + "/" + kPlikSladu;
    ASSERT_EQ(Slad(plik), "\nWritten:\n") << "a short line waits while the line is there";

    GetParam().jak(port, peer);

    EXPECT_TRUE(port.Rozlaczone());
    EXPECT_EQ(Slad(plik), "\nWritten:\n" + Linia(ramka));
    ASSERT_EQ(port.Close(), 0);
    EXPECT_EQ(Slad(plik), "\nWritten:\n" + Linia(ramka));
}

INSTANTIATE_TEST_SUITE_P(
    KazdaDroga, RozlaczenieWSladzie,
    ::testing::Values(
        // The wait for the answer: the device hangs up into it.
        Odkrycie{"WaitForTheAnswer",
                 [](Port& port, sim::PtyPeer& peer) {
                     peer.RozlaczPo(200);
                     EXPECT_EQ(port.ReadAnswer(), "");
                 }},
        // The status byte's own wait.
        Odkrycie{"StatusByte",
                 [](Port& port, sim::PtyPeer& peer) {
                     peer.RozlaczPo(200);
                     unsigned char b = 0;
                     EXPECT_EQ(port.ReadByteTimed(20000, &b), -6);
                 }},
        // The next frame, sent after the device has gone: nothing of it moves.
        Odkrycie{"NextWrite",
                 [](Port& port, sim::PtyPeer& peer) {
                     peer.Rozlacz();
                     EXPECT_EQ(port.Write(3, "abc"), -8);
                 }}),
    [](const auto& i) { return testy::NazwaPrzypadku(i.param.nazwa); });

}  // namespace
