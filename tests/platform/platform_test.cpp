// Port list from a fake sysfs tree and KALVARO_PORTS, the data folder, the trace mirror, a serial
// line that goes away.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/port.h"
#include "platform/data_dir.h"
#include "platform/port_list.h"
#include "platform/serial_fd.h"
#include "sim/pty_link.h"
#include "sim/pty_peer.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class ZmiennaSrodowiska {
public:
    ZmiennaSrodowiska(const char* nazwa, const std::string& wartosc) : nazwa_(nazwa) {
        if (const char* p = std::getenv(nazwa)) stara_ = p, byla_ = true;
        ::setenv(nazwa, wartosc.c_str(), 1);
    }
    ~ZmiennaSrodowiska() {
        if (byla_) ::setenv(nazwa_, stara_.c_str(), 1);
        else ::unsetenv(nazwa_);
    }

private:
    const char* nazwa_;
    std::string stara_;
    bool byla_ = false;
};

void Zapisz(const fs::path& p, const std::string& tresc) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << tresc;
}

// A fake sysfs tty class: a USB adapter, a working UART, a UART with no hardware (type 0), a UART
// whose type cannot be read, the console UART, a virtual console and a console without device.
class PortListSysfs : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(tmp.Sciezka()) / "sys";
        klasa = root / "class" / "tty";
        fs::path usb = root / "devices" / "usb1" / "1-1";
        Zapisz(usb / "product", "USB-Serial Controller\n");
        fs::create_directories(usb / "1-1:1.0" / "ttyUSB0");
        fs::create_directories(klasa / "ttyUSB0");
        fs::create_directory_symlink(usb / "1-1:1.0" / "ttyUSB0", klasa / "ttyUSB0" / "device");
        Uart("ttyS0", "4\n");   // the kernel's console
        Uart("ttyS1", "0\n");   // no UART at that address
        Uart("ttyS10", "4\n");
        Uart("ttyS2", "4\n");
        Uart("ttyS3", nullptr);  // "type" cannot be read
        fs::create_directories(klasa / "tty1");  // a virtual console: no device behind it
        fs::create_directories(klasa / "tty0" / "device");
        Zapisz(klasa / "console" / "active", "tty0 ttyS0\n");
    }

    void Uart(const std::string& nazwa, const char* typ) {
        fs::path urz = root / "devices" / "platform" / "serial8250" / "tty" / nazwa;
        fs::create_directories(urz);
        fs::create_directories(root / "bus" / "serial8250");
        fs::create_directory_symlink(root / "bus" / "serial8250", urz / "driver");
        fs::create_directories(klasa / nazwa);
        fs::create_directory_symlink(urz, klasa / nazwa / "device");
        if (typ)
            Zapisz(klasa / nazwa / "type", typ);
        else
            fs::create_directories(klasa / nazwa / "type");  // reading it fails, even for root
    }

    std::vector<std::string> Nazwy() {
        std::vector<platform::WpisPortu> lista;
        EXPECT_TRUE(platform::WyliczPorty(lista, klasa.string()));
        std::vector<std::string> n;
        for (const auto& w : lista) n.push_back(w.nazwa + "|" + w.opis);
        return n;
    }

    KatalogTymczasowy tmp;
    fs::path root, klasa;
};

TEST_F(PortListSysfs, PresentPortsOnlyNoConsoleNamesInNaturalOrder) {
    ::unsetenv("KALVARO_PORTS");
    EXPECT_EQ(Nazwy(), (std::vector<std::string>{"ttyS2|serial8250", "ttyS3|serial8250", "ttyS10|serial8250",
                                                  "ttyUSB0|USB-Serial Controller"}));
}

TEST_F(PortListSysfs, EnvironmentPathsComeFirst) {
    ZmiennaSrodowiska porty("KALVARO_PORTS", "/dev/pts/7::/tmp/x");
    const auto n = Nazwy();
    ASSERT_EQ(n.size(), 6u);
    EXPECT_EQ(n[0], "/dev/pts/7|KALVARO_PORTS");
    EXPECT_EQ(n[1], "/tmp/x|KALVARO_PORTS");
    EXPECT_EQ(n[2], "ttyS2|serial8250");
}

TEST(PortList, NoSysfsAndNoEnvironmentFailsAndTheFallbackPutsAdaptersFirst) {
    ::unsetenv("KALVARO_PORTS");
    std::vector<platform::WpisPortu> lista;
    EXPECT_FALSE(platform::WyliczPorty(lista, "/nonexistent/sys/class/tty"));
    EXPECT_TRUE(lista.empty());
    const auto zastepcza = platform::ListaZastepcza();
    ASSERT_EQ(zastepcza.size(), 16u);
    EXPECT_EQ(zastepcza[0], "ttyUSB0");
    EXPECT_EQ(zastepcza[7], "ttyUSB7");
    EXPECT_EQ(zastepcza[8], "ttyACM0");
    EXPECT_EQ(zastepcza[12], "ttyS0");
}

TEST(PortList, EnvironmentAloneCountsWhenSysfsCannotBeRead) {
    ZmiennaSrodowiska porty("KALVARO_PORTS", "/tmp/sim");
    std::vector<platform::WpisPortu> lista;
    ASSERT_TRUE(platform::WyliczPorty(lista, "/nonexistent/sys/class/tty"));
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].nazwa, "/tmp/sim");
}

TEST(PortList, PathOfAName) {
    EXPECT_EQ(platform::SciezkaPortu("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(platform::SciezkaPortu("/dev/pts/3"), "/dev/pts/3");
}

TEST(SimulatorLink, ReplacesAnOldLinkRefusesAnythingElseAndGoesAtTheEnd) {
    KatalogTymczasowy tmp;
    const std::string link = tmp.Sciezka() + "/kalvaro-port";
    sim::PtyPeer peer;
    std::string blad;
    {
        // A link left by a simulator that did not end cleanly is taken over.
        fs::create_symlink("/dev/pts/999", link);
        sim::DowiazaniePty d;
        ASSERT_TRUE(d.Utworz(link, peer.Sciezka(), blad)) << blad;
        EXPECT_EQ(fs::read_symlink(link), peer.Sciezka());
        Port port;  // the program opens the fixed name and reaches the simulator
        ASSERT_EQ(port.Open(0, link.c_str(), 9600), 0);
        ASSERT_EQ(port.Write(2, "#v"), 0);
        EXPECT_TRUE(peer.CzekajNa([](const std::string& s) { return s == "#v"; }, 2000));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));

    {
        // A name another simulator has taken over since is left to it.
        sim::DowiazaniePty d;
        ASSERT_TRUE(d.Utworz(link, peer.Sciezka(), blad)) << blad;
        fs::remove(link);
        fs::create_symlink("/dev/pts/998", link);
    }
    EXPECT_EQ(fs::read_symlink(link), "/dev/pts/998");
    fs::remove(link);

    // A file that is not a link is never replaced.
    Zapisz(link, "dane");
    sim::DowiazaniePty d;
    EXPECT_FALSE(d.Utworz(link, peer.Sciezka(), blad));
    EXPECT_NE(blad.find("not a symbolic link"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)));
}

TEST(DataFolder, EnvironmentOverridesAndFolderIsCreated) {
    KatalogTymczasowy tmp;
    std::string k = tmp.Sciezka() + "/a/b";
    ZmiennaSrodowiska dane("KALVARO_DATA_DIR", k + "/");
    EXPECT_EQ(platform::KatalogDanych(), k);
    EXPECT_TRUE(fs::is_directory(k));
    EXPECT_EQ(platform::SciezkaDanych("BAZY"), k + "/BAZY");
}

TEST(TraceMirror, BoundSocketReceivesEachPiece) {
    KatalogTymczasowy tmp;
    ZmiennaSrodowiska run("XDG_RUNTIME_DIR", tmp.Sciezka());
    int s = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::string p = platform::SciezkaLustra();
    std::strncpy(a.sun_path, p.c_str(), sizeof(a.sun_path) - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);

    sim::PtyPeer peer;
    {
        Port port;
        ASSERT_EQ(port.Open(0, peer.Sciezka().c_str(), 9600), 0);
        ASSERT_EQ(port.Write(2, "#v"), 0);
        port.Close();
    }
    std::vector<std::string> wiadomosci;
    char buf[256];
    for (;;) {
        ssize_t n = ::recv(s, buf, sizeof(buf), MSG_DONTWAIT);
        if (n < 0) break;
        wiadomosci.emplace_back(buf, static_cast<std::size_t>(n));
    }
    ::close(s);
    ASSERT_EQ(wiadomosci.size(), 3u);
    EXPECT_EQ(wiadomosci[0], "\n");
    EXPECT_EQ(wiadomosci[1], "Written:");
    EXPECT_EQ(wiadomosci[2], "23 76 " + std::string(42, ' ') + "   #v");
}

// A line whose other end closes (a USB adapter unplugged): the wait for input answers at once
// that no bytes are there and the descriptor says the line went away; a new open starts clean.
TEST(SerialLine, HangUpIsToldAtOnceAndANewOpenForgetsIt) {
    sim::PtyPeer peer;
    platform::SerialFd fd;
    ASSERT_TRUE(fd.Otworz(peer.Sciezka()));
    ASSERT_TRUE(fd.Konfiguruj(0, 9600));
    EXPECT_FALSE(fd.CzekajNaDane(0));
    EXPECT_FALSE(fd.Rozlaczony());
    peer.Rozlacz();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(fd.CzekajNaDane(60000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));  // not the minute
    EXPECT_TRUE(fd.Rozlaczony());
    sim::PtyPeer nowy;
    ASSERT_TRUE(fd.Otworz(nowy.Sciezka()));
    EXPECT_FALSE(fd.Rozlaczony());
}

}  // namespace
