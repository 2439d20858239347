/*
 * Holds the global settings and the Polish number and date format, and closes the shared serial
 * link.
 */
#include "core/settings.h"

#include "core/port.h"

S_USTAWIENIA Ustawienia;
UstawieniaFormatu FormatPL;
int PortyWyliczone = 0;
int KoniecPrzyAnuluj = 0;

void WypelnijFormatPL() {
    UstawieniaFormatu f;
    f.SeparatorDziesietny = ',';
    f.SeparatorTysiecy = static_cast<char>(0xA0);  // no-break space in Windows-1250
    f.SeparatorDaty = '-';
    f.SeparatorCzasu = ':';
    f.KrotkiFormatDaty = "yy-MM-dd";
    f.DlugiFormatDaty = "d MMMM yyyy";
    f.KrotkiFormatCzasu = "hh:nn";
    f.DlugiFormatCzasu = "hh:nn:ss";
    FormatPL = f;
}

void ZamknijPort() {
    // Close returns -1 on a closed link, so the check only skips a call that would fail.
    if (PortKomunikacyjny.IsOpen()) PortKomunikacyjny.Close();
}
