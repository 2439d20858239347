// The marks of check boxes and radio buttons in every window, read from saved pictures: the tick
// and the selected dot stand out from their box on whatever background the window paints, and a
// disabled check box or radio button shows it is disabled, ticked or not.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "all_windows_fixture.h"
#include "forms/form.h"
#include "support/pictures.h"

namespace {

double Jasnosc(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// The inside of the mark's box (the square inside a check box's frame, the middle of a radio
// button's circle, where its dot is drawn), in the window's coordinates.
QRect Wnetrze(const QAbstractButton* b, const QWidget* okno) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const bool opcja = qobject_cast<const QRadioButton*>(b) != nullptr;
    QRect r = b->style()->subElementRect(opcja ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, b);
    r.moveTopLeft(b->mapTo(okno, r.topLeft()));
    if (!opcja) return r.adjusted(3, 3, -3, -3);
    const int bok = std::max(2, r.width() / 4);
    return QRect(r.center() - QPoint(bok / 2, bok / 2), QSize(bok, bok));
}

double Srednia(const QImage& obraz, QRect r) {
    double suma = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n) suma += Jasnosc(obraz.pixel(x, y));
    return n ? suma / n : -1;
}

double Najciemniejsza(const QImage& obraz, QRect r) {
    double min = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) min = std::min(min, Jasnosc(obraz.pixel(x, y)));
    return min;
}

// The check boxes and radio buttons a person sees in the window (their parents enabled), each
// with its state, given back when the test is done.
struct Znacznik {
    QAbstractButton* b;
    bool zaznaczony, wlaczony, wylaczny;
};

class IndicatorLook : public testy::WszystkieOkna {
protected:
    // The picture of the window with every mark in one state, saved and read back.
    QImage Zdjecie(formy::Formularz* okno, const std::vector<Znacznik>& znaczniki, bool zaznaczone, bool wlaczone,
                   const char* stan) {
        for (const Znacznik& z : znaczniki) {
            z.b->setChecked(zaznaczone);
            z.b->setEnabled(wlaczone);
        }
        const QString plik = testy::KatalogZdjec() + "/znaczniki-" + okno->objectName() + "-" + stan + ".png";
        EXPECT_TRUE(okno->grab().save(plik)) << plik.toStdString();
        return QImage(plik).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(IndicatorLook, TicksAndDotsStandOutAndADisabledBoxAndTickAreGrey) {
    std::set<std::string> zmierzone;
    for (formy::Formularz* okno : Okna()) {
        std::vector<Znacznik> znaczniki;
        for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
            if (!b->isVisibleTo(okno) || (b->parentWidget() && !b->parentWidget()->isEnabledTo(okno) &&
                                          b->parentWidget() != okno))
                continue;
            znaczniki.push_back({b, b->isChecked(), b->isEnabled(), b->autoExclusive()});
        }
        if (znaczniki.empty()) continue;
        // Every mark at once: radio buttons are let out of their groups for the pictures.
        std::vector<std::unique_ptr<QSignalBlocker>> cisza;
        std::vector<QButtonGroup*> grupy;
        for (const Znacznik& z : znaczniki) {
            cisza.push_back(std::make_unique<QSignalBlocker>(z.b));
            z.b->setAutoExclusive(false);
            if (QButtonGroup* g = z.b->group(); g && g->exclusive()) {
                g->setExclusive(false);
                grupy.push_back(g);
            }
        }
        const std::string nazwa = okno->objectName().toStdString();
        const QImage puste = Zdjecie(okno, znaczniki, false, true, "puste");
        const QImage zaznaczone = Zdjecie(okno, znaczniki, true, true, "zaznaczone");
        const QImage wylaczone = Zdjecie(okno, znaczniki, true, false, "wylaczone");
        const QImage pusteWylaczone = Zdjecie(okno, znaczniki, false, false, "puste-wylaczone");
        for (const Znacznik& z : znaczniki) {
            const QRect r = Wnetrze(z.b, okno);
            ASSERT_TRUE(puste.rect().contains(r)) << nazwa << " " << z.b->objectName().toStdString();
            const std::string n = nazwa + " " + z.b->objectName().toStdString();
            const double pole = Srednia(puste, r);
            const double znak = Najciemniejsza(zaznaczone, r);
            EXPECT_GE(pole - znak, 100) << n << ": box " << pole << ", mark " << znak;
            // An empty box that cannot be ticked is not drawn like one that can.
            const double szarePole = Srednia(pusteWylaczone, r);
            EXPECT_GE(pole - szarePole, 40) << n << ": box " << pole << ", disabled box " << szarePole;
            if (qobject_cast<QCheckBox*>(z.b)) {
                const double szary = Najciemniejsza(wylaczone, r);
                EXPECT_GE(szary - znak, 40) << n << ": disabled tick " << szary << ", enabled tick " << znak;
                EXPECT_LT(szary, Srednia(wylaczone, r)) << n << ": a disabled tick is still seen";
            }
            zmierzone.insert(n);
        }
        for (const Znacznik& z : znaczniki) {
            z.b->setChecked(z.zaznaczony);
            z.b->setEnabled(z.wlaczony);
            z.b->setAutoExclusive(z.wylaczny);
        }
        for (QButtonGroup* g : grupy) g->setExclusive(true);
    }
    // The navy flags of the goods editor and the KORVAN window's code pages are among them.
    for (const char* n : {"Form28 CheckBox1", "Form28 CheckBox2", "Form77 RadioButton1", "Form77 RadioButton2",
                          "Form77 RadioButton3", "CommSettings CheckBox1", "Form74 RadioButton7"})
        EXPECT_TRUE(zmierzone.count(n)) << n << " was not measured";
}

}  // namespace
