/*
 * Implements the arrows bound to an edit, the outlined rectangle and the gradient. GoraDol keeps
 * its position within min..max, writes each change into the edit and signals it; each click starts
 * from the edit's number. Ksztalt and Gradient only paint, using the colours given at construction
 * or, for the fill, by UstawWypelnienie.
 */
#include "forms/widgets.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "core/conversion.h"
#include "forms/colours.h"
#include "forms/text_bridge.h"

namespace formy {

GoraDol::GoraDol(QWidget* rodzic, QLineEdit* pole, int min, int max, int pozycja)
    : QWidget(rodzic), pole_(pole), min_(min), max_(max), pozycja_(std::clamp(pozycja, min, max)) {
    gora_ = new QToolButton(this);
    gora_->setObjectName("Gora");
    gora_->setArrowType(Qt::UpArrow);
    dol_ = new QToolButton(this);
    dol_->setObjectName("Dol");
    dol_->setArrowType(Qt::DownArrow);
    connect(gora_, &QToolButton::clicked, this, [this] { Przesun(1); });
    connect(dol_, &QToolButton::clicked, this, [this] { Przesun(-1); });
}

void GoraDol::UstawPozycje(int pozycja) {
    pozycja_ = std::clamp(pozycja, min_, max_);
    // Emitted even when clamping leaves the value as it was: with max 10 and position 10, the up
    // arrow writes 10 and emits 10 again.
    if (pole_) pole_->setText(QString::number(pozycja_));
    emit Zmiana(pozycja_);
}

void GoraDol::Przesun(int o) {
    // The arrows start from what the edit holds when it holds a number, as the bound edit's
    // text is what the window reads.
    int biezaca = pozycja_;
    // If the edit holds no number, biezaca stays pozycja_. With "7" in the edit and a position of
    // 3, the up arrow gives 8.
    if (pole_) kv::SprobujCalkowita(ZQt(pole_->text()), biezaca);
    UstawPozycje(biezaca + o);
}

Ksztalt::Ksztalt(QWidget* rodzic, std::uint32_t wypelnienie, std::uint32_t obramowanie)
    : QWidget(rodzic), wypelnienie_(wypelnienie), obramowanie_(obramowanie) {}

void Ksztalt::UstawWypelnienie(std::uint32_t bbggrr) {
    wypelnienie_ = bbggrr;
    // Asks for a repaint, so the new fill shows at the next paint.
    update();
}

void Ksztalt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(KolorVcl(obramowanie_));
    p.setBrush(KolorVcl(wypelnienie_));
    // A one-pixel outline drawn on the full rectangle would reach one pixel past the right and
    // bottom edges; shrinking by one keeps it inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Gradient::Gradient(QWidget* rodzic, QColor gora, QColor dol) : QLabel(rodzic), gora_(gora), dol_(dol) {}

void Gradient::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Spans from 0 to the current height, so the gradient follows any resize.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, gora_);
    g.setColorAt(1, dol_);
    p.fillRect(rect(), g);
}

}  // namespace formy
