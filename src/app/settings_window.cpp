#include "app/settings_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <charconv>

#include "app/connection.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "core/pos_device.h"
#include "core/settings.h"
#include "common_ui/application_control.h"
#include "forms/application.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/seams.h"
#include "forms/text_bridge.h"
#include "forms/worker.h"
#include "platform/port_list.h"

formy::OknoGlobalne<TCommSettings> CommSettings;

namespace {

constexpr int kSzerokoscListyPortow = 87;
constexpr int kSzerokoscOtwartejListy = 350;

const QStringList kPredkosci = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
const QStringList kRodzajeUrzadzen = {
    "Drukarki (protokół VELMIRA)", "Drukarki (protokół KORVAN)", "QRT", "Lirso 1.01 Standard",
    "Lirso 1.01 Plus", "GRAVENT", "Lirso 1.02 Standard", "Lirso 1.02 Plus", "Lirso 2.01 Standard",
    "Lirso 3.01", "KESTRA"};

void Pokoloruj(QWidget* lista, bool dotyczy) {
    lista->setEnabled(dotyczy);
    formy::UstawKolor(lista, dotyczy ? TCommSettings::kKolorListy : formy::clGray);
}

// A whole number in 32 bits, as typed (blanks around it allowed); false for anything else.
bool CalaLiczba(const std::string& tekst, std::int32_t& wynik) {
    const auto od = tekst.find_first_not_of(' ');
    if (od == std::string::npos) return false;
    std::string t = tekst.substr(od, tekst.find_last_not_of(' ') - od + 1);
    const bool minus = t[0] == '-';
    std::string cyfry = (t[0] == '+' || minus) ? t.substr(1) : t;
    if (!SameCyfry(cyfry)) return false;
    const std::string liczba = (minus ? "-" : "") + cyfry;
    auto [koniec, blad] = std::from_chars(liczba.data(), liczba.data() + liczba.size(), wynik);
    return blad == std::errc() && koniec == liczba.data() + liczba.size();
}

}  // namespace

bool SameCyfry(const std::string& tekst) {
    if (tekst.empty()) return false;
    for (char c : tekst)
        if (c < '0' || c > '9') return false;
    return true;
}

TCommSettings::TCommSettings() : Formularz("CommSettings", "Ustawienia", {381, 290}, {.bezRamki = true}) {
    Image1 = formy::Obraz(this, "Image1", {0, 0, 376, 269}, QColor(236, 240, 250), QColor(160, 176, 214));
    Label1 = formy::Etykieta(this, "Label1", 142, 14, "USTAWIENIA", 120);
    QFont pogrubiona = Label1->font();
    pogrubiona.setBold(true);
    pogrubiona.setPointSize(pogrubiona.pointSize() + 2);
    Label1->setFont(pogrubiona);
    Label1->resize(Label1->sizeHint());
    formy::UstawKolorTekstu(Label1, formy::clBlack);

    Label2 = formy::Etykieta(this, "Label2", 24, 60, "PORT KOMUNIKACYJNY", 190);
    Label3 = formy::Etykieta(this, "Label3", 24, 92, "SZYBKOSC TRANSMISJI DANYCH", 190);
    Label5 = formy::Etykieta(this, "Label5", 24, 124, "STEROWANIE PRZEPLYWEM", 190);
    Label4 = formy::Etykieta(this, "Label4", 24, 192, "RODZAJ URZADZENIA", 130);
    Label4->hide();

    QStringList porty;
    for (int i = 1; i <= 255; ++i) porty << QString("COM%1").arg(i);
    ComboBox1 = formy::Lista(this, "ComboBox1", {240, 56, kSzerokoscListyPortow, 22}, false, porty);
    // The closed field is narrow: it shows the port's path alone (an entry of the system's list
    // adds its description after the first blank), both ends of it; the tooltip the whole entry.
    ComboBox1->UstawTekstPola([](const QString& wpis) {
        return PortyWyliczone == 1 ? wpis.left(wpis.indexOf(' ') < 0 ? wpis.size() : wpis.indexOf(' ')) : wpis;
    });
    connect(ComboBox1, &QComboBox::currentTextChanged, ComboBox1, &QWidget::setToolTip);
    ComboBox2 = formy::Lista(this, "ComboBox2", {240, 88, kSzerokoscListyPortow, 22}, true, kPredkosci);
    ComboBox2->setCurrentText("9600");
    ComboBox4 = formy::Lista(this, "ComboBox4", {240, 120, kSzerokoscListyPortow, 22}, true, {"Xon/Xoff", "RTS/CTS"});
    ComboBox4->setCurrentText("Xon/Xoff");
    CheckBox1 = formy::PoleWyboru(this, "CheckBox1", {24, 156, 120, 22}, "OFFLINE");
    ComboBox3 = formy::Lista(this, "ComboBox3", {156, 188, 200, 22}, true, kRodzajeUrzadzen);
    ComboBox3->setCurrentText(QString::fromUtf8("Drukarki (protokół VELMIRA)"));
    for (QWidget* w : {ComboBox1, ComboBox2, ComboBox4}) Pokoloruj(w, true);
    Pokoloruj(ComboBox3, false);
    ComboBox3->hide();

    BitBtn1 = formy::Przycisk(this, "BitBtn1", {28, 228, 100, 28}, "OK", QStyle::SP_DialogApplyButton);
    BitBtn2 = formy::Przycisk(this, "BitBtn2", {138, 228, 100, 28}, "Powrót", QStyle::SP_ArrowBack);
    BitBtn2->hide();
    BitBtn3 = formy::Przycisk(this, "BitBtn3", {248, 228, 100, 28}, "Wyjście", QStyle::SP_DialogCloseButton);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(ComboBox1, &formy::ListaRozwijana::Otwarcie, this, [this] { ComboBox1DropDown(); });
    connect(ComboBox1, &formy::ListaRozwijana::Zamkniecie, this, [this] { ComboBox1CloseUp(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { ZastosujUstawienia(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [] { ZakonczAplikacje(true); });
    formy::UstawOknoUstawien(this);
}

TCommSettings::~TCommSettings() {
    // The list closes while the window goes away; its handlers must not run by then.
    ComboBox1->disconnect(this);
    if (PosDevice) {
        delete PosDevice;
        PosDevice = nullptr;
    }
    formy::UstawOknoUstawien(nullptr);
}

void TCommSettings::FormCreate() {
    UstawRozmiarKlienta(Image1->size());
    std::vector<platform::WpisPortu> wpisy;
    if (platform::WyliczPorty(wpisy, formy::KatalogPortow())) {
        PortyWyliczone = 1;
        ComboBox1->clear();
        for (const auto& w : wpisy)
            ComboBox1->addItem(QString::fromStdString(w.nazwa + "   | " + w.opis));
    } else {
        PortyWyliczone = 0;
        ComboBox1->clear();
        for (const auto& n : platform::ListaZastepcza()) ComboBox1->addItem(QString::fromStdString(n));
    }
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
}

// The main window's close ends the program, as its exit button does.
void TCommSettings::FormClose() { ZakonczAplikacje(true); }

void TCommSettings::CheckBox1Click() {
    const bool offline = CheckBox1->isChecked();
    for (QWidget* w : {ComboBox1, ComboBox2, ComboBox4}) Pokoloruj(w, !offline);
    Pokoloruj(ComboBox3, offline);
    ComboBox3->setVisible(offline);
    Label4->setVisible(offline);
}

// The open list of the system's ports is wide enough for their descriptions (and for the
// longest entry whole); the field itself keeps its width, so nothing beside it is covered.
void TCommSettings::ComboBox1DropDown() {
    if (PortyWyliczone == 1)
        ComboBox1->UstawSzerokoscListy(std::max(kSzerokoscOtwartejListy, ComboBox1->SzerokoscNajdluzszej()));
}

void TCommSettings::ComboBox1CloseUp() {
    if (PortyWyliczone == 1) ComboBox1->UstawSzerokoscListy(0);
}

void TCommSettings::BitBtn2Click() {
    hide();
    ZakonczAplikacje(KoniecPrzyAnuluj != 0);
}

void TCommSettings::ZastosujUstawienia() {
    // A connection reopens the link and probes on it; the OFFLINE choice changes the model an
    // offline save writes by: neither while a database worker runs.
    if (!formy::BezPracyBazy()) return;
    if (!ZapamietajWybor()) return;
    if (!CheckBox1->isChecked()) Polacz();
    if (CheckBox1->isChecked()) TrybOffline();
}

bool TCommSettings::ZapamietajWybor() {
    // The port: the entry's text up to its first blank (the system list adds a description).
    std::string port = ComboBox1->currentText().toStdString();
    if (PortyWyliczone == 1) port = port.substr(0, port.find(' '));
    Ustawienia.sciezkaPortu = platform::SciezkaPortu(port);

    const std::string predkosc = formy::ZQt(ComboBox2->currentText());
    std::int32_t liczba = 0;
    if (!CalaLiczba(predkosc, liczba)) {
        PokazBlad("Niepoprawna szybkość transmisji: \""_w + predkosc + "\"."_w,
                  "Wpisz liczbę całkowitą bitów na sekundę, na przykład 9600."_w);
        return false;
    }
    Ustawienia.predkosc = liczba;
    Ustawienia.rodzajUrzadzenia = formy::ZQt(ComboBox3->currentText());
    Ustawienia.sterowaniePrzeplywem = formy::ZQt(ComboBox4->currentText());
    return true;
}

void ZastosujUstawienia() {
    if (CommSettings.Zbudowane()) CommSettings->ZastosujUstawienia();
}
