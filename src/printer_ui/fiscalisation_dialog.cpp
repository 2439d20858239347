#include "printer_ui/fiscalisation_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/records.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/handlers.h"
#include "forms/question_box.h"
#include "forms/rows.h"
#include "forms/text_bridge.h"
#include "korvan/settings_commands.h"
#include "printer_ui/route.h"
#include "velmira/printer_queries.h"
#include "velmira/printer_records.h"
#include "velmira/printer_settings.h"

formy::OknoGlobalne<TForm5> Form5;

namespace {

constexpr QSize kPanel = {330, 190};

void Wyroznij(QLabel* l, int powiekszenie, std::uint32_t kolor) {
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + powiekszenie);
    l->setFont(f);
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    formy::UstawKolorTekstu(l, kolor);
}

}  // namespace

TForm5::TForm5() : Formularz("Form5", "Fiskalizacja", kPanel, {.bezRamki = true}) {
    GroupBox2 = formy::Grupa(this, "GroupBox2", {QPoint(0, 0), kPanel});
    Image1 = formy::Obraz(GroupBox2, "Image1", {QPoint(0, 0), kPanel}, QColor(236, 240, 250), QColor(160, 176, 214));
    Label1 = formy::Etykieta(GroupBox2, "Label1", 0, 12, "FISKALIZACJA");
    Wyroznij(Label1, 2, formy::clNavy);
    Label1->move((kPanel.width() - Label1->width()) / 2, 12);
    Label2 = formy::Etykieta(GroupBox2, "Label2", 0, 44, "Numer Identyfikacji Podatkowej");
    Label2->move((kPanel.width() - Label2->width()) / 2, 44);
    Edit1 = formy::Pole(GroupBox2, "Edit1", {50, 68, 34, 22}, 4);
    Edit1->setText("NIP ");
    Edit1->setEnabled(false);
    Edit1->setFrame(false);
    Edit2 = formy::Pole(GroupBox2, "Edit2", {86, 68, 190, 22}, 20);
    RadioButton1 = formy::Opcja(GroupBox2, "RadioButton1", {50, 98, 240, 20}, "Numer ze skrótem 'NIP'");
    RadioButton2 = formy::Opcja(GroupBox2, "RadioButton2", {50, 120, 240, 20}, "Numer bez skrótu 'NIP'");
    RadioButton1->setChecked(true);
    formy::Przyciski(GroupBox2, {55, 150},
                     {{KV(BitBtn1), "OK", [this] { BitBtn1Click(); }},
                      {KV(BitBtn2), "ANULUJ", formy::FokusIZamknij(Edit2)}}, 100, 20);

    GroupBox1 = formy::PolePytania::Utworz(
        this, "GroupBox1",
        {{"Label61", "Format numeru NIP."}, {"Label3", "---"}, {"Label6", "Czy kontynuować fiskalizację ?"}},
        {{"BitBtn3", "TAK", [this] { BitBtn3Click(); }}, {"BitBtn4", "NIE", [this] { BitBtn4Click(); }}}, "BitBtn3",
        kPanel);
    Image2 = formy::Obraz(GroupBox1, "Image2", {QPoint(0, 0), kPanel}, QColor(250, 240, 228), QColor(214, 180, 150));
    Image2->lower();
    Label3 = GroupBox1->Linia("Label3");
    Wyroznij(Label3, 3, formy::clNavy);
    Wyroznij(GroupBox1->Linia("Label61"), 0, formy::clBlack);
    // The three lines spread over the panel above its buttons.
    GroupBox1->Linia("Label61")->move(GroupBox1->Linia("Label61")->x(), 34);
    Label3->setGeometry(Label3->x(), 62, Label3->width(), 28);
    GroupBox1->Linia("Label6")->move(GroupBox1->Linia("Label6")->x(), 100);
    BitBtn3 = GroupBox1->Przycisk("BitBtn3");
    BitBtn4 = GroupBox1->Przycisk("BitBtn4");

    formy::Obsluz(RadioButton1, [this] { RadioButton1Click(); });
    formy::Obsluz(RadioButton2, [this] { RadioButton2Click(); });
}

// The radio choice stays as the previous showing left it.
void TForm5::FormShow() {
    Edit1->setVisible(RadioButton1->isChecked());
    Edit2->clear();
}

void TForm5::RadioButton1Click() {
    if (RadioButton1->isChecked()) Edit1->show();
    formy::DajFokus(Edit2);
}

void TForm5::RadioButton2Click() {
    if (RadioButton2->isChecked()) Edit1->hide();
    formy::DajFokus(Edit2);
}

// No other check: the number may be empty and hold any characters; the printer judges it.
QString TForm5::TekstNumeru() const {
    const QString t = Edit2->text();
    qsizetype i = 0;
    while (i < t.size() && t[i].unicode() <= 32) ++i;
    return (RadioButton1->isChecked() ? QString("NIP ") : QString()) + t.mid(i);
}

void TForm5::BitBtn1Click() {
    const bool dalej = NaTrasie([this] { Label3->setText(TekstNumeru()); },
                                [this] {
                                    Rekord<S_D_NIP>.Nip() = formy::ZQt(TekstNumeru());
                                    Label3->setText(formy::DoQt(Rekord<S_D_NIP>.Nip()));
                                });
    if (!dalej) return;
    GroupBox2->hide();
    GroupBox1->Pokaz();
}

// The number the question shows is the one sent, on both routes. Back to the input panel
// whatever happened; nothing is shown on success.
void TForm5::BitBtn3Click() {
    const std::string nip = formy::ZQt(Label3->text());
    NaTrasie([&] { DfFiscalize(nip); },
             [&] {
                 Rekord<S_D_NIP>.Nip() = nip;
                 VlmFiscalize();
                 OdczytajKodBledu();
             });
    GroupBox2->show();
}

void TForm5::BitBtn4Click() { GroupBox2->show(); }

// A close request while the number waits for confirmation is a NIE: nothing is sent, and the next
// showing starts on the input panel rather than on TAK for the number typed before.
void TForm5::FormClose() {
    if (!GroupBox1->isVisible()) return;
    GroupBox1->Ukryj();
    BitBtn4Click();
}

