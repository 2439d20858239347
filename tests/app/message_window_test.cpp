// The message window and the way device code reaches it, from the window thread and from workers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <filesystem>

#include "app/application.h"
#include "app/message_window.h"
#include "core/cp1250.h"
#include "core/notify.h"
#include "forms/application.h"
#include "forms/seams.h"
#include "support/pictures.h"
#include "support/qt_app.h"

namespace {

// What the modal hook records each time a message would be shown: which of the two groups is
// visible, the window's client size, the visible group's position, the three memos' text, and
// whether the hook ran on the window thread.
struct Pokazanie {
    bool bladWidoczny, informacjaWidoczna;
    QSize rozmiar;
    QPoint miejsceGrupy;
    QString memo1, memo2, memo3;
    bool naWatkuOkien;
};

class MessageWindow : public ::testing::Test {
protected:
    // Seams are restored and the after-close state resumed before the window is made. The modal
    // handler stands in for showing the dialog: each message records one Pokazanie, runs wTrakcie
    // while the window counts as shown, and returns 0 at once, so no test blocks on a dialog.
    void SetUp() override {
        testy::Aplikacja<Aplikacja>();
        formy::PrzywrocSzwy();
        formy::WznowPoZamknieciu();
        MessageBlox = new TMessageBlox();
        MessageBlox->Utworz();
        PodlaczPowiadomienia(true);
        formy::UstawObslugeModalna([this](QDialog& d) {
            auto& m = static_cast<TMessageBlox&>(d);
            // If GroupBox1 is hidden, GroupBox2's position is recorded; otherwise GroupBox1's. So
            // miejsceGrupy is always the position of the group that is showing.
            QGroupBox* g = m.GroupBox1->isHidden() ? m.GroupBox2 : m.GroupBox1;
            pokazania.push_back({!m.GroupBox1->isHidden(), !m.GroupBox2->isHidden(), m.RozmiarKlienta(), g->pos(),
                                 m.Memo1->toPlainText(), m.Memo2->toPlainText(), m.Memo3->toPlainText(),
                                 QThread::currentThread() == qApp->thread()});
            if (wTrakcie) wTrakcie();
            return 0;
        });
    }
    // Notifications are unhooked before the window is deleted, so no message can reach a deleted
    // window. The global is then set to null so the next test starts without one.
    void TearDown() override {
        PodlaczPowiadomienia(false);
        delete MessageBlox.get();
        MessageBlox = nullptr;
        formy::PrzywrocSzwy();
    }

    std::vector<Pokazanie> pokazania;
    std::function<void()> wTrakcie;  // runs while the window is shown
};

TEST_F(MessageWindow, ErrorGroupShowsMessageAndRemedy) {
    PokazBlad("Urządzenie nie odpowiada."_w, "Sprawdź połączenie\r\nurządzenia z komputerem."_w);
    ASSERT_EQ(pokazania.size(), 1u);
    const auto& p = pokazania[0];
    EXPECT_TRUE(p.bladWidoczny);
    EXPECT_FALSE(p.informacjaWidoczna);
    EXPECT_EQ(p.rozmiar, QSize(350, 250));
    EXPECT_EQ(p.miejsceGrupy, QPoint(0, 0));
    EXPECT_EQ(p.memo1, QString::fromUtf8("Urządzenie nie odpowiada."));
    EXPECT_EQ(p.memo2, QString::fromUtf8("Sprawdź połączenie\nurządzenia z komputerem."));
    // Once the handler has returned, the window no longer counts as shown.
    EXPECT_FALSE(MessageBlox->Pokazane());
}

// Under a wait cursor, each message is shown with the arrow. After it closes, the wait cursor
// comes back.
TEST_F(MessageWindow, AMessageInTheMiddleOfADeviceWaitShowsTheArrow) {
    std::vector<Qt::CursorShape> kursory;
    wTrakcie = [&] { kursory.push_back(QApplication::overrideCursor()->shape()); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PokazBlad("Błąd", "");
    PokazInformacje("Informacja");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);  // back once it closes
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // There are two entries, one for each message shown while the wait cursor was set.
    EXPECT_EQ(kursory, (std::vector<Qt::CursorShape>{Qt::ArrowCursor, Qt::ArrowCursor}));

    // Without a wait nothing is overridden.
    wTrakcie = [&] { EXPECT_EQ(QApplication::overrideCursor(), nullptr); };
    // No override was set here, so showing the message must not push one.
    PokazBlad("Błąd", "");
}

TEST_F(MessageWindow, InformationGroupTakesTheWindowsSize) {
    PokazInformacje("Operacja zakończona."_w);
    ASSERT_EQ(pokazania.size(), 1u);
    EXPECT_FALSE(pokazania[0].bladWidoczny);
    EXPECT_TRUE(pokazania[0].informacjaWidoczna);
    // The information group gives the window 330x190 instead of the error group's 350x250. The
    // error message after it checks that the size goes back.
    EXPECT_EQ(pokazania[0].rozmiar, QSize(330, 190));
    EXPECT_EQ(pokazania[0].miejsceGrupy, QPoint(0, 0));
    EXPECT_EQ(pokazania[0].memo3, QString::fromUtf8("Operacja zakończona."));
    // The error group comes back whole after the information group.
    PokazBlad("A", "B");
    EXPECT_EQ(pokazania[1].rozmiar, QSize(350, 250));
}

// The window shows no caption, but task switchers and window lists still name it by its title:
// the program's name, not the window's.
TEST_F(MessageWindow, TheWindowSystemKnowsItByTheProgramsName) {
    QString tytul;
    wTrakcie = [&] {
        MessageBlox->show();
        QApplication::processEvents();
        tytul = MessageBlox->windowHandle() ? MessageBlox->windowHandle()->title() : QString();
        MessageBlox->hide();
    };
    PokazInformacje("Operacja zakończona."_w);
    // The title comes from the window handle, which exists only while the window is shown, so it
    // is read inside the handler.
    EXPECT_EQ(tytul, "Kalvaro");
    EXPECT_TRUE(MessageBlox->windowFlags() & Qt::FramelessWindowHint);
}

// The two calls inside wTrakcie arrive while the first message is shown, so they are dropped. Only
// "pierwszy" is recorded.
TEST_F(MessageWindow, ACallWhileShownDoesNothing) {
    wTrakcie = [] {
        PokazBlad("drugi", "");
        PokazInformacje("trzeci");
    };
    PokazBlad("pierwszy", "");
    ASSERT_EQ(pokazania.size(), 1u);
    EXPECT_EQ(pokazania[0].memo1, "pierwszy");
}

// The worker's call is shown on the window thread, so this thread pumps events for up to 10 s.
// pokazanPrzedPowrotem == 1 proves the worker returned only after the window had been shown.
// Workers are stopped first, then the after-close state is resumed.
TEST_F(MessageWindow, AWorkersCallShowsOnTheWindowThreadAndWaits) {
    std::atomic<bool> wrocil{false};
    std::atomic<size_t> pokazanPrzedPowrotem{0};
    formy::UruchomWatek([&] {
        PokazBlad("Błąd zapisu do pliku."_w, "");
        pokazanPrzedPowrotem = pokazania.size();
        wrocil = true;
    });
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!wrocil && std::chrono::steady_clock::now() < koniec) QCoreApplication::processEvents();
    formy::ZatrzymajWatki();
    formy::WznowPoZamknieciu();
    ASSERT_EQ(pokazania.size(), 1u);
    EXPECT_TRUE(pokazania[0].naWatkuOkien);
    EXPECT_EQ(pokazanPrzedPowrotem, 1u);
}

// A worker that calls while a message is shown must get its call back without a second showing.
// The wait pumps events at most 20 ms at a time until the worker returns or 20 s pass.
TEST_F(MessageWindow, AWorkersCallWhileShownDoesNothing) {
    wTrakcie = [this] {
        std::atomic<bool> wrocil{false};
        formy::UruchomWatek([&] {
            PokazBlad("z wątku", "");
            wrocil = true;
        });
        const auto termin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!wrocil && std::chrono::steady_clock::now() < termin)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(wrocil) << "the worker's call did not return while the window was shown";
    };
    PokazBlad("pierwszy", "");
    formy::ZatrzymajWatki();
    formy::WznowPoZamknieciu();
    ASSERT_EQ(pokazania.size(), 1u);
}

// A message of up to two lines shows whole in Memo1's 36 pixels, with no scroll bar in either
// memo: the long line of the KORVAN header check, the same ended by a line break (which, as in
// the design's memos, adds no empty line), and two lines. The memos keep their places and sizes.
TEST_F(MessageWindow, ATwoLineMessageShowsWholeWithoutAScrollBar) {
    // Positions are in the memo's viewport. pierwsza and ostatnia are the tops of the first and
    // last lines, dol is the bottom of the last line, and paski is true if either scroll bar would
    // show.
    struct Linie {
        int pierwsza, ostatnia, dol;
        bool paski;
        int wysokoscTekstu;  // what the memo gives its lines: no frame, no margin around them
    };
    // Cursor rectangles at the document's start and end give the first and last lines without
    // walking the layout.
    const auto Zmierz = [](QPlainTextEdit* m) {
        QTextCursor c(m->document());
        const QRect poczatek = m->cursorRect(c);
        c.movePosition(QTextCursor::End);
        const QRect koniec = m->cursorRect(c);
        return Linie{poczatek.top(), koniec.top(), koniec.bottom(),
                     m->verticalScrollBar()->isVisibleTo(m) || m->horizontalScrollBar()->isVisibleTo(m),
                     m->viewport()->height() - 2 * static_cast<int>(m->document()->documentMargin())};
    };
    const struct {
        const char* komunikat;
        int linie;
    } przypadki[] = {
        {"Maksymalna długość pogrubionej/poszerzonej linii to 20 znaków", 1},
        {"Maksymalna długość pogrubionej/poszerzonej linii to 20 znaków\r\n", 1},
        {"Maksymalna ilość znaków formatujących w linii to 3 znaki\r\nMaksymalna długość linii to 20 znaków", 2},
    };
    // There are three messages: one long line, the same line ended by "\r\n" (still one line, with
    // no trailing "\n" in Memo1), and two lines. Each message goes into both memos.
    for (const auto& p : przypadki) {
        Linie memo1{}, memo2{};
        QRect miejsce1, miejsce2;
        QString tekst;
        wTrakcie = [&] {
            EXPECT_TRUE(MessageBlox->grab().save(QCoreApplication::applicationDirPath() + "/komunikat-dwie-linie.png"));
            memo1 = Zmierz(MessageBlox->Memo1);
            memo2 = Zmierz(MessageBlox->Memo2);
            miejsce1 = MessageBlox->Memo1->geometry();
            miejsce2 = MessageBlox->Memo2->geometry();
            tekst = MessageBlox->Memo1->toPlainText();
        };
        PokazBlad(Utf8DoCp1250(p.komunikat), Utf8DoCp1250(p.komunikat));
        // The memos must keep these exact geometries for every message, including the two-line
        // one.
        EXPECT_EQ(miejsce1, QRect(14, 55, 322, 36));
        EXPECT_EQ(miejsce2, QRect(14, 100, 322, 96));
        EXPECT_FALSE(tekst.endsWith('\n')) << p.komunikat;
        if (p.linie == 2) {
            EXPECT_GT(memo1.ostatnia, memo1.pierwsza) << p.komunikat;
        }
        EXPECT_GE(memo1.pierwsza, 0) << p.komunikat;
        // The last line's bottom must fit inside Memo1's 36-pixel height. For example, a bottom at
        // 37 means part of the second line is cut.
        EXPECT_LE(memo1.dol, 36) << p.komunikat << ": the last line is cut";
        EXPECT_FALSE(memo1.paski) << p.komunikat;
        EXPECT_FALSE(memo2.paski) << p.komunikat;
        EXPECT_LE(memo2.dol, 96) << p.komunikat;
        // 36 and 96 are the full memo heights, so the memos take no frame and no document margin
        // from their lines.
        EXPECT_EQ(memo1.wysokoscTekstu, 36);
        EXPECT_EQ(memo2.wysokoscTekstu, 96);
    }
    // There is one showing for each case.
    EXPECT_EQ(pokazania.size(), std::size(przypadki));
}

// Each picture is taken inside the handler, because the window only counts as shown there. The
// error picture must be a non-empty file.
TEST_F(MessageWindow, Screenshots) {
    const QString blad = testy::PlikZdjecia(*MessageBlox, "komunikat-blad");
    bool zapisane = true;
    wTrakcie = [&] { zapisane = zapisane && MessageBlox->grab().save(blad); };
    PokazBlad("Rozkaz nie rozpoznany."_w, "Korekcja sekwencji."_w);
    wTrakcie = [&] { zapisane = zapisane && MessageBlox->grab().save(testy::PlikZdjecia(*MessageBlox, "komunikat-informacja")); };
    PokazInformacje("Baza zapisana do pliku."_w);
    EXPECT_TRUE(zapisane);
    EXPECT_GT(std::filesystem::file_size(blad.toStdString()), 0u);
}

// Shown, the message has its OK focused: Enter closes it, as Space does, in either group.
TEST_F(MessageWindow, EnterOnTheFocusedOkClosesTheMessage) {
    // The error group's OK is BitBtn1 and the information group's is BitBtn3. Each must have focus
    // as soon as the window is active.
    for (const bool blad : {true, false}) {
        SCOPED_TRACE(blad ? "error" : "information");
        bool zamknieta = false;
        wTrakcie = [&] {
            MessageBlox->show();
            MessageBlox->activateWindow();
            QApplication::setActiveWindow(MessageBlox.get());
            QApplication::processEvents();
            QPushButton* ok = blad ? MessageBlox->BitBtn1 : MessageBlox->BitBtn3;
            EXPECT_EQ(QApplication::focusWidget(), ok);
            // Return is sent to the focused OK. zamknieta is read inside the handler, while the
            // message would still be up.
            QTest::keyClick(ok, Qt::Key_Return);
            QApplication::processEvents();
            zamknieta = !MessageBlox->isVisible();
        };
        if (blad)
            PokazBlad("Urządzenie nie odpowiada."_w, ""_w);
        else
            PokazInformacje("Baza zapisana do pliku."_w);
        EXPECT_TRUE(zamknieta);
    }
}

}  // namespace
