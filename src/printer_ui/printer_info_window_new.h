#pragma once
// Printer information window of the newer models: mode, dates, unique number, firmware,
// counters, receipt and invoice totals, VAT rates and, for models with an electronic copy, the
// copy's free space. The VELMIRA window opens it for the printers of ParyNowychDrukarek, the
// KORVAN window for every printer; it only shows what Otworz read.
#include <array>

#include "forms/dialog.h"
#include "printer_ui/opener.h"
#include "printer_ui/printer_info.h"

class QFrame;
class QPushButton;

class TForm3_df : public formy::Dialog {
public:
    TForm3_df();

    // Fills the labels from the printer by the protocol of the window that opens it: the
    // VELMIRA window's records as its queries gave them (odczyty, after its link check) and the
    // invoice totals of PosDevice, or the KORVAN queries. A value not read in this showing shows
    // "-----"; the rows a non-fiscal printer has no value for show "---".
    void Otworz(ZOkna okno, const OdczytyVelmira& odczyty = {});

    QLabel* Label12;  // working mode
    QLabel* Label21;  // fiscalisation date
    QLabel* Label29;  // last fiscal-memory record
    QLabel* Label30;  // unique number
    QLabel* Label31;  // firmware
    QLabel* Label38;  // receipts in the totals
    QLabel* Label58;  // invoices in the totals
    QLabel* Label39;  // RAM resets
    QLabel* Label48;  // daily reports
    std::array<QLabel*, 7> Paragony{};  // receipt totals A..G: Label56, Label50..Label55
    std::array<QLabel*, 7> Faktury{};   // invoice totals A..G: Label13, Label15..Label20
    std::array<QLabel*, 7> Stawki{};    // VAT rates A..G: Label32, 33, 34, 6, 35, 36, 37

    // The electronic-copy lines (top 339, or 310 when Panel2 is hidden) and the line
    // "Liczba zmian stawek VAT" (top 310); both hidden until a model that has them is connected.
    QFrame* Panel1;
    QLabel* Label62;  // free space of the copy buffer
    QLabel* Label64;  // free space on the copy medium
    QFrame* Panel2;
    QLabel* Label60;  // VAT-rate changes
    QPushButton* BitBtn1;

private:
    void ZDrukarkiVelmira(const OdczytyVelmira& odczyty);
    void ZDrukarkiKorvan();
};

extern formy::OknoGlobalne<TForm3_df> Form3_df;
