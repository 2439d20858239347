// The grid: the model of Windows-1250 cells (titles, kinds by title, bulk changes, rows) and
// the view over it (set-up, typing, Enter and Tab, painting, a list laid over a cell).
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/cp1250.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/drop_down_list.h"
#include "forms/form.h"
#include "forms/grid.h"
#include "support/gui_fixture.h"

namespace {

using formy::ModelSiatki;
using Wiersze = std::vector<ModelSiatki::Wiersz>;

// A small editor window: a grid with a plain, a list and a shaded read-only column, two lists
// and a default button that Enter in the grid must never press.
class OknoSiatki : public formy::Formularz {
public:
    OknoSiatki() : Formularz("Form98", "Siatka", {420, 260}) {
        formy::Siatka(this, KV(StringGrid1), {10, 10, 400, 200},
                      {.kolumny = {{"NAZWA", 150}, {"PTU", 40}, {"ILOŚĆ"_w, 70}, {"P1", 80}},
                       .wiersze = 10,
                       .kolorTytulow = 15383225,
                       .zakres = true});
        StringGrid1->Model()->UstawRodzaje({{"ILOŚĆ"_w, {.tylkoDoOdczytu = true, .tlo = 15788520}}});
        ListaLiterPTU = formy::Lista(this, "ListaLiterPTU", {}, false, {"A", "B", "C", "D", "E", "F", "G"});
        ptu = new formy::ListaNadKomorka(StringGrid1, ListaLiterPTU, {"PTU"});
        // A list whose cells hold codes: "Rabat" 0, "Narzut" 1, and wider than the cell.
        ListaTypuRabatu = formy::Lista(this, "ListaTypuRabatu", {}, false, {"Rabat", "Narzut"});
        new formy::ListaNadKomorka(
            StringGrid1, ListaTypuRabatu, {"P1"},
            {.pozycjaKomorki = [](const formy::ListaRozwijana&,
                                  const std::string& k) { return k == "1" ? 1 : k == "0" ? 0 : -1; },
             .tekstKomorki = [](const formy::ListaRozwijana&, int p) { return std::string(p == 1 ? "1" : "0"); },
             .poszerzenie = 200});
        BitBtn1 = formy::Przycisk(this, "BitBtn1", {10, 220, 80, 25}, "OK");
        BitBtn1->setDefault(true);
        connect(BitBtn1, &QPushButton::clicked, this, [this] { ++klikniecia; });
    }

    formy::WidokSiatki* StringGrid1 = nullptr;
    formy::ListaRozwijana* ListaLiterPTU = nullptr;
    formy::ListaRozwijana* ListaTypuRabatu = nullptr;
    formy::ListaNadKomorka* ptu = nullptr;
    QPushButton* BitBtn1 = nullptr;
    int klikniecia = 0;
};

class Grid : public testy::TestOkien {
protected:
    static void Klawisz(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(w, k, m);
        QApplication::processEvents();
    }
};

TEST(GridModel, CellsAreWindows1250AndTheViewSeesUnicode) {
    ModelSiatki m;
    m.UstawTytuly({"NAZWA", "ILOŚĆ"_w});
    m.UstawLiczbeWierszy(2);
    m.UstawKomorke(1, 0, "Żółć"_w);
    EXPECT_EQ(m.Komorka(1, 0), "Żółć"_w);
    EXPECT_EQ(m.data(m.index(1, 0), Qt::DisplayRole).toString(), QString::fromUtf8("Żółć"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8("ILOŚĆ"));
    ASSERT_TRUE(m.setData(m.index(0, 1), QString::fromUtf8("12,5 ę"), Qt::EditRole));
    EXPECT_EQ(m.Komorka(0, 1), "12,5 ę"_w);
    // Outside the grid: nothing is set and an empty text is read.
    m.UstawKomorke(2, 0, "x");
    m.UstawKomorke(0, 2, "x");
    EXPECT_EQ(m.Komorka(2, 0), "");
    EXPECT_EQ(m.Komorka(-1, 0), "");
    EXPECT_EQ(m.Dane(), (Wiersze{{"", "12,5 ę"_w}, {"Żółć"_w, ""}}));
}

TEST(GridModel, KindsGoByTheWholeTitle) {
    ModelSiatki m;
    m.UstawRodzaje({{"KWOTA RAB.RĘKA"_w, {.tylkoDoOdczytu = true, .tlo = 15788520}}});
    m.UstawTytuly({"NAZWA", "RAB.RĘKA"_w, "KWOTA RAB.RĘKA"_w, "kwota rab.ręka"_w});
    m.UstawLiczbeWierszy(1);
    EXPECT_EQ(m.KolumnaTytulu("KWOTA RAB.RĘKA"_w), 2);
    EXPECT_EQ(m.KolumnaTytulu("RAB."), -1);
    for (int k : {0, 1, 3}) {
        EXPECT_TRUE(m.flags(m.index(0, k)) & Qt::ItemIsEditable) << k;
        EXPECT_FALSE(m.Rodzaj(k).tlo) << k;
    }
    EXPECT_FALSE(m.flags(m.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(m.data(m.index(0, 2), Qt::BackgroundRole).value<QBrush>().color(), QColor(232, 233, 240));
    // A new set-up with the same number of columns: the kinds follow the titles, not the places.
    m.UstawTytuly({"KWOTA RAB.RĘKA"_w, "NAZWA", "X", "Y"});
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 2)) & Qt::ItemIsEditable);
}

TEST(GridModel, BulkChangesAreOneSignalEach) {
    ModelSiatki m;
    m.UstawTytuly({"A", "B", "C"});
    m.UstawLiczbeWierszy(3);
    QSignalSpy resety(&m, &QAbstractItemModel::modelReset);
    QSignalSpy zmiany(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy wstawienia(&m, &QAbstractItemModel::rowsInserted);

    Wiersze w(14000, ModelSiatki::Wiersz{"x", "y", "z"});
    w[5] = {"krótki"_w};                      // filled up with ""
    w[6] = {"1", "2", "3", "nadmiar"};        // cut to the titles
    m.Wypelnij(std::move(w));
    EXPECT_EQ(resety.count(), 1);
    EXPECT_EQ(zmiany.count(), 0);
    EXPECT_EQ(wstawienia.count(), 0);
    EXPECT_EQ(m.LiczbaWierszy(), 14000);
    EXPECT_EQ(m.WierszSiatki(5), (ModelSiatki::Wiersz{"krótki"_w, "", ""}));
    EXPECT_EQ(m.WierszSiatki(6), (ModelSiatki::Wiersz{"1", "2", "3"}));

    m.Wyczysc();
    EXPECT_EQ(resety.count(), 1);
    ASSERT_EQ(zmiany.count(), 1);
    const auto a = zmiany.at(0).at(0).value<QModelIndex>(), b = zmiany.at(0).at(1).value<QModelIndex>();
    EXPECT_EQ(std::pair(a.row(), a.column()), std::pair(0, 0));
    EXPECT_EQ(std::pair(b.row(), b.column()), std::pair(13999, 2));
    EXPECT_EQ(m.LiczbaWierszy(), 14000);
    EXPECT_EQ(m.Tytuly(), (std::vector<std::string>{"A", "B", "C"}));
    for (const auto& r : m.Dane()) ASSERT_EQ(r, (ModelSiatki::Wiersz{"", "", ""}));
}

TEST(GridModel, RowsInsertedAndRemovedInPlace) {
    ModelSiatki m;
    m.UstawTytuly({"NR.", "NAZWA"});
    Wiersze w;
    for (int r = 1; r <= 10; ++r) w.push_back({std::to_string(r), "T" + std::to_string(r)});
    m.Wypelnij(w);
    const QPersistentModelIndex szosty(m.index(5, 1));  // the row of "6"
    QSignalSpy resety(&m, &QAbstractItemModel::modelReset);

    m.WstawWiersz(5);  // below row "5", as inserting below the current row does
    EXPECT_EQ(m.LiczbaWierszy(), 11);
    EXPECT_EQ(m.WierszSiatki(5), (ModelSiatki::Wiersz{"", ""}));
    EXPECT_EQ(m.Komorka(6, 0), "6");
    EXPECT_EQ(m.Komorka(10, 0), "10");
    EXPECT_EQ(szosty.row(), 6);

    m.UsunWiersz(5);
    m.UsunWiersz(4);  // row "5": the rows after it move up
    EXPECT_EQ(m.LiczbaWierszy(), 9);
    EXPECT_EQ(m.Komorka(4, 0), "6");
    EXPECT_EQ(m.Komorka(8, 0), "10");
    EXPECT_EQ(szosty.row(), 4);
    m.UsunWiersz(9);  // no such row
    m.UsunWiersz(-1);
    EXPECT_EQ(m.LiczbaWierszy(), 9);

    m.WstawWiersz(m.LiczbaWierszy());  // appended
    EXPECT_EQ(m.LiczbaWierszy(), 10);
    EXPECT_EQ(m.Komorka(9, 0), "");
    m.UstawLiczbeWierszy(3);  // rows kept keep their cells
    m.UstawLiczbeWierszy(5);
    EXPECT_EQ(m.Dane(), (Wiersze{{"1", "T1"}, {"2", "T2"}, {"3", "T3"}, {"", ""}, {"", ""}}));
    EXPECT_EQ(resety.count(), 0);
}

TEST_F(Grid, SetUpWidthsRowHeightTitlesAndColour) {
    OknoSiatki o;
    Pokaz(o);
    auto* s = Znajdz<formy::WidokSiatki>(&o, "StringGrid1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->geometry(), QRect(10, 10, 400, 200));
    EXPECT_FALSE(s->verticalHeader()->isVisible());
    EXPECT_EQ(s->rowHeight(3), 18);
    EXPECT_EQ(s->Model()->LiczbaWierszy(), 10);
    EXPECT_EQ(formy::Kolor(s->horizontalHeader()), 15383225);
    // Painted as one flat fill, not the style's gradient: top and bottom of a title alike.
    const QImage tytuly = s->horizontalHeader()->grab().toImage();
    const int x = s->Szerokosc(0) - 10;
    EXPECT_EQ(QColor(tytuly.pixel(x, 1)), QColor(185, 186, 234));
    EXPECT_EQ(QColor(tytuly.pixel(x, tytuly.height() - 3)), QColor(185, 186, 234));
    EXPECT_EQ(s->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_TRUE(s->tabKeyNavigation());
    EXPECT_EQ((std::vector<int>{s->Szerokosc(0), s->Szerokosc(1), s->Szerokosc(2), s->Szerokosc(3)}),
              (std::vector<int>{150, 40, 70, 80}));

    // Widths survive a bulk fill (a model reset); a new set-up brings its own.
    s->Model()->Wypelnij(Wiersze(3500, {"a", "A", "", "0"}));
    EXPECT_EQ(s->Szerokosc(0), 150);
    EXPECT_EQ(s->Szerokosc(3), 80);
    EXPECT_EQ(s->rowHeight(3499), 18);
    s->UstawKolumny({{"NR.", 40}, {"NAZWA TOWARU", 150}});
    EXPECT_EQ(s->Model()->LiczbaKolumn(), 2);
    EXPECT_EQ(s->Szerokosc(0), 40);
    EXPECT_EQ(s->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "NAZWA TOWARU");
    EXPECT_EQ(s->Model()->LiczbaWierszy(), 3500);
}

TEST_F(Grid, TypingEditsInPlaceEnterNeverPressesTheWindowsButtonTabMovesOn) {
    OknoSiatki o;
    Pokaz(o);
    auto* s = o.StringGrid1;
    s->setFocus();
    s->UstawBiezaca(2, 0);

    QTest::keyClick(s, 'L');  // typing opens the editor with the key typed
    ASSERT_TRUE(s->Edytuje());
    auto* edytor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edytor, nullptr);
    QTest::keyClicks(edytor, "o");
    EXPECT_EQ(edytor->text(), "Lo");
    edytor->setText(QString::fromUtf8("Łódź"));
    Klawisz(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(s->Model()->Komorka(2, 0), "Łódź"_w);
    EXPECT_FALSE(s->Edytuje());
    Klawisz(s, Qt::Key_Return);  // Enter opens the editor again
    EXPECT_TRUE(s->Edytuje());
    Klawisz(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(o.klikniecia, 0);

    // Tab moves to the next cell, Shift+Tab back.
    s->setFocus();
    s->UstawBiezaca(2, 0);
    Klawisz(s, Qt::Key_Tab);
    EXPECT_EQ(std::pair(s->BiezacyWiersz(), s->BiezacaKolumna()), std::pair(2, 1));
    Klawisz(s, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(std::pair(s->BiezacyWiersz(), s->BiezacaKolumna()), std::pair(2, 0));

    // A read-only column: typing changes nothing and never jumps to a row starting with the letter.
    s->Model()->UstawKomorke(7, 0, "Z");
    s->UstawBiezaca(2, 2);
    QTest::keyClicks(s, "Z");
    QApplication::processEvents();
    EXPECT_FALSE(s->Edytuje());
    EXPECT_EQ(std::pair(s->BiezacyWiersz(), s->BiezacaKolumna()), std::pair(2, 2));
    EXPECT_EQ(s->Model()->Komorka(2, 2), "");
}

// Tab alone moves between cells, so Ctrl+Tab (and Ctrl+Shift+Tab) is the keyboard's way from the
// grid to the window's buttons, also from a cell being typed into, whose text is kept.
TEST_F(Grid, CtrlTabLeavesTheGridForTheWindowsButtons) {
    OknoSiatki o;
    Pokaz(o);
    auto* s = o.StringGrid1;
    s->setFocus();
    s->UstawBiezaca(4, 3);  // the last column: Tab alone would move on to the next row
    Klawisz(s, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(o.BitBtn1));
    EXPECT_EQ(std::pair(s->BiezacyWiersz(), s->BiezacaKolumna()), std::pair(4, 3));
    EXPECT_EQ(o.klikniecia, 0);

    s->setFocus();
    s->UstawBiezaca(2, 0);
    QTest::keyClick(s, 'K');  // typing opens the editor with the key typed
    ASSERT_TRUE(s->Edytuje());
    QTest::keyClicks(QApplication::focusWidget(), "awa");
    Klawisz(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(s->Edytuje());
    EXPECT_EQ(s->Model()->Komorka(2, 0), "Kawa");
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(o.BitBtn1));
    EXPECT_EQ(std::pair(s->BiezacyWiersz(), s->BiezacaKolumna()), std::pair(2, 0));
    EXPECT_EQ(o.klikniecia, 0);
}

TEST_F(Grid, ShadedColumnsArePaintedWithTheirColour) {
    OknoSiatki o;
    Pokaz(o);
    auto* s = o.StringGrid1;
    s->Model()->UstawKomorke(0, 0, "Mleko");
    s->Model()->UstawKomorke(0, 2, "00,000");
    s->Model()->UstawKomorke(1, 0, "Chleb");
    const QImage obraz = s->viewport()->grab().toImage();
    const QRect cieniowana = s->visualRect(s->Model()->index(1, 2));
    EXPECT_EQ(QColor(obraz.pixel(cieniowana.bottomRight() - QPoint(2, 2))), QColor(232, 233, 240));
    const QRect zwykla = s->visualRect(s->Model()->index(1, 1));
    EXPECT_NE(QColor(obraz.pixel(zwykla.bottomRight() - QPoint(2, 2))), QColor(232, 233, 240));
    Zdjecie(o, "toolkit-siatka");
}

TEST_F(Grid, ListOverACellWritesTheCellItWasLaidOn) {
    OknoSiatki o;
    Pokaz(o);
    auto* s = o.StringGrid1;
    auto* lista = o.ListaLiterPTU;
    auto* m = s->Model();

    // An empty cell: item 0, over the cell, focused; Enter writes, hides, gives the grid the focus.
    KliknijKomorke(s, 1, 1);
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->currentText(), "A");
    EXPECT_TRUE(lista->hasFocus());
    const QRect r = s->visualRect(m->index(1, 1));
    const QPoint naKomorce = lista->parentWidget()->mapFromGlobal(s->viewport()->mapToGlobal(r.topLeft()));
    EXPECT_EQ(lista->geometry(), QRect(naKomorce, QSize(r.width() + 1, r.height() + 1)));
    Zdjecie(o, "toolkit-siatka-lista");
    Klawisz(lista, Qt::Key_Return);
    EXPECT_EQ(m->Komorka(1, 1), "A");
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(s->hasFocus());
    EXPECT_EQ(o.klikniecia, 0);

    // A cell holding an item shows that item, whatever the list showed last.
    m->UstawKomorke(3, 1, "C");
    lista->setCurrentIndex(1);
    KliknijKomorke(s, 3, 1);
    EXPECT_EQ(lista->currentText(), "C");
    // The person picks "E": the cell follows at once. A row inserted above moves the cell; the
    // list still writes into it, not into the row now at its old place.
    formy::ListaRozwijana* l = lista;
    l->setCurrentIndex(4);
    emit l->activated(4);
    EXPECT_EQ(m->Komorka(3, 1), "E");
    m->WstawWiersz(0);
    l->setCurrentIndex(5);
    emit l->activated(5);
    EXPECT_EQ(m->Komorka(4, 1), "F");
    EXPECT_EQ(m->Komorka(3, 1), "");
    // Leaving the list (a click elsewhere) writes and hides it.
    KliknijKomorke(s, 8, 0);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(m->Komorka(4, 1), "F");

    // A text that is no item: nothing chosen, and the cell keeps its text on leaving.
    m->UstawKomorke(6, 1, "x");
    KliknijKomorke(s, 6, 1);
    EXPECT_EQ(lista->currentIndex(), -1);
    KliknijKomorke(s, 8, 0);
    EXPECT_EQ(m->Komorka(6, 1), "x");

    // Clicks on other columns lay no list.
    KliknijKomorke(s, 6, 0);
    KliknijKomorke(s, 6, 2);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_FALSE(o.ListaTypuRabatu->isVisible());

    // The window closes while the list is open: it writes, and does not come back with the window.
    m->UstawKomorke(5, 1, "");
    KliknijKomorke(s, 5, 1);
    ASSERT_TRUE(lista->isVisible());
    o.hide();
    EXPECT_EQ(m->Komorka(5, 1), "A");
    Pokaz(o);
    EXPECT_FALSE(lista->isVisible());

    // A bulk fill while the list is open: the list goes, nothing is written.
    KliknijKomorke(s, 2, 1);
    ASSERT_TRUE(lista->isVisible());
    m->Wypelnij(Wiersze(4, {"", "G", "", ""}));
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(m->Dane(), Wiersze(4, ModelSiatki::Wiersz{"", "G", "", ""}));
}

// Tab out of a typed cell stops on a list column without a text editor, so that the click that
// follows lays the list; keys still type into a list column's cell.
TEST_F(Grid, AListCellReachedWithTabOpensItsListOnAClickNotATextEditor) {
    OknoSiatki o;
    Pokaz(o);
    auto* s = o.StringGrid1;
    auto* lista = o.ListaLiterPTU;
    s->setFocus();
    s->UstawBiezaca(4, 0);
    QTest::keyClick(s, 'M');
    ASSERT_TRUE(s->Edytuje());
    Klawisz(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(s->Model()->Komorka(4, 0), "M");
    EXPECT_EQ(std::pair(s->BiezacyWiersz(), s->BiezacaKolumna()), std::pair(4, 1));
    EXPECT_FALSE(s->Edytuje()) << "a text editor came along into the list column";
    EXPECT_FALSE(lista->isVisible());
    KliknijKomorke(s, 4, 1);
    EXPECT_FALSE(s->Edytuje());
    ASSERT_TRUE(lista->isVisible());
    EXPECT_TRUE(lista->hasFocus());
    Klawisz(lista, Qt::Key_Return);
    EXPECT_EQ(s->Model()->Komorka(4, 1), "A");

    // Typed into: the cell's own editor, kept as typed.
    s->setFocus();
    s->UstawBiezaca(6, 1);
    QTest::keyClick(s, 'x');
    ASSERT_TRUE(s->Edytuje());
    Klawisz(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(s->Model()->Komorka(6, 1), "x");
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(o.klikniecia, 0);
}

TEST_F(Grid, ListWithCodesAndAWiderBox) {
    OknoSiatki o;
    Pokaz(o);
    auto* s = o.StringGrid1;
    auto* lista = o.ListaTypuRabatu;
    auto* m = s->Model();

    KliknijKomorke(s, 0, 3);
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->currentText(), "Rabat");
    EXPECT_EQ(lista->width(), s->visualRect(m->index(0, 3)).width() + 1 + 200);
    formy::ListaRozwijana* l = lista;
    l->setCurrentIndex(1);
    emit l->activated(1);
    EXPECT_EQ(m->Komorka(0, 3), "1");
    Klawisz(lista, Qt::Key_Return);
    EXPECT_EQ(m->Komorka(0, 3), "1");

    m->UstawKomorke(1, 3, "1");
    KliknijKomorke(s, 1, 3);
    EXPECT_EQ(lista->currentText(), "Narzut");
    KliknijKomorke(s, 5, 0);
    EXPECT_EQ(m->Komorka(1, 3), "1");
}

}  // namespace
