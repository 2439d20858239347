#pragma once
// The grid of the windows (the designs' string grids): a QTableView over one model whose cells
// are Windows-1250 texts kept in vectors (QString only where the view shows or edits a cell).
// The header row holds the column titles; model row 0 is the first data row (the design's
// row 1, its row 0 being the titles). Titles are data: what a column does (read-only, shaded,
// a list over its cells) is chosen by its exact title, never by its number.
//
//     // Receipt lines: two columns, five empty rows, typed into in place.
//     formy::Siatka(this, KV(PluSg), {20, 150, 322, 112},
//                   {.kolumny = {{"Nazwa PLU", 250}, {"PTU", 50}}, .wiersze = 5});
//     auto* m = PluSg->Model();
//     if (linie + 1 > m->LiczbaWierszy()) m->WstawWiersz(m->LiczbaWierszy());
//     m->UstawKomorke(linie, 0, formy::ZQt(Edit6->text()));
//     m->Wyczysc(); m->UstawLiczbeWierszy(5);                   // "WYCZYŚĆ"
//
//     // An editor grid: set up per model, statistics read-only and shaded, a list on "PTU".
//     formy::Siatka(this, KV(StringGrid1), {15, 49, 738, 352},
//                   {.wiersze = 2500, .kolorTytulow = 15383225, .zakres = true});
//     StringGrid1->UstawKolumny({{"NR.", 40}, {"NAZWA TOWARU"_w, 150}, ..., {"ILOŚĆ"_w, 70}});
//     StringGrid1->Model()->UstawRodzaje({{"ILOŚĆ"_w, {.tylkoDoOdczytu = true, .tlo = 15788520}}});
//     new formy::ListaNadKomorka(StringGrid1, ListaLiterPTU, {"PTU"});  // laid over on a click
//     StringGrid1->Model()->Wypelnij(std::move(wiersze));      // one reset, however many rows
//     auto kopia = StringGrid1->Model()->Dane();               // a copy for a worker thread
//
// Hooks for the windows' own behaviour: QAbstractItemView::clicked (a mouse click on a cell),
// selectionModel()->currentChanged (the current cell moved, by mouse or keys), an event filter
// on the view for keys, ListaNadKomorka for lists with their own cell texts. The model and the
// view live on the window thread; a worker gets a copy of Dane().
#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QRect>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/name.h"

namespace formy {

class ListaRozwijana;

// What the cells of a column do, chosen by the column's title.
struct RodzajKolumny {
    bool tylkoDoOdczytu = false;          // never edited in place
    std::optional<std::uint32_t> tlo;     // cells filled with this colour (0x00BBGGRR), text at the top-left
};

class ModelSiatki : public QAbstractTableModel {
    Q_OBJECT
public:
    using Wiersz = std::vector<std::string>;

    explicit ModelSiatki(QObject* rodzic = nullptr);

    int LiczbaWierszy() const { return static_cast<int>(wiersze_.size()); }
    int LiczbaKolumn() const { return static_cast<int>(tytuly_.size()); }

    // The cell's text; "" outside the grid.
    const std::string& Komorka(int wiersz, int kolumna) const;
    // Sets one cell (outside the grid: nothing).
    void UstawKomorke(int wiersz, int kolumna, std::string tekst);
    const Wiersz& WierszSiatki(int wiersz) const { return wiersze_.at(static_cast<std::size_t>(wiersz)); }
    // Every data row, each as wide as the titles.
    const std::vector<Wiersz>& Dane() const { return wiersze_; }

    // The titles, and so the number of columns. Cells of the columns kept stay; new columns are
    // empty. A change of the number of columns resets the model.
    void UstawTytuly(std::vector<std::string> tytuly);
    const std::vector<std::string>& Tytuly() const { return tytuly_; }
    const std::string& Tytul(int kolumna) const;
    // The first column with exactly this title; -1 when none has it.
    int KolumnaTytulu(std::string_view tytul) const;

    // Kinds of columns by title; a title not named is a plain column.
    void UstawRodzaje(std::map<std::string, RodzajKolumny, std::less<>> wgTytulu);
    const RodzajKolumny& Rodzaj(int kolumna) const;

    // The number of data rows: rows kept keep their cells, new rows are empty.
    void UstawLiczbeWierszy(int liczba);
    // Every data row at once (their number included), as one model reset. A row narrower than
    // the titles is filled up with "", a wider one cut.
    void Wypelnij(std::vector<Wiersz> wiersze);
    // Every cell "" (titles and rows stay), as one change.
    void Wyczysc();
    // An empty row inserted before `przed` (LiczbaWierszy(): appended), or the row removed.
    void WstawWiersz(int przed);
    void UsunWiersz(int wiersz);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& i, int rola) const override;
    bool setData(const QModelIndex& i, const QVariant& wartosc, int rola) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;

private:
    void PrzeliczRodzaje();

    std::vector<std::string> tytuly_;
    std::vector<Wiersz> wiersze_;
    std::map<std::string, RodzajKolumny, std::less<>> rodzajeWgTytulu_;
    std::vector<RodzajKolumny> rodzaje_;  // one per column
};

// A column of a set-up: its title (Windows-1250) and width in pixels.
struct KolumnaSiatki {
    std::string tytul;
    int szerokosc = 64;
};

struct CechySiatki {
    std::vector<KolumnaSiatki> kolumny;
    int wiersze = 0;                            // data rows
    int wysokoscWiersza = 18;                   // every row, pixels
    std::optional<std::uint32_t> kolorTytulow;  // background of the titles (0x00BBGGRR)
    bool edycja = true;                         // typing edits a cell in place
    bool zakres = false;                        // a range of cells can be selected
    bool tab = true;                            // Tab and Shift+Tab move between cells
    bool tekstWRogu = false;                    // every text at its cell's top-left corner, no inset
};

class WidokSiatki : public QTableView {
    Q_OBJECT
public:
    explicit WidokSiatki(QWidget* rodzic, const CechySiatki& cechy = {});

    ModelSiatki* Model() const { return model_; }

    // Titles and widths of a set-up.
    void UstawKolumny(const std::vector<KolumnaSiatki>& kolumny);
    void UstawSzerokosc(int kolumna, int szerokosc);
    int Szerokosc(int kolumna) const;
    bool TekstWRogu() const { return tekstWRogu_; }

    // The current cell (-1 when there is none) and moving it.
    int BiezacyWiersz() const;
    int BiezacaKolumna() const;
    void UstawBiezaca(int wiersz, int kolumna);
    using QTableView::edit;
    // A cell's editor is open.
    bool Edytuje() const { return state() == QAbstractItemView::EditingState; }

    // Cells with a list of their own (ListaNadKomorka): Tab out of another cell's editor makes
    // such a cell current without carrying the text editor into it, so that a click on it lays
    // its list (`poloz`), as a double click does; keys type into it as into any cell.
    void EdycjaPrzezListe(std::function<bool(const QModelIndex&)> czyLista,
                          std::function<void(const QModelIndex&)> poloz);

    // Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next or previous control of the
    // window, also from a cell's editor (whose text is kept): Tab alone moves between cells,
    // so without them the window's buttons could not be reached from the keyboard.
    static bool KlawiszWyjscia(const QKeyEvent* e);
    void WyjdzZSiatki(const QKeyEvent* e);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString&) override {}  // typing never jumps to another row
    bool edit(const QModelIndex& i, EditTrigger wyzwalacz, QEvent* e) override;
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) override;

private:
    struct Lista {
        std::function<bool(const QModelIndex&)> czyLista;
        std::function<void(const QModelIndex&)> poloz;
    };

    ModelSiatki* model_;
    bool tekstWRogu_;
    std::vector<Lista> listy_;
    bool zamykaEdytor_ = false;  // inside closeEditor, which moves on to the next cell
};

// The grid factory: named, placed and set up like every control (forms/controls.h).
WidokSiatki* Siatka(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const CechySiatki& cechy = {});

// A drop-down list laid over one cell of a grid. A mouse click on a cell of a column with one of
// the titles lays it over that cell, shows the item matching the cell (item `pozycjaPustej`
// over an empty cell) and gives it the focus. It writes into the cell it was laid on, wherever
// that row has moved since, when the person changes the choice, when it loses the focus and on
// Enter (which also hides it and gives the focus back to the grid), and when the grid is hidden
// (its window closed). With no item chosen the cell is left as it is. The list stays over its
// cell while the grid scrolls; a model reset hides it without writing.
class ListaNadKomorka : public QObject {
    Q_OBJECT
public:
    struct Zamiana {
        // The item of a cell's text (-1: none); by default the item with exactly that text.
        std::function<int(const ListaRozwijana&, const std::string& komorka)> pozycjaKomorki;
        // The cell's text for the chosen item; by default the item's text.
        std::function<std::string(const ListaRozwijana&, int pozycja)> tekstKomorki;
        int pozycjaPustej = 0;  // the item chosen over an empty cell (-1: none)
        int poszerzenie = 0;    // pixels wider than the cell
    };

    ListaNadKomorka(WidokSiatki* siatka, ListaRozwijana* lista, std::vector<std::string> tytuly, Zamiana zamiana);
    ListaNadKomorka(WidokSiatki* siatka, ListaRozwijana* lista, std::vector<std::string> tytuly)
        : ListaNadKomorka(siatka, lista, std::move(tytuly), Zamiana{}) {}

    // Lays the list over the cell, shows and focuses it (what a click does).
    void Poloz(const QModelIndex& komorka);
    // Writes the chosen item into the cell it was laid on.
    void Zapisz();
    ListaRozwijana* Lista() const { return lista_; }
    QPersistentModelIndex Komorka() const { return komorka_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Ukryj();
    void Dopasuj();

    WidokSiatki* siatka_;
    ListaRozwijana* lista_;
    std::vector<std::string> tytuly_;
    Zamiana zamiana_;
    QPersistentModelIndex komorka_;
};

}  // namespace formy
