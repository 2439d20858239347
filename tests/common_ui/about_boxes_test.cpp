// The about boxes: the version and the comment their openers give, the fixed texts, pictures.
#include <QLabel>

#include "common_ui/printer_about.h"
#include "common_ui/register_about.h"
#include "core/cp1250.h"
#include "core/text.h"
#include "forms/text_bridge.h"
#include "support/gui_fixture.h"

namespace {

class OProgramie : public testy::TestOkien {
protected:
    // The fixed texts, then two openings with different comments: each sets the version and its
    // own comment, the box shows them and ANULUJ closes it.
    template <class Okno, class Otworz>
    void Sprawdz(Okno& okno, const char* autor, const QString& zdjecie, Otworz otworz,
                 const std::vector<std::string>& teksty) {
        okno.Utworz();
        EXPECT_EQ(okno.windowTitle(), "  O programie");
        EXPECT_EQ(Tekst(&okno, "Label1"), "O PROGRAMIE");
        EXPECT_EQ(Tekst(&okno, "Label7"), "Kalvaro");
        EXPECT_EQ(Tekst(&okno, "Label8"), "-----");
        EXPECT_EQ(Tekst(&okno, "Label15"), "-----");
        EXPECT_EQ(Tekst(&okno, "Label6"), QString::fromUtf8(autor));
        for (const char* n : {"Label9", "Label10", "Label11", "Label12", "Label13"})
            EXPECT_FALSE(Tekst(&okno, n).isEmpty()) << n;

        QString wersja, komentarz;
        odpowiedzModalna = [&](QDialog& d) {
            Pokaz(d);
            Zdjecie(d, zdjecie);
            wersja = Tekst(&d, "Label8");
            komentarz = Tekst(&d, "Label15");
            Kliknij(&d, "BitBtn1");
            EXPECT_FALSE(d.isVisible());
            return int(QDialog::Rejected);
        };
        for (const auto& tekst : teksty) {
            otworz(tekst);
            okno.ShowModal();
            EXPECT_EQ(wersja, formy::DoQt(WersjaAplikacji()));
            EXPECT_EQ(komentarz, QString::fromStdString(tekst));
        }
    }
};

TEST_F(OProgramie, PrinterAboutBoxShowsVersionAndTheOpenersText) {
    TForm18 okno;
    Sprawdz(okno, "Autor programu", "o-programie-drukarki",
            [&](const std::string& t) { okno.Otworz(Utf8DoCp1250(t)); },
            {"Drukarki fiskalne z protokołem KORVAN:\nKRATO DF FV, Velmira FV, Velmira JX FV",
             "Drukarki fiskalne z protokołem VELMIRA:\nVELMIRA, VELMIRA-B, VELMIRA 5V, VELMIRA 5V FV, QX41, QX41 FV, "
             "ZUNO,\nVelmira FV, Velmira JX FV, Velmira FV EJ, Velmira JX FV EJ"});
    EXPECT_EQ(modalne, (std::vector<QString>{"Form18", "Form18"}));
}

TEST_F(OProgramie, RegisterAboutBoxShowsVersionAndTheOpenersText) {
    TForm26 okno;
    // The longest comment an opener gives: ten lines, the first nine padded with tabs.
    std::string dlugi;
    for (int i = 1; i <= 10; ++i) dlugi += "- Kasa fiskalna, linia " + std::to_string(i) + (i < 10 ? "\t\t\t\t\t  \n" : "");
    Sprawdz(okno, "Autor Programu", "o-programie-kasy", [&](const std::string& t) { okno.Otworz(QString::fromStdString(t)); },
            {"Kasy fiskalne LIRSO 1.01, QRT, GRAVENT.", dlugi});
}

}  // namespace
