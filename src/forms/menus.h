#pragma once
// A menu as one description: each item its name (KV(member) sets the member too), its text and
// what it does; a submenu its items. Every handler is connected through formy::Obsluz, so it
// runs through formy::Bezpiecznie (an exception is shown, and the handler is one action of the
// person), and an item of a main window whose menu is guarded (forms/worker.h, StrzezMenu) is
// refused while a database worker runs.
//
//     formy::DodajMenu(Menu(), {
//         {KV(Wybrurzdzenia1), "Wybór urządzenia"},              // connected by the window itself
//         {KV(Raporty1), "Raporty", {                            // a submenu (QAction* or QMenu* member)
//             {KV(Raportdobowy1), "Raport dobowy", [this] { Raportdobowy1Click(); }},
//             formy::Separator("N1"),
//             {KV(Stankasy1), "Stan kasy", [this] { Stankasy1Click(); }},
//         }},
//     });
#include <QString>
#include <functional>
#include <vector>

#include "forms/name.h"

class QAction;
class QMenu;
class QMenuBar;

namespace formy {

class PozycjaMenu {
public:
    // A plain item; without a handler the window connects the item itself.
    PozycjaMenu(Nazwa nazwa, QString tekst, std::function<void()> akcja = {})
        : nazwa_(std::move(nazwa)), tekst_(std::move(tekst)), akcja_(std::move(akcja)) {}
    // A submenu and its items.
    PozycjaMenu(Nazwa nazwa, QString tekst, std::vector<PozycjaMenu> pozycje)
        : nazwa_(std::move(nazwa)), tekst_(std::move(tekst)), pozycje_(std::move(pozycje)), podmenu_(true) {}

private:
    friend PozycjaMenu Separator(Nazwa nazwa);
    friend void DodajMenu(QMenuBar* pasek, const std::vector<PozycjaMenu>& pozycje);
    friend void DodajMenu(QMenu* menu, const std::vector<PozycjaMenu>& pozycje);
    explicit PozycjaMenu(Nazwa nazwa) : nazwa_(std::move(nazwa)), separator_(true) {}
    // Adds the items to a menu bar or a menu (alike, but through no common base).
    static void Dodaj(QWidget* cel, const std::vector<PozycjaMenu>& pozycje);

    Nazwa nazwa_;
    QString tekst_;
    std::function<void()> akcja_;
    std::vector<PozycjaMenu> pozycje_;
    bool podmenu_ = false;
    bool separator_ = false;
};

// A separator line, named as the design names it.
PozycjaMenu Separator(Nazwa nazwa);

// Adds the items, in order, to a menu bar or a menu.
void DodajMenu(QMenuBar* pasek, const std::vector<PozycjaMenu>& pozycje);
void DodajMenu(QMenu* menu, const std::vector<PozycjaMenu>& pozycje);

// Enables or disables every item given.
void Wlacz(const std::vector<QAction*>& pozycje, bool wlaczone);

}  // namespace formy
