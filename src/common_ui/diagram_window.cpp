/*
 * Builds a diagram dialog from its list of links. Each link label sits 34 pixels below the
 * previous one, starting at y 70, and each gets its own picture widget at the same place on the
 * right, so only their visibility tells the pictures apart. Clicking a label calls PokazObraz with
 * its picture.
 */
#include "common_ui/diagram_window.h"

#include <QPushButton>

#include "forms/colours.h"
#include "forms/handlers.h"
#include "forms/link_label.h"
#include "forms/rows.h"

namespace {
constexpr QSize kTlo{920, 520};
constexpr QRect kObraz{410, 50, 490, 410};
constexpr std::uint32_t clAqua = 0xFFFF00;
}  // namespace

OknoSchematow::OknoSchematow(const char* nazwa, const std::vector<LaczeSchematu>& lacza)
    : Dialog({.nazwa = nazwa, .tytul = "  Schematy", .naglowek = "SCHEMATY", .tlo = kTlo,
              .gora = QColor(46, 70, 122), .dol = QColor(14, 24, 58)}) {
    formy::UstawKolorTekstu(Naglowek(), formy::clWhite);
    int y = 70;
    for (const auto& l : lacza) {
        auto* lacze = formy::Lacze(this, l.etykieta, 24, y, QString::fromUtf8(l.tekst), formy::clWhite, clAqua);
        auto* obraz = new schematy::Schemat(Klient(), l.rysunek(QString::fromUtf8(l.tekst)));
        obraz->setObjectName(QString::fromUtf8(l.obraz));
        obraz->setGeometry(kObraz);
        // Only the first picture starts visible, because obrazy_ is still empty while the first
        // link is built.
        obraz->setVisible(obrazy_.empty());
        formy::Obsluz(lacze, &formy::EtykietaLacza::clicked, [this, obraz] { PokazObraz(obraz); });
        obrazy_.push_back(obraz);
        y += 34;
    }
    formy::Przyciski(this, {kTlo.width() - 130, kTlo.height() - 44}, {{KV(BitBtn1), "ANULUJ", [this] { close(); }}});
}

void OknoSchematow::PokazObraz(schematy::Schemat* obraz) {
    for (auto* o : obrazy_) o->setVisible(o == obraz);
}
