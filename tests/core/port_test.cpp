// The serial link over a real pseudo-terminal: open, line settings, trace, answers, time-outs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include "core/deadlines.h"
#include "core/port.h"
#include "sim/pty_peer.h"
#include "platform/whole_file.h"
#include "support/bounded_wait.h"
#include "support/temp_dir.h"

namespace {

std::string CzytajPlik(const std::string& p) {
    std::string s;
    CzytajPlikCaly(p, s);
    return s;
}

class PortTest : public ::testing::Test {
protected:
    // The port's reads wait by the deadlines and by the command sent last on this thread: a
    // query, as an earlier test may have left another (a report's read waits minutes).
    void SetUp() override {
        kv::UstawSkaleTerminow(1.0);
        kv::UstawTerminyKlas(0);
        kv::UstawPolecenie(kv::Rodzina::DrukarkaVelmira, "#v");
    }
    KatalogTymczasowy dane;
    sim::PtyPeer peer;
    Port port;
    std::string Slad() { return CzytajPlik(dane.Sciezka() + "/" + kPlikSladu); }
};

TEST_F(PortTest, OpenOfMissingPathFailsAndLeavesLinkClosed) {
    EXPECT_EQ(port.Open(0, "/dev/kalvaro-no-such-port", 9600), -4);
    EXPECT_EQ(port.IsOpen(), 0);
    EXPECT_EQ(port.BuforNadawczy(), nullptr);
    EXPECT_FALSE(port.SladWlaczony());
    EXPECT_EQ(port.Open(0, "", 9600), -1);
    EXPECT_EQ(port.Open(0, nullptr, 9600), -1);
}

TEST_F(PortTest, SpeedTheDriverDoesNotKnowIsRefused) {
    EXPECT_EQ(port.Open(0, peer.Sciezka().c_str(), 14401), -9);
    EXPECT_EQ(port.IsOpen(), 0);
}

TEST_F(PortTest, FlowModesSetTheLine) {
    struct Przypadek { int tryb; bool rtscts; };
    for (auto p : {Przypadek{0, false}, Przypadek{1, true}}) {
        ASSERT_EQ(port.Open(p.tryb, peer.Sciezka().c_str(), 9600), 0);
        termios t{};
        ASSERT_EQ(tcgetattr(port.Urzadzenie().Deskryptor(), &t), 0);
        EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(t.c_cflag & PARENB, 0u);
        EXPECT_EQ(t.c_cflag & CSTOPB, 0u);
        EXPECT_NE(t.c_iflag & IXON, 0u);
        EXPECT_NE(t.c_iflag & IXOFF, 0u);
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, p.rtscts);
        EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_EQ(port.Close(), 0);
    }
}

TEST_F(PortTest, CloseTwiceAndWriteAfterClose) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    EXPECT_EQ(port.Close(), 0);
    EXPECT_EQ(port.Close(), -1);
    EXPECT_EQ(port.IsOpen(), 0);
    EXPECT_EQ(port.Write(1, "x"), -1);
}

TEST_F(PortTest, OpenOnOpenLinkReopens) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 19200), 0);
    EXPECT_EQ(port.IsOpen(), 1);
    EXPECT_EQ(port.Write(2, "ab"), 0);
    EXPECT_TRUE(peer.CzekajNa([](const std::string& s) { return s == "ab"; }, 2000));
}

TEST_F(PortTest, SecondOpenOfAHeldPortFailsAndLeavesTheHolderAlone) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    termios przed{};
    ASSERT_EQ(tcgetattr(port.Urzadzenie().Deskryptor(), &przed), 0);

    // A second copy of the program (root too) is refused before it touches the line.
    Port drugi;
    EXPECT_EQ(drugi.Open(1, peer.Sciezka().c_str(), 19200), -4);
    EXPECT_EQ(drugi.IsOpen(), 0);
    termios po{};
    ASSERT_EQ(tcgetattr(port.Urzadzenie().Deskryptor(), &po), 0);
    EXPECT_EQ(cfgetospeed(&po), static_cast<speed_t>(B9600));
    EXPECT_EQ(po.c_cflag, przed.c_cflag);
    EXPECT_EQ(po.c_iflag, przed.c_iflag);

    // The lock goes with the close.
    ASSERT_EQ(port.Close(), 0);
    EXPECT_EQ(drugi.Open(1, peer.Sciezka().c_str(), 19200), 0);
    EXPECT_EQ(drugi.Write(2, "ok"), 0);
    EXPECT_TRUE(peer.CzekajNa([](const std::string& s) { return s == "ok"; }, 2000));
    drugi.Close();

    // Another program holding the device's lock keeps us out the same way.
    const int obcy = ::open(peer.Sciezka().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(obcy, 0);
    ASSERT_EQ(::flock(obcy, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), -4);
    ::close(obcy);
    EXPECT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
}

// What the link owes belongs to its port: closed and opened again on the same port it is kept;
// another port forgets it, and so does a line that went away.
TEST_F(PortTest, AnAnswerOwedOutlivesOnlyAReopenOfTheSamePort) {
    const auto winna = [this] { port.ZapiszZalegla([](const std::string&) { return false; }); };
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    winna();
    ASSERT_EQ(port.Close(), 0);
    EXPECT_TRUE(port.JestZalegla());
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    EXPECT_TRUE(port.JestZalegla());

    sim::PtyPeer inny;
    ASSERT_EQ(port.Open(0, inny.Sciezka().c_str(), 9600), 0);
    EXPECT_FALSE(port.JestZalegla());

    winna();
    inny.Rozlacz();
    (void)port.Urzadzenie().CzekajNaDane(1000);  // the hang-up is seen
    ASSERT_TRUE(port.Rozlaczone());
    port.Close();
    EXPECT_FALSE(port.JestZalegla());
}

TEST_F(PortTest, FrameLongerThanBufferIsRefused) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    std::string dlugi(2048, 'x');
    EXPECT_EQ(port.Write(2048, dlugi.data()), -1);
    EXPECT_EQ(port.Write(2047, dlugi.data()), 0);
    EXPECT_TRUE(peer.CzekajNa([](const std::string& s) { return s.size() == 2047; }, 2000));
}

TEST_F(PortTest, TraceOfEightWrittenBytes) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    const unsigned char ramka[] = {0x1B, 0x50, 0x23, 0x76, 0x41, 0x41, 0x1B, 0x5C};
    ASSERT_EQ(port.Write(8, ramka), 0);
    ASSERT_EQ(port.Close(), 0);
    std::string linia = "1B 50 23 76 41 41 1B 5C " + std::string(24, ' ') + "   " + ".P#vAA.\\";
    EXPECT_EQ(Slad(), "\nWritten:\n" + linia + "\n");
}

TEST_F(PortTest, TraceShowsEveryPrintableByteItselfAndTheRestAsAFullStop) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    // The edges of the printable range: 0x1F and 0x7F are not, 0x20 (a blank) and 0x7E are.
    const unsigned char bajty[] = {0x1F, 0x20, 0x41, 0x20, 0x7E, 0x7F, 0x80, 0xB9};
    ASSERT_EQ(port.Write(8, bajty), 0);
    ASSERT_EQ(port.Close(), 0);
    std::string linia = "1F 20 41 20 7E 7F 80 B9 " + std::string(24, ' ') + "   " + ". A ~...";
    EXPECT_EQ(Slad(), "\nWritten:\n" + linia + "\n");
}

TEST_F(PortTest, TraceLinesOfSixteenAndSeventeenBytes) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    std::string szesnascie = "0123456789ABCDEF";
    ASSERT_EQ(port.Write(16, szesnascie.data()), 0);
    std::string hex = "30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46 ";
    EXPECT_EQ(Slad(), "\nWritten:\n" + hex + "   " + szesnascie + "\n");
    ASSERT_EQ(port.Write(1, "Z"), 0);
    // The seventeenth byte waits in the line until the direction changes.
    EXPECT_EQ(Slad(), "\nWritten:\n" + hex + "   " + szesnascie + "\n");
    peer.WyslijPo("ok\\");
    EXPECT_EQ(port.ReadAnswer(), "ok\\");
    ASSERT_EQ(port.Close(), 0);
    std::string z = "5A " + std::string(45, ' ') + "   Z";
    std::string ok = "6F 6B 5C " + std::string(39, ' ') + "   ok\\";
    EXPECT_EQ(Slad(), "\nWritten:\n" + hex + "   " + szesnascie + "\n" + z + "\n\nRead:\n" + ok + "\n");
}

TEST_F(PortTest, TraceFileIsRecreatedAtEveryOpen) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    ASSERT_EQ(port.Write(3, "abc"), 0);
    ASSERT_EQ(port.Close(), 0);
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    ASSERT_EQ(port.Close(), 0);
    EXPECT_EQ(Slad(), "");
}

TEST_F(PortTest, FailedTraceDoesNotChangeIoResults) {
    ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    ASSERT_EQ(port.StopTrace(), 0);
    // A trace that cannot be written (/dev/full) turns itself off; the bytes still move.
    ASSERT_EQ(port.StartTrace("/dev/full"), 0);
    std::string szesnascie(16, 'q');
    EXPECT_EQ(port.Write(16, szesnascie.data()), 0);
    EXPECT_FALSE(port.SladWlaczony());
    EXPECT_TRUE(peer.CzekajNa([](const std::string& s) { return s.size() == 16; }, 2000));
    EXPECT_EQ(port.StartTrace("/dev/full"), 0);
    peer.WyslijPo(std::string(20, 'r') + "\\");
    EXPECT_EQ(port.ReadAnswer().size(), 21u);
    EXPECT_FALSE(port.SladWlaczony());
}

class ReadAnswerTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
    }
    // Waits until ile bytes are queued for the program (bounded).
    bool Zakolejkowane(int ile) {
        return testy::CzekajBezOkien([&] { return port.Urzadzenie().WInkolejce() >= ile; }, "the bytes queued");
    }
};

TEST_F(ReadAnswerTest, VelmiraModeEndsAtBackslashAcrossPieces) {
    port.RodzinaUrzadzenia = 0;
    peer.WyslijPo("ABC");
    peer.WyslijPo("\\", 120);
    EXPECT_EQ(port.ReadAnswer(), "ABC\\");
}

TEST_F(ReadAnswerTest, KorvanModeEndsAtEtxAndKeepsOrder) {
    port.RodzinaUrzadzenia = 1;
    std::string sto(100, 'a'), dziesiec = std::string(9, 'b') + "\x03";
    peer.WyslijPo(sto);
    peer.WyslijPo(dziesiec, 60);
    EXPECT_EQ(port.ReadAnswer(), sto + dziesiec);
}

TEST_F(ReadAnswerTest, SilenceGivesEmptyTextAfterDeadline) {
    kv::UstawSkaleTerminow(0.05);
    port.RodzinaUrzadzenia = 0;
    EXPECT_EQ(port.ReadAnswer(), "");
    port.RodzinaUrzadzenia = 1;
    EXPECT_EQ(port.ReadAnswer(), "");
    kv::UstawSkaleTerminow(1.0);
}

TEST_F(ReadAnswerTest, RegisterModeTakesOnePass) {
    port.RodzinaUrzadzenia = 2;
    EXPECT_EQ(port.ReadAnswer(), "");
    peer.WyslijPo("xyz");
    ASSERT_TRUE(Zakolejkowane(3));
    EXPECT_EQ(port.ReadAnswer(), "xyz");
}

TEST_F(ReadAnswerTest, ReadByteTimedIsNotTracedAndTimesOut) {
    unsigned char b = 0;
    EXPECT_EQ(port.ReadByteTimed(50, &b), -20);
    peer.WyslijPo("\x60");
    EXPECT_EQ(port.ReadByteTimed(2000, &b), 0);
    EXPECT_EQ(b, 0x60);
    peer.WyslijPo("Q\\");
    EXPECT_EQ(port.ReadAnswer(), "Q\\");
    ASSERT_EQ(port.Close(), 0);
    // The direction starts as "read", so a first read after an open gets no header.
    EXPECT_EQ(Slad(), "51 5C " + std::string(42, ' ') + "   Q\\\n");
}

TEST_F(ReadAnswerTest, ReadQueueTakesQueuedBytesAndPurgesTheRest) {
    peer.WyslijPo("12345");
    ASSERT_TRUE(Zakolejkowane(5));
    char cel[Port::kRozmiarBufora];
    unsigned n = 0;
    EXPECT_EQ(port.ReadQueue(cel, &n), 0);
    EXPECT_EQ(std::string(cel, n), "12345");
    port.Close();
    EXPECT_EQ(port.ReadQueue(cel, &n), -10);
}

TEST_F(ReadAnswerTest, WriteHeldByXoffGivesUpWithMinus8) {
    kv::UstawSkaleTerminow(0.02);
    // XOFF from the device stops our output; a big write can no longer drain.
    peer.WyslijPo("\x13");
    for (int i = 0; i < 200 && !peer.WszystkoWyslane(); ++i) port.Urzadzenie().CzekajNaDane(10);
    ASSERT_TRUE(peer.WszystkoWyslane());
    // The line takes the XOFF itself: it never reaches the program as data.
    EXPECT_FALSE(port.Urzadzenie().CzekajNaDane(100));
    std::string duzo(2000, 'w');
    int wynik = 0;
    for (int i = 0; i < 64 && wynik == 0; ++i) wynik = port.Write(2000, duzo.data());
    EXPECT_EQ(wynik, -8);
    kv::UstawSkaleTerminow(1.0);
}

}  // namespace
