#include "printer_ui/korvan_main_window.h"

#include <QLabel>
#include <QRadioButton>

#include "core/settings.h"
#include "korvan/code_page.h"
#include "forms/colours.h"
#include "forms/controls.h"

TForm77* Form77 = nullptr;

TForm77::TForm77()
    : OknoDrukarki("Form77", {784, 488}, QColor(60, 40, 110), QColor(15, 10, 50),
                   {"ZawartoscWyswietlaczaOperatora", "Walutaewidencyjna1", "Zmianawaluty1",
                    "Weryfikacjanumerwkontrolnychdokumentw1", "Paragonu1", "Raportudobowego1"}) {
    Label3 = formy::Etykieta(this, "Label3", 40, 150, "   Strona kodowa (aktulanie w drukarce)", 400);
    Label3->setToolTip(QString::fromUtf8("Należy określić ją \"ręcznie\" (brak możliwości odczytu)"));
    formy::UstawKolorTekstu(Label3, formy::clWhite);
    RadioButton2 = formy::Opcja(this, "RadioButton2", {60, 180, 400, 22}, "Windows-1250 (Windows CE)");
    RadioButton1 = formy::Opcja(this, "RadioButton1", {60, 206, 400, 22}, "ISO-8859-2 (ISO Latin-2, PN-93 T-42118)");
    RadioButton3 = formy::Opcja(this, "RadioButton3", {60, 232, 400, 22}, "Mazovia");
    for (QRadioButton* r : {RadioButton2, RadioButton1, RadioButton3}) formy::UstawKolorTekstu(r, formy::clWhite);
    RadioButton2->setChecked(true);
    connect(RadioButton2, &QRadioButton::clicked, this, [] { StronaKodowa = 2; });
    connect(RadioButton1, &QRadioButton::clicked, this, [] { StronaKodowa = 3; });
    connect(RadioButton3, &QRadioButton::clicked, this, [] { StronaKodowa = 1; });
}

void TForm77::FormCreate() { StronaKodowa = 2; }

// Each showing starts at Windows-1250, whatever was picked before.
void TForm77::FormShow() {
    StronaKodowa = 2;
    RadioButton2->setChecked(true);
}
