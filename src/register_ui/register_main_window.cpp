#include "register_ui/register_main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <functional>

#include "common_ui/register_about.h"
#include "common_ui/register_diagrams.h"
#include "common_ui/register_error_list.h"
#include "common_ui/register_error_list_jx.h"
#include "core/notify.h"
#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/text_bridge.h"
#include "forms/worker.h"
#include "register_ui/databases/cashier_delete_dialog.h"
#include "register_ui/databases/cashier_program_dialog.h"
#include "register_ui/databases/cashier_read_dialog.h"
#include "register_ui/databases/discount_delete_dialog.h"
#include "register_ui/databases/discount_program_dialog.h"
#include "register_ui/databases/discount_read_dialog.h"
#include "register_ui/databases/driver_delete_dialog.h"
#include "register_ui/databases/driver_program_dialog.h"
#include "register_ui/databases/driver_read_dialog.h"
#include "register_ui/fare_vat_letters_dialog.h"
#include "register_ui/databases/goods_delete_dialog.h"
#include "register_ui/databases/goods_group_delete_dialog.h"
#include "register_ui/databases/goods_group_program_dialog.h"
#include "register_ui/databases/goods_group_read_dialog.h"
#include "register_ui/databases/goods_program_dialog.h"
#include "register_ui/databases/goods_read_dialog.h"
#include "register_ui/databases/key_delete_dialog.h"
#include "register_ui/databases/key_program_dialog.h"
#include "register_ui/databases/key_program_dialog_jx.h"
#include "register_ui/databases/key_read_dialog.h"
#include "register_ui/databases/package_delete_dialog.h"
#include "register_ui/databases/package_program_dialog.h"
#include "register_ui/databases/package_read_dialog.h"
#include "register_ui/databases/parking_ticket_delete_dialog.h"
#include "register_ui/databases/parking_ticket_read_dialog.h"
#include "register_ui/databases/payment_form_delete_dialog.h"
#include "register_ui/databases/payment_form_program_dialog.h"
#include "register_ui/databases/payment_form_read_dialog.h"
#include "register_ui/register_clock_dialog.h"
#include "register_ui/register_header_dialog.h"
#include "register_ui/register_info_window.h"
#include "register_ui/register_service_date_dialog.h"
#include "register_ui/register_vat_rates_dialog.h"
#include "register_ui/databases/volo_discount_delete_dialog.h"
#include "register_ui/databases/volo_discount_program_dialog.h"
#include "register_ui/databases/volo_discount_read_dialog.h"
#include "register_ui/databases/volo_goods_delete_dialog.h"
#include "register_ui/databases/volo_goods_program_dialog.h"
#include "register_ui/databases/volo_goods_read_dialog.h"
#include "velmira/register_info.h"
#include "velmira/status_bytes.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm2> Form2;

namespace {

// A database's item: the name the catalogue gives it.
QString NazwaBazy(kv::baza::Baza baza) { return formy::DoQt(kv::baza::Nazwa(baza)); }

// A database submenu with its entries; "Programowanie" is left out when prog is null.
QAction* Baza(QMenu* menu, const char* nazwa, const QString& tekst, QAction** prog, const char* nProg,
              QAction** odczyt, const char* nOdczyt, QAction** kas, const char* nKas) {
    QMenu* b = formy::Podmenu(menu, nazwa, tekst);
    if (prog) *prog = formy::Akcja(b, nProg, "Programowanie");
    *odczyt = formy::Akcja(b, nOdczyt, "Odczyt");
    *kas = formy::Akcja(b, nKas, "Kasowanie");
    return b->menuAction();
}

// The devices this window serves, for the about box.
const char* const kOpisUrzadzen =
    "Kasy fiskalne LIRSO 1.01, LIRSO 1.02, LIRSO 2.01, LIRSO 3.01, QRT, GRAVENT, ZD VOLO i KESTRA 1.01.";

// A cash register seen from the front: display, paper slot, keyboard and drawer, drawn in light
// lines over the window's background.
QPixmap RysunekKasy(QSize rozmiar) {
    QPixmap p(rozmiar);
    p.fill(Qt::transparent);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    const double w = rozmiar.width(), h = rozmiar.height();
    const QPen linia(QColor(190, 230, 220), 2);
    r.setPen(linia);
    r.setBrush(QColor(255, 255, 255, 30));
    r.drawRoundedRect(QRectF(w * 0.08, h * 0.30, w * 0.84, h * 0.45), 8, 8);  // body
    r.drawRect(QRectF(w * 0.04, h * 0.75, w * 0.92, h * 0.20));                // drawer
    r.drawLine(QPointF(w * 0.40, h * 0.85), QPointF(w * 0.60, h * 0.85));      // drawer handle
    r.setBrush(QColor(20, 40, 35));
    r.drawRect(QRectF(w * 0.55, h * 0.05, w * 0.30, h * 0.18));                // customer display
    r.drawLine(QPointF(w * 0.70, h * 0.23), QPointF(w * 0.70, h * 0.30));
    r.setBrush(QColor(255, 255, 255, 200));
    r.drawRect(QRectF(w * 0.14, h * 0.18, w * 0.22, h * 0.14));                // receipt
    r.setPen(QPen(QColor(120, 160, 150), 1));
    for (int i = 1; i <= 2; ++i)
        r.drawLine(QPointF(w * 0.17, h * (0.19 + 0.04 * i)), QPointF(w * 0.33, h * (0.19 + 0.04 * i)));
    r.setPen(Qt::NoPen);
    r.setBrush(QColor(120, 255, 180));
    r.drawRect(QRectF(w * 0.58, h * 0.09, w * 0.24, h * 0.10));                // display digits
    r.setBrush(QColor(190, 230, 220));
    for (int wiersz = 0; wiersz < 3; ++wiersz)                                 // keys
        for (int kol = 0; kol < 6; ++kol)
            r.drawRoundedRect(QRectF(w * (0.14 + 0.12 * kol), h * (0.40 + 0.10 * wiersz), w * 0.08, h * 0.06), 2, 2);
    return p;
}

bool VoloKasa() { return ModelKasy.TypKasy == 4; }

// A dialog's opening steps, then the dialog, modal. Only the dialog shown is reached (and so
// built, when it was not yet).
template <class D>
void Pokaz(const formy::OknoGlobalne<D>& okno) {
    okno->Otworz();
    okno->ShowModal();
}
template <class D>
void Pokaz(const formy::OknoGlobalne<D>& okno, bool kasaOdpowiada) {
    okno->Otworz(kasaOdpowiada);
    okno->ShowModal();
}
template <class A, class B>
void PokazWgModelu(bool pierwszy, const formy::OknoGlobalne<A>& a, const formy::OknoGlobalne<B>& b) {
    if (pierwszy)
        Pokaz(a);
    else
        Pokaz(b);
}

// The item asks whether the register answers and opens its dialog only when it does.
void SprawdzIOtworz(QAction* pozycja, std::function<void()> otworz) {
    formy::Obsluz(pozycja, [otworz = std::move(otworz)] {
        if (SprawdzKase()) otworz();
    });
}

// The same for the databases whose records differ by model: a register whose model was not
// recognised would have its records read into and written from no record at all, so nothing
// is asked and nothing opens.
void ZModelemSprawdzIOtworz(QAction* pozycja, std::function<void()> otworz) {
    formy::Obsluz(pozycja, [otworz = std::move(otworz)] {
        if (ModelKasy.TypKasy < 1 || ModelKasy.TypKasy > 7) {
            PokazBlad(kKomunikatNieRozpoznane, kSposobNieRozpoznane);
            return;
        }
        if (SprawdzKase()) otworz();
    });
}

// The item opens its dialog whether or not the register answered; only an answering one is read.
void SprawdzIZawszeOtworz(QAction* pozycja, std::function<void(bool)> otworz) {
    formy::Obsluz(pozycja, [otworz = std::move(otworz)] { otworz(SprawdzKase()); });
}

}  // namespace

TForm2::TForm2() : OknoUrzadzenia("Form2", "  Kalvaro", {784, 540}) {
    formy::Obraz(this, "Image1", {0, 0, 784, 540}, QColor(30, 90, 80), QColor(8, 30, 30));
    Image2 = formy::Etykieta(this, "Image2", 272, 170, "", 240);
    Image2->resize(240, 200);
    Image2->setPixmap(RysunekKasy(Image2->size()));
    Label1 = formy::Etykieta(this, "Label1", 30, 30,
                             "PODPROGRAM  DLA  KAS  LIRSO 1.01 / 1.02 / 2.01/ 3.01,  QRT, GRAVENT, ZD VOLO, KESTRA ");
    Label2 = formy::Etykieta(this, "Label2", 30, 500, "Program do obsługi urządzeń \"nowej\" homologacji (po 1 lipca 2001r.)");
    for (QLabel* l : {Label1, Label2}) formy::UstawKolorTekstu(l, formy::clWhite);

    using enum kv::baza::Baza;
    QMenuBar* m = Menu();
    Wybrurzdzenia1 = formy::Akcja(m, "Wybrurzdzenia1", "Wybór urządzenia");
    Informacjeokasie1 = formy::Akcja(m, "Informacjeokasie1", "Informacje o kasie");
    QMenu* dane = formy::Podmenu(m, "Programowaniedanych1", "Programowanie danych");
    Programowaniedanych1 = dane->menuAction();
    Programowanienagwka1 = formy::Akcja(dane, "Programowanienagwka1", "Programowanie nagłówka");
    ProgramowaniestawekPTU1 = formy::Akcja(dane, "ProgramowaniestawekPTU1", "Programowanie stawek PTU");
    Programowaniezegara1 = formy::Akcja(dane, "Programowaniezegara1", "Programowanie zegara");
    ProgramowaniestawekPTUdlakursw1 =
        formy::Akcja(dane, "ProgramowaniestawekPTUdlakursw1", "Programowanie stawek PTU dla kursów");
    Programowaniedatyprzeglduserwisowego1 =
        formy::Akcja(dane, "Programowaniedatyprzeglduserwisowego1", "Programowanie daty przeglądu serwisowego");

    QMenu* bazy = formy::Podmenu(m, "Operacjenabazachdanych1", "Operacje na bazach danych");
    Operacjenabazachdanych1 = bazy->menuAction();
    QMenu* zapis = formy::Podmenu(bazy, "ZapisBazyDoPliku1", "Zapis Bazy do Pliku");
    ZapisBazyDoPliku1 = zapis->menuAction();
    BazaTowarw2 = formy::Akcja(zapis, "BazaTowarw2", NazwaBazy(Towary));
    BazaKasjerw2 = formy::Akcja(zapis, "BazaKasjerw2", NazwaBazy(Kasjerzy));
    BazaKierowcw2 = formy::Akcja(zapis, "BazaKierowcw2", NazwaBazy(Kierowcy));
    BazaRabatwNarzutw1 = formy::Akcja(zapis, "BazaRabatwNarzutw1", NazwaBazy(Rabaty));
    BazaOpakowa2 = formy::Akcja(zapis, "BazaOpakowa2", NazwaBazy(Opakowania));
    BazaFormPatnoci2 = formy::Akcja(zapis, "BazaFormPatnoci2", NazwaBazy(FormyPlatnosci));
    Bazaklawiszyskrtu2 = formy::Akcja(zapis, "Bazaklawiszyskrtu2", NazwaBazy(Klawisze));
    BazaGrupTowarowych2 = formy::Akcja(zapis, "BazaGrupTowarowych2", NazwaBazy(GrupyTowarowe));
    QMenu* odczyt = formy::Podmenu(bazy, "OdczytBazyzPliku1", "Programowanie Bazy z Pliku");
    OdczytBazyzPliku1 = odczyt->menuAction();
    BazaTowarw3 = formy::Akcja(odczyt, "BazaTowarw3", NazwaBazy(Towary));
    BazaKasjerw3 = formy::Akcja(odczyt, "BazaKasjerw3", NazwaBazy(Kasjerzy));
    BazaKierowcw3 = formy::Akcja(odczyt, "BazaKierowcw3", NazwaBazy(Kierowcy));
    BazaRabatwNarzutw2 = formy::Akcja(odczyt, "BazaRabatwNarzutw2", NazwaBazy(Rabaty));
    BazaOpakowa3 = formy::Akcja(odczyt, "BazaOpakowa3", NazwaBazy(Opakowania));
    BazaFormPatnoci3 = formy::Akcja(odczyt, "BazaFormPatnoci3", NazwaBazy(FormyPlatnosci));
    BazaGrupTowarowych3 = formy::Akcja(odczyt, "BazaGrupTowarowych3", NazwaBazy(GrupyTowarowe));
    BazaKlawiszySkrtu3 = formy::Akcja(odczyt, "BazaKlawiszySkrtu3", NazwaBazy(Klawisze));
    Bazatowarw1 = Baza(bazy, "Bazatowarw1", NazwaBazy(Towary), &Programowanie1, "Programowanie1", &Odczyt1, "Odczyt1",
                       &Kasowanie1, "Kasowanie1");
    Bazakasjerw1 = Baza(bazy, "Bazakasjerw1", NazwaBazy(Kasjerzy), &Programowanie2, "Programowanie2", &Odczyt2,
                        "Odczyt2", &Kasowanie2, "Kasowanie2");
    Bazakierowcw1 = Baza(bazy, "Bazakierowcw1", NazwaBazy(Kierowcy), &Programowanie3, "Programowanie3", &Odczyt3,
                         "Odczyt3", &Kasowanie3, "Kasowanie3");
    B1 = Baza(bazy, "B1", NazwaBazy(Rabaty), &Programowanie4, "Programowanie4", &Odczyt4, "Odczyt4",
              &Kasowanie4, "Kasowanie4");
    Bazaopakowa1 = Baza(bazy, "Bazaopakowa1", NazwaBazy(Opakowania), &Programowanie5, "Programowanie5", &Odczyt5,
                        "Odczyt5", &Kasowanie5, "Kasowanie5");
    Bazaformpatnoci1 = Baza(bazy, "Bazaformpatnoci1", NazwaBazy(FormyPlatnosci), &Programowanie6, "Programowanie6",
                            &Odczyt6, "Odczyt6", &Kasowanie6, "Kasowanie6");
    BazaKlawiszySkrtu1 = Baza(bazy, "BazaKlawiszySkrtu1", NazwaBazy(Klawisze), &Programowanie7,
                              "Programowanie7", &Odczyt7, "Odczyt7", &Kasowanie7, "Kasowanie7");
    BazaGrupTowarowych1 = Baza(bazy, "BazaGrupTowarowych1", NazwaBazy(GrupyTowarowe), &Programowanie8,
                               "Programowanie8", &Odczyt8, "Odczyt8", &Kasowanie8, "Kasowanie8");
    BazaKwitwParkingowych1 = Baza(bazy, "BazaKwitwParkingowych1", NazwaBazy(KwityParkingowe), nullptr, nullptr,
                                  &Odczyt9, "Odczyt9", &Kasowanie9, "Kasowanie9");
    Archiwizacjastanukasy1 = formy::Akcja(bazy, "Archiwizacjastanukasy1", "Archiwizacja stanu kasy");
    Wykazbdw1 = formy::Akcja(m, "Wykazbdw1", "Wykaz błędów");
    Schematy1 = formy::Akcja(m, "Schematy1", "Schematy");
    Oprogramie1 = formy::Akcja(m, "Oprogramie1", "O programie");
    Wyjciezprogramu1 = formy::Akcja(m, "Wyjciezprogramu1", "Wyjście");
    PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjciezprogramu1);
    // The eight items of the bar fit the window's width, none behind the overflow arrow.
    QFont f = m->font();
    f.setPointSizeF(7.5);
    m->setFont(f);
    m->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; }");
    PodlaczPozycje();
    PodlaczMenuPlikowBaz();
    // Every item but these talks to the register or loads a file.
    formy::StrzezMenu(this, {Wybrurzdzenia1, Schematy1, Oprogramie1, Wyjciezprogramu1});
}

// The items' handlers. The save, program-from-file and archive items are wired by the
// database-file dialogs.
void TForm2::PodlaczPozycje() {
    SprawdzIZawszeOtworz(Informacjeokasie1, [](bool k) { Pokaz(Form19, k); });
    SprawdzIZawszeOtworz(Programowanienagwka1, [](bool k) { Pokaz(Form20, k); });
    SprawdzIZawszeOtworz(ProgramowaniestawekPTU1, [](bool k) { Pokaz(Form21, k); });
    SprawdzIZawszeOtworz(Programowaniezegara1, [](bool k) { Pokaz(Form22, k); });
    SprawdzIZawszeOtworz(ProgramowaniestawekPTUdlakursw1, [](bool k) { Pokaz(Form23, k); });
    SprawdzIZawszeOtworz(Programowaniedatyprzeglduserwisowego1, [](bool k) { Pokaz(Form65, k); });

    ZModelemSprawdzIOtworz(Programowanie1, [] { PokazWgModelu(VoloKasa(), Form51, Form28); });
    ZModelemSprawdzIOtworz(Odczyt1, [] { PokazWgModelu(VoloKasa(), Form52, Form29); });
    ZModelemSprawdzIOtworz(Kasowanie1, [] { PokazWgModelu(VoloKasa(), Form53, Form27); });
    ZModelemSprawdzIOtworz(Programowanie2, [] { Pokaz(Form30); });
    ZModelemSprawdzIOtworz(Odczyt2, [] { Pokaz(Form31); });
    ZModelemSprawdzIOtworz(Kasowanie2, [] { Pokaz(Form32); });
    ZModelemSprawdzIOtworz(Programowanie3, [] { Pokaz(Form45); });
    ZModelemSprawdzIOtworz(Odczyt3, [] { Pokaz(Form46); });
    ZModelemSprawdzIOtworz(Kasowanie3, [] { Pokaz(Form47); });
    SprawdzIOtworz(Programowanie4, [] { PokazWgModelu(VoloKasa(), Form48, Form33); });
    SprawdzIOtworz(Odczyt4, [] { PokazWgModelu(VoloKasa(), Form49, Form34); });
    SprawdzIOtworz(Kasowanie4, [] { PokazWgModelu(VoloKasa(), Form50, Form35); });
    SprawdzIOtworz(Programowanie5, [] { Pokaz(Form36); });
    SprawdzIOtworz(Odczyt5, [] { Pokaz(Form37); });
    SprawdzIOtworz(Kasowanie5, [] { Pokaz(Form38); });
    SprawdzIOtworz(Programowanie6, [] { Pokaz(Form39); });
    SprawdzIOtworz(Odczyt6, [] { Pokaz(Form40); });
    SprawdzIOtworz(Kasowanie6, [] { Pokaz(Form41); });
    ZModelemSprawdzIOtworz(Programowanie7, [] { PokazWgModelu(ModelKasy.TypKasy == 7, Form42_jx, Form42); });
    ZModelemSprawdzIOtworz(Odczyt7, [] { Pokaz(Form43); });
    ZModelemSprawdzIOtworz(Kasowanie7, [] { Pokaz(Form44); });
    SprawdzIOtworz(Programowanie8, [] { Pokaz(Form60); });
    SprawdzIOtworz(Odczyt8, [] { Pokaz(Form61); });
    SprawdzIOtworz(Kasowanie8, [] { Pokaz(Form62); });
    SprawdzIOtworz(Odczyt9, [] { Pokaz(Form63); });
    SprawdzIOtworz(Kasowanie9, [] { Pokaz(Form64); });

    SprawdzIOtworz(Wykazbdw1, [] {
        if (ModelKasy.TypKasy == 7)
            Form24_jx->ShowModal();
        else
            Form24->ShowModal();
    });
    formy::Obsluz(Schematy1, [] { Form25->ShowModal(); });
    formy::Obsluz(Oprogramie1, [] {
        Form26->Otworz(QString::fromUtf8(kOpisUrzadzen));
        Form26->ShowModal();
    });
}
