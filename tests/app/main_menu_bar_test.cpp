// Every main window of the program (a device family's window: VELMIRA and KORVAN printers, cash
// register, offline editor), shown at its own size: its menu bar is one row of every item, each
// whole and visible inside the window's width, all in the bar's one font, and the client area
// right below the bar keeps the size the window was designed with.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "all_windows_fixture.h"
#include "common_ui/device_window.h"
#include "forms/form.h"
#include "forms/menu_bar.h"
#include "support/pictures.h"

namespace {

struct GlowneOkno {
    QSize klient;          // the client area below the menu bar, as designed
    const char* zdjecie;   // the picture of the window with its bar
};

const std::map<std::string, GlowneOkno> kGlowneOkna = {
    {"Form1", {{783, 538}, "menu-drukarki-velmira"}},
    {"Form77", {{784, 488}, "menu-drukarki-korvan"}},
    {"Form2", {{784, 540}, "menu-kasy"}},
    {"Form66", {{790, 540}, "menu-offline"}},
};

class MainMenuBar : public testy::WszystkieOkna {};

TEST_F(MainMenuBar, IsOneRowOfWholeItemsAboveTheClientAreaOfItsDesignedSize) {
    std::set<std::string> sprawdzone;
    for (formy::Formularz* okno : Okna()) {
        if (!dynamic_cast<formy::OknoUrzadzenia*>(okno)) continue;
        const std::string nazwa = okno->objectName().toStdString();
        SCOPED_TRACE(nazwa);
        sprawdzone.insert(nazwa);
        ASSERT_TRUE(kGlowneOkna.count(nazwa)) << "a main window with no designed client size here";
        const GlowneOkno& wzor = kGlowneOkna.at(nazwa);
        okno->show();
        QApplication::processEvents();
        auto* pasek = qobject_cast<formy::PasekMenu*>(okno->Menu());
        ASSERT_NE(pasek, nullptr);
        EXPECT_TRUE(okno->grab().save(testy::PlikZdjecia(*okno, wzor.zdjecie)));

        std::ostringstream pozycje;
        int widoczne = 0, prawa = 0, wysokosc = 0;
        bool jedenWiersz = true;
        for (QAction* a : pasek->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            ++widoczne;
            const std::string n = a->objectName().toStdString();
            QToolButton* b = pasek->Przycisk(a);
            ASSERT_NE(b, nullptr) << n;
            const QRect r(b->mapTo(okno, QPoint(0, 0)), b->size());
            pozycje << "\n  " << n << " \"" << a->text().toStdString() << "\" at " << r.x() << "," << r.y() << " "
                    << r.width() << "x" << r.height();
            EXPECT_TRUE(b->isVisible()) << n;
            EXPECT_EQ(b->text(), a->text()) << n;
            EXPECT_EQ(b->font(), pasek->font()) << n;
            // The whole caption: the item as wide as its text and margins, the text no wider.
            EXPECT_GE(r.width(), b->sizeHint().width()) << n;
            EXPECT_GT(r.width(), b->fontMetrics().size(Qt::TextShowMnemonic, a->text()).width()) << n;
            EXPECT_GE(r.left(), prawa) << n << ": left of the item before it";
            EXPECT_LE(r.right(), okno->width() - 1) << n;
            jedenWiersz = jedenWiersz && r.top() == 0;
            prawa = r.right() + 1;
            wysokosc = std::max(wysokosc, r.height());
        }
        EXPECT_GE(widoczne, 6);
        EXPECT_TRUE(jedenWiersz) << "items below the first row:" << pozycje.str();
        EXPECT_EQ(pasek->geometry(), QRect(0, 0, okno->width(), wysokosc)) << "a bar of one row, as wide as the window";

        // The client area: its designed size, right below the bar, the window no bigger.
        EXPECT_EQ(okno->RozmiarKlienta(), wzor.klient);
        EXPECT_EQ(okno->Klient()->pos(), QPoint(0, pasek->height()));
        EXPECT_EQ(okno->size(), QSize(wzor.klient.width(), pasek->height() + wzor.klient.height()));
        okno->hide();
    }
    std::set<std::string> oczekiwane;
    for (const auto& [nazwa, _] : kGlowneOkna) oczekiwane.insert(nazwa);
    EXPECT_EQ(sprawdzone, oczekiwane) << "every main window is walked";
}

}  // namespace
