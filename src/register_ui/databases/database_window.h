#pragma once
// The dialogs of the cash register's databases: program one record, read records chosen from a
// list, read (and delete) a record by its typed number. Every database has up to three of them
// and they all work alike; a member dialog is its controls on one of the three bases of its kind
// (program_dialog_base.h, list_dialog_base.h, number_dialog_base.h), a description of its
// database, the binding of its controls to the record fields, and the few handlers where it
// differs. This file holds what the three bases share: the window, its quiet reads, the
// free-number scan and the questions.
//
// What every base does (the member overrides what differs; every handler runs through the
// toolkit's wrapper, so a conversion error is shown inside it and nothing after it runs):
// - Scans read records 1..N quietly (N from the description, by model). A number the register
//   refuses is free; a register that does not answer (or a read that sent nothing) ends the
//   scan with "Urządzenie nie odpowiada." (a closed port has said so already).
// - The free-number scan proposes the first free number, 1 when all are used, nothing after
//   silence (the number edit keeps its text). The goods databases ask the register instead
//   (its database-state answer "$w"), which also tells before each write whether the number is
//   free, so that a free number's statistics go as their defaults.
// - Opening: the main window runs a member's Otworz(), when it has one (its opening steps),
//   after its register check and before it shows the dialog modally. BitBtn1 runs BitBtn1Click().
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/exchange_result.h"
#include "forms/dialog.h"
#include "forms/name.h"
#include "register_ui/databases/database_catalogue_adapters.h"
#include "velmira/db_records.h"

class QPushButton;

namespace formy {
class PolePytania;
}  // namespace formy

namespace bazy {

// A quiet read of one record: read into the global record, refused (the number is free), or no
// answer.
enum class Odczyt { Jest, Brak, Cisza };
// A quiet read as the dialogs take it: read (Jest); the register's error, the sign of a free
// number (Brak); anything else leaves the slot's state unknown (Cisza): no answer to this very
// request, Escape, nothing sent (the port being closed), or an answer that cannot be read (told
// here, once: "Nieprawidłowa odpowiedź kasy.").
Odczyt OdczytZWymiany(kv::WynikWymiany w);

// How the last free-number scan ended: a free number found, every number in use (1 proposed), or
// the register fell silent (nothing proposed).
enum class Szukanie { Wolny, Pelna, Cisza };

// What every database dialog has: the look of the toolkit's dialog, the close button BitBtn1,
// the database, its record on the current model, quiet reads, the free-number scan and the three
// questions.
class OknoBazy : public formy::Dialog {
    Q_OBJECT
public:
    OknoBazy(const formy::OpisDialogu& wyglad, OpisBazy baza);

    QPushButton* BitBtn1 = nullptr;  // closes the window (bottom right; a member may move it)

    std::uint8_t NumerBazy() const { return baza_.numer; }
    int LiczbaRekordow() const { return baza_.liczba(); }

protected:
    // The close button: closes the window.
    virtual void BitBtn1Click() { close(); }

    // The record type of the database on the current model and its global current record
    // (nullptr / empty when the model has none).
    const kv::baza::UkladRekordu* Uklad() const;
    std::span<std::string> Rekord() const;

    // Reads record n quietly into the global record.
    virtual Odczyt CzytajCicho(int n);
    // The same for record n of another database (a name looked up in the payment forms).
    static Odczyt CzytajCichoZBazy(std::uint8_t baza, int n);
    // Says that the register did not answer (nothing when the port is closed: the send step
    // said so).
    static void ZglosCisze();
    // The first number of 1..N the register refuses, 1 when it has them all, nullopt when it
    // fell silent (said).
    std::optional<int> WolnyNumer();
    Szukanie OstatnieSzukanie() const { return szukanie_; }

    // The questions, hidden until Pokaz(): "Czy wyzerować statystyki?" with its note and
    // BitBtn3 (yes), BitBtn4 (no), BitBtn5 (cancel); "Czy skasować rekord?" with BitBtn3 (yes),
    // BitBtn4 (no); the service jumper "Załóż zworę serwisową!" with the question line and
    // BitBtn3 (continue), BitBtn4 (cancel). Each button hides the box after its action.
    formy::PolePytania* PytanieStatystyk(const formy::Nazwa& nazwa, std::function<void()> tak,
                                         std::function<void()> nie);
    // A size makes room for the controls a member puts into the box (the record shown).
    formy::PolePytania* PytanieKasowania(const formy::Nazwa& nazwa, std::function<void()> tak,
                                         std::function<void()> nie = {}, QSize rozmiar = {});
    formy::PolePytania* PytanieZwory(const formy::Nazwa& nazwa, const QString& pytanie, std::function<void()> dalej,
                                     std::function<void()> anuluj = {});

    // A window whose first showing does not move the focus opens on its first field, not on the
    // close button (ANULUJ), which is made before the member's controls.
    void showEvent(QShowEvent* e) override;

private:
    OpisBazy baza_;
    Szukanie szukanie_ = Szukanie::Wolny;
};

}  // namespace bazy
