/*
 * Shows a table of text cells that the program and the person can edit. ModelSiatki keeps the rows
 * as vectors of strings, one per column title, and looks up each column's kind (background,
 * read-only) by its title. WidokSiatki is a QTableView over that model: its delegate paints shaded
 * cells flat, Ctrl+Tab leaves the grid even from an open editor, and Enter opens the cell's
 * editor. Columns registered through EdycjaPrzezListe are edited by ListaNadKomorka, a drop-down
 * laid over the cell and kept on it while the grid scrolls. It writes the chosen item back through
 * UstawKomorke and hides when it loses the focus, when the grid hides or when the model resets.
 */
#include "forms/grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "forms/colours.h"
#include "forms/drop_down_list.h"
#include "forms/focus.h"
#include "forms/form.h"
#include "forms/handlers.h"
#include "forms/text_bridge.h"

namespace formy {

namespace {

// Out-of-range lookups return references to these, which stay valid for the whole program.
const std::string kPusty;
const RodzajKolumny kZwykla;

// Cells of shaded columns, and every cell of a grid that wants it, get their text at the
// cell's top-left corner with no inset; the others are painted as the style paints them.
class DelegatSiatki : public QStyledItemDelegate {
public:
    explicit DelegatSiatki(WidokSiatki* widok) : QStyledItemDelegate(widok), widok_(widok) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& i) const override {
        const RodzajKolumny& rodzaj = widok_->Model()->Rodzaj(i.column());
        // Ordinary columns of a grid without tekstWRogu are painted entirely by the style.
        if (!rodzaj.tlo && !widok_->TekstWRogu()) return QStyledItemDelegate::paint(p, opcje, i);
        QStyleOptionViewItem o(opcje);
        initStyleOption(&o, i);
        // The palette group follows the cell's state: disabled, then active window, else inactive.
        const QPalette::ColorGroup grupa = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (o.state & QStyle::State_Active) ? QPalette::Active
                                                                              : QPalette::Inactive;
        // Shaded columns never show the selection highlight: they keep their own background and
        // normal text colour.
        const bool zaznaczona = (o.state & QStyle::State_Selected) && !rodzaj.tlo;
        const QColor tlo = rodzaj.tlo ? KolorVcl(*rodzaj.tlo)
                                      : o.palette.color(grupa, zaznaczona ? QPalette::Highlight : QPalette::Base);
        p->save();
        p->fillRect(o.rect, tlo);
        p->setPen(o.palette.color(grupa, zaznaczona ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(o.font);
        // Drawn from the rectangle's top-left corner and clipped by it, with no inset or elision.
        p->drawText(o.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, o.text);
        p->restore();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* edytor = qobject_cast<QWidget*>(o);
        // Ctrl+Tab in an open editor first commits the typed text and closes the editor, so the
        // value is kept; then the focus leaves the grid. True keeps the key from the editor.
        if (edytor && e->type() == QEvent::KeyPress && WidokSiatki::KlawiszWyjscia(static_cast<QKeyEvent*>(e))) {
            emit commitData(edytor);
            emit closeEditor(edytor, QAbstractItemDelegate::NoHint);
            widok_->WyjdzZSiatki(static_cast<QKeyEvent*>(e));
            return true;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    WidokSiatki* widok_;
};

}  // namespace

// ---- Model ----

ModelSiatki::ModelSiatki(QObject* rodzic) : QAbstractTableModel(rodzic) {}

const std::string& ModelSiatki::Komorka(int w, int k) const {
    // Any out-of-range cell reads as an empty string.
    if (w < 0 || k < 0 || w >= LiczbaWierszy() || k >= LiczbaKolumn()) return kPusty;
    return wiersze_[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
}

void ModelSiatki::UstawKomorke(int w, int k, std::string tekst) {
    if (w < 0 || k < 0 || w >= LiczbaWierszy() || k >= LiczbaKolumn()) return;
    std::string& c = wiersze_[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
    // Unchanged text emits nothing, so repeated writes of the same value cause no repaint.
    if (c == tekst) return;
    c = std::move(tekst);
    const QModelIndex i = index(w, k);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void ModelSiatki::UstawTytuly(std::vector<std::string> tytuly) {
    // A different column count needs a model reset. With the same count, only the header and data
    // signals below are sent.
    const bool innaLiczba = tytuly.size() != tytuly_.size();
    if (innaLiczba) beginResetModel();
    tytuly_ = std::move(tytuly);
    // Every row is cut or padded to the title count: going from 3 titles to 4 adds one empty cell
    // at the end of each row.
    for (Wiersz& w : wiersze_) w.resize(tytuly_.size());
    // Kinds follow titles, so new titles need the kinds looked up again.
    PrzeliczRodzaje();
    if (innaLiczba) {
        endResetModel();
    } else if (!tytuly_.empty()) {
        emit headerDataChanged(Qt::Horizontal, 0, LiczbaKolumn() - 1);
        // The whole area is reported, because backgrounds and read-only flags may have changed
        // with the titles.
        if (!wiersze_.empty()) emit dataChanged(index(0, 0), index(LiczbaWierszy() - 1, LiczbaKolumn() - 1));
    }
}

const std::string& ModelSiatki::Tytul(int k) const {
    return k >= 0 && k < LiczbaKolumn() ? tytuly_[static_cast<std::size_t>(k)] : kPusty;
}

int ModelSiatki::KolumnaTytulu(std::string_view tytul) const {
    const auto it = std::find(tytuly_.begin(), tytuly_.end(), tytul);
    // The first column with that title, or -1 when none has it.
    return it == tytuly_.end() ? -1 : static_cast<int>(it - tytuly_.begin());
}

void ModelSiatki::UstawRodzaje(std::map<std::string, RodzajKolumny, std::less<>> wgTytulu) {
    rodzajeWgTytulu_ = std::move(wgTytulu);
    PrzeliczRodzaje();
    if (!wiersze_.empty() && !tytuly_.empty())
        emit dataChanged(index(0, 0), index(LiczbaWierszy() - 1, LiczbaKolumn() - 1));
}

const RodzajKolumny& ModelSiatki::Rodzaj(int k) const {
    return k >= 0 && k < static_cast<int>(rodzaje_.size()) ? rodzaje_[static_cast<std::size_t>(k)] : kZwykla;
}

void ModelSiatki::PrzeliczRodzaje() {
    // Columns whose title has no entry get the default RodzajKolumny; equal titles get the same
    // kind.
    rodzaje_.assign(tytuly_.size(), RodzajKolumny{});
    for (std::size_t k = 0; k < tytuly_.size(); ++k)
        if (auto it = rodzajeWgTytulu_.find(tytuly_[k]); it != rodzajeWgTytulu_.end()) rodzaje_[k] = it->second;
}

void ModelSiatki::UstawLiczbeWierszy(int liczba) {
    // A negative count is treated as 0; new rows have one empty cell per title.
    liczba = std::max(liczba, 0);
    const int teraz = LiczbaWierszy();
    if (liczba > teraz) {
        beginInsertRows({}, teraz, liczba - 1);
        wiersze_.resize(static_cast<std::size_t>(liczba), Wiersz(tytuly_.size()));
        endInsertRows();
    } else if (liczba < teraz) {
        beginRemoveRows({}, liczba, teraz - 1);
        wiersze_.resize(static_cast<std::size_t>(liczba));
        endRemoveRows();
    }
}

// Replaces all rows with a reset; each row is fitted to the current title count.
void ModelSiatki::Wypelnij(std::vector<Wiersz> wiersze) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    for (Wiersz& w : wiersze_) w.resize(tytuly_.size());
    endResetModel();
}

void ModelSiatki::Wyczysc() {
    // Keeps the rows and columns; only the texts are emptied.
    for (Wiersz& w : wiersze_)
        for (std::string& c : w) c.clear();
    if (!wiersze_.empty() && !tytuly_.empty())
        emit dataChanged(index(0, 0), index(LiczbaWierszy() - 1, LiczbaKolumn() - 1), {Qt::DisplayRole, Qt::EditRole});
}

void ModelSiatki::WstawWiersz(int przed) {
    // Clamped: -1 inserts at the top, any index past the end appends.
    przed = std::clamp(przed, 0, LiczbaWierszy());
    beginInsertRows({}, przed, przed);
    wiersze_.insert(wiersze_.begin() + przed, Wiersz(tytuly_.size()));
    endInsertRows();
}

void ModelSiatki::UsunWiersz(int w) {
    // An out-of-range row is ignored.
    if (w < 0 || w >= LiczbaWierszy()) return;
    beginRemoveRows({}, w, w);
    wiersze_.erase(wiersze_.begin() + w);
    endRemoveRows();
}

// A flat table: a valid parent has no children.
int ModelSiatki::rowCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : LiczbaWierszy(); }

int ModelSiatki::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : LiczbaKolumn(); }

QVariant ModelSiatki::data(const QModelIndex& i, int rola) const {
    if (!i.isValid()) return {};
    switch (rola) {
        case Qt::DisplayRole:
        case Qt::EditRole: return DoQt(Komorka(i.row(), i.column()));
        case Qt::BackgroundRole:
            if (const auto& tlo = Rodzaj(i.column()).tlo) return QBrush(KolorVcl(*tlo));
            return {};
        default: return {};
    }
}

// Only edits are accepted; UstawKomorke ignores the write when the cell is out of range.
bool ModelSiatki::setData(const QModelIndex& i, const QVariant& wartosc, int rola) {
    if (!i.isValid() || rola != Qt::EditRole) return false;
    UstawKomorke(i.row(), i.column(), ZQt(wartosc.toString()));
    return true;
}

Qt::ItemFlags ModelSiatki::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Read-only columns are never editable, so neither the triggers nor Enter open an editor
    // there.
    if (!Rodzaj(i.column()).tylkoDoOdczytu) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModelSiatki::headerData(int sekcja, Qt::Orientation o, int rola) const {
    if (rola != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return DoQt(Tytul(sekcja));
    // Rows are numbered from 1 (the vertical header itself is hidden).
    return sekcja + 1;
}

// ---- View ----

WidokSiatki::WidokSiatki(QWidget* rodzic, const CechySiatki& c)
    : QTableView(rodzic), model_(new ModelSiatki(this)), tekstWRogu_(c.tekstWRogu) {
    setModel(model_);
    setItemDelegate(new DelegatSiatki(this));
    verticalHeader()->hide();
    // A minimum of 1 keeps small row heights from CechySiatki instead of raising them to the
    // style's minimum.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(c.wysokoscWiersza);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* tytuly = horizontalHeader();
    tytuly->setMinimumSectionSize(1);
    tytuly->setDefaultSectionSize(64);
    // Titles take no clicks: no sorting and no selecting of whole columns.
    tytuly->setSectionsClickable(false);
    tytuly->setHighlightSections(false);
    tytuly->setDefaultAlignment(c.tekstWRogu ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    // One pixel above the row height, matching the row's bottom line.
    tytuly->setFixedHeight(c.wysokoscWiersza + 1);
    if (c.kolorTytulow) {
        UstawKolor(tytuly, *c.kolorTytulow);
        // The style would shade the palette colour into a gradient: the titles are a flat fill
        // with a thin line between them, as the design shows them.
        tytuly->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; border: none;"
                                             " border-right: 1px solid #808080; border-bottom: 1px solid #808080;"
                                             " padding-left: 2px; }")
                                  .arg(KolorVcl(*c.kolorTytulow).name()));
    }
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // zakres allows a rectangular block of cells; otherwise one cell at a time.
    setSelectionMode(c.zakres ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
    setTabKeyNavigation(c.tab);
    setEditTriggers(c.edycja ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);

    // Columns first, so the rows created next get a cell for each of them.
    UstawKolumny(c.kolumny);
    model_->UstawLiczbeWierszy(c.wiersze);
}

void WidokSiatki::UstawKolumny(const std::vector<KolumnaSiatki>& kolumny) {
    std::vector<std::string> tytuly;
    tytuly.reserve(kolumny.size());
    for (const auto& k : kolumny) tytuly.push_back(k.tytul);
    model_->UstawTytuly(std::move(tytuly));
    // Widths come after the titles, because UstawSzerokosc ignores a column the model does not
    // have yet.
    for (std::size_t k = 0; k < kolumny.size(); ++k) UstawSzerokosc(static_cast<int>(k), kolumny[k].szerokosc);
}

void WidokSiatki::UstawSzerokosc(int k, int szerokosc) {
    if (k < 0 || k >= model_->LiczbaKolumn()) return;
    horizontalHeader()->resizeSection(k, szerokosc);
}

int WidokSiatki::Szerokosc(int k) const { return horizontalHeader()->sectionSize(k); }

// -1 when there is no current cell.
int WidokSiatki::BiezacyWiersz() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

int WidokSiatki::BiezacaKolumna() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

// An out-of-range cell gives an invalid index, which clears the current cell.
void WidokSiatki::UstawBiezaca(int w, int k) { setCurrentIndex(model_->index(w, k)); }

bool WidokSiatki::KlawiszWyjscia(const QKeyEvent* e) {
    // Ctrl+Tab goes forward; Ctrl+Shift+Tab arrives as Backtab and goes back.
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && (e->modifiers() & Qt::ControlModifier);
}

void WidokSiatki::WyjdzZSiatki(const QKeyEvent* e) {
    // The window's focus chain, past the view's own move between cells; Shift goes back.
    QWidget::focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
}

void WidokSiatki::keyPressEvent(QKeyEvent* e) {
    if (KlawiszWyjscia(e)) {
        WyjdzZSiatki(e);
        e->accept();
        return;
    }
    // Enter opens the cell's editor; it never reaches the window, where it would press a button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The editor opens only when none is open, a cell is current, editing is allowed and the
        // column is editable; otherwise Enter is simply swallowed.
        if (state() != QAbstractItemView::EditingState && currentIndex().isValid() &&
            editTriggers() != QAbstractItemView::NoEditTriggers && (currentIndex().flags() & Qt::ItemIsEditable))
            edit(currentIndex());
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void WidokSiatki::EdycjaPrzezListe(std::function<bool(const QModelIndex&)> czyLista,
                                   std::function<void(const QModelIndex&)> poloz) {
    // Registrations are checked by edit() in this order.
    listy_.push_back({std::move(czyLista), std::move(poloz)});
}

bool WidokSiatki::edit(const QModelIndex& i, EditTrigger wyzwalacz, QEvent* e) {
    for (const Lista& l : listy_) {
        // The first registration that claims the cell decides.
        if (!i.isValid() || !l.czyLista(i)) continue;
        // Tab out of another cell's editor stops at the cell with no editor, so that a click on
        // it lays its list; a double click lays the list as a click does. Keys still type into
        // the cell as into any other.
        if (zamykaEdytor_) return false;
        // Clicks lay the list; any other trigger (a key) breaks out to the ordinary text editor.
        if (wyzwalacz == DoubleClicked || wyzwalacz == SelectedClicked) {
            l.poloz(i);
            return true;
        }
        break;
    }
    return QTableView::edit(i, wyzwalacz, e);
}

void WidokSiatki::closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) {
    // True while an editor closes, so the edit() that Tab triggers on the next cell refuses list
    // cells.
    zamykaEdytor_ = true;
    QTableView::closeEditor(edytor, wskazowka);
    zamykaEdytor_ = false;
}

WidokSiatki* Siatka(QWidget* rodzic, const Nazwa& nazwa, QRect miejsce, const CechySiatki& cechy) {
    // Inside a window, the grid goes into the client area, so its place is measured below the
    // menu.
    if (auto* f = qobject_cast<Formularz*>(rodzic)) rodzic = f->Klient();
    auto* s = new WidokSiatki(rodzic, cechy);
    nazwa.Nadaj(s);
    s->setGeometry(miejsce);
    return s;
}

// ---- A list over a cell ----

ListaNadKomorka::ListaNadKomorka(WidokSiatki* siatka, ListaRozwijana* lista, std::vector<std::string> tytuly,
                                 Zamiana zamiana)
    : QObject(lista), siatka_(siatka), lista_(lista), tytuly_(std::move(tytuly)), zamiana_(std::move(zamiana)) {
    // A list without a parent becomes the grid's sibling; Dopasuj places it in that parent's
    // coordinates.
    if (!lista_->parentWidget()) lista_->setParent(siatka_->parentWidget());
    lista_->hide();
    connect(siatka_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const std::string& t = siatka_->Model()->Tytul(i.column());
        if (std::find(tytuly_.begin(), tytuly_.end(), t) != tytuly_.end()) Bezpiecznie([&] { Poloz(i); });
    });
    // A choice made by the person is written at once, while the list stays open.
    connect(lista_, &QComboBox::activated, this, [this](int) { Bezpiecznie([this] { Zapisz(); }); });
    PrzyWyjsciu(lista_, [this] {
        Zapisz();
        Ukryj();
    });
    // Moving the focus first fires the focus-out handler, which writes the same text again
    // (UstawKomorke ignores it as unchanged) and hides the list.
    PrzyEnter(lista_, [this] {
        Zapisz();
        siatka_->setFocus(Qt::OtherFocusReason);
        Ukryj();
    });
    // After a reset the cell is gone: the list goes without writing.
    connect(siatka_->Model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // The cell is forgotten before hiding, so the focus-out write that follows finds no cell.
        komorka_ = QPersistentModelIndex();
        Ukryj();
    });
    // Scrolling moves the list with its cell, or writes and hides it once the cell is out of
    // sight.
    connect(siatka_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Dopasuj(); });
    connect(siatka_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Dopasuj(); });
    siatka_->installEventFilter(this);
    // Its cells are edited through it, never through a text editor.
    QPointer<ListaNadKomorka> ja(this);
    siatka_->EdycjaPrzezListe(
        [ja](const QModelIndex& i) {
            return ja && std::find(ja->tytuly_.begin(), ja->tytuly_.end(), ja->siatka_->Model()->Tytul(i.column())) !=
                             ja->tytuly_.end();
        },
        [ja](const QModelIndex& i) {
            if (ja) Bezpiecznie([&] { ja->Poloz(i); });
        });
}

bool ListaNadKomorka::eventFilter(QObject* o, QEvent* e) {
    // The window closes: the list is left as when the person leaves it, so it does not come
    // back with the window.
    if (o == siatka_ && e->type() == QEvent::Hide && !lista_->isHidden()) {
        Bezpiecznie([this] { Zapisz(); });
        Ukryj();
    }
    return false;
}

void ListaNadKomorka::Poloz(const QModelIndex& i) {
    // An index from another model is ignored.
    if (!i.isValid() || i.model() != siatka_->Model()) return;
    Ukryj();  // a list still open writes into its own cell first
    komorka_ = QPersistentModelIndex(i);
    const std::string& tekst = siatka_->Model()->Komorka(i.row(), i.column());
    // pozycjaKomorki maps the text to an item; without it, the item with exactly that text
    // (case-sensitive) is used.
    int p = zamiana_.pozycjaKomorki
                ? zamiana_.pozycjaKomorki(*lista_, tekst)
                : lista_->findText(DoQt(tekst), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An empty cell with no matching item takes pozycjaPustej.
    if (p < 0 && tekst.empty()) p = zamiana_.pozycjaPustej;
    // A position outside the list leaves no item chosen.
    lista_->setCurrentIndex(p >= 0 && p < lista_->count() ? p : -1);
    Dopasuj();
    lista_->show();
    lista_->raise();
    // A mouse reason, so the list's focus-in is not skipped as an activation or pop-up.
    lista_->setFocus(Qt::MouseFocusReason);
}

void ListaNadKomorka::Zapisz() {
    if (!komorka_.isValid()) return;
    const int p = lista_->currentIndex();
    // With no item chosen, the cell keeps its text.
    if (p < 0) return;
    std::string tekst = zamiana_.tekstKomorki ? zamiana_.tekstKomorki(*lista_, p) : ZQt(lista_->itemText(p));
    siatka_->Model()->UstawKomorke(komorka_.row(), komorka_.column(), std::move(tekst));
}

void ListaNadKomorka::Ukryj() {
    if (lista_->isHidden()) return;
    // Leaving the list writes (its focus-out handler); the grid takes the focus back.
    if (lista_->hasFocus()) siatka_->setFocus(Qt::OtherFocusReason);
    lista_->hide();
}

void ListaNadKomorka::Dopasuj() {
    if (!komorka_.isValid()) return;
    // The cell's rectangle in viewport coordinates; it is invalid when the cell no longer exists.
    const QRect r = siatka_->visualRect(komorka_);
    if (!r.isValid() || !siatka_->viewport()->rect().intersects(r)) {
        // Scrolled out of sight: as if the list had been left.
        if (lista_->isVisible()) {
            Zapisz();
            Ukryj();
        }
        return;
    }
    QWidget* cel = lista_->parentWidget();
    // Viewport position to global, then into the list parent's coordinates.
    const QPoint p = cel->mapFromGlobal(siatka_->viewport()->mapToGlobal(r.topLeft()));
    // The cell and its right and bottom line, as the designs lay their lists.
    lista_->setGeometry(p.x(), p.y(), r.width() + 1 + zamiana_.poszerzenie, r.height() + 1);
}

}  // namespace formy
