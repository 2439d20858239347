#pragma once
// The base of the dialogs that read, or delete, records chosen from a list of their names. The
// packages read dialog is the plain case:
//
//     TForm37::TForm37() : OknoListyBazy({"Form37", ...}, bazy::BazaKatalogu(kv::baza::Baza::Opakowania)) {
//         ... ComboBox1, Label7..Label11 as rows ...
//         Lista({.lista = ComboBox1, .numer = Label7,
//                .etykiety = {{Label7, 4}, {Label8, 0}, {Label9, 1}, {Label10, 2}, {Label11, 3}},
//                .element = bazy::ElementyListy(kv::baza::Baza::Opakowania)});
//     }
//
// - The list scan appends the name (field 0) of each record read to the list and copies the
//   record into its list element (record number := k); the element of a number not read is
//   emptied, so a deleted record never shows as present. After silence the items read before
//   stay and the elements from the silent number on are emptied.
// - A picked or typed name shows the element of that name (the highest number of equal names);
//   delete asks, then deletes the number the number label shows; a label reading "---" or an
//   empty list text names no record and is refused.
#include <functional>
#include <span>
#include <string>

#include "forms/name.h"
#include "register_ui/databases/database_window.h"
#include "register_ui/databases/label_map.h"

class QLabel;
class QPushButton;

namespace formy {
class ListaRozwijana;
class PolePytania;
}  // namespace formy

namespace bazy {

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

}  // namespace bazy
