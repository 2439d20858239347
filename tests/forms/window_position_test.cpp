// The window's true position from its mouse events, and pop-ups kept within the screen: what keeps
// drop-down lists at their fields under a reparenting window manager.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/form.h"
#include "forms/window_position.h"
#include "support/qt_app.h"

namespace {

TEST(WindowPosition, TheTruePositionComesFromWhereThePointerIs) {
    const struct {
        QPoint znane;
        QPointF naEkranie, wOknie;
        std::optional<QPoint> wynik;
    } przypadki[] = {
        // The manager's frame place (0, 0) kept while the window stands at (452, 265).
        {{0, 0}, {692.0, 321.0}, {240.0, 56.0}, QPoint(452, 265)},
        {{452, 265}, {692.0, 321.0}, {240.0, 56.0}, std::nullopt},  // already right: nothing to do
        {{10, 10}, {5.0, 5.0}, {20.0, 30.0}, QPoint(-15, -25)},     // partly off the screen
        {{0, 0}, {100.6, 50.4}, {0.2, 0.0}, QPoint(100, 50)},       // fractions of scaled screens
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(formy::PoprawionePolozenie(p.znane, p.naEkranie, p.wOknie), p.wynik) << p.naEkranie.x();
}

TEST(WindowPosition, APopupIsMovedIntoTheScreen) {
    const QRect ekran(0, 0, 1280, 800);
    const struct {
        QRect popup, wynik;
    } przypadki[] = {
        {{1134, 176, 350, 24}, {930, 176, 350, 24}},  // the widened port list at the right edge
        {{692, 321, 350, 24}, {692, 321, 350, 24}},   // fits: unchanged
        {{-20, 790, 87, 114}, {0, 686, 87, 114}},      // left and bottom
        {{100, 100, 1400, 50}, {0, 100, 1400, 50}},    // wider than the screen: from its left edge
    };
    for (const auto& p : przypadki) EXPECT_EQ(formy::WGranicachEkranu(p.popup, ekran), p.wynik) << p.popup.x();
    EXPECT_EQ(formy::WGranicachEkranu({5, 5, 10, 10}, QRect()), QRect(5, 5, 10, 10));
}

class WindowPositionGuard : public ::testing::Test {
protected:
    void SetUp() override { testy::Aplikacja(); }
};

TEST_F(WindowPositionGuard, AMouseEventCorrectsTheWindowAndItsListsFollow) {
    formy::Formularz okno("Okno", "Okno", {376, 269}, {.bezRamki = true});
    auto* lista = formy::Lista(&okno, "ComboBox1", {240, 56, 87, 22}, false, {"a", "b"});
    okno.show();
    QWindow* w = okno.windowHandle();
    ASSERT_NE(w, nullptr);
    w->setPosition(0, 0);  // what the window manager's frame leaves Qt believing
    QCoreApplication::processEvents();
    const QPoint prawdziwe(452, 265);

    // The pointer at (10, 10) in the window is at the true place + (10, 10) on the screen.
    QMouseEvent ruch(QEvent::MouseMove, QPointF(10, 10), QPointF(prawdziwe + QPoint(10, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QGuiApplication::sendEvent(w, &ruch);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->position(), prawdziwe);
    EXPECT_EQ(okno.pos(), prawdziwe);
    EXPECT_EQ(lista->mapToGlobal(QPoint(0, 0)), prawdziwe + QPoint(240, 56));

    lista->showPopup();
    QWidget* popup = lista->view()->window();
    EXPECT_NEAR(popup->geometry().left(), prawdziwe.x() + 240, 3);
    EXPECT_LE(popup->geometry().top(), prawdziwe.y() + 56 + 22);
    EXPECT_GE(popup->geometry().bottom(), prawdziwe.y() + 56);
    lista->hidePopup();
}

TEST_F(WindowPositionGuard, AListWidenedAtTheScreensRightEdgeStaysOnTheScreen) {
    formy::Formularz okno("Okno", "Okno", {376, 269}, {.bezRamki = true});
    auto* lista = formy::Lista(&okno, "ComboBox1", {240, 56, 87, 22}, false, {"/dev/pts/1   | KALVARO_PORTS"});
    // Widened while open, as the settings window does with its port list.
    QObject::connect(lista, &formy::ListaRozwijana::Otwarcie, lista, [lista] { lista->resize(350, 22); });
    okno.show();
    const QRect ekran = okno.screen()->availableGeometry();
    okno.move(ekran.right() + 1 - okno.width() - 10, ekran.top() + 100);
    lista->showPopup();
    const QRect popup = lista->view()->window()->geometry();
    EXPECT_TRUE(ekran.contains(popup)) << popup.x() << "," << popup.y() << " " << popup.width();
    EXPECT_GE(popup.width(), 350);
    lista->hidePopup();
}

}  // namespace
