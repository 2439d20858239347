/*
 * Turns PozycjaMenu descriptions into Qt menus: Dodaj walks the items in order, adding a
 * separator, a submenu or an action to a menu bar or a menu, names each through Nazwa, connects
 * handlers through Obsluz and recurses into submenus. Wlacz switches a list of actions on or off
 * together.
 */
#include "forms/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "forms/handlers.h"

namespace formy {

PozycjaMenu Separator(Nazwa nazwa) { return PozycjaMenu(std::move(nazwa)); }

void PozycjaMenu::Dodaj(QWidget* cel, const std::vector<PozycjaMenu>& pozycje) {
    // Only one of these casts can succeed, and every branch below adds to the bar when there is
    // one.
    auto* pasek = qobject_cast<QMenuBar*>(cel);
    auto* menu = qobject_cast<QMenu*>(cel);
    for (const PozycjaMenu& p : pozycje) {
        if (p.separator_) {
            QAction* s = pasek ? pasek->addSeparator() : menu->addSeparator();
            p.nazwa_.Nadaj(s);
        } else if (p.podmenu_) {
            QMenu* m = pasek ? pasek->addMenu(p.tekst_) : menu->addMenu(p.tekst_);
            // The name goes on both the QMenu and its menu action, so a member of either type
            // receives it.
            p.nazwa_.Nadaj({m, m->menuAction()});
            // The submenu's own items are added only after it is named.
            Dodaj(m, p.pozycje_);
        } else {
            QAction* a = pasek ? pasek->addAction(p.tekst_) : menu->addAction(p.tekst_);
            p.nazwa_.Nadaj(a);
            if (p.akcja_) Obsluz(a, p.akcja_);
        }
    }
}

void DodajMenu(QMenuBar* pasek, const std::vector<PozycjaMenu>& pozycje) { PozycjaMenu::Dodaj(pasek, pozycje); }
void DodajMenu(QMenu* menu, const std::vector<PozycjaMenu>& pozycje) { PozycjaMenu::Dodaj(menu, pozycje); }

void Wlacz(const std::vector<QAction*>& pozycje, bool wlaczone) {
    for (QAction* a : pozycje) a->setEnabled(wlaczone);
}

}  // namespace formy
