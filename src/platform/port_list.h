#pragma once
// The serial ports the system reports: the stand-in for the setup library's COM-port list.
#include <string>
#include <vector>

namespace platform {

struct WpisPortu {
    std::string nazwa;  // "ttyUSB0" (path /dev/ttyUSB0), or a full path from KALVARO_PORTS
    std::string opis;   // driver or USB product description; may be empty
};

// The folder of the system's serial ports.
inline constexpr const char* kKatalogTty = "/sys/class/tty";

// Every path of KALVARO_PORTS (colon-separated) in its order, then the ports under the sysfs tty
// class that have a device and hardware behind them (a serial-core port whose "type" reads 0 has
// no UART), sorted by name and number; the kernel's console terminals (console/active) are left
// out. False when the sysfs folder cannot be read and KALVARO_PORTS is empty: the caller then
// offers ListaZastepcza().
bool WyliczPorty(std::vector<WpisPortu>& wynik, const std::string& katalogSysfs = kKatalogTty);

// The usual names, offered when the system list cannot be had: USB adapters first.
std::vector<std::string> ListaZastepcza();

// The path a list name stands for: a name becomes /dev/<name>, a full path stays as it is.
std::string SciezkaPortu(const std::string& nazwa);

}  // namespace platform
