#pragma once
// Finding out which device answers on the chosen port, without any window: the link is opened,
// the three probes run in up to two passes, and the device-side steps of the family found are
// done. The connection routine of the settings window builds on it and then sets the windows.
//
//   const WynikWykrycia w = WykryjUrzadzenie(TrybPrzeplywu(Ustawienia.sterowaniePrzeplywem),
//                                            Ustawienia.sciezkaPortu, Ustawienia.predkosc);
//   switch (w) { case WynikWykrycia::DrukarkaVelmira: ... show TForm1 ... }
#include <cstdint>
#include <string>

// What answered. Every result is left in PortKomunikacyjny.RodzinaUrzadzenia too: 0, 1 or 2 for
// the family found, 2 when nothing answered; a failed open leaves it alone.
enum class WynikWykrycia {
    BladOtwarcia,     // the port could not be opened ("Open port error." shown; nothing sent)
    BrakOdpowiedzi,   // nothing answered in two passes ("Urządzenie nie odpowiada." shown)
    DrukarkaVelmira,  // answered the DLE status byte
    DrukarkaKorvan,   // answered "sid"
    Kasa,             // answered the clock query "$c"
};

// The flow mode of the port open: "RTS/CTS" gives 1, any other text (Xon/Xoff) 0.
int TrybPrzeplywu(const std::string& sterowaniePrzeplywem);

// Opens the link and probes it. Before the probes, fields 0, 1 and 30 of StatusUrzadzenia are
// cleared, so a printer never inherits the model or protocol of the device found before it, and
// an answer still owed on the same port is drained and then forgotten
// (kv::OdbierzZaleglaPrzedSondami; Escape there ends the connection, nothing is sent).
// Pass: DLE (family 0), then "sid" (family 1), then "$c" (family 2); the first answer ends the
// probing. After a silent first pass the program pauses kv::kPrzerwaMiedzyPrzebiegamiMs (scaled)
// and probes once more.
// The device-side steps of the family found follow (PrzygotujDrukarkeVelmira and the others).
WynikWykrycia WykryjUrzadzenie(int trybPrzeplywu, const std::string& sciezkaPortu, std::int32_t predkosc);

// The probes alone, on an open link (no open, no branch steps, no message on silence).
WynikWykrycia SondujUrzadzenie();

// Device-side steps of each family, as the connection runs them after its probe answered.
// VELMIRA printer: a new VlmraPrtoDev replaces the device object, then the ENQ status byte
// (its silence is neither told nor the end of the action, as in the link check), the pending
// error code (shown when there is one) and the identification.
void PrzygotujDrukarkeVelmira();
// KORVAN printer: a new KrvnPrtoDev replaces the device object; the frame counter starts at 0.
void PrzygotujDrukarkeKorvan();
// Cash register: the shortcut-key count and StatusKasy start empty (the offline model name
// stays), then the information read and model detection, with the limited wait of the clock
// query for the model code known so far (a VOLO's long one), so a register that answers "$c" but
// not "$z" does not hold the program. A "$z" that fails or names no known model leaves model
// code 0.
void PrzygotujKase();
