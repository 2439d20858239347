// The goods program dialog with a slow register, run modally as the program runs it: a click on
// PROGRAMUJ whose press leaves the number field sets off the field's read; the button is let go
// during that wait and Escape ends it. The failed check closes the dialog, and the release held
// during the wait clicks nothing: no record is written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <thread>

#include "core/device_wait.h"
#include "forms/global_window.h"
#include "register_fixture.h"
#include "register_ui/databases/goods_members.h"
#include "register_ui/databases/goods_program_dialog.h"

namespace {

using towary::Czlon;

class TowaryWolnaKasa : public testy::TestOknaKasy {};

TEST_F(TowaryWolnaKasa, AClickLetGoDuringAReadEndedWithEscapeWritesNothing) {
    Kasa(5);
    Wstaw(5, 3, Towar({{Czlon::Nazwa, "Mleko"}, {Czlon::Cena, "2.50"}, {Czlon::Ilosc, "3.000"}, {Czlon::Wartosc, "7.50"},
                       {Czlon::Opakowanie, "0"}, {Czlon::Grupa, "2"}, {Czlon::Stawka, "B"}}));
    const auto przed = Odczytaj(5, 3);
    ASSERT_TRUE(przed);
    odpowiedzModalna = [&](QDialog& okno) {
        Pokaz(okno);
        Wpisz(&okno, "Edit1", "3");
        CzyscRozkazy();
        komunikaty.Czysc();
        Peer().UstawZachowanie({.opoznienieMs = 3000});  // the register is slow
        QWindow* w = okno.windowHandle();
        const QPoint p = Form28->BitBtn2->mapTo(&okno, Form28->BitBtn2->rect().center());
        // The button let go, then Escape: both come in while the field's exit waits, once the
        // windows are served.
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, okno.mapToGlobal(p),
                                                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(&okno, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        Peer().UstawZachowanie({});
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_FALSE(okno.isVisible());
        EXPECT_FALSE(Form28->BitBtn2->isDown());
        return int(QDialog::Rejected);
    };
    formy::OtworzModalnie(Form28);
    EXPECT_EQ(modalne, std::vector<QString>{"Form28"});
    EXPECT_EQ(Dane("#p"), std::vector<std::string>{});
    EXPECT_EQ(Mnemoniki(), std::vector<std::string>{"$c"}) << "the check, abandoned";
    ASSERT_EQ(komunikaty.Komunikaty().size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty()[0].komunikat, kv::kKomunikatPrzerwano);
    EXPECT_EQ(Odczytaj(5, 3), przed);
}

}  // namespace
