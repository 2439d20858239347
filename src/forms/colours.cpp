/*
 * Turns the designs' 0x00BBGGRR numbers into QColor and applies them to widget palettes.
 * UstawKolor fills the background roles in every colour group and stores the number in the "Color"
 * property, which Kolor reads back.
 */
#include "forms/colours.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace formy {

QColor KolorVcl(std::uint32_t bbggrr) {
    // Red comes from the low byte: clRed 0x0000FF gives red 255, green 0, blue 0.
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

void UstawKolor(QWidget* w, std::uint32_t bbggrr) {
    const QColor k = KolorVcl(bbggrr);
    QPalette p = w->palette();
    for (auto rola : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        p.setColor(QPalette::Active, rola, k);
        p.setColor(QPalette::Inactive, rola, k);
        p.setColor(QPalette::Disabled, rola, k);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->setProperty("Color", static_cast<qlonglong>(bbggrr));
}

long long Kolor(const QWidget* w) {
    const QVariant v = w->property("Color");
    // -1 means UstawKolor never ran on this widget.
    return v.isValid() ? v.toLongLong() : -1;
}

void UstawKolorTekstu(QWidget* w, std::uint32_t bbggrr) {
    QPalette p = w->palette();
    const QPalette systemowa = QApplication::palette(w);
    for (auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // clWindowText is not converted; each group gets the application palette's own text colour
        // back.
        if (bbggrr == clWindowText) {
            for (auto grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(grupa, rola, systemowa.color(grupa, rola));
        } else {
            p.setColor(rola, KolorVcl(bbggrr));
        }
    }
    w->setPalette(p);
}

}  // namespace formy
