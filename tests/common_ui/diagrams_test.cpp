// The diagram windows: one picture visible whatever the order of the clicks, links that light
// up under the mouse, and a picture of each window and each drawing.
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <algorithm>
#include <random>

#include "common_ui/printer_diagrams.h"
#include "common_ui/register_diagrams.h"
#include "forms/colours.h"
#include "forms/link_label.h"
#include "support/gui_fixture.h"

namespace {

// One link of a diagram window: the name of its label, the name of the picture the label shows,
// and the text that both the label and the picture's title carry.
struct Lacze {
    const char* etykieta;
    const char* obraz;
    const char* tekst;
};

// Kept in screen order from the top, since SprawdzOkno requires each label's y to be greater than
// the one before; the texts, double space included, are compared exactly.
const std::vector<Lacze> kDrukarki = {
    {"Label2", "Image2", "Kabel łączący komputer  z drukarkami KORVAN VELMIRA"},
    {"Label5", "Image5", "Kabel łączący komputer  z drukarkami KORVAN VELMIRA JX"},
    {"Label3", "Image3", "Kabel łączący komputer  z drukarkami QX41"},
    {"Label4", "Image4", "Kabel łączący komputer  z drukarkami ZUNO"},
};
// Image2 comes first here as in kDrukarki, because the first showing expects Image2 alone to be
// visible.
const std::vector<Lacze> kKasy = {
    {"Label2", "Image2", "Kabel łączący komputer z kasami KORVAN"},
    {"Label3", "Image3", "Kabel kasa-modem"},
    {"Label4", "Image4", "Opis złącz w kasie GRAVENT"},
    {"Label5", "Image5", "Opis złącz w kasie QRT"},
    {"Label6", "Image6", "Opis złącz w kasie LIRSO"},
};

// Each listed picture must be visible exactly when its name equals jedyny; comparing through
// std::string compares the names, not the char pointers.
void Widoczne(const QWidget& okno, const std::vector<Lacze>& lacza, const char* jedyny) {
    for (const auto& l : lacza)
        EXPECT_EQ(okno.findChild<QWidget*>(l.obraz)->isVisible(), std::string(l.obraz) == jedyny)
            << okno.objectName().toStdString() << " " << l.obraz << " after " << jedyny;
}

class Schematy : public testy::TestOkien {
protected:
    // Links and pictures as listed; clicks in a shuffled order leave only the clicked picture;
    // the last one chosen stays for the next showing. Pictures of the window with each drawing.
    template <class Okno>
    void SprawdzOkno(const std::vector<Lacze>& lacza, const QString& nazwaZdjecia) {
        Okno okno;
        okno.Utworz();
        Pokaz(okno);
        EXPECT_EQ(okno.windowTitle(), "  Schematy");
        EXPECT_EQ(Tekst(&okno, "Label1"), "SCHEMATY");
        Widoczne(okno, lacza, "Image2");
        // Starts at -1 so that a first label sitting at y 0 still passes the strictly-greater
        // check.
        int y = -1;
        for (const auto& l : lacza) {
            // The template keyword is needed because Okno is a template parameter, so findChild is
            // a member template of a dependent type.
            auto* e = okno.template findChild<formy::EtykietaLacza*>(l.etykieta);
            ASSERT_NE(e, nullptr) << l.etykieta;
            EXPECT_EQ(e->text(), QString::fromUtf8(l.tekst));
            EXPECT_GT(e->y(), y) << l.etykieta;  // in screen order from the top
            y = e->y();
            auto* obraz = okno.template findChild<schematy::Schemat*>(l.obraz);
            ASSERT_NE(obraz, nullptr) << l.obraz;
            EXPECT_EQ(obraz->Tytul(), QString::fromUtf8(l.tekst));
        }

        // Each link appears twice and is shuffled with the fixed seed 7, so every run clicks in
        // the same order and some picture may be clicked again while it is already showing.
        std::vector<Lacze> kolejnosc = lacza;
        kolejnosc.insert(kolejnosc.end(), lacza.begin(), lacza.end());
        std::shuffle(kolejnosc.begin(), kolejnosc.end(), std::mt19937(7));
        for (const auto& l : kolejnosc) {
            Kliknij(&okno, l.etykieta);
            Widoczne(okno, lacza, l.obraz);
        }
        // Clicked in list order for the pictures, so the last entry of lacza is the last one
        // chosen before the window closes.
        for (const auto& l : lacza) {
            Kliknij(&okno, l.etykieta);
            Zdjecie(okno, nazwaZdjecia + "-" + l.obraz);
        }
        Kliknij(&okno, "BitBtn1");
        EXPECT_FALSE(okno.isVisible());
        // Reopened through OtworzOkno rather than shown fresh: the picture chosen last, not
        // Image2, must still be the visible one.
        formy::OtworzOkno(okno);
        Pokaz(okno);
        Widoczne(okno, lacza, lacza.back().obraz);
    }
};

TEST_F(Schematy, PrinterDiagramsShowExactlyTheClickedPicture) { SprawdzOkno<TForm17>(kDrukarki, "schematy-drukarek"); }

TEST_F(Schematy, RegisterDiagramsShowExactlyTheClickedPicture) { SprawdzOkno<TForm25>(kKasy, "schematy-kas"); }

TEST_F(Schematy, LinkLightsUpOnlyWhileTheMouseIsOverIt) {
    TForm25 okno;
    okno.Utworz();
    Pokaz(okno);
    // Both lambdas read the label's palette and font on each call, so they see the state after
    // each event sent below.
    const auto kolor = [&](const char* n) { return okno.findChild<QLabel*>(n)->palette().color(QPalette::WindowText); };
    const auto podkreslony = [&](const char* n) { return okno.findChild<QLabel*>(n)->font().underline(); };
    // White is the resting colour of a link and aqua (0, 255, 255) the lit one.
    const QColor bialy(Qt::white), aqua(0, 255, 255);
    auto* l3 = okno.findChild<QLabel*>("Label3");
    EXPECT_EQ(l3->cursor().shape(), Qt::PointingHandCursor);

    // The enter event is sent straight to the label, so no real mouse is needed; the local, scene
    // and global points all lie at (2, 2) inside it.
    QEnterEvent wejscie(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(l3, &wejscie);
    EXPECT_EQ(kolor("Label3"), aqua);
    EXPECT_TRUE(podkreslony("Label3"));
    for (const char* inny : {"Label2", "Label4", "Label5", "Label6"}) {
        EXPECT_EQ(kolor(inny), bialy) << inny;
        EXPECT_FALSE(podkreslony(inny)) << inny;
    }
    Zdjecie(okno, "schematy-kas-podswietlone");
    // A plain Leave event is enough to undo the lighting.
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(l3, &wyjscie);
    EXPECT_EQ(kolor("Label3"), bialy);
    EXPECT_FALSE(podkreslony("Label3"));
}

}  // namespace
