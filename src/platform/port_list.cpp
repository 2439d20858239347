#include "platform/port_list.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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
}  // namespace

bool WyliczPorty(std::vector<WpisPortu>& wynik, const std::string& katalogSysfs) {
    wynik.clear();
    bool odczytano = false;
    std::error_code ec;
    std::vector<WpisPortu> systemowe;
    for (fs::directory_iterator it(katalogSysfs, ec), koniec; !ec && it != koniec; it.increment(ec)) {
        odczytano = true;
        const fs::path tty = it->path();
        std::error_code e2;
        if (!fs::exists(tty / "device", e2)) continue;
        systemowe.push_back({tty.filename().string(), OpisUrzadzenia(tty)});
    }
    std::sort(systemowe.begin(), systemowe.end(),
              [](const WpisPortu& a, const WpisPortu& b) { return a.nazwa < b.nazwa; });
    wynik = std::move(systemowe);

    if (const char* env = std::getenv("KALVARO_PORTS")) {
        std::string lista = env;
        std::size_t start = 0;
        while (start <= lista.size()) {
            std::size_t koniec = lista.find(':', start);
            if (koniec == std::string::npos) koniec = lista.size();
            std::string sciezka = lista.substr(start, koniec - start);
            if (!sciezka.empty()) {
                wynik.push_back({sciezka, "KALVARO_PORTS"});
                odczytano = true;
            }
            start = koniec + 1;
        }
    }
    return odczytano;
}

std::vector<std::string> ListaZastepcza() {
    std::vector<std::string> l;
    for (int i = 0; i < 4; ++i) l.push_back("ttyS" + std::to_string(i));
    for (int i = 0; i < 8; ++i) l.push_back("ttyUSB" + std::to_string(i));
    for (int i = 0; i < 4; ++i) l.push_back("ttyACM" + std::to_string(i));
    return l;
}

std::string SciezkaPortu(const std::string& nazwa) {
    if (!nazwa.empty() && nazwa.front() == '/') return nazwa;
    return "/dev/" + nazwa;
}

}  // namespace platform
