#include "register_ui/register_clock_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/pc_clock.h"
#include "core/records.h"
#include "core/text.h"
#include "forms/binding.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "velmira/register_info.h"
#include "velmira/register_settings.h"
#include "velmira/status_bytes.h"

TForm22* Form22 = nullptr;

namespace {
const char* const kPodpisy[6] = {"ROK : ", "MIESIĄC : ", "DZIEŃ : ", "GODZINA : ", "MINUTA : ", "SEKUNDA : "};
}

TForm22::TForm22() : Dialog({"Form22", "  Programowanie zegara", "PROGRAMOWANIE ZEGARA", {400, 370}}) {
    formy::Wiersze czasy(this, {.x = 30, .y = 56, .krok = 26, .podpis = 190, .pole = 150});
    Label3 = czasy.Wartosc("Label2", KV(Label3), "Aktualny czas systemowy", {});
    Label5 = czasy.Wartosc("Label4", KV(Label5), "Aktualny czas kasy", {});
    for (QLabel* l : {Label3, Label5}) l->setText("0000-00-00 00:00:00");

    formy::Wiersze w(this, {.x = 110, .y = 130, .krok = 28, .podpis = 100, .pole = 36, .wysokosc = 23});
    for (int i = 0; i < 6; ++i)
        Edit[i] = w.Pole(formy::Nr("Label", i + 6), formy::Nazwa(Edit[i], formy::Nr("Edit", i + 1)),
                         QString::fromUtf8(kPodpisy[i]), {.maks = 2});
    formy::Przyciski(this, {90, 320}, {{KV(BitBtn1), "PROGRAMUJ"}, {KV(BitBtn2), "ZAMKNIJ"}});
    Timer1 = formy::Zegar(this, KV(Timer1));
    formy::Obsluz(Timer1, [this] { Label3->setText(formy::DoQt(CzasKomputera())); });
    formy::Obsluz(BitBtn1, [this] { BitBtn1Click(); });
    formy::Obsluz(BitBtn2, [this] {
        Edit[0]->setFocus();
        close();
    });
}

void TForm22::FormShow() { Timer1->start(); }
void TForm22::FormClose() { Timer1->stop(); }

void TForm22::Otworz(bool kasaOdpowiada) {
    if (!kasaOdpowiada) return;
    Label3->setText(formy::DoQt(CzasKomputera()));
    PingKasy();
    PokazZegarKasy();
    // The new time starts at the PC's moment just read.
    Edit[0]->setText(formy::DoQt(CzasPC[0].substr(2, 2)));
    for (int i = 1; i < 6; ++i) Edit[i]->setText(formy::DoQt(DwieCyfry(CzasPC[i])));
}

void TForm22::PokazZegarKasy() {
    std::string t;
    const char* const separatory[6] = {"", "-", "-", " ", ":", ":"};
    for (int i = 0; i < 6; ++i) t += separatory[i] + DwieCyfry(ZegarKasy[i]);
    Label5->setText(formy::DoQt(t));
}

void TForm22::BitBtn1Click() {
    if (!SprawdzKase()) return;
    formy::DoRekordu(Edit, ZegarKasy, 0);
    KasaSetClock();
    PingKasy();
    PokazZegarKasy();
}
