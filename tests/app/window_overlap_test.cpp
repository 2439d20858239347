// Every window of the program, created as the start-up creates them: no visible caption (a
// label, a check box's or a radio button's text) may lie over a visible input control (an
// edit, a list, an up-down, a date or time edit, a button, a grid) of the same window, where it
// would hide the control or take its clicks. Whatever controls a window has are checked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "all_windows_fixture.h"
#include "app/startup.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/widgets.h"

namespace {

// Pairs known to overlap in windows that are still being written, each (window, caption,
// control). The check itself stays whole: a pair listed here that no longer overlaps fails the
// test too, so that it is taken off the list when its window is fixed.
const std::set<std::tuple<std::string, std::string, std::string>> kZnaneNakladania = {};

std::string Nazwa(const QWidget* w) {
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
}

bool Kontrolka(const QWidget* w) {
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const formy::GoraDol*>(w);
}

QString Podpis(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->text();
    return {};
}

// Inside a control (the edit of a list, the buttons of an up-down, the header of a grid): part of
// that control, not a control or caption of the window.
bool WewnatrzKontrolki(const QWidget* w, const QWidget* okno) {
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (Kontrolka(p)) return true;
    return false;
}

struct Miejsce {
    const QWidget* w;
    QRect r;  // in the window's coordinates
};

class WindowOverlap : public testy::WszystkieOkna {};

TEST_F(WindowOverlap, NoVisibleCaptionCoversAVisibleControl) {
    const auto okna = Okna();
    ASSERT_FALSE(okna.empty());
    std::set<std::tuple<std::string, std::string, std::string>> znalezione;
    std::ostringstream nowe;
    for (formy::Formularz* okno : okna) {
        std::vector<Miejsce> podpisy, kontrolki;
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(okno) || w->width() <= 0 || w->height() <= 0 || WewnatrzKontrolki(w, okno)) continue;
            const QRect r(w->mapTo(okno, QPoint(0, 0)), w->size());
            if (Kontrolka(w))
                kontrolki.push_back({w, r});
            else if (!Podpis(w).isEmpty())
                podpisy.push_back({w, r});
        }
        for (const Miejsce& p : podpisy)
            for (const Miejsce& k : kontrolki) {
                if (!p.r.intersects(k.r)) continue;
                const auto para = std::tuple(okno->objectName().toStdString(), Nazwa(p.w), Nazwa(k.w));
                znalezione.insert(para);
                if (kZnaneNakladania.count(para)) continue;
                const QRect c = p.r.intersected(k.r);
                nowe << okno->objectName().toStdString() << ": caption " << Nazwa(p.w) << " \""
                     << Podpis(p.w).toStdString() << "\" at (" << p.r.x() << ", " << p.r.y() << ", " << p.r.width()
                     << " x " << p.r.height() << ") covers " << Nazwa(k.w) << " ("
                     << k.w->metaObject()->className() << ") at (" << k.r.x() << ", " << k.r.y() << ", "
                     << k.r.width() << " x " << k.r.height() << "), " << c.width() << " x " << c.height()
                     << " pixels\n";
            }
    }
    if (!nowe.str().empty()) ADD_FAILURE() << "captions over controls:\n" << nowe.str();
    for (const auto& para : kZnaneNakladania)
        EXPECT_TRUE(znalezione.count(para)) << std::get<0>(para) << ": " << std::get<1>(para) << " no longer covers "
                                            << std::get<2>(para) << "; take the pair off kZnaneNakladania";
}

}  // namespace
