// The form layer: base window, control factories, typing limit, masks, colours, text bridge.
#include <gtest/gtest.h>

#include <QAction>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/cp1250.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/edit_mask.h"
#include "forms/form.h"
#include "forms/link_label.h"
#include "forms/max_length.h"
#include "forms/seams.h"
#include "forms/text_bridge.h"
#include "support/qt_app.h"

namespace {

// Every test runs with its seams reset at both ends. A seam set by one test, such as the modal
// handler below that captures locals, therefore never reaches the next test.
class FormLayer : public ::testing::Test {
protected:
    void SetUp() override {
        testy::Aplikacja();
        formy::PrzywrocSzwy();
        formy::BezOkien(true);
    }
    void TearDown() override { formy::PrzywrocSzwy(); }
};

// One key press is sent for each character, with the character as the event's text. Typing
// therefore goes through the control's key handling (limits, masks, upper case), which setText
// does not.
void Wpisz(QLineEdit* pole, const QString& tekst) {
    for (QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pole, &e);
    }
}

// A Backspace key press, used to show that shortening still works over the limit.
void Cofnij(QLineEdit* pole) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(pole, &e);
}

// A small window of the kind every dialog is.
class Okno : public formy::Formularz {
public:
    // The client area is 200 by 120. Edit1 gets a typing limit of 5, and the OK button gets the
    // style's OK icon.
    Okno(formy::WygladOkna w = {}) : Formularz("Form99", "Próba", {200, 120}, w) {
        Edit1 = formy::Pole(this, "Edit1", {10, 10, 100, 21}, 5);
        BitBtn1 = formy::Przycisk(this, "BitBtn1", {10, 80, 75, 25}, "OK", QStyle::SP_DialogOkButton);
    }
    // These count how often each hook runs, so the tests can check it fires once for each event.
    int utworzenia = 0, pokazania = 0, zamkniecia = 0;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;

protected:
    void FormCreate() override { ++utworzenia; }
    void FormShow() override { ++pokazania; }
    void FormClose() override { ++zamkniecia; }
};

TEST_F(FormLayer, WindowHasItsNameSizeAndHooks) {
    // Designated initialisers set only bezRamki, which becomes Qt::FramelessWindowHint.
    Okno o({.bezRamki = true});
    EXPECT_EQ(o.objectName(), "Form99");
    EXPECT_TRUE(o.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(o.size(), QSize(200, 120));
    EXPECT_EQ(o.minimumSize(), o.maximumSize());  // fixed size
    // Utworz runs FormCreate; show runs FormShow and close runs FormClose.
    o.Utworz();
    EXPECT_EQ(o.utworzenia, 1);
    o.show();
    EXPECT_EQ(o.pokazania, 1);
    // Escape does not close a window.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&o, &esc);
    EXPECT_TRUE(o.isVisible());
    o.close();
    EXPECT_EQ(o.zamkniecia, 1);
    EXPECT_FALSE(o.isVisible());
}

TEST_F(FormLayer, ControlsAreFoundByTheirDesignNamesAtTheirPlaces) {
    Okno o;
    auto* e = o.findChild<QLineEdit*>("Edit1");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->geometry(), QRect(10, 10, 100, 21));
    // Controls sit on the client widget, with their geometry relative to it.
    EXPECT_EQ(e->parentWidget(), o.Klient());
    ASSERT_NE(o.findChild<QPushButton*>("BitBtn1"), nullptr);
    EXPECT_FALSE(o.BitBtn1->icon().isNull());
}

TEST_F(FormLayer, MenuSitsAboveTheClientAreaAndItsItemsAreActions) {
    Okno o;
    QMenuBar* m = o.Menu();
    QMenu* raporty = formy::Podmenu(m, "Raporty1", "Raporty");
    formy::Akcja(raporty, "Raportdobowy1", "Raport dobowy");
    formy::Akcja(m, "Wyjcie1", "Wyjście");
    // The client keeps its design size, and the window grows by the menu bar's height. For
    // example, 120 plus the bar's height gives the window's height.
    EXPECT_EQ(o.RozmiarKlienta(), QSize(200, 120));
    EXPECT_EQ(o.Klient()->y(), m->height());
    EXPECT_EQ(o.height(), 120 + m->height());
    // Actions are found by object name, including those inside a submenu.
    for (const char* n : {"Raporty1", "Raportdobowy1", "Wyjcie1"}) EXPECT_NE(formy::ZnajdzAkcje(&o, n), nullptr) << n;
    EXPECT_EQ(formy::ZnajdzAkcje(&o, "Wyjcie1")->text(), QString::fromUtf8("Wyjście"));
    // A submenu's own name finds the action that opens it.
    EXPECT_EQ(formy::ZnajdzAkcje(&o, "Raporty1"), raporty->menuAction());
    EXPECT_EQ(formy::ZnajdzAkcje(&o, "Brak1"), nullptr);
    // Items added after the menu was created still get room once the window shows.
    o.show();
    EXPECT_GT(m->height(), 0);
    EXPECT_EQ(o.Klient()->y(), m->height());
    EXPECT_EQ(o.height(), 120 + m->height());
    o.hide();
}

// A window with a fixed place is put back there each time it is shown, even after it was moved.
TEST_F(FormLayer, WindowWithAFixedPlaceOpensThereEachTime) {
    Okno o({.bezRamki = true, .miejsce = QPoint(180, 110)});
    for (int i = 0; i < 2; ++i) {
        o.show();
        EXPECT_EQ(o.pos(), QPoint(180, 110)) << i;
        EXPECT_EQ(o.pokazania, i + 1);
        o.move(5, 5);
        o.hide();
    }
}

// The colour numbers follow the blue-green-red order. So 0xFFFF00 has red 0x00, green 0xFF and
// blue 0xFF, which is QColor(0, 255, 255), seen below under the mouse.
TEST_F(FormLayer, LinkLabelLightsUpUnderTheMouseAndTellsClicks) {
    Okno o;
    auto* l = formy::Lacze(&o, "Label2", 10, 40, "Kabel", formy::clWhite, 0xFFFF00);
    auto* inna = formy::Lacze(&o, "Label3", 10, 60, "Inny", formy::clWhite, 0xFFFF00);
    EXPECT_EQ(o.findChild<formy::EtykietaLacza*>("Label2"), l);
    EXPECT_EQ(l->parentWidget(), o.Klient());
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    // This pairs the text colour with the underline, so both are checked together.
    const auto wyglad = [](QLabel* e) { return std::pair(e->palette().color(QPalette::WindowText), e->font().underline()); };
    const auto zwykly = std::pair(QColor(Qt::white), false);
    EXPECT_EQ(wyglad(l), zwykly);

    QEnterEvent wejscie(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(l, &wejscie);
    EXPECT_EQ(wyglad(l), std::pair(QColor(0, 255, 255), true));
    // Only the label under the mouse changes; the other keeps its plain look.
    EXPECT_EQ(wyglad(inna), zwykly);
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(l, &wyjscie);
    EXPECT_EQ(wyglad(l), zwykly);

    QSignalSpy klikniecia(l, &formy::EtykietaLacza::clicked);
    // Each call sends a button release at a point in the label's coordinates.
    const auto puszczenie = [l](QPointF gdzie, Qt::MouseButton przycisk) {
        QMouseEvent e(QEvent::MouseButtonRelease, gdzie, l->mapToGlobal(gdzie), przycisk, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    };
    puszczenie(QPointF(2, 2), Qt::LeftButton);
    puszczenie(QPointF(2, 2), Qt::RightButton);
    puszczenie(QPointF(l->width() + 20, 2), Qt::LeftButton);  // dragged off the link
    // Of the three releases, only the left-button release inside the label counts as a click.
    EXPECT_EQ(klikniecia.count(), 1);
}

TEST_F(FormLayer, ShowModalGoesThroughTheSeam) {
    Okno o;
    QString widziany;
    // The handler receives the dialog, and its return value becomes ShowModal's result, so no
    // modal loop runs.
    formy::UstawObslugeModalna([&](QDialog& d) {
        widziany = d.objectName();
        return 7;
    });
    EXPECT_EQ(o.ShowModal(), 7);
    EXPECT_EQ(widziany, "Form99");
}

// The typing limit refuses typed characters past 5. Text set by the program is kept whole, and
// once over the limit no typed character is added.
TEST_F(FormLayer, TypingLimitStopsTypingButNotSetText) {
    Okno o;
    QLineEdit* e = o.Edit1;
    EXPECT_EQ(formy::DlugoscMaks(e), 5);
    Wpisz(e, "abcdefg");
    EXPECT_EQ(e->text(), "abcde");
    // The program's own text stays whole.
    e->setText("0123456789");
    EXPECT_EQ(e->text(), "0123456789");
    Wpisz(e, "x");
    EXPECT_EQ(e->text(), "0123456789");
    // Shortening works; typing does not grow it back beyond the limit.
    Cofnij(e);
    EXPECT_EQ(e->text(), "012345678");
    Wpisz(e, "y");
    // At 9 characters the text is still over the limit of 5, so "y" is refused.
    EXPECT_EQ(e->text(), "012345678");
    e->setText("ab");
    Wpisz(e, "cdef");
    // "ab" leaves room for three more characters, so only "cde" of "cdef" is taken.
    EXPECT_EQ(e->text(), "abcde");
    // A limit of 0 removes the limit.
    formy::OgraniczDlugosc(e, 0);
    Wpisz(e, "fg");
    EXPECT_EQ(e->text(), "abcdefg");
}

TEST_F(FormLayer, UpperCaseWorksWithAndWithoutTheLimit) {
    Okno o;
    QLineEdit* e = o.Edit1;  // limit 5
    formy::WielkieLitery(e);
    Wpisz(e, QString::fromUtf8("eur źół"));
    // "eur źół" is seven characters, so the limit of 5 keeps "EUR Ź", with the space counted. The
    // letters are raised to capitals, Polish letters included.
    EXPECT_EQ(e->text(), QString::fromUtf8("EUR Ź"));
    EXPECT_EQ(formy::DlugoscMaks(e), 5);
    // The program's own text is not changed.
    e->setText("pln");
    EXPECT_EQ(e->text(), "pln");
    // A new limit keeps the capitals, and removing the limit too.
    formy::OgraniczDlugosc(e, 2);
    e->clear();
    Wpisz(e, "abc");
    EXPECT_EQ(e->text(), "AB");
    formy::OgraniczDlugosc(e, 0);
    Wpisz(e, "cdefgh");
    EXPECT_EQ(e->text(), "ABCDEFGH");
    EXPECT_TRUE(formy::CzyWielkieLitery(e));
    formy::WielkieLitery(e, false);
    Wpisz(e, "i");
    EXPECT_EQ(e->text(), "ABCDEFGHi");
    // With upper case turned off and no limit, no validator is left on the control.
    EXPECT_EQ(e->validator(), nullptr);
}

// TekstMaski shows each empty place as a space and keeps the literals. MaskaPusta is true only
// while no place has been filled.
TEST_F(FormLayer, MaskTextKeepsLiteralsAndBlanksEachEmptyPlace) {
    const struct {
        const char* maska;
        const char* wpisane;   // typed key by key after a clear
        const char* ustawione; // or set by the program
        const char* tekst;
        bool pusta;
    } przypadki[] = {
        {"00-00-00 00:00;1;_", "", nullptr, "  -  -     :  ", true},
        {"00-00-00 00:00;1;_", "24", nullptr, "24-  -     :  ", false},
        {"00-00-00 00:00:00;1;_", "240517123000", nullptr, "24-05-17 12:30:00", false},
        {">LLL 00000000;1;_", "", nullptr, "            ", true},
        {">LLL 00000000;1;_", "abc12", nullptr, "ABC 12      ", false},
        {"9999,999999;1;0", "", nullptr, "    ,      ", true},
        {"9999,999999;1;0", nullptr, "  12,5     ", "  12,5     ", false},
        {"9999,999999;1;0", nullptr, "0004,300000", "0004,300000", false},
        {"9999,999999;1;0", "0012", nullptr, "0012,      ", false},
        {"", "ab", nullptr, "ab", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.maska) + " " + (p.wpisane ? p.wpisane : p.ustawione));
        Okno o;
        QLineEdit* e = formy::PoleMaski(&o, "MaskEdit1", {10, 40, 160, 21}, p.maska);
        // Focus and a move to the start make the typed keys fill the first places.
        if (p.wpisane) {
            e->setFocus();
            e->home(false);
            Wpisz(e, p.wpisane);
        } else {
            e->setText(p.ustawione);
        }
        // "9999,999999;1;0" set to "0004,300000" keeps its zeros, because they are digits typed
        // into places and not blanks.
        EXPECT_EQ(formy::TekstMaski(e), QString(p.tekst));
        EXPECT_EQ(formy::MaskaPusta(e), p.pusta);
    }
    // The rate mask shows the design's blanks, not its blank character "0".
    Okno o;
    QLineEdit* kurs = formy::PoleMaski(&o, "MaskEdit1", {10, 40, 160, 21}, "9999,999999;1;0");
    // The rate mask shows spaces for its empty places, while the date mask shows its "_" blank
    // character.
    EXPECT_EQ(formy::TekstKontrolki(kurs), "    ,      ");
    QLineEdit* data = formy::PoleMaski(&o, "MaskEdit2", {10, 70, 160, 21}, "00-00-00 00:00;1;_");
    EXPECT_EQ(formy::TekstKontrolki(data), "__-__-__ __:__");
}

TEST_F(FormLayer, MasksTranslateLetterByLetter) {
    const struct {
        const char* vcl;
        const char* qt;
    } przypadki[] = {
        {"!90/90/00;1;_", "09/09/99;_"},
        {"00:00:00;1;_", "99:99:99;_"},
        {"LlAaCc#", "AaNnXx#;_"},
        {">LL<ll<>CC", ">AA<aa!XX;_"},
        {"000-000-00-00;0; ", "999-999-99-99; "},
        {"\\H00", "\\H99;_"},
        {"9999,999999;1;0", "0000,000000; "},
        {"NIP_000", "\\NIP 999;_"},
        {"", ""},
    };
    // In the translation, "0" becomes "9" and "9" becomes "0". L l A a C c become A a N n X x, "!"
    // is dropped, and "<>" becomes "!". The third field becomes the blank after ";", with "_" when
    // it is missing. A literal N is escaped and "_" becomes a space. The rate mask's blank "0"
    // becomes a space.
    for (const auto& p : przypadki) EXPECT_EQ(formy::MaskaQt(p.vcl), QString(p.qt)) << p.vcl;
    // The translated mask works in an edit: digits only in the digit places.
    QLineEdit e;
    e.setInputMask(formy::MaskaQt("00-00;1;_"));
    e.setText("12a34");
    // "99-99" accepts digits only, so the "a" is skipped and "12-34" remains.
    EXPECT_EQ(e.text(), "12-34");
}

TEST_F(FormLayer, ColourNumbersAreBlueGreenRed) {
    // Worked example: 15383225 is 234·65536 + 186·256 + 185, which gives blue 234, green 186 and
    // red 185.
    EXPECT_EQ(formy::KolorVcl(15383225), QColor(185, 186, 234));
    EXPECT_EQ(formy::KolorVcl(formy::clNavy), QColor(0, 0, 128));
    EXPECT_EQ(formy::KolorVcl(5836043), QColor(11, 13, 89));
    QLabel l;
    // A control whose colour was never set reports -1.
    EXPECT_EQ(formy::Kolor(&l), -1);
    formy::UstawKolor(&l, formy::clGray);
    EXPECT_EQ(formy::Kolor(&l), formy::clGray);
    // The colour is applied to the palette's Window role.
    EXPECT_EQ(l.palette().color(QPalette::Window), QColor(128, 128, 128));
}

TEST_F(FormLayer, TextBridgeConvertsWindows1250) {
    const std::string cp = "Zażółć gęślą jaźń"_w;
    const QString q = formy::DoQt(cp);
    EXPECT_EQ(q, QString::fromUtf8("Zażółć gęślą jaźń"));
    EXPECT_EQ(formy::ZQt(q), cp);
    // The euro sign maps to byte 0x80; "✓" is not in the code page and becomes "?".
    EXPECT_EQ(formy::ZQt(QString::fromUtf8("€ ✓")), "\x80 ?");
    // Bytes 0x80..0x9F are characters of the code page (the euro sign, quotes, dashes, Ś Ť Ž Ź ...),
    // not C1 controls; the five the code page leaves out show as U+FFFD.
    const QString gorne = QString::fromUtf8("€\uFFFD‚\uFFFD„…†‡\uFFFD‰Š‹ŚŤŽŹ\uFFFD‘’“”•–—\uFFFD™š›śťžź");
    ASSERT_EQ(gorne.size(), 32);
    // Each byte from 0x80 to 0x9F is decoded. Only those that decode to a real character are
    // checked on the way back, since U+FFFD has no byte.
    for (int i = 0; i < 32; ++i) {
        const std::string bajt(1, static_cast<char>(0x80 + i));
        SCOPED_TRACE(i + 0x80);
        EXPECT_EQ(formy::DoQt(bajt), QString(gorne[i]));
        if (gorne[i] != QChar(0xFFFD)) {
            EXPECT_EQ(formy::ZQt(gorne.mid(i, 1)), bajt);
        }
    }
}

// showPopup emits Otwarcie and hidePopup emits Zamkniecie, once each.
TEST_F(FormLayer, DropDownListTellsOpenAndClose) {
    Okno o;
    // The false makes the list not editable, as checked at the end of the test.
    auto* c = formy::Lista(&o, "ComboBox1", {10, 40, 87, 21}, false, {"a", "b"});
    int otwarcia = 0, zamkniecia = 0;
    QObject::connect(c, &formy::ListaRozwijana::Otwarcie, [&] { ++otwarcia; });
    QObject::connect(c, &formy::ListaRozwijana::Zamkniecie, [&] { ++zamkniecia; });
    o.show();
    c->showPopup();
    c->hidePopup();
    EXPECT_EQ(otwarcia, 1);
    EXPECT_EQ(zamkniecia, 1);
    EXPECT_EQ(c->count(), 2);
    EXPECT_FALSE(c->isEditable());
}

TEST_F(FormLayer, ToolWindowStaysOnTopWithoutIcons) {
    Okno narzedzie({.narzedziowe = true, .miejsce = QPoint(50, 50)});
    const Qt::WindowFlags f = narzedzie.windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
    // A tool window has no close, minimise or maximise buttons.
    EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    narzedzie.show();
    EXPECT_EQ(narzedzie.pos(), QPoint(50, 50));
    narzedzie.hide();

    Okno zwykle;
    // An ordinary window stays a plain Qt::Window, with no stay-on-top hint.
    EXPECT_EQ(zwykle.windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(zwykle.windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
