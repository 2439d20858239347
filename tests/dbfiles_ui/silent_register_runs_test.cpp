// A register that falls silent in the middle of a save, an archive or a programming run: the run
// ends there, says "Urządzenie nie odpowiada." once, keeps the old file and claims no end: the
// progress bar goes back to 0, as at the end of a finished run, and the end label stays hidden.
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "dbfiles_ui/archive_dialog.h"
#include "dbfiles_ui/database_program_dialog.h"
#include "dbfiles_ui/database_save_dialog.h"
#include "register_dialog_fixture.h"
#include "support/file_contents.h"

namespace {

using testy::Czytaj;

class CichaKasaWTrakcie;

struct Przebieg {
    const char* nazwa;
    std::function<void(CichaKasaWTrakcie&)> uruchom;  // starts the run on a silent-to-be register
    std::function<bool()> trwa;
    std::function<QWidget*()> okno;
    const char* etykietaKonca;
};

class CichaKasaWTrakcie : public DialogiBazTest, public ::testing::WithParamInterface<Przebieg> {
public:
    void Zapis() {
        Zaprogramuj(0, {1, 2, 3});
        MilczNa("$r", 3);
        Form55->Otworz(kv::baza::Baza::Opakowania, true);
        Pokaz(*Form55);
        WybierzPlik("stary");
        Kliknij(Form55, "BitBtn1");
    }
    void Archiwum() {
        Zaprogramuj(0, {1, 2, 3});
        MilczNa("$r", 2);
        Form59->Otworz(true);
        Pokaz(*Form59);
        Form59->RadioButton1->setChecked(true);
        WybierzPlik("stary");
        Kliknij(Form59, "BitBtn1");
    }
    void Programowanie() {
        std::string tresc = Naglowek();
        for (int n = 1; n <= 3; ++n) tresc += Linia(0, n);
        Utworz("plik.txt", tresc);
        RodzajBazy = 0;
        Form56->Otworz(WczytaniePlikuBazy(Plik("plik.txt"), ZawartoscBufora::DlaBazy(0)));
        Pokaz(*Form56);
        MilczNa("#p", 2);
        Kliknij(Form56, "BitBtn1");
    }
};

TEST_P(CichaKasaWTrakcie, EndsThereSaysSoOnceAndKeepsTheOldFile) {
    const Przebieg& p = GetParam();
    Kasa(1);
    Utworz("stary.txt", "stara linia\t\r\n");
    nadpisz = true;
    auto* pasek = Znajdz<QProgressBar>(p.okno(), "ProgressBar1");
    ASSERT_NE(pasek, nullptr);
    int najdalej = 0;
    QObject::connect(pasek, &QProgressBar::valueChanged, pasek, [&](int v) { najdalej = std::max(najdalej, v); });
    p.uruchom(*this);
    ASSERT_TRUE(Czekaj([&] { return !p.trwa(); }));
    QApplication::processEvents();
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{kBrakOdpowiedzi});
    EXPECT_EQ(Czytaj(Plik("stary.txt")), "stara linia\t\r\n");
    EXPECT_GT(najdalej, 0) << "the bar moved before the register fell silent";
    EXPECT_EQ(pasek->value(), 0);
    EXPECT_FALSE(Widoczny(p.okno(), p.etykietaKonca));
    EXPECT_EQ(wyjatki, std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(
    Przebiegi, CichaKasaWTrakcie,
    ::testing::Values(Przebieg{"Save", [](CichaKasaWTrakcie& t) { t.Zapis(); }, [] { return Form55->Trwa(); },
                               [] { return static_cast<QWidget*>(Form55.get()); }, "Label3"},
                      Przebieg{"Archive", [](CichaKasaWTrakcie& t) { t.Archiwum(); }, [] { return Form59->Trwa(); },
                               [] { return static_cast<QWidget*>(Form59.get()); }, "Label2"},
                      Przebieg{"Programming", [](CichaKasaWTrakcie& t) { t.Programowanie(); },
                               [] { return Form56->Trwa(); }, [] { return static_cast<QWidget*>(Form56.get()); }, "Label3"}),
    [](const ::testing::TestParamInfo<Przebieg>& i) { return std::string(i.param.nazwa); });

}  // namespace
