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
// A run of controls bound to consecutive fields (the seven rate edits to fields 13..19):
//     formy::ZRekordu(Edit, StatusUrzadzenia, 13);
//     if (formy::Rowne(Edit, StatusUrzadzenia, 13)) return GroupBox1->Pokaz();
//     formy::DoRekordu(Edit, Rekord<S_D_SETPTU>, 0);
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
};

// The field value a control holds, and setting a control from a field value (Windows-1250).
std::string WartoscKontrolki(const QWidget* kontrolka, Postac postac = Postac::Tekst);
void UstawWartoscKontrolki(QWidget* kontrolka, const std::string& wartosc, Postac postac = Postac::Tekst);

struct PolePowiazane {
    QWidget* kontrolka;
    std::size_t pole;
    QString domyslny = {};
    Postac postac = Postac::Tekst;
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
        for (const auto& p : pola_) UstawWartoscKontrolki(p.kontrolka, rekord[p.pole], p.postac);
    }
    template <class R>
    void DoRekordu(R& rekord) const {
        for (const auto& p : pola_) rekord[p.pole] = WartoscKontrolki(p.kontrolka, p.postac);
    }
    template <class R>
    bool Rowne(const R& rekord) const {
        for (const auto& p : pola_)
            if (rekord[p.pole] != WartoscKontrolki(p.kontrolka, p.postac)) return false;
        return true;
    }
    void Domyslne() const {
        for (const auto& p : pola_) UstawWartoscKontrolki(p.kontrolka, ZQt(p.domyslny), p.postac);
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
