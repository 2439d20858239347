#include "register_ui/register_service_date_dialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <optional>
#include <stdexcept>

#include "core/conversion.h"
#include "core/records.h"
#include "core/text.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/dates.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "forms/seams.h"
#include "forms/text_bridge.h"
#include "velmira/register_info.h"
#include "velmira/register_settings.h"

formy::OknoGlobalne<TForm65> Form65;

namespace {

constexpr int kMaksDni = 999;
const QDate kBrakDaty(2000, 1, 1);
const char* const kZlyFormat = "Wprowadzono dane nie zgonde z formatem!";

std::optional<QDate> DataKasy() { return formy::DataPL(ZegarKasy[0], ZegarKasy[1], ZegarKasy[2]); }

// The register's date as the date conversion reads it; its conversion error otherwise.
QDate DataKasyLubBlad() {
    if (auto d = DataKasy()) return *d;
    throw std::runtime_error("'" + ZegarKasy[0] + "-" + ZegarKasy[1] + "-" + ZegarKasy[2] +
                             " 00:00:00' is not a valid date and time");
}

std::string DwieCyfryLiczby(int n) { return DwieCyfry(std::to_string(n)); }

}  // namespace

TForm65::TForm65()
    : Dialog({"Form65", "Programowanie daty przeglądu serwisowego", "PROGRAMOWANIE DATY PRZEGLĄDU SERWISOWEGO",
              {520, 260}}) {
    formy::Wiersze w(this, {.x = 60, .y = 62, .krok = 34, .podpis = 170, .pole = 150, .wysokosc = 23});
    Edit1 = w.Pole("Label2", KV(Edit1), "Liczba dni : ", {.maks = 16});
    Edit1->setToolTip(QString::fromUtf8("Liczba dni pozostałych do daty przeglądu (od bierzącej daty w kasie)"));
    DateTimePicker1 = w.Dodaj("Label3", "Data przeglądu : ", formy::Data(this, KV(DateTimePicker1), w.Miejsce()));
    // The first date a register's two-digit year gives stands for "not read": it shows "-----".
    DateTimePicker1->setMinimumDate(kBrakDaty);
    DateTimePicker1->setSpecialValueText(QStringLiteral("-----"));
    DateTimePicker1->setDate(kBrakDaty);
    Edit4 = w.Pole("Label5", KV(Edit4), "TELEFON SERWISU : ", {.maks = 16, .szerokosc = 190});
    Label5 = w.OstatniPodpis();
    Label5->setCursor(Qt::PointingHandCursor);

    formy::Przyciski(this, {60, 200},
                     {{KV(BitBtn1), "PROGRAMUJ", [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), "ZAMKNIJ", formy::FokusIZamknij(Edit1)}});
    formy::PolePytania::Utworz(this, KV(GroupBox1), {{"Label4", "Maksymalna liczba dni wynosi 999!"}},
                               {{"BitBtn3", "OK", [this] { Edit1->setFocus(); }}}, "BitBtn3");

    formy::Obsluz(Edit1, &QLineEdit::textChanged, [this] { Edit1Change(); });
    formy::Obsluz(DateTimePicker1, &QDateEdit::dateChanged, [this] { DateTimePicker1Change(); });
    formy::PrzyKliknieciu(Label5, [this] { BitBtn1Click(); });
}

void TForm65::UstawDni(const QString& dni) {
    {
        const QSignalBlocker blokada(Edit1);
        Edit1->setText(dni);
    }
    Edit1Change();
}

void TForm65::Otworz(bool kasaOdpowiada) {
    // Only what the register sends now is shown: an earlier reading, perhaps of another register,
    // is not shown as this one's.
    const bool odczytany = kasaOdpowiada && OdczytPrzegladuSerwisowego() == kv::WynikWymiany::Odpowiedz;
    const S_K_KESTRASERVIS& s = Rekord<S_K_KESTRASERVIS>;
    const std::optional<QDate> przeglad = odczytany ? formy::DataPL(s.Rok(), s.Miesiac(), s.Dzien()) : std::nullopt;
    const bool zegar = odczytany && ZapytajZegarKasy() == kv::WynikWymiany::Odpowiedz;
    const std::optional<QDate> kasa = zegar ? DataKasy() : std::nullopt;
    // A register never given a service date opens at its own date, so a first one can be set;
    // with neither date the picker shows none.
    {
        const QSignalBlocker blokada(DateTimePicker1);
        DateTimePicker1->setDate(przeglad ? *przeglad : kasa ? *kasa : kBrakDaty);
    }
    // Signed: a service date before the register's date counts back. Without the register's
    // clock the days are not known.
    UstawDni(zegar ? QString::number(przeglad && kasa ? kasa->daysTo(*przeglad) : 0) : QString());
    std::string telefon = odczytany ? s.Telefon() : std::string();
    Edit4->setText(formy::DoQt(RecodePolish(kMazovia, kWin1250, telefon)));
}

void TForm65::Edit1Change() {
    const std::string tekst = formy::ZQt(Edit1->text());
    if (tekst.empty()) return;
    int dni = 0;
    std::optional<QDate> data;
    if (kv::SprobujCalkowita(tekst, dni)) {
        // Counted from the register's date now: without its answer (told) nothing moves.
        if (ZapytajZegarKasy() != kv::WynikWymiany::Odpowiedz) return;
        if (const auto kasa = DataKasy()) data = kasa->addDays(dni);
    }
    if (!data || !data->isValid() || *data < DateTimePicker1->minimumDate() || *data > DateTimePicker1->maximumDate()) {
        formy::Komunikat(this, formy::RodzajKomunikatu::Informacja, QCoreApplication::applicationName(),
                         QString::fromUtf8(kZlyFormat));
        return;
    }
    {
        const QSignalBlocker blokada(DateTimePicker1);
        DateTimePicker1->setDate(*data);
    }
    formy::UstawKolorTekstu(Edit1, dni > kMaksDni ? formy::clRed : formy::clBlack);
}

void TForm65::DateTimePicker1Change() {
    const QDate kasa = DataKasyLubBlad();
    UstawDni(QString::number(kasa.daysTo(DateTimePicker1->date())));
}

void TForm65::BitBtn1Click() {
    if (GroupBox1->isVisible()) return;  // the message waits for its OK: nothing is sent behind it
    if (formy::Calkowita(Edit1) > kMaksDni) {
        GroupBox1->Linia("Label4")->setText(QString::fromUtf8("Maksymalna liczba dni wynosi 999!"));
        return GroupBox1->Pokaz();
    }
    const QDate d = DateTimePicker1->date();
    S_K_KESTRASERVIS& s = Rekord<S_K_KESTRASERVIS>;
    s.Rok() = DwieCyfryLiczby(d.year() % 100);
    s.Miesiac() = DwieCyfryLiczby(d.month());
    s.Dzien() = DwieCyfryLiczby(d.day());
    std::string telefon = formy::ZQt(Edit4->text());
    s.Telefon() = RecodePolish(kWin1250, kMazovia, telefon);
    KasaSetServiceDate();
}
