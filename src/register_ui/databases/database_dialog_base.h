#pragma once
// The dialogs of the cash register's databases: program one record, read records chosen from a
// list, read (and delete) a record by its typed number. Every database has up to three of them
// and they all work alike; a member dialog is its controls on one of the three bases below, a
// description of its database, the binding of its controls to the record fields, and the few
// handlers where it differs. The packages dialogs (package_*_dialog.*) are the plain case:
//
//     TForm36::TForm36()
//         : OknoProgramowaniaBazy({"Form36", "Baza opakowań ( programowanie )",
//                                  "BAZA OPAKOWAŃ  ( PROGRAMOWANIE )", {440, 300}},
//                                 bazy::BazaKatalogu(kv::baza::Baza::Opakowania)) {
//         formy::Wiersze w(this, {.x = 40, .y = 60, .krok = 32, .podpis = 150, .pole = 170});
//         w.Pole("Label2", KV(Edit1), "NUMER REKORDU", {.maks = 2, .szerokosc = 40});
//         w.Pole("Label3", KV(Edit2), "NAZWA", {.maks = 18});
//         ...
//         BitBtn2 = formy::Przycisk(this, "BitBtn2", {..}, "PROGRAMUJ");
//         Programowanie({.numer = Edit1, .programuj = BitBtn2, .poEnter = BitBtn2});
//     }
//     formy::Wiazanie TForm36::Pola() const { return {{Edit2, 0}, {Edit3, 1}}; }
//     formy::Wiazanie TForm36::Statystyki() const { return {{Edit4, 2, "00,00"}, {Edit5, 3, "00,00"}}; }
//     std::uint8_t TForm36::ModelZapisu() const { return 0; }   // one layout on every model
//
//     TForm37::TForm37() : OknoListyBazy({"Form37", ...}, bazy::BazaKatalogu(kv::baza::Baza::Opakowania)) {
//         ... ComboBox1, Label7..Label11 as rows ...
//         Lista({.lista = ComboBox1, .numer = Label7,
//                .etykiety = {{Label7, 4}, {Label8, 0}, {Label9, 1}, {Label10, 2}, {Label11, 3}},
//                .element = bazy::ElementyListy(kv::baza::Baza::Opakowania)});
//     }
//
// What the bases do (the member overrides what differs; every handler runs through the toolkit's
// wrapper, so a conversion error is shown inside it and nothing after it runs):
// - Scans read records 1..N quietly (N from the description, by model). A number the register
//   refuses is free; a register that does not answer (or a read that sent nothing) ends the
//   scan with "Urządzenie nie odpowiada." (a closed port has said so already).
// - The free-number scan proposes the first free number, 1 when all are used, nothing after
//   silence (the number edit keeps its text). The goods databases ask the register instead
//   (its database-state answer "$w"), which also tells before each write whether the number is
//   free, so that a free number's statistics go as their defaults.
// - The list scan appends the name (field 0) of each record read to the list and copies the
//   record into its list element (record number := k); the element of a number not read is
//   emptied, so a deleted record never shows as present. After silence the items read before
//   stay and the elements from the silent number on are emptied.
// - Program: the number edit's exit loads the record or marks the number free (once something
//   was typed, only when the number changed since; PamiecWczytania); the program
//   button writes a free number at once and asks the statistics question for one in use; yes
//   writes the statistics zeroed, no as shown, cancel nothing; after a write the next free
//   number is proposed. A number the register has not told about (not loaded since it was
//   typed or proposed, or its read got no answer) is refused, nothing sent. Closing or showing
//   the window takes the question down unanswered.
// - Read and delete from a list: a picked or typed name shows the element of that name (the
//   highest number of equal names); delete asks, then deletes the number the number label
//   shows; a label reading "---" or an empty list text names no record and is refused.
// - Read by number: the typed number (empty: 1) is read with the register's errors shown and
//   shown in the labels; delete asks and deletes the number that was read.
// - Opening: the main window runs a member's Otworz(), when it has one (its opening steps),
//   after its register check and before it shows the dialog modally. BitBtn1 runs BitBtn1Click().
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/exchange_result.h"
#include "core/records.h"
#include "forms/binding.h"
#include "forms/dialog.h"
#include "forms/name.h"
#include "register_ui/databases/label_map.h"
#include "velmira/db_catalogue.h"
#include "velmira/db_records.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace formy {
class ListaRozwijana;
class PolePytania;
}  // namespace formy

namespace bazy {

// What the dialogs of one database know of it.
struct OpisBazy {
    std::uint8_t numer;            // database number: 0 packages, 1 keys, 2 cashiers/drivers, ...
    std::function<int()> liczba;   // the records 1..N the scans walk, by ModelKasy
};
// A database of the catalogue: its number, and its records on the current model for the scans.
OpisBazy BazaKatalogu(kv::baza::Baza baza);
// The element of record k in the catalogue's list of the database, on the current model.
std::function<std::span<std::string>(int k)> ElementyListy(kv::baza::Baza baza);
// The field of a meaning (a field name of the records, "NumerRekordu") in the database's record
// on each model code 1..7, for a value-label map: kBez where the record lacks it and on the
// models that keep the other database of the number (model 4 for cashiers and discounts).
PolaModeli PolaBazy(kv::baza::Baza baza, std::string_view nazwa);
// The same for a field the function finds in a record type (kv::baza::kBrakPola: none).
PolaModeli PolaBazy(kv::baza::Baza baza, const std::function<int(const kv::baza::UkladRekordu&)>& pole);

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

// ---- PROGRAM ----

// When leaving the number edit loads the number's record into the controls again: always, until
// something is typed into the other controls; after that only when the number has changed since
// the last load. So correcting one field (after a refused or failed write puts the focus back on
// the number) never wipes the others.
class PamiecWczytania {
public:
    explicit PamiecWczytania(QWidget* okno) : okno_(okno) {}
    // Whether leaving the number edit loads now.
    bool Wczytac() const;
    // The number's record was loaded, or the number found free.
    void Wczytano(const QLineEdit* numer);
    // The next leaving loads, whatever was typed (a new showing, a record written, a read that
    // got no answer).
    void Zapomnij();
    // Whether the number the edit holds is the one loaded last (its record read, or found free).
    bool Wczytany(const QLineEdit* numer) const;

private:
    void Sledz(const QLineEdit* numer);

    QWidget* okno_;
    const QLineEdit* numer_ = nullptr;
    std::optional<QString> wczytany_;
    bool wpisano_ = false;
};

// What a write fills from the controls goes back to what it held when the write does not succeed
// (refused, failed, or stopped by a conversion error): the record keeps what the last load left
// there, which tells whether the number is in use and holds the statistics sent as loaded.
class KopiaRekordu {
public:
    explicit KopiaRekordu(std::span<std::string> rekord) : rekord_(rekord), kopia_(rekord.begin(), rekord.end()) {}
    ~KopiaRekordu();
    KopiaRekordu(const KopiaRekordu&) = delete;
    KopiaRekordu& operator=(const KopiaRekordu&) = delete;
    void Zapisany() { zapisany_ = true; }

private:
    std::span<std::string> rekord_;
    std::vector<std::string> kopia_;
    bool zapisany_ = false;
};

struct OpisProgramowania {
    QLineEdit* numer;                        // Edit1, the record number
    QPushButton* programuj;                  // BitBtn2 (nullptr: the member connects its own)
    QWidget* poEnter = nullptr;              // Enter in the number edit moves the focus here (nullptr: stays)
    formy::Nazwa pytanie = "GroupBox1";      // the statistics question
    bool zPytaniem = true;                   // false: the database has no statistics question
    bool zerujBezPytania = false;            // a write without the question zeroes the statistics
    // The register's database-state answer ("$w") in place of the scan: on showing it proposes
    // its first free number (1 when record 1 is free), after a write its first free number;
    // before each write it tells whether the typed number is free, and a free number's
    // statistics go as their defaults.
    bool stanZKasy = false;
    bool pustyToJeden = false;               // leaving an empty number edit loads record 1
};

class OknoProgramowaniaBazy : public OknoBazy {
    Q_OBJECT
public:
    using OknoBazy::OknoBazy;

    formy::PolePytania* PytanieStatystyk() const { return pytanie_; }

protected:
    // Called at the end of the member's constructor: connects the number edit and the buttons.
    void Programowanie(OpisProgramowania opis);

    // The controls and the fields of the record written, without the number and the statistics.
    virtual formy::Wiazanie Pola() const = 0;
    // The statistics the register counts: shown, sent as shown or as their default (zeroed).
    virtual formy::Wiazanie Statystyki() const { return {}; }
    // The model code given to the writer; its record type is the record filled and sent.
    virtual std::uint8_t ModelZapisu() const { return ModelKasy.TypKasy; }
    // The records whose names tell whether the number held a record when it was loaded: the
    // model's record, or every record type a member's in-use test reads. Loading a free number
    // empties the name of each of them, so that no record of another model keeps it in use.
    virtual std::vector<std::span<std::string>> RekordyZajetosci() const { return {Rekord()}; }
    // Whether the number held a record when it was loaded: a name in one of those records.
    bool Zajety() const;
    // Whether a number in use asks the statistics question on this model.
    virtual bool PytaOStatystyki() const { return !Statystyki().Pola().empty(); }
    // Fields no control is bound to (codes the window keeps, statistics it does not show),
    // filled after the bound ones; zeroing says whether the statistics go as zeros.
    virtual void Uzupelnij(std::span<std::string> rekord, bool zerujStatystyki) {
        (void)rekord;
        (void)zerujStatystyki;
    }
    // Fields the controls do not hold one to one (a flag from two radio buttons), set after the
    // binding has filled the record to write.
    virtual void UzupelnijRekord(std::span<std::string> /*rekord*/) const {}
    // Whether the controls give a record that can be written; a member that refuses says why.
    // Asked before the question and before every write.
    virtual bool MoznaZapisac() { return true; }

    // Steps a member may change.
    virtual void PrzyPokazaniu() {}  // on showing, before the register check
    virtual void Wczytany();         // the number's record was read: controls := fields
    virtual void Wolny();            // the number is free: controls := defaults, name := ""
    virtual void PoZapisie();        // after a successful write and the next proposal

    void FormShow() override;
    // Showing and hiding the window take the statistics question down unanswered.
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void Edit1Exit();
    // Whether the register has told what the number in the edit holds (its record loaded or the
    // number found free). If not (never read, or read without an answer), it says so, gives the
    // number edit the focus and nothing may be written.
    bool NumerZnany();
    void BitBtn2Click();
    // Writes the record from the controls, the statistics zeroed or as shown; the register is
    // checked first unless the caller has just checked it.
    void Zapisz(bool zerujStatystyki, bool sprawdz = true);
    // The number proposed (the free-number scan, or the register's answer) into the number edit,
    // which gets the focus; after a write or on showing.
    void ProponujNumer(bool poZapisie = false);

    QLineEdit* NumerRekordu() const { return opis_.numer; }
    const kv::baza::UkladRekordu* UkladZapisu() const;
    // The field of a meaning (a field name of the records) in the record written; std::logic_error
    // when that record has no such field.
    std::size_t PoleZapisu(std::string_view nazwa) const;

private:
    OpisProgramowania opis_{};
    formy::PolePytania* pytanie_ = nullptr;
    PamiecWczytania wczytanie_{this};
};

// ---- READ and DELETE from a list ----

enum class TekstListy {
    Pusty,              // ""
    PierwszyOdczytany,  // the name of the first record read, which is shown; none read: "" and "---"
    PierwszyElement,    // the name element 1 holds
    BezZmiany,
};

struct PolitykaListy {
    TekstListy poPokazaniu = TekstListy::PierwszyOdczytany;
    TekstListy poKasowaniu = TekstListy::Pusty;
    bool resetPrzyPokazaniu = false;   // labels "---" and the list text "" before the check
    bool fokusPrzyPokazaniu = true;    // the list gets the focus on showing
    bool pustyWyborOdrzucony = true;   // delete with an empty list text: "Błąd interfejsu"
    bool fokusPoKasowaniu = true;      // after the confirmation the list gets the focus
    bool pustyTekstPoKasowaniu = true; // and its text := ""

    // The same policy with the list focused on showing and after the confirmation, or not.
    constexpr PolitykaListy Fokus(bool przyPokazaniu, bool poKasowaniu) const {
        PolitykaListy p = *this;
        p.fokusPrzyPokazaniu = przyPokazaniu;
        p.fokusPoKasowaniu = poKasowaniu;
        return p;
    }
};

// The policies the databases' lists follow, by what they do (the focus set with Fokus()).
// The first record read is shown at once; a delete with an empty list text is refused and
// leaves the text empty (packages).
inline constexpr PolitykaListy kPierwszyPokazany{};
// Every showing starts from "---" and an empty list text until a record is picked (discounts,
// payment forms).
inline constexpr PolitykaListy kPustaDoWyboru{.poPokazaniu = TekstListy::Pusty, .resetPrzyPokazaniu = true};
// Showing starts from "---"; after each scan the list text is record 1's name while the labels
// stay "---"; a delete asks without looking at the text and leaves the text the scan set. The
// focus is not moved (drivers, VOLO discounts; cashiers and goods groups focus the list).
inline constexpr PolitykaListy kNazwaPierwszego{.poPokazaniu = TekstListy::PierwszyElement,
                                                .poKasowaniu = TekstListy::PierwszyElement,
                                                .resetPrzyPokazaniu = true,
                                                .fokusPrzyPokazaniu = false,
                                                .pustyWyborOdrzucony = false,
                                                .fokusPoKasowaniu = false,
                                                .pustyTekstPoKasowaniu = false};

struct OpisListy {
    formy::ListaRozwijana* lista;                          // ComboBox1, editable
    QLabel* numer;                                         // the label of the record number
    MapaEtykiet etykiety;                                  // every value label, the number's included
    std::function<std::span<std::string>(int k)> element;  // the list element of record k, current model
    PolitykaListy polityka = {};
    QPushButton* kasuj = nullptr;                          // BitBtn2 of a delete dialog
    formy::Nazwa pytanie = "GroupBox1";                    // its confirmation
};

class OknoListyBazy : public OknoBazy {
    Q_OBJECT
public:
    using OknoBazy::OknoBazy;
    ~OknoListyBazy() override;

    formy::PolePytania* PytanieKasowania() const { return pytanie_; }

protected:
    // Called at the end of the member's constructor.
    void Lista(OpisListy opis);

    void FormShow() override;
    void ComboBox1Change();
    void BitBtn2Click();
    void BitBtn3Click();
    // The list scan; the first number read, 0 when none.
    int SkanujListe();
    void PokazElement(int k);
    const OpisListy& Opis() const { return opis_; }

private:
    void UstawTekst(TekstListy t, int pierwszy);
    OpisListy opis_{};
    formy::PolePytania* pytanie_ = nullptr;
};

// ---- READ and DELETE by a typed number ----

struct PolitykaNumeru {
    bool resetBezKasy = true;    // a failed register check: the labels "---"
    bool resetPoBledzie = false; // a read the register refused: the labels "---"
    bool fokusNaNumer = false;   // the number edit gets the focus after the read button (whatever
                                 // came of it) unless the confirmation is shown
};

struct OpisNumeru {
    QLineEdit* numer;        // Edit1
    QPushButton* czytaj;     // BitBtn2
    MapaEtykiet etykiety;    // the value labels, filled from the global record
    bool kasowanie = false;  // a delete dialog: the confirmation follows a good read
    formy::Nazwa pytanie = "GroupBox1";
    QSize rozmiarPytania = {};  // the confirmation's size when the record is shown inside it
    PolitykaNumeru polityka = {};
};

class OknoNumeruBazy : public OknoBazy {
    Q_OBJECT
public:
    using OknoBazy::OknoBazy;

    formy::PolePytania* PytanieKasowania() const { return pytanie_; }

protected:
    void Numer(OpisNumeru opis);

    // Reads record n with the register's errors shown; 0 when read.
    virtual std::int32_t Czytaj(int n);
    // A good read of record n: the labels.
    virtual void Przeczytany(int n);
    // The number a confirmed delete deletes after a good read of typed number n.
    virtual int NumerDoKasowania(int n) { return n; }
    // After a confirmed delete the register accepted: the clock query, labels "---", focus
    // on the number.
    virtual void PoKasowaniu();

    void BitBtn2Click();
    void BitBtn3Click();
    const OpisNumeru& Opis() const { return opis_; }
    // The value labels (a member may make them after the confirmation box, inside it).
    MapaEtykiet& Etykiety() { return opis_.etykiety; }
    // The value labels, for a member that makes them after Numer() (inside the confirmation).
    void UstawEtykiety(MapaEtykiet etykiety) { opis_.etykiety = std::move(etykiety); }
    // The number read last, which a confirmed delete deletes (0: none).
    int Przeczytany() const { return przeczytany_; }

private:
    OpisNumeru opis_{};
    formy::PolePytania* pytanie_ = nullptr;
    int przeczytany_ = 0;
};

}  // namespace bazy
