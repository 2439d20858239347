#pragma once
// The offline database editors: one cash-register database typed into a grid without a device
// and saved as a database file in "BAZY" for the model in ModelKasy. Every editor derives from
// EdytorBazyOffline, which holds the window (headline, grid, progress bar, close, clear and
// save buttons), the read-only statistics columns, the drop-down lists over cells and the save
// with its worker. A member declares only what is its own:
//
//     TForm70::TForm70() : EdytorBazyOffline({"Form70", "Opakowania", "BAZA OPAKOWAŃ"}) {
//         UstawStatystyki({{"ILOŚĆ"_w, "00,000"}});                        // title -> default
//         Lista("ListaZeroJeden", {"0", "1"}, {"AKTYWNY"});                  // list over a title
//     }
//     std::uint8_t TForm70::RodzajBazy() const { return kv::baza::kOpakowania; }   // line layout of the file
//     void TForm70::WierszDoRekordu(const Wiersz& w, std::span<std::string> r) const { ... }
//     void TForm70::Otworz() { StringGrid1->UstawKolumny({...}); StringGrid1->Model()->UstawLiczbeWierszy(15); }
//
// Columns are told apart by their exact titles only. The save copies the cells on the window
// thread, opens the file there and writes it on the one database worker of the program (a save
// while another worker runs is not started); the file replaces the old one only when complete.
// The program's end lets a running save finish first (the main window's close waits for it).
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/progress.h"
#include "forms/form.h"
#include "forms/grid.h"
#include "forms/worker.h"
#include "velmira/db_catalogue.h"

class PlikZapisywanyCaly;
class QLabel;
class QProgressBar;
class QPushButton;
namespace formy {
class ListaRozwijana;
}
namespace kv::plik {
struct UkladLinii;
}

// Where a member's controls stand; the defaults are the goods editor's.
struct OpisEdytoraOffline {
    const char* nazwa;           // "Form67"
    const char* tytul;           // caption
    const char* naglowek;        // Label1 (UTF-8)
    QSize rozmiar{773, 460};     // the background picture, and so the window
    QRect siatka{15, 49, 738, 352};
    QRect pasek{15, 401, 738, 8};
    int yPrzyciskow = 431;
    int xZapisz = 119, szerZapisz = 114;    // BitBtn3
    int xWyczysc = 477, szerWyczysc = 209;  // BitBtn2
    int xZamknij = 689, szerZamknij = 75;   // BitBtn1
    int wiersze = 2500;                     // data rows of the grid as made
    bool tekstWRogu = false;                // every text of the grid at its cell's top-left corner

    // A small editor: the window fitted around a grid of the given width and data rows, the
    // bar under it and the three buttons spread along the bottom.
    static OpisEdytoraOffline Maly(const char* nazwa, const char* tytul, const char* naglowek, int szerSiatki,
                                   int wiersze);
};

// A list whose items stand for codes in the cell: item i writes kody[i]; a cell holding kody[i]
// shows item i, any other text none (so the cell stays as typed).
formy::ListaNadKomorka::Zamiana KodyPozycji(std::vector<std::string> kody);

// Title -> record field: the cells of a row copied into the fields of their titles; every field
// of the map is cleared first, so a column the grid lacks is written empty.
using PolaTytulow = std::map<std::string, std::uint8_t, std::less<>>;
void KomorkiDoPol(const PolaTytulow& pola, const formy::ModelSiatki::Wiersz& wiersz,
                  const std::vector<std::string>& tytuly, std::span<std::string> rekord);

class EdytorBazyOffline : public formy::Formularz {
    Q_OBJECT
public:
    using Wiersz = formy::ModelSiatki::Wiersz;

    explicit EdytorBazyOffline(const OpisEdytoraOffline& opis);
    ~EdytorBazyOffline() override;

    // Every data cell "" (titles and rows stay), as one change.
    void WyczyscSiatke();
    // The grid holds rows typed, converted or moved since it was last emptied or saved whole: a
    // filled cell outside the statistics columns and a change since then (the defaults a
    // passing cursor writes into statistics cells are no change of the person's).
    bool Niezapisane() const;
    // Data rows whose first column is filled.
    int PoliczWiersze() const;
    // The save flow of BitBtn3: file in "BAZY" (overwrite question), then the worker.
    void Zapisz();
    // A save of this window runs.
    bool ZapisTrwa() const { return operacja_.Trwa(); }
    // The cells as they are now, copied for a save's worker. The copy goes into the buffer of the
    // previous save when no worker holds it any more: its rows and texts keep their memory, so
    // a save does not take fresh memory from the system (and fault it in) each time.
    std::shared_ptr<const std::vector<Wiersz>> KopiaDoZapisu();

    // Writes the file on the worker: header "@DEVICEVER:" + model name, then the line of each
    // row of `ktore` (indexes into `dane`) in that order, each row first copied into the global
    // record of `uklad` by WierszDoRekordu (no layout: the header only). The bar's maximum is
    // the caller's; it moves every 64 rows and at the last, and returns to 0. Blad when a write
    // or the commit failed (the old file stays); a stop request leaves the old file too.
    enum class WynikZapisu { Zapisany, Zatrzymany, Blad };
    WynikZapisu ZapiszPlikBazyOffline(PlikZapisywanyCaly& plik, const std::vector<Wiersz>& dane,
                                      const std::vector<std::string>& tytuly, const std::vector<int>& ktore,
                                      const kv::plik::UkladLinii* uklad, const std::string& nazwaModelu,
                                      kv::Postep& pasek) const;

    QLabel* Image1;
    QLabel* Label1;
    formy::WidokSiatki* StringGrid1;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    std::string NazwaPliku;  // the file of the last save

protected:
    // The database number of the line layout (kv::plik::UkladLiniiDla with ModelKasy.TypKasy).
    virtual std::uint8_t RodzajBazy() const = 0;
    // The line layout of the file for ModelKasy (nullptr: the file gets its header only).
    virtual const kv::plik::UkladLinii* UkladZapisu() const;
    // The row's cells into the fields of the record (indexed by field number), by column title.
    // Runs on the worker: reads only the row and the member's own constant tables.
    virtual void WierszDoRekordu(const Wiersz& wiersz, const std::vector<std::string>& tytuly,
                                 std::span<std::string> rekord) const = 0;
    // The rows written, in order: by default every row up to the last whose first column is filled.
    virtual std::vector<int> WierszeDoZapisu(const std::vector<Wiersz>& dane) const;
    // The file line of the record WierszDoRekordu has just filled: by default the layout's line.
    // Runs on the worker.
    virtual std::string LiniaRekordu(const kv::plik::UkladLinii& uklad, std::span<const std::string> rekord) const;
    // Runs on the window thread before the file is chosen, over the rows that would be written:
    // a member whose cells are converted in the file converts them here and lets the conversion
    // error out (the save handler's wrapper shows it), so that a bad cell writes nothing.
    virtual void SprawdzWiersze(const std::vector<Wiersz>& dane, const std::vector<std::string>& tytuly,
                                const std::vector<int>& ktore) const;

    // Statistics columns: read-only, shaded, their default written into an empty cell when it
    // becomes current; any key but Tab, Shift and the arrows there says they cannot be edited.
    // Sets the grid's column kinds (a member with more kinds sets them after this call).
    void UstawStatystyki(std::map<std::string, std::string, std::less<>> domyslne);
    bool KolumnaStatystyki(int kolumna) const;
    // A hidden, non-editable list laid over a clicked cell of the titles; writes its item's text
    // (or `zamiana`'s cell text) into the cell.
    formy::ListaRozwijana* Lista(const char* nazwa, const QStringList& pozycje, std::vector<std::string> tytuly,
                                 formy::ListaNadKomorka::Zamiana zamiana = {});

    void FormShow() override;  // empties the grid; a member that keeps its rows overrides it
    bool eventFilter(QObject* o, QEvent* e) override;

    formy::OperacjaOkna operacja_;

private:
    void PoZmianieKomorki(const QModelIndex& biezaca);
    void Zmiana();

    // Changes of the grid counted, and the count the grid last stood at emptied or saved.
    std::uint64_t zmiany_ = 0;
    std::uint64_t zapisane_ = 0;
    bool domyslnaStatystyka_ = false;  // a statistics default is being written

    std::map<std::string, std::string, std::less<>> domyslneStatystyk_;
    std::unique_ptr<formy::PostepPaska> pasek_;
    std::shared_ptr<std::vector<Wiersz>> kopia_;  // the buffer of KopiaDoZapisu
    std::vector<Wiersz> zapasWierszy_;            // its rows beyond the last copy, memory kept
};
