/*
 * Clock dialog for both printer families. Otworz fills the PC and printer clock labels and the
 * date and time edits along the calling window's route. OK sends the typed values with one of two
 * senders chosen by NaTrasie.
 */
#include "printer_ui/clock_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "core/pc_clock.h"
#include "forms/binding.h"
#include "forms/text_bridge.h"
#include "korvan/settings_commands.h"
#include "printer_ui/route.h"
#include "velmira/printer_settings.h"

formy::OknoGlobalne<TForm7> Form7;

TForm7::TForm7() : OknoZegara("Form7", "Aktualny czas drukarki", "OK", "ANULUJ") {}

void TForm7::Otworz(ZOkna okno) {
    if (okno == ZOkna::Velmira) {
        Label3->setText(formy::DoQt(CzasKomputera()));
        Label5->setText(formy::DoQt(OdczytajZegarDrukarki()));
        PolaZZegara(Edit, CzasPC);
        return;
    }
    // One record: first the printer's clock, then the PC's, which the edits start from.
    S_D_SYSTEM_DATE_TIME zegar;
    std::string tekst;
    Label5->setText(formy::DoQt(DfRtcGet(zegar, 1, 0, tekst)));
    Label3->setText(formy::DoQt(DfRtcGet(zegar, 0, 0, tekst)));
    PolaZZegara(Edit, zegar);
}

void TForm7::BitBtn1Click() {
    // Sent as typed: no range check, no zeros added.
    NaTrasie(
        [this] {
            S_D_SYSTEM_DATE_TIME zegar;
            formy::DoRekordu(Edit, zegar, 0);
            DfRtcSet(zegar);
        },
        [this] {
            // The shared S_D_CLK record is filled before VlmSetClock, which takes no arguments.
            // The register number and the cashier are fixed values, not taken from the edits.
            auto& zegar = Rekord<S_D_CLK>;
            formy::DoRekordu(Edit, zegar, 0);
            zegar.NumerKasy() = "001";
            zegar.Kasjer() = "SERWIS";
            VlmSetClock();
            // The printer clock is read again, so Label5 shows the clock as it stands after the
            // set.
            Label5->setText(formy::DoQt(OdczytajZegarDrukarki()));
        });
}
