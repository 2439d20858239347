/*
 * Builds the clock-programming dialog that device windows share. It shows a live row with the
 * computer's time, a row for the device's time, and six two-character fields running from year to
 * second. A timer rewrites the computer-time label; FormShow starts it and FormClose stops it.
 * PolaZZegara fills the six fields from a device clock reading.
 */
#include "common_ui/clock_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/pc_clock.h"
#include "core/text.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"

namespace {
const char* const kPodpisy[6] = {"ROK : ", "MIESIĄC : ", "DZIEŃ : ", "GODZINA : ", "MINUTA : ", "SEKUNDA : "};
}

OknoZegara::OknoZegara(const char* nazwa, const QString& podpisUrzadzenia, const QString& programuj,
                       const QString& zamknij)
    : Dialog({nazwa, "  Programowanie zegara", "PROGRAMOWANIE ZEGARA", {400, 370}}) {
    formy::Wiersze czasy(this, {.x = 30, .y = 56, .krok = 26, .podpis = 190, .pole = 150});
    Label3 = czasy.Wartosc("Label2", KV(Label3), "Aktualny czas systemowy", {});
    Label5 = czasy.Wartosc("Label4", KV(Label5), podpisUrzadzenia, {});
    for (QLabel* l : {Label3, Label5}) l->setText("0000-00-00 00:00:00");

    formy::Wiersze w(this, {.x = 110, .y = 130, .krok = 28, .podpis = 100, .pole = 36, .wysokosc = 23});
    // Labels are named Label6 to Label11 and fields Edit1 to Edit6, so caption i and Edit[i] pair
    // by index.
    for (int i = 0; i < 6; ++i)
        Edit[i] = w.Pole(formy::Nr("Label", i + 6), formy::Nazwa(Edit[i], formy::Nr("Edit", i + 1)),
                         QString::fromUtf8(kPodpisy[i]), {.maks = 2});
    Timer1 = formy::Zegar(this, KV(Timer1));
    formy::Obsluz(Timer1, [l = Label3] { l->setText(formy::DoQt(CzasKomputera())); });
    formy::Przyciski(this, {90, 320},
                     {{KV(BitBtn1), programuj, [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), zamknij, formy::FokusIZamknij(Edit[0])}});
}

void OknoZegara::FormShow() { Timer1->start(); }
void OknoZegara::FormClose() { Timer1->stop(); }

void PolaZZegara(const std::array<QLineEdit*, 6>& Edit, const S_D_SYSTEM_DATE_TIME& zegar) {
    const std::string& rok = zegar[0];
    // The year keeps its last two characters, so "2024" becomes "24". A year of two characters or
    // fewer goes through DwieCyfry, like the other five parts.
    Edit[0]->setText(formy::DoQt(rok.size() > 2 ? rok.substr(rok.size() - 2) : DwieCyfry(rok)));
    for (int i = 1; i < 6; ++i) Edit[i]->setText(formy::DoQt(DwieCyfry(zegar[i])));
}
