#pragma once
// What the settings window chose and the program-wide state of start-up: the connection choice,
// the Polish number and date settings, and the flag of the settings window's return button.
#include <cstdint>
#include <string>

// The connection choice of the settings window (written on confirm, read by the connection).
struct S_USTAWIENIA {
    std::string sciezkaPortu;           // "/dev/ttyUSB0", or a full path of KALVARO_PORTS
    std::int32_t predkosc = 0;          // bit/s
    std::string rodzajUrzadzenia;       // device-kind text, used with OFFLINE
    std::string sterowaniePrzeplywem;   // "Xon/Xoff" or "RTS/CTS" (anything else counts as Xon/Xoff)
};

// Number and date settings. Empty (all separators zero, all formats empty) until the first
// connection attempt fills it with the Polish settings.
struct UstawieniaFormatu {
    char SeparatorDziesietny = 0;
    char SeparatorTysiecy = 0;
    char SeparatorDaty = 0;
    char SeparatorCzasu = 0;
    std::string KrotkiFormatDaty;   // "yy-MM-dd" once filled
    std::string DlugiFormatDaty;
    std::string KrotkiFormatCzasu;
    std::string DlugiFormatCzasu;
    bool operator==(const UstawieniaFormatu&) const = default;
};

extern S_USTAWIENIA Ustawienia;
extern UstawieniaFormatu FormatPL;
// 1 when the settings window's port list came from the system, 0 for the fallback list.
extern int PortyWyliczone;
// Read by the settings window's return button: 0 there only hides the window, anything else
// also ends the program. The device windows' "Wybór urządzenia" sets it to 0.
extern int KoniecPrzyAnuluj;

// Fills FormatPL with the Polish settings and the short date "yy-MM-dd".
void WypelnijFormatPL();

// Closes the serial link (and its trace) when it is open; otherwise does nothing.
void ZamknijPort();
