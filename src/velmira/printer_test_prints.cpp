/*
 * Builds the test receipt and invoice commands and the display commands, then sends them with
 * RozkazDrukarki. Texts that hold user input or Polish letters go through WyslijRekodowany, which
 * recodes the whole command first; fixed ASCII texts go out as they are. TestParagonu and
 * TestFaktury hold a kv::AkcjaUrzadzenia across their four commands. VlmDisplayText builds its own
 * frame without check digits and writes it straight to the port.
 */
#include "velmira/printer_test_prints.h"

#include <cstring>

#include "core/cp1250.h"
#include "core/deadlines.h"
#include "core/device_wait.h"
#include "core/notify.h"
#include "core/port.h"
#include "core/records.h"
#include "velmira/answer_readers.h"
#include "velmira/frame.h"
#include "velmira/printer_settings.h"

namespace {

const std::string CR = "\x0D";

// Recodes the whole command (its fixed parts are plain ASCII) and sends it with the long wait.
void WyslijRekodowany(const std::string& tresc) {
    std::string rekodowana;
    if (RekodujDoWyslania(tresc, rekodowana)) RozkazDrukarki(rekodowana, 0);
}

}  // namespace

std::string TrescLiniiTestowej(const std::string& nazwaTowaru, const std::string& literaPtu) {
    // One sale line: the name, quantity "1", the VAT letter and fixed amounts of 0.01, each closed
    // by CR or "/".
    return "1;0$l" + nazwaTowaru + CR + "1" + CR + literaPtu + "/" + "0.01" + "/" + "0.01" + "/" + "0" + "/";
}

std::string TrescParagonuTestowego() {
    return "0;0;0;0;0;0;0;0;0;0;1$y001" + CR + "SERWIS" + CR + CR + "0.01/0.01/0/0.01/0/";
}

std::string TrescFakturyTestowej() {
    // Holds Polish letters ("gotówka", "Wystawiający"), so VlmTestInvoice recodes it, unlike the
    // receipt.
    return "1;0;1;2;0;0;0;0;0;0$h123456789012345" + CR + CR + CR + CR + "NIP 123-456-78-90" + CR + "10/10/2004" + CR +
           "gotówka"_w + CR + "Odbiorca" + CR + "Wystawiający"_w + CR + "1234567890" + CR;
}

std::string TrescKoncaFakturyTestowej() { return "1;0;0;0;0;1$e001" + CR + "0.01/0.01/0/"; }

void VlmTestCmdE() { RozkazDrukarki("0$e", 0); }
void VlmTestCmdH() { RozkazDrukarki("0$h", 0); }
void VlmTestLines(const std::string& nazwaTowaru, const std::string& literaPtu) {
    // The name ends with CR and the VAT letter with "/", so neither may hold those bytes.
    if (!PolaRozkazuDozwolone({{nazwaTowaru, "\x0D"}, {literaPtu, "/\x0D"}})) return;
    WyslijRekodowany(TrescLiniiTestowej(nazwaTowaru, literaPtu));
}
void VlmTestReceipt() { RozkazDrukarki(TrescParagonuTestowego(), 0); }
void VlmTestInvoice() { WyslijRekodowany(TrescFakturyTestowej()); }
void VlmTestInvoiceEnd() { RozkazDrukarki(TrescKoncaFakturyTestowej(), 0); }

// One action: a command that gets no answer ends the printout; the later ones are not sent.
void TestParagonu(const std::string& nazwaTowaru, const std::string& literaPtu) {
    kv::AkcjaUrzadzenia akcja;
    VlmTestCmdE();
    VlmTestCmdH();
    VlmTestLines(nazwaTowaru, literaPtu);
    VlmTestReceipt();
}

void TestFaktury(const std::string& nazwaTowaru, const std::string& literaPtu) {
    // akcja lives until all four commands have run.
    kv::AkcjaUrzadzenia akcja;
    VlmTestCmdE();
    VlmTestInvoice();
    VlmTestLines(nazwaTowaru, literaPtu);
    VlmTestInvoiceEnd();
}

void VlmDisplayText(int tryb, const std::string& tekst, int drugaLiczba) {
    if (!kv::PrzedWyslaniem()) return;
    if (!PortKomunikacyjny.IsOpen()) {
        PokazBlad("Open port error.", "");
        return;
    }
    std::string rekodowany;
    if (!RekodujDoWyslania(tekst, rekodowany)) return;
    // Mode 1, second number 5 and text "AB" give "1;5$dAB"; a second number of -1 gives "1$dAB".
    std::string wnetrze = std::to_string(tryb);
    if (drugaLiczba != -1) wnetrze += ";" + std::to_string(drugaLiczba);
    wnetrze += "$d" + rekodowany;
    // This frame carries no check digits, so it is two bytes shorter than an ordinary one; the
    // same rules keep it whole (no NUL, no frame end inside, within the send buffer).
    if (const std::string powod = PowodOdmowyRamki(wnetrze); !powod.empty()) {
        PokazBlad("Tekst nie może zostać wysłany do wyświetlacza."_w, powod + " Nic nie zostało wysłane."_w);
        return;
    }
    const std::string ramka = "\x1BP" + wnetrze + "\x1B\\";
    // The command text, not the framed bytes, is registered before the write.
    kv::UstawPolecenie(kv::Rodzina::DrukarkaVelmira, wnetrze);
    PortKomunikacyjny.PurgeRx();
    // Copies the frame with its closing NUL, but only the frame's length is written.
    std::memcpy(PortKomunikacyjny.BuforNadawczy(), ramka.c_str(), ramka.size() + 1);
    PortKomunikacyjny.Write(static_cast<unsigned>(ramka.size()), PortKomunikacyjny.BuforNadawczy());
    if (OdbierzOdpowiedzDrukarki(0) == 1) PokazBlad(BladUrzadzenia.TekstBledu(), BladUrzadzenia.OpisyBleduRazem());
}

void VlmDisplayLine(int linia, const std::string& tekst) {
    if (!PolaRozkazuDozwolone({{tekst, "\x0D"}})) return;
    WyslijRekodowany(std::to_string(linia) + "$d" + tekst + CR);
}
