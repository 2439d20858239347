#include "register_ui/register_clock_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "core/pc_clock.h"
#include "core/records.h"
#include "core/text.h"
#include "forms/binding.h"
#include "forms/text_bridge.h"
#include "velmira/register_info.h"
#include "velmira/register_settings.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm22> Form22;

TForm22::TForm22() : OknoZegara("Form22", "Aktualny czas kasy", "PROGRAMUJ", "ZAMKNIJ") {}

void TForm22::Otworz(bool kasaOdpowiada) {
    if (!kasaOdpowiada) return PokazZegarKasy(false);
    Label3->setText(formy::DoQt(CzasKomputera()));
    PokazZegarKasy(ZapytajZegarKasy() == kv::WynikWymiany::Odpowiedz);
    // The new time starts at the PC's moment just read.
    PolaZZegara(Edit, CzasPC);
}

void TForm22::PokazZegarKasy(bool odczytany) {
    // Without the register's answer just now ZegarKasy holds an earlier reading, or the time
    // typed for "#c": the label shows its design text instead.
    if (!odczytany) return Label5->setText("0000-00-00 00:00:00");
    std::string t;
    const char* const separatory[6] = {"", "-", "-", " ", ":", ":"};
    for (int i = 0; i < 6; ++i) t += separatory[i] + DwieCyfry(ZegarKasy[i]);
    Label5->setText(formy::DoQt(t));
}

void TForm22::BitBtn1Click() {
    if (!SprawdzKase()) return;
    formy::DoRekordu(Edit, ZegarKasy, 0);
    KasaSetClock();
    PokazZegarKasy(ZapytajZegarKasy() == kv::WynikWymiany::Odpowiedz);
}
