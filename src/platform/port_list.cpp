#include "platform/port_list.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace platform {

namespace {
std::string PierwszaLinia(const fs::path& p) {
    std::ifstream f(p);
    std::string s;
    if (f) std::getline(f, s);
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

// USB adapters carry a product name a few levels above the tty's device; others only a driver.
std::string OpisUrzadzenia(const fs::path& tty) {
    std::error_code ec;
    fs::path dev = fs::canonical(tty / "device", ec);
    if (!ec) {
        fs::path p = dev;
        for (int i = 0; i < 4 && p.has_parent_path(); ++i, p = p.parent_path()) {
            std::string produkt = PierwszaLinia(p / "product");
            if (!produkt.empty()) return produkt;
        }
    }
    fs::path sterownik = fs::read_symlink(tty / "device" / "driver", ec);
    if (!ec) return sterownik.filename().string();
    return {};
}

// The terminals the kernel writes its console to ("tty0 ttyS0"): never offered, so a probe
// never lands on the system console.
std::set<std::string> Konsole(const fs::path& klasa) {
    std::set<std::string> nazwy;
    std::ifstream f(klasa / "console" / "active");
    std::string n;
    while (f >> n) nazwy.insert(n);
    return nazwy;
}

// A serial-core port reports its UART type; 0 means no hardware answers at that address.
// USB adapters have no such file. A file that cannot be read does not hide the port.
bool MaSprzet(const fs::path& tty) {
    std::error_code ec;
    if (!fs::exists(tty / "type", ec)) return true;
    std::ifstream f(tty / "type");
    long typ = 0;
    if (!f || !(f >> typ)) return true;
    return typ != 0;
}

// "ttyS2" before "ttyS10": the name's letters, then its number.
bool PrzedNaturalnie(const std::string& a, const std::string& b) {
    auto podziel = [](const std::string& s) {
        std::size_t i = s.size();
        while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
        const std::string cyfry = s.substr(i);
        return std::make_pair(s.substr(0, i), cyfry.empty() || cyfry.size() > 9 ? -1L : std::stol(cyfry));
    };
    const auto pa = podziel(a), pb = podziel(b);
    if (pa != pb) return pa < pb;
    return a < b;
}
}  // namespace

bool WyliczPorty(std::vector<WpisPortu>& wynik, const std::string& katalogSysfs) {
    wynik.clear();
    bool odczytano = false;

    // The paths the user named come first: the first entry is the one preselected.
    if (const char* env = std::getenv("KALVARO_PORTS")) {
        std::stringstream lista(env);
        std::string sciezka;
        while (std::getline(lista, sciezka, ':'))
            if (!sciezka.empty()) {
                wynik.push_back({sciezka, "KALVARO_PORTS"});
                odczytano = true;
            }
    }

    const fs::path klasa(katalogSysfs);
    const std::set<std::string> konsole = Konsole(klasa);
    std::error_code ec;
    std::vector<WpisPortu> systemowe;
    for (fs::directory_iterator it(klasa, ec), koniec; !ec && it != koniec; it.increment(ec)) {
        odczytano = true;
        const fs::path tty = it->path();
        const std::string nazwa = tty.filename().string();
        std::error_code e2;
        if (!fs::exists(tty / "device", e2) || konsole.count(nazwa) || !MaSprzet(tty)) continue;
        systemowe.push_back({nazwa, OpisUrzadzenia(tty)});
    }
    std::sort(systemowe.begin(), systemowe.end(),
              [](const WpisPortu& a, const WpisPortu& b) { return PrzedNaturalnie(a.nazwa, b.nazwa); });
    wynik.insert(wynik.end(), systemowe.begin(), systemowe.end());
    return odczytano;
}

std::vector<std::string> ListaZastepcza() {
    // Adapters first: on most PCs ttyS0 is the console or has no UART behind it.
    std::vector<std::string> l;
    for (int i = 0; i < 8; ++i) l.push_back("ttyUSB" + std::to_string(i));
    for (int i = 0; i < 4; ++i) l.push_back("ttyACM" + std::to_string(i));
    for (int i = 0; i < 4; ++i) l.push_back("ttyS" + std::to_string(i));
    return l;
}

std::string SciezkaPortu(const std::string& nazwa) {
    if (!nazwa.empty() && nazwa.front() == '/') return nazwa;
    return "/dev/" + nazwa;
}

}  // namespace platform
