#pragma once
// Records to controls and back. Records hold Windows-1250 texts (core/records.h); controls
// hold QString; the binding converts at that edge. A binding is a list of (control, field,
// default text, form):
//
//     formy::Wiazanie pola{{Edit2, 0}, {Edit3, 1}, {Edit4, 2, "00,00"}, {Edit5, 3, "00,00"},
//                          {CheckBox1, 5, "0", formy::Postac::Flaga}};
//     pola.ZRekordu(Rekord<S_K_DB_OPAKOWANIA>);   // controls := fields
//     pola.DoRekordu(Rekord<S_K_DB_OPAKOWANIA>);  // fields := controls, as typed
//     pola.Domyslne();                            // controls := default texts
//     if (pola.Rowne(rekord)) ...                 // every control equals its field exactly
//
// A window that resets its controls at more than one moment gives each entry the moments (bits
// the window defines, e.g. bazy::chwila) its default belongs to, and a control with no field (a
// label, a control the model's record lacks) an entry with only a default:
//     pola.Dodaj({ComboBox2, 7, "A", formy::Postac::Tekst, chwila::Pokazanie | chwila::Wolny});
//     pola.Dodaj({ComboBox2, formy::kBezPola, "", formy::Postac::Tekst, chwila::PoZapisie});
//     pola.Domyslne(chwila::PoZapisie);           // ComboBox2 := ""
//
// A run of controls bound to consecutive fields (the seven rate edits to fields 13..19):
//     formy::ZRekordu(Edit, StatusUrzadzenia, 13);
//     if (formy::Rowne(Edit, StatusUrzadzenia, 13)) return GroupBox1->Pokaz();
//     formy::DoRekordu(Edit, Rekord<S_D_SETPTU>, 0);
//     formy::ZRekorduLub(Aktywne, odczyt == kv::WynikWymiany::Odpowiedz, StawkiPTU, 0, "-----");
// A record is anything with operator[](index) giving std::string (RekordTekstowy and the
// database records).
#include <QString>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/text_bridge.h"

class QWidget;

namespace formy {

enum class Postac {
    Tekst,  // the control's text (edit, label, list, memo) as it stands
    Flaga,  // a check box or radio button: checked is "1", unchecked "0" (a field "1" checks it)
    FlagaScisla,  // the same, but only a field "1" or "0" sets it: any other leaves it as it is
};

// The field of an entry that only holds a default: loads, writes and comparisons pass it by.
inline constexpr std::size_t kBezPola = static_cast<std::size_t>(-1);
// Every moment a default can be put in (an entry's default, Domyslne()).
inline constexpr unsigned kZawsze = ~0u;

// The field value a control holds, and setting a control from a field value (Windows-1250).
std::string WartoscKontrolki(const QWidget* kontrolka, Postac postac = Postac::Tekst);
void UstawWartoscKontrolki(QWidget* kontrolka, const std::string& wartosc, Postac postac = Postac::Tekst);

struct PolePowiazane {
    QWidget* kontrolka;
    std::size_t pole;
    QString domyslny = {};
    Postac postac = Postac::Tekst;
    unsigned kiedy = kZawsze;  // the moments Domyslne() puts the default in (0: never)
};

class Wiazanie {
public:
    Wiazanie() = default;
    Wiazanie(std::initializer_list<PolePowiazane> pola) : pola_(pola) {}
    Wiazanie& Dodaj(PolePowiazane p) {
        pola_.push_back(p);
        return *this;
    }

    template <class R>
    void ZRekordu(const R& rekord) const {
        for (const auto& p : pola_)
            if (p.pole != kBezPola) UstawWartoscKontrolki(p.kontrolka, rekord[p.pole], p.postac);
    }
    template <class R>
    void DoRekordu(R& rekord) const {
        for (const auto& p : pola_)
            if (p.pole != kBezPola) rekord[p.pole] = WartoscKontrolki(p.kontrolka, p.postac);
    }
    template <class R>
    bool Rowne(const R& rekord) const {
        for (const auto& p : pola_)
            if (p.pole != kBezPola && rekord[p.pole] != WartoscKontrolki(p.kontrolka, p.postac)) return false;
        return true;
    }
    // The defaults of the entries whose moments include `chwila` (every entry when none is named).
    void Domyslne(unsigned chwila = kZawsze) const {
        for (const auto& p : pola_)
            if (p.kiedy & chwila) UstawWartoscKontrolki(p.kontrolka, ZQt(p.domyslny), p.postac);
    }
    // Fields := the entries' default texts, the controls left as they are.
    template <class R>
    void DomyslneDoRekordu(R& rekord) const {
        for (const auto& p : pola_)
            if (p.pole != kBezPola) rekord[p.pole] = ZQt(p.domyslny);
    }
    // Whether an entry is bound to a field of the record.
    bool ZPolami() const {
        for (const auto& p : pola_)
            if (p.pole != kBezPola) return true;
        return false;
    }
    const std::vector<PolePowiazane>& Pola() const { return pola_; }

private:
    std::vector<PolePowiazane> pola_;
};

// Runs of controls (an array or vector of widget pointers) bound to fields od, od + 1, ...
template <class Kontrolki, class R>
void ZRekordu(const Kontrolki& kontrolki, const R& rekord, std::size_t od) {
    for (auto* k : kontrolki) UstawWartoscKontrolki(k, rekord[od++]);
}
// The same when the device sent the record in this showing (odczytany); otherwise every control
// shows `nieodczytany` (the window's mark of a value not read, Windows-1250), so a window never
// shows as the device's what an earlier read left in the record.
template <class Kontrolki, class R>
void ZRekorduLub(const Kontrolki& kontrolki, bool odczytany, const R& rekord, std::size_t od,
                 const std::string& nieodczytany) {
    if (odczytany) return ZRekordu(kontrolki, rekord, od);
    for (auto* k : kontrolki) UstawWartoscKontrolki(k, nieodczytany);
}
template <class Kontrolki, class R>
void DoRekordu(const Kontrolki& kontrolki, R& rekord, std::size_t od) {
    for (auto* k : kontrolki) rekord[od++] = WartoscKontrolki(k);
}
template <class Kontrolki, class R>
bool Rowne(const Kontrolki& kontrolki, const R& rekord, std::size_t od) {
    for (auto* k : kontrolki)
        if (rekord[od++] != WartoscKontrolki(k)) return false;
    return true;
}

}  // namespace formy
