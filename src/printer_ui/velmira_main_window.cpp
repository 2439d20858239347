/*
 * Main window for VELMIRA-protocol printers. It builds the printer menu, a drawn printer picture
 * and two status blocks: DLE with three rows and ENQ with four. Each block's POBIERZ button
 * refreshes it after a link check, copying texts from TekstyDLE and TekstyENQ into the value
 * labels. The menu handlers open the other printer dialogs modally through shared global forms.
 * Most run the dialog's Otworz step first, and some pass it the result of SprawdzDrukarke so it
 * can decide what to read.
 */
#include "printer_ui/velmira_main_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common_ui/printer_about.h"
#include "common_ui/printer_error_list.h"
#include "core/cp1250.h"
#include "core/device_wait.h"
#include "core/printer_identity.h"
#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/text_bridge.h"
#include "printer_ui/cash_state_dialog.h"
#include "printer_ui/clock_dialog.h"
#include "printer_ui/display_dialog.h"
#include "printer_ui/header_dialog.h"
#include "printer_ui/printer_info_window.h"
#include "printer_ui/printer_info_window_new.h"
#include "printer_ui/service_date_dialog.h"
#include "printer_ui/vat_rates_dialog.h"
#include "velmira/printer_queries.h"
#include "velmira/status_bytes.h"

formy::OknoGlobalne<TForm1> Form1;

namespace {

// Each row has a description label at x = 60 and a value label at x = 450 that shows "-----" until
// a status is copied in. The description is named "Opis" plus the value's name, so the two names
// stay distinct.
QLabel* Wiersz(QWidget* okno, const char* nazwa, int y, const char* opis) {
    QLabel* podpis = formy::Etykieta(okno, (std::string("Opis") + nazwa).c_str(), 60, y, opis, 380);
    formy::UstawKolorTekstu(podpis, formy::clWhite);
    QLabel* w = formy::Etykieta(okno, nazwa, 450, y, "-----", 80);
    formy::UstawKolorTekstu(w, formy::clWhite);
    return w;
}

// A small printer drawn in light lines: the window's decoration.
QPixmap RysunekDrukarki(QSize rozmiar) {
    QPixmap p(rozmiar);
    // Transparent, so the window's background shows around the drawing.
    p.fill(Qt::transparent);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    const int w = rozmiar.width(), h = rozmiar.height();
    r.setPen(QPen(QColor(200, 215, 245), 2));
    r.setBrush(QColor(255, 255, 255, 30));
    // Every shape is a fraction of the size, so the drawing scales. At 110×90 the body is 88×36,
    // placed at (11, 31.5).
    r.drawRoundedRect(QRectF(w * 0.1, h * 0.35, w * 0.8, h * 0.4), 6, 6);       // body
    r.setBrush(QColor(255, 255, 255, 200));
    r.drawRect(QRectF(w * 0.25, h * 0.08, w * 0.5, h * 0.27));                 // paper in
    r.drawRect(QRectF(w * 0.25, h * 0.75, w * 0.5, h * 0.2));                  // receipt out
    r.setPen(QPen(QColor(120, 140, 190), 1));
    // Three lines at 82%, 86% and 90% of the height, all inside the receipt strip drawn from 75%
    // to 95%.
    for (int i = 1; i <= 3; ++i) r.drawLine(QPointF(w * 0.3, h * (0.78 + 0.04 * i)), QPointF(w * 0.7, h * (0.78 + 0.04 * i)));
    r.setBrush(QColor(120, 230, 140));
    r.setPen(Qt::NoPen);
    r.drawEllipse(QPointF(w * 0.8, h * 0.45), 3, 3);                           // power lamp
    return p;
}

}  // namespace

TForm1::TForm1()
    : OknoDrukarki("Form1", {783, 538}, QColor(40, 60, 120), QColor(10, 20, 60)) {
    DodajMenuDrukarki({.wyswietlacz = KV(Przeczeniewtrybkasowy1),
                       .waluta = KV(ZmianaWalytyEwidencyjnej),
                       .zmianaWaluty = KV(ZmianaWalutyEwidencyjnej),
                       .weryfikacja = KV(Weryfikacjawydrukw1),
                       .paragonu = KV(Weryfikacjaparagonu1),
                       .raportuDobowego = KV(WeyfikacjaRaportudobowego1)});
    Image2 = formy::Etykieta(this, "Image2", 640, 14, "", 110);
    // Resized before drawing, so the pixmap is made at the label's final 110×90.
    Image2->resize(110, 90);
    Image2->setPixmap(RysunekDrukarki(Image2->size()));
    Image3 = formy::Obraz(this, "Image3", {40, 108, 703, 3}, QColor(150, 180, 240), QColor(60, 90, 170));
    Image3->raise();  // a line over the background, under the printer list

    formy::UstawKolorTekstu(formy::Etykieta(this, "OpisDLE", 40, 130, "Status DLE", 200), formy::clWhite);
    Label7 = Wiersz(this, "Label7", 160, "Stan \"On-Line\"");
    Label8 = Wiersz(this, "Label8", 184, "Stan \"Brak Papieru\" lub rozładowany akumulator");
    Label9 = Wiersz(this, "Label9", 208, "Stan \"Błąd mechanizmu/ sterownika\"");
    BitBtn1 = formy::Przycisk(this, "BitBtn1", {600, 126, 100, 28}, "POBIERZ", QStyle::SP_BrowserReload);

    formy::UstawKolorTekstu(formy::Etykieta(this, "OpisENQ", 40, 270, "Status ENQ", 200), formy::clWhite);
    Label14 = Wiersz(this, "Label14", 300, "Tryb fiskalny");
    Label15 = Wiersz(this, "Label15", 324, "Ostatni rozkaz został wykonany poprawnie");
    Label16 = Wiersz(this, "Label16", 348, "Tryb transakcji");
    Label18 = Wiersz(this, "Label18", 372, "Ostatnia transakcja została wykonana poprawnie");
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {600, 266, 100, 28}, "POBIERZ", QStyle::SP_BrowserReload);

    formy::Obsluz(BitBtn1, [this] { BitBtn1Click(); });
    formy::Obsluz(BitBtn2, [this] { BitBtn2Click(); });
}

void TForm1::PokazStatus() {
    // The two blocks are filled independently: DLE from TekstyDLE, then ENQ from TekstyENQ.
    PokazStatusDLE();
    PokazStatusENQ();
}

void TForm1::PokazStatusDLE() {
    // Entries 0, 1 and 2 go to Label7, Label8 and Label9, the On-Line, paper and mechanism rows.
    Label9->setText(formy::DoQt(TekstyDLE[2]));
    Label8->setText(formy::DoQt(TekstyDLE[1]));
    Label7->setText(formy::DoQt(TekstyDLE[0]));
}

void TForm1::PokazStatusENQ() {
    // Entries 0 to 3 go to Label14, Label15, Label16 and Label18, top row to bottom.
    Label18->setText(formy::DoQt(TekstyENQ[3]));
    Label16->setText(formy::DoQt(TekstyENQ[2]));
    Label15->setText(formy::DoQt(TekstyENQ[1]));
    Label14->setText(formy::DoQt(TekstyENQ[0]));
}

void TForm1::BitBtn1Click() {
    // When the link check fails, the labels keep their previous texts.
    if (SprawdzDrukarke()) PokazStatusDLE();
}

void TForm1::BitBtn2Click() {
    if (SprawdzDrukarke()) PokazStatusENQ();
}

// The queries run before the link check, each telling its own failure; a printer that fails the
// check, or that went silent (told once), gets no window. The window shows what each query read
// now, and marks what one did not.
void TForm1::Informacjeodrukarce1Click() {
    OdczytyVelmira odczyty;
    odczyty.informacje = OdczytajInformacjeDrukarki();
    odczyty.daty = OdczytajDatyDrukarki();
    odczyty.identyfikacja = IdentyfikacjaDrukarki();
    // The silence test comes first, so no link check is attempted after a query already found the
    // printer silent.
    if (kv::AkcjaZakonczona() || !SprawdzDrukarke()) return;
    // Models on ParyNowychDrukarek get Form3_df, told it comes from this window. Every other model
    // gets Form3.
    if (NaLiscie(ParyNowychDrukarek)) {
        Form3_df->Otworz(ZOkna::Velmira, odczyty);
        Form3_df->ShowModal();
    } else {
        Form3->Otworz(odczyty);
        Form3->ShowModal();
    }
}

void TForm1::Programowanienagwka1Click() {
    // Form4 gets 20 for model "KORVAN Zuno" and 40 for every other model.
    formy::OtworzModalnie(Form4, StatusUrzadzenia[0] == "KORVAN Zuno" ? 20 : 40);
}

void TForm1::ProgramowaniestawekPTU1Click() {
    // The check's result is passed on rather than stopping here, so the dialog opens even when the
    // check fails. Otworz then shows "00,00" in every rate edit.
    Form6->Otworz(ZOkna::Velmira, SprawdzDrukarke());
    Form6->ShowModal();
}

void TForm1::Programowaniezegara1Click() {
    // Form7 is shown even when the check fails, then without its Otworz step, so it keeps what it
    // held before.
    if (SprawdzDrukarke()) Form7->Otworz(ZOkna::Velmira);
    Form7->ShowModal();
}

void TForm1::Programowaniedatyprzeglduokresowego1Click() { formy::OtworzModalnie(Form8); }

void TForm1::SterowanieWyswietlaczemClick() { formy::OtworzModalnie(Form57); }

void TForm1::Stankasy1Click() {
    // As with the rates, the check's result is passed on, and the dialog opens either way.
    Form13->Otworz(SprawdzDrukarke());
    Form13->ShowModal();
}

void TForm1::Wykazbdw1Click() { formy::OtworzModalnie(Form15, 3); }

void TForm1::Oprogramie1Click() {
    // The model list text is recoded with _w before it goes to the about dialog.
    Form18->Otworz(
        "Drukarki fiskalne z protokołem VELMIRA:\n"
        "VELMIRA, VELMIRA-B, VELMIRA 5V, VELMIRA 5V FV, QX41, QX41 FV, ZUNO,\n"
        "Velmira FV, Velmira JX FV, Velmira FV EJ, Velmira JX FV EJ"_w);
    Form18->ShowModal();
}
