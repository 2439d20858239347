/*
 * Goods editor window (Form67), built on EdytorBazyOffline. It sets up the model's goods columns,
 * default texts for the statistics columns, drop-down lists for the PTU letter and the two 0/1
 * price columns, and two buttons plus a context menu for adding and removing rows. On saving, grid
 * titles are mapped to line fields by a per-model table, and only rows that hold a record number
 * are written. The row count stays between one and kMaksWierszyTowarow.
 */
#include "offline/offline_goods_editor.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/cp1250.h"
#include "core/records.h"
#include "dbfiles/database_file.h"
#include "dbfiles/goods_conversion.h"
#include "forms/controls.h"
#include "forms/handlers.h"
#include "forms/menus.h"
#include "velmira/db_catalogue.h"

formy::OknoGlobalne<TForm67> Form67;

namespace {

// Title -> record field of the goods line of a model: the line holds the grid's columns from
// the second on, then "NR.".
::PolaTytulow PolaTowarow(int typKasy) {
    ::PolaTytulow pola;
    const kv::plik::UkladLinii* u = kv::plik::UkladLiniiDla(kv::baza::kTowary, static_cast<std::uint8_t>(typKasy));
    const auto& kolumny = KolumnyTowarow(UkladTowarowModelu(typKasy));
    // A column count that differs from the line's field count gives an empty table, which
    // UkladZapisu treats as header-only.
    if (!u || kolumny.size() != u->kolumny.size()) return pola;
    for (std::size_t i = 0; i < kolumny.size(); ++i)
        pola[i + 1 < kolumny.size() ? kolumny[i + 1].tytul : kolumny[0].tytul] = u->kolumny[i].pole;
    return pola;
}

const ::PolaTytulow& PolaTytulowModelu(int typKasy) {
    return kv::baza::WartoscModelu<::PolaTytulow, PolaTowarow>(typKasy);
}

}  // namespace

TForm67::TForm67() : EdytorBazyOffline({"Form67", "TOWARY", "BAZA TOWARÓW"}) {
    // Twelve blank 64-wide columns serve until Otworz or UstawUklad sets the real ones.
    StringGrid1->UstawKolumny(std::vector<formy::KolumnaSiatki>(12, formy::KolumnaSiatki{"", 64}));
    UstawStatystyki({{"ILOŚĆ"_w, "00,000"}, {"WARTOŚĆ"_w, "00,00"}, {"ROK", "00"}, {"MIES.", "01"}, {"DZIEŃ"_w, "01"}});
    ListaLiterPTU = Lista("ListaLiterPTU", {"A", "B", "C", "D", "E", "F", "G"}, {"PTU"});
    ListaZeroJeden = Lista("ListaZeroJeden", {"0", "1"}, {"C.SZT.", "C.CAŁ."_w});

    BitBtn4 = formy::Przycisk(this, "BitBtn4", {296, 431, 35, 25}, "", QStyle::SP_ArrowDown);
    BitBtn5 = formy::Przycisk(this, "BitBtn5", {334, 431, 35, 25}, "", QStyle::SP_ArrowUp);
    BitBtn4->setToolTip("Dodaj wiersz na końcu");
    BitBtn5->setToolTip("Usuń ostatni wiersz");
    formy::Obsluz(BitBtn4, [this] { DodajNaKoncu(); });
    formy::Obsluz(BitBtn5, [this] { UsunOstatni(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    formy::DodajMenu(PopupMenu1, {{KV(Dodajwiersz1), "Dodaj wiersz", [this] { WstawWiersz(); }},
                                  {KV(Usuwiersz1), "Usuń wiersz", [this] { UsunWiersz(); }}});
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });
}

void TForm67::Otworz() {
    // -1 keeps the row count here; the model's name sets it just below.
    UstawUklad(UkladTowarowModelu(ModelKasy.TypKasy), -1);
    // A name the model's sizes do not know leaves the rows as they were.
    if (auto n = kv::baza::LiczbaTowarowModelu(ModelKasy.TypKasy, ModelKasy.NazwaModeluOffline))
        StringGrid1->Model()->UstawLiczbeWierszy(*n);
    // The cells are emptied after the row count is settled.
    WyczyscSiatke();
}

void TForm67::UstawUklad(int uklad, int wiersze) {
    const auto& kolumny = KolumnyTowarow(uklad);
    if (!kolumny.empty()) {
        std::vector<formy::KolumnaSiatki> k;
        for (const auto& c : kolumny) k.push_back({c.tytul, c.szerokosc});
        StringGrid1->UstawKolumny(k);
    }
    // A negative count keeps the present rows.
    if (wiersze >= 0) StringGrid1->Model()->UstawLiczbeWierszy(wiersze);
}

const kv::plik::UkladLinii* TForm67::UkladZapisu() const {
    // Model 4 and unknown codes have no goods line here: the file gets its header only.
    return PolaTytulowModelu(ModelKasy.TypKasy).empty() ? nullptr : EdytorBazyOffline::UkladZapisu();
}

void TForm67::WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                              std::span<std::string> rekord) const {
    KomorkiDoPol(PolaTytulowModelu(ModelKasy.TypKasy), wiersz, tytuly, rekord);
}

std::vector<int> TForm67::WierszeDoZapisu(const std::vector<Wiersz>& dane) const {
    // Every row with a record number, in grid order, wherever it stands.
    const int nr = StringGrid1->Model()->KolumnaTytulu("NR.");
    std::vector<int> ktore;
    if (nr < 0) return ktore;
    for (std::size_t i = 0; i < dane.size(); ++i)
        if (!dane[i][static_cast<std::size_t>(nr)].empty()) ktore.push_back(static_cast<int>(i));
    return ktore;
}

void TForm67::DodajNaKoncu() {
    auto* m = StringGrid1->Model();
    // At the cap the command does nothing.
    if (m->LiczbaWierszy() >= kMaksWierszyTowarow) return;
    m->WstawWiersz(m->LiczbaWierszy());
    // The new row becomes current in the same column, or column 0 if none was current.
    StringGrid1->UstawBiezaca(m->LiczbaWierszy() - 1, std::max(StringGrid1->BiezacaKolumna(), 0));
}

void TForm67::UsunOstatni() {
    auto* m = StringGrid1->Model();
    // The only remaining row is never removed.
    if (m->LiczbaWierszy() > 1) m->UsunWiersz(m->LiczbaWierszy() - 1);
}

void TForm67::WstawWiersz() {
    auto* m = StringGrid1->Model();
    const int r = StringGrid1->BiezacyWiersz();
    if (m->LiczbaWierszy() >= kMaksWierszyTowarow) return;
    // With no current row, the new row goes at the end.
    m->WstawWiersz(r < 0 ? m->LiczbaWierszy() : r + 1);
}

void TForm67::UsunWiersz() {
    auto* m = StringGrid1->Model();
    const int r = StringGrid1->BiezacyWiersz();
    // Nothing is removed without a current row, or when it is the last row left.
    if (r < 0 || m->LiczbaWierszy() <= 1) return;
    m->UsunWiersz(r);
}
