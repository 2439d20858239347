// The main menu that wraps: every item visible inside the window's width, in as many rows as
// needed, items still actions found by name, the client area below it, keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QCursor>
#include <QDialog>
#include <QTest>
#include <QImage>
#include <QTimer>
#include <QToolButton>
#include <set>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/menu_bar.h"
#include "support/qt_app.h"

namespace {

TEST(MenuRows, ItemsFillARowThenTheNext) {
    const struct {
        const char* nazwa;
        std::vector<QSize> rozmiary;
        int szerokosc;
        std::vector<QRect> wynik;
    } przypadki[] = {
        {"fits", {{50, 20}, {60, 22}}, 200, {{0, 0, 50, 22}, {50, 0, 60, 22}}},
        {"exactly", {{100, 20}, {100, 20}}, 200, {{0, 0, 100, 20}, {100, 0, 100, 20}}},
        {"wraps", {{100, 20}, {80, 20}, {50, 20}, {150, 20}, {1, 20}}, 200,
         {{0, 0, 100, 20}, {100, 0, 80, 20}, {0, 20, 50, 20}, {50, 20, 150, 20}, {0, 40, 1, 20}}},
        {"wider than the bar", {{300, 20}, {10, 20}}, 200, {{0, 0, 300, 20}, {0, 20, 10, 20}}},
        {"none", {}, 200, {}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(formy::UlozWWierszach(p.rozmiary, p.szerokosc), p.wynik) << p.nazwa;
}

class Okno : public formy::Formularz {
public:
    Okno() : Formularz("Form1", "Okno", {300, 200}) {
        QMenuBar* m = Menu();
        wybor = formy::Akcja(m, "Wybrurzdzenia1", "Wybór urządzenia");
        formy::Akcja(m, "Informacjeodrukarce1", "Informacje o drukarce");
        dane = formy::Podmenu(m, "Programowaniedanychifiskalizacja1", "Programowanie danych i fiskalizacja");
        zegar = formy::Akcja(dane, "Programowaniezegara1", "Programowanie zegara");
        raporty = formy::Podmenu(m, "Raporty1", "Raporty");
        formy::Akcja(raporty, "Raportdobowy1", "Raport dobowy");
        formy::Akcja(m, "Schematy1", "Schematy");
        formy::Akcja(m, "Oprogramie1", "O programie");
        wyjscie = formy::Akcja(m, "Wyjcie1", "Wyjście");
    }
    QAction* wybor;
    QAction* zegar;
    QAction* wyjscie;
    QMenu* dane;
    QMenu* raporty;
};

class MenuBar : public ::testing::Test {
protected:
    void SetUp() override { testy::Aplikacja(); }

    static formy::PasekMenu* Pasek(Okno& o) { return o.findChild<formy::PasekMenu*>("MainMenu1"); }
    static void Klawisz(QWidget* w, int klawisz) {
        QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(MenuBar, EveryItemIsShownInsideTheWidthInMoreRows) {
    Okno o;
    o.show();
    formy::PasekMenu* pasek = Pasek(o);
    ASSERT_NE(pasek, nullptr);
    EXPECT_EQ(static_cast<QMenuBar*>(pasek), o.Menu());
    const char* pozycje[] = {"Wybrurzdzenia1", "Informacjeodrukarce1", "Programowaniedanychifiskalizacja1",
                             "Raporty1", "Schematy1", "Oprogramie1", "Wyjcie1"};
    std::set<int> wiersze;
    for (const char* n : pozycje) {
        QAction* a = formy::ZnajdzAkcje(&o, n);
        ASSERT_NE(a, nullptr) << n;
        QToolButton* b = pasek->Przycisk(a);
        ASSERT_NE(b, nullptr) << n;
        EXPECT_TRUE(b->isVisible()) << n;
        EXPECT_EQ(b->text(), a->text()) << n;
        const QRect r(b->mapTo(&o, QPoint(0, 0)), b->size());
        EXPECT_GE(r.left(), 0) << n;
        EXPECT_LE(r.right(), o.width() - 1) << n;
        EXPECT_LE(r.bottom(), o.Klient()->y() - 1) << n;  // above the client area
        wiersze.insert(r.top());
    }
    EXPECT_GE(wiersze.size(), 2u);
    EXPECT_EQ(o.Klient()->y(), pasek->height());
    EXPECT_EQ(o.height(), 200 + pasek->height());
    EXPECT_EQ(o.RozmiarKlienta(), QSize(300, 200));
}

TEST_F(MenuBar, HidingItemsGivesTheirRoomBackAndTheClientAreaFollows) {
    Okno o;
    o.show();
    formy::PasekMenu* pasek = Pasek(o);
    const int wysoki = pasek->height();
    for (const char* n : {"Informacjeodrukarce1", "Programowaniedanychifiskalizacja1", "Schematy1", "Oprogramie1"})
        formy::ZnajdzAkcje(&o, n)->setVisible(false);
    EXPECT_EQ(pasek->Przycisk(formy::ZnajdzAkcje(&o, "Schematy1")), nullptr);
    EXPECT_LT(pasek->height(), wysoki);
    EXPECT_EQ(o.Klient()->y(), pasek->height());
    EXPECT_EQ(o.height(), 200 + pasek->height());
    formy::ZnajdzAkcje(&o, "Schematy1")->setVisible(true);
    EXPECT_NE(pasek->Przycisk(formy::ZnajdzAkcje(&o, "Schematy1")), nullptr);
}

TEST_F(MenuBar, AButtonTriggersItsActionOrOpensItsMenuBelowIt) {
    Okno o;
    o.show();
    formy::PasekMenu* pasek = Pasek(o);
    int wybrane = 0;
    QObject::connect(o.wybor, &QAction::triggered, [&] { ++wybrane; });
    pasek->Przycisk(o.wybor)->click();
    EXPECT_EQ(wybrane, 1);

    o.wyjscie->setEnabled(false);
    EXPECT_FALSE(pasek->Przycisk(o.wyjscie)->isEnabled());

    QToolButton* raporty = pasek->Przycisk(o.raporty->menuAction());
    QPoint gdzie;
    QTimer::singleShot(0, [&] {
        gdzie = o.raporty->pos();
        o.raporty->close();
    });
    raporty->click();  // returns when the menu closes
    EXPECT_EQ(gdzie, raporty->mapToGlobal(QPoint(0, raporty->height())));
}

// The open menu holds the pointer, so the item it came from never hears the pointer leave: once
// the menu closes with the pointer elsewhere, the item is drawn plain again, not left in its
// raised box.
TEST_F(MenuBar, AnItemIsDrawnPlainAgainOnceItsMenuClosesWithThePointerElsewhere) {
    Okno o;
    o.show();
    QApplication::processEvents();
    QToolButton* raporty = Pasek(o)->Przycisk(o.raporty->menuAction());
    ASSERT_NE(raporty, nullptr);
    const QImage zwykla = raporty->grab().toImage();
    QCursor::setPos(raporty->mapToGlobal(raporty->rect().center()));
    raporty->setAttribute(Qt::WA_UnderMouse, true);  // the pointer on the item as it opens
    ASSERT_NE(raporty->grab().toImage(), zwykla) << "a raised item looks as a plain one";
    QTimer::singleShot(0, [&] {
        QCursor::setPos(o.mapToGlobal(QPoint(150, 150)));  // the pointer picks an entry below
        o.raporty->close();
    });
    raporty->click();  // returns when the menu closes
    QApplication::processEvents();
    EXPECT_FALSE(raporty->underMouse());
    EXPECT_FALSE(raporty->isDown());
    EXPECT_EQ(raporty->grab().toImage(), zwykla);
}

// An entry that runs a dialog: the dialog runs inside the item's own press, after its menu has
// closed, and once it is closed the window system may still send the pointer's moves to the item
// wherever the pointer is, so the item hears the pointer enter. While another menu is open, and
// after it, the item is drawn plain.
TEST_F(MenuBar, AnItemWhoseEntryRanADialogIsPlainWhileAnotherMenuIsOpen) {
    Okno o;
    o.show();
    QApplication::processEvents();
    formy::PasekMenu* pasek = Pasek(o);
    QToolButton* raporty = pasek->Przycisk(o.raporty->menuAction());
    QToolButton* dane = pasek->Przycisk(o.dane->menuAction());
    const QImage zwykla = raporty->grab().toImage();
    QAction* dobowy = formy::ZnajdzAkcje(&o, "Raportdobowy1");
    int dialogi = 0;
    QObject::connect(dobowy, &QAction::triggered, [&] {
        QDialog d(&o);
        QTimer::singleShot(0, &d, [&] {
            ++dialogi;
            d.reject();
        });
        d.exec();
    });
    // The pointer on the item opens its menu, then picks the entry below it.
    QCursor::setPos(raporty->mapToGlobal(raporty->rect().center()));
    raporty->setAttribute(Qt::WA_UnderMouse, true);
    QTimer::singleShot(0, [&] {
        QCursor::setPos(o.raporty->mapToGlobal(o.raporty->actionGeometry(dobowy).center()));
        o.raporty->hide();
        dobowy->trigger();
    });
    raporty->click();  // returns when the menu and the dialog are closed
    ASSERT_EQ(dialogi, 1);
    // The pointer goes to the data item; the window system tells the report item it entered.
    QCursor::setPos(dane->mapToGlobal(dane->rect().center()));
    raporty->setAttribute(Qt::WA_UnderMouse, true);
    QEvent wejscie(QEvent::Enter);
    QApplication::sendEvent(raporty, &wejscie);
    QImage wTrakcie;
    bool otwarte = false;
    QTimer::singleShot(0, [&] {
        QApplication::processEvents();
        otwarte = o.dane->isVisible();
        wTrakcie = raporty->grab().toImage();
        o.dane->close();
    });
    dane->click();
    QApplication::processEvents();
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(wTrakcie, zwykla) << "the item is drawn raised while another menu is open";
    EXPECT_EQ(raporty->grab().toImage(), zwykla);
}

TEST_F(MenuBar, KeysMoveAlongTheItemsAndOpenThem) {
    Okno o;
    o.show();
    o.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &o);
    formy::PasekMenu* pasek = Pasek(o);
    QToolButton* pierwszy = pasek->Przycisk(o.wybor);
    QToolButton* drugi = pasek->Przycisk(formy::ZnajdzAkcje(&o, "Informacjeodrukarce1"));
    QToolButton* dane = pasek->Przycisk(o.dane->menuAction());
    QToolButton* ostatni = pasek->Przycisk(o.wyjscie);

    pierwszy->setFocus();
    Klawisz(pierwszy, Qt::Key_Right);
    EXPECT_TRUE(drugi->hasFocus());
    Klawisz(drugi, Qt::Key_Left);
    Klawisz(pierwszy, Qt::Key_Left);  // round to the last item
    EXPECT_TRUE(ostatni->hasFocus());

    int wyjscia = 0;
    QObject::connect(o.wyjscie, &QAction::triggered, [&] { ++wyjscia; });
    Klawisz(ostatni, Qt::Key_Return);
    EXPECT_EQ(wyjscia, 1);

    // From the open "data" menu, Right goes on to "Raporty" and opens it.
    std::vector<QMenu*> otwarte;
    QTimer::singleShot(0, [&] {
        otwarte.push_back(QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget())
                                                            : nullptr);
        Klawisz(o.dane, Qt::Key_Right);
        QTimer::singleShot(0, [&] {
            otwarte.push_back(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        });
    });
    dane->setFocus();
    Klawisz(dane, Qt::Key_Down);
    EXPECT_EQ(otwarte, (std::vector<QMenu*>{o.dane, o.raporty}));
}

}  // namespace
