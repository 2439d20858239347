#include "register_ui/register_main_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <functional>

#include "common_ui/register_about.h"
#include "common_ui/register_diagrams.h"
#include "common_ui/register_error_list.h"
#include "common_ui/register_error_list_jx.h"
#include "core/notify.h"
#include "core/records.h"
#include "core/text.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/menus.h"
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

bool VoloKasa() { return kv::baza::Volo(ModelKasy.TypKasy); }
bool KasaJx() { return kv::baza::LirsoJx(ModelKasy.TypKasy); }

// The item's dialog: its opening steps, then the dialog, modal. Only the dialog shown is
// reached (and so built, when it was not yet).
template <class D>
std::function<void()> Okno(const formy::OknoGlobalne<D>& okno) {
    return [&okno] { formy::OtworzModalnie(okno); };
}
// One of two dialogs by the register's model.
template <class A, class B>
std::function<void()> WgModelu(bool (*pierwszy)(), const formy::OknoGlobalne<A>& a, const formy::OknoGlobalne<B>& b) {
    return [pierwszy, &a, &b] {
        if (pierwszy())
            formy::OtworzModalnie(a);
        else
            formy::OtworzModalnie(b);
    };
}

// The item asks whether the register answers and opens its dialog only when it does.
std::function<void()> ZKasa(std::function<void()> otworz) {
    return [otworz = std::move(otworz)] {
        if (SprawdzKase()) otworz();
    };
}

// The same for a database's item; one whose records differ by model is not opened at all on a
// register whose model was not recognised (nothing is asked).
std::function<void()> ZKasa(kv::baza::Baza baza, std::function<void()> otworz) {
    return [baza, otworz = std::move(otworz)] {
        if (TForm2::ModelDlaBazy(baza) && SprawdzKase()) otworz();
    };
}

// The item opens its dialog whether or not the register answered; only an answering one is read.
template <class D>
std::function<void()> ZawszeZKasa(const formy::OknoGlobalne<D>& okno) {
    return [&okno] { formy::OtworzModalnie(okno, SprawdzKase()); };
}

}  // namespace

QString TForm2::NazwaBazy(kv::baza::Baza baza) { return formy::DoQt(kv::baza::Nazwa(baza)); }

bool TForm2::ModelDlaBazy(std::optional<kv::baza::Baza> baza) {
    // Records of another model's layout would be read into and written from the wrong fields.
    if (kv::baza::ZnanyModel(ModelKasy.TypKasy) || (baza && !kv::baza::UkladWgModelu(*baza))) return true;
    PokazBlad(kKomunikatNieRozpoznane, kSposobNieRozpoznane);
    return false;
}

void TForm2::UstawWgKasy() {
    setWindowTitle(formy::DoQt(TytulOkna("", StatusKasy.WersjaUrzadzenia())));
    const std::string& tryb = StatusKasy.TrybKasy();
    trybNieznany_ = tryb != "FISKALNY" && tryb != "NIEFISKALNY";
    // A fiscal register, and one not known to be otherwise, keeps its header, VAT rates, clock
    // and the cashier, discount and payment-form databases out of reach.
    formy::Wlacz({Programowanienagwka1, ProgramowaniestawekPTU1, Programowaniezegara1, Programowanie2, Programowanie4,
                  Programowanie6, Kasowanie2, Kasowanie4, Kasowanie6},
                 tryb == "NIEFISKALNY");
    // The fare register "Volo" has drivers and fare VAT rates instead of cashiers, packages,
    // payment forms, shortcut keys and goods groups; goods groups, parking tickets and the
    // service date belong to the newer models.
    const bool volo = StatusKasy.NazwaUrzadzenia() == "Volo";
    const std::vector<QAction*> grupy = {BazaGrupTowarowych1, BazaGrupTowarowych2, BazaGrupTowarowych3};
    ProgramowaniestawekPTUdlakursw1->setEnabled(volo);
    formy::Wlacz({Bazakierowcw1, BazaKierowcw2, BazaKierowcw3}, volo);
    formy::Wlacz({Bazakasjerw1, BazaKasjerw2, BazaKasjerw3, Bazaopakowa1, BazaOpakowa2, BazaOpakowa3, Bazaformpatnoci1,
                  BazaFormPatnoci2, BazaFormPatnoci3, BazaKlawiszySkrtu1, Bazaklawiszyskrtu2, BazaKlawiszySkrtu3},
                 !volo);
    const int typ = ModelKasy.TypKasy;
    formy::Wlacz(grupy, !volo && kv::baza::MaGrupyTowarowe(typ));
    BazaKwitwParkingowych1->setEnabled(!volo && kv::baza::MaKwityParkingowe(typ));
    Programowaniedatyprzeglduserwisowego1->setEnabled(!volo && kv::baza::MaDatePrzegladu(typ));
}

void TForm2::InformacjeOKasie() {
    const bool odczytane = Form19->Otworz(SprawdzKase());
    // The connection could not read what the register is: now that it has told, the window
    // follows it as after a connection that had read it.
    if (odczytane && trybNieznany_) UstawWgKasy();
    Form19->ShowModal();
}

TForm2::TForm2() : OknoUrzadzenia("Form2", "  Kalvaro", {784, 540}) {
    formy::Obraz(this, "Image1", {0, 0, 784, 540}, QColor(30, 90, 80), QColor(8, 30, 30));
    Image2 = formy::Etykieta(this, "Image2", 272, 170, "", 240);
    Image2->resize(240, 200);
    Image2->setPixmap(RysunekKasy(Image2->size()));
    Label1 = formy::Etykieta(this, "Label1", 30, 30,
                             "PODPROGRAM  DLA  KAS  LIRSO 1.01 / 1.02 / 2.01/ 3.01,  QRT, GRAVENT, ZD VOLO, KESTRA ");
    Label2 = formy::Etykieta(this, "Label2", 30, 500, "Program do obsługi urządzeń \"nowej\" homologacji (po 1 lipca 2001r.)");
    for (QLabel* l : {Label1, Label2}) formy::UstawKolorTekstu(l, formy::clWhite);

    // The register-function items of the design, each with what it does. The database-file
    // items are described beside their dialogs (database_file_menus.cpp).
    using enum kv::baza::Baza;
    formy::DodajMenu(Menu(), {
        {KV(Wybrurzdzenia1), "Wybór urządzenia"},
        {KV(Informacjeokasie1), "Informacje o kasie", [this] { InformacjeOKasie(); }},
        {KV(Programowaniedanych1), "Programowanie danych", {
            {KV(Programowanienagwka1), "Programowanie nagłówka", ZawszeZKasa(Form20)},
            {KV(ProgramowaniestawekPTU1), "Programowanie stawek PTU", ZawszeZKasa(Form21)},
            {KV(Programowaniezegara1), "Programowanie zegara", ZawszeZKasa(Form22)},
            {KV(ProgramowaniestawekPTUdlakursw1), "Programowanie stawek PTU dla kursów", ZawszeZKasa(Form23)},
            {KV(Programowaniedatyprzeglduserwisowego1), "Programowanie daty przeglądu serwisowego",
             ZawszeZKasa(Form65)},
        }},
        {KV(Operacjenabazachdanych1), "Operacje na bazach danych", {
            {KV(ZapisBazyDoPliku1), "Zapis Bazy do Pliku", MenuPlikowBaz(true)},
            {KV(OdczytBazyzPliku1), "Programowanie Bazy z Pliku", MenuPlikowBaz(false)},
            {KV(Bazatowarw1), NazwaBazy(Towary), {
                {KV(Programowanie1), "Programowanie", ZKasa(Towary, WgModelu(VoloKasa, Form51, Form28))},
                {KV(Odczyt1), "Odczyt", ZKasa(Towary, WgModelu(VoloKasa, Form52, Form29))},
                {KV(Kasowanie1), "Kasowanie", ZKasa(Towary, WgModelu(VoloKasa, Form53, Form27))},
            }},
            {KV(Bazakasjerw1), NazwaBazy(Kasjerzy), {
                {KV(Programowanie2), "Programowanie", ZKasa(Kasjerzy, Okno(Form30))},
                {KV(Odczyt2), "Odczyt", ZKasa(Kasjerzy, Okno(Form31))},
                {KV(Kasowanie2), "Kasowanie", ZKasa(Kasjerzy, Okno(Form32))},
            }},
            {KV(Bazakierowcw1), NazwaBazy(Kierowcy), {
                {KV(Programowanie3), "Programowanie", ZKasa(Kierowcy, Okno(Form45))},
                {KV(Odczyt3), "Odczyt", ZKasa(Kierowcy, Okno(Form46))},
                {KV(Kasowanie3), "Kasowanie", ZKasa(Kierowcy, Okno(Form47))},
            }},
            {KV(B1), NazwaBazy(Rabaty), {
                {KV(Programowanie4), "Programowanie", ZKasa(Rabaty, WgModelu(VoloKasa, Form48, Form33))},
                {KV(Odczyt4), "Odczyt", ZKasa(Rabaty, WgModelu(VoloKasa, Form49, Form34))},
                {KV(Kasowanie4), "Kasowanie", ZKasa(Rabaty, WgModelu(VoloKasa, Form50, Form35))},
            }},
            {KV(Bazaopakowa1), NazwaBazy(Opakowania), {
                {KV(Programowanie5), "Programowanie", ZKasa(Opakowania, Okno(Form36))},
                {KV(Odczyt5), "Odczyt", ZKasa(Opakowania, Okno(Form37))},
                {KV(Kasowanie5), "Kasowanie", ZKasa(Opakowania, Okno(Form38))},
            }},
            {KV(Bazaformpatnoci1), NazwaBazy(FormyPlatnosci), {
                {KV(Programowanie6), "Programowanie", ZKasa(FormyPlatnosci, Okno(Form39))},
                {KV(Odczyt6), "Odczyt", ZKasa(FormyPlatnosci, Okno(Form40))},
                {KV(Kasowanie6), "Kasowanie", ZKasa(FormyPlatnosci, Okno(Form41))},
            }},
            {KV(BazaKlawiszySkrtu1), NazwaBazy(Klawisze), {
                {KV(Programowanie7), "Programowanie", ZKasa(Klawisze, WgModelu(KasaJx, Form42_jx, Form42))},
                {KV(Odczyt7), "Odczyt", ZKasa(Klawisze, Okno(Form43))},
                {KV(Kasowanie7), "Kasowanie", ZKasa(Klawisze, Okno(Form44))},
            }},
            {KV(BazaGrupTowarowych1), NazwaBazy(GrupyTowarowe), {
                {KV(Programowanie8), "Programowanie", ZKasa(GrupyTowarowe, Okno(Form60))},
                {KV(Odczyt8), "Odczyt", ZKasa(GrupyTowarowe, Okno(Form61))},
                {KV(Kasowanie8), "Kasowanie", ZKasa(GrupyTowarowe, Okno(Form62))},
            }},
            {KV(BazaKwitwParkingowych1), NazwaBazy(KwityParkingowe), {
                {KV(Odczyt9), "Odczyt", ZKasa(KwityParkingowe, Okno(Form63))},
                {KV(Kasowanie9), "Kasowanie", ZKasa(KwityParkingowe, Okno(Form64))},
            }},
            {KV(Archiwizacjastanukasy1), "Archiwizacja stanu kasy", ArchiwizacjaStanuKasy},
        }},
        {KV(Wykazbdw1), "Wykaz błędów", ZKasa([] {
             if (KasaJx())
                 Form24_jx->ShowModal();
             else
                 Form24->ShowModal();
         })},
        {KV(Schematy1), "Schematy", [] { Form25->ShowModal(); }},
        {KV(Oprogramie1), "O programie", [] { formy::OtworzModalnie(Form26, QString::fromUtf8(kOpisUrzadzen)); }},
        {KV(Wyjciezprogramu1), "Wyjście"},
    });
    PodlaczWyborIWyjscie(Wybrurzdzenia1, Wyjciezprogramu1);
    // Every item but these talks to the register or loads a file.
    formy::StrzezMenu(this, {Wybrurzdzenia1, Schematy1, Oprogramie1, Wyjciezprogramu1});
}
