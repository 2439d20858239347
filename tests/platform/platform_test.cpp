// Port list from a fake sysfs tree and KALVARO_PORTS, the data folder, the trace mirror.
#include <gtest/gtest.h>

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

TEST(PortList, SysfsPortsWithDevicesThenEnvironmentPaths) {
    KatalogTymczasowy tmp;
    fs::path root = fs::path(tmp.Sciezka()) / "sys";
    fs::path usb = root / "devices" / "usb1" / "1-1";
    Zapisz(usb / "product", "USB-Serial Controller\n");
    fs::create_directories(usb / "1-1:1.0" / "ttyUSB0");
    fs::path klasa = root / "class" / "tty";
    fs::create_directories(klasa / "ttyUSB0");
    fs::create_directory_symlink(usb / "1-1:1.0" / "ttyUSB0", klasa / "ttyUSB0" / "device");
    fs::create_directories(klasa / "tty1");  // a virtual console: no device behind it
    fs::path drv = root / "bus" / "serial8250";
    fs::create_directories(drv);
    fs::create_directories(root / "devices" / "platform" / "serial8250" / "tty" / "ttyS0");
    fs::create_directories(klasa / "ttyS0");
    fs::create_directory_symlink(root / "devices" / "platform" / "serial8250" / "tty" / "ttyS0", klasa / "ttyS0" / "device");
    fs::create_directory_symlink(drv, root / "devices" / "platform" / "serial8250" / "tty" / "ttyS0" / "driver");

    ZmiennaSrodowiska porty("KALVARO_PORTS", "/dev/pts/7::/tmp/x");
    std::vector<platform::WpisPortu> lista;
    ASSERT_TRUE(platform::WyliczPorty(lista, klasa.string()));
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].nazwa, "ttyS0");
    EXPECT_EQ(lista[0].opis, "serial8250");
    EXPECT_EQ(lista[1].nazwa, "ttyUSB0");
    EXPECT_EQ(lista[1].opis, "USB-Serial Controller");
    EXPECT_EQ(lista[2].nazwa, "/dev/pts/7");
    EXPECT_EQ(lista[3].nazwa, "/tmp/x");
}

TEST(PortList, NoSysfsAndNoEnvironmentFails) {
    ::unsetenv("KALVARO_PORTS");
    std::vector<platform::WpisPortu> lista;
    EXPECT_FALSE(platform::WyliczPorty(lista, "/nonexistent/sys/class/tty"));
    EXPECT_TRUE(lista.empty());
    EXPECT_FALSE(platform::ListaZastepcza().empty());
}

TEST(PortList, PathOfAName) {
    EXPECT_EQ(platform::SciezkaPortu("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(platform::SciezkaPortu("/dev/pts/3"), "/dev/pts/3");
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

}  // namespace
