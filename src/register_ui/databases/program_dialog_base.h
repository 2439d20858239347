#pragma once
// The base of the dialogs that program one record of a database. The packages dialog is the
// plain case:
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
// The number edit's exit loads the record or marks the number free (once something was typed,
// only when the number changed since; PamiecWczytania); the program button writes a free number
// at once and asks the statistics question for one in use; yes writes the statistics zeroed, no
// as shown, cancel nothing; after a write the next free number is proposed. A number the
// register has not told about (not loaded since it was typed or proposed, or its read got no
// answer) is refused, nothing sent. Closing or showing the window takes the question down
// unanswered.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "forms/binding.h"
#include "register_ui/databases/database_window.h"
#include "register_ui/databases/record_load_memory.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace bazy {

// The moments a program dialog puts the defaults of its binding into the controls; an entry of
// the binding names those its default belongs to (every one unless it says).
namespace chwila {
inline constexpr unsigned Pokazanie = 1;  // on showing, where the member's PrzyPokazaniu() asks for it
inline constexpr unsigned Wolny = 2;      // the number left is free
inline constexpr unsigned PoZapisie = 4;  // after a successful write
}  // namespace chwila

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

    // The controls and the fields of the record written, without the statistics, each with its
    // default and the moments it is put in; a control no field holds may come with its default
    // only (formy::kBezPola), and the number edit with no moment where a load shows the number
    // the record holds.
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
    virtual bool PytaOStatystyki() const { return Statystyki().ZPolami(); }
    // Fields no control holds one to one (a flag from two radio buttons, codes the window keeps,
    // statistics it does not show), filled after the binding and the statistics; zeroing says
    // whether the statistics go as zeros.
    virtual void Uzupelnij(std::span<std::string> /*rekord*/, bool /*zerujStatystyki*/) const {}
    // Whether the controls give a record that can be written; a member that refuses says why.
    // Asked before the question and before every write.
    virtual bool MoznaZapisac() { return true; }

    // Steps a member may change.
    virtual void PrzyPokazaniu() {}  // on showing, before the register check
    virtual void Wczytany();         // the number's record was read: controls := fields
    virtual void Wolny();            // the number is free: controls := their free defaults, name := ""
    virtual void PoZapisie();        // after a successful write and the next proposal: controls :=
                                     // their defaults after a write
    // The defaults of the binding and the statistics for the moment (chwila::...).
    void Domyslne(unsigned chwila) const;
    // A free number: every record type of the number (RekordyZajetosci) is marked not in use,
    // its name empty. The base Wolny does it; a member's own Wolny calls it.
    void ZwolnijRekordy() const;

    void FormShow() override;
    // Showing and hiding the window take the statistics question down unanswered.
    void showEvent(QShowEvent* e) override;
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

}  // namespace bazy
