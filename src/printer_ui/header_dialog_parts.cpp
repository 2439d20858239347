/*
 * Builds the parts that both header dialogs share: ten line edits with their read-only counts, a
 * total and its caption, arrow-key movement between the lines, the character counts, and small
 * painted pictures above the check-box columns. PolaLiniiNaglowka places every widget from one
 * UkladLinii and hands the created edits back through its reference arguments, so the caller's
 * arrays are what the handlers read afterwards. A count is the size of the line's text after
 * formy::ZQt, and the total adds the same sizes. GlifKolumny puts an ObrazGlifu on the form, and
 * that widget repaints its picture from the Glif it keeps.
 */
#include "printer_ui/header_dialog_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/focus.h"
#include "forms/form.h"
#include "forms/text_bridge.h"

namespace {

// Disabled and frameless, so it reads like a label; its "0" stays until a caller writes a count.
QLineEdit* PoleLicznika(QWidget* okno, const formy::Nazwa& nazwa, QRect miejsce) {
    QLineEdit* e = formy::Pole(okno, nazwa, miejsce);
    e->setEnabled(false);
    e->setFrame(false);
    e->setText("0");
    return e;
}

class ObrazGlifu : public QWidget {
public:
    ObrazGlifu(QWidget* rodzic, Glif glif) : QWidget(rodzic), glif_(glif) {}

protected:
    // Everything is drawn in navy with a 1.6 px pen, inside the widget's rect shrunk by one pixel
    // on each side.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor kolor = formy::KolorVcl(formy::clNavy);
        p.setPen(QPen(kolor, 1.6));
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        const qreal cx = r.center().x();
        switch (glif_) {
            case Glif::Wysrodkowanie: {
                // Four lines of different lengths, each centred.
                const qreal dlugosci[] = {0.9, 0.5, 0.75, 0.4};
                for (int i = 0; i < 4; ++i) {
                    // The four lines sit at 1/5 to 4/5 of the height; with a height of 20 that is
                    // top + 4, 8, 12 and 16, and with a width of 20 the first line reaches 9 px
                    // each side of the centre.
                    const qreal y = r.top() + r.height() * (i + 1) / 5.0;
                    const qreal pol = r.width() * dlugosci[i] / 2;
                    p.drawLine(QPointF(cx - pol, y), QPointF(cx + pol, y));
                }
                break;
            }
            case Glif::Pogrubienie: Litera(p, r, "B", true, false, false); break;
            case Glif::Kursywa: Litera(p, r, "I", true, true, false); break;
            case Glif::Podkreslenie: Litera(p, r, "U", true, false, true); break;
            case Glif::Wysokie: {
                // The h fills the left 60 percent, and the arrow runs at one fifth of the width
                // from the right edge, e.g. 4 px in from the right on a 20 px width.
                Litera(p, r.adjusted(0, 0, -r.width() * 0.4, 0), "h", true, false, false);
                const qreal x = r.right() - r.width() * 0.2;
                StrzalkaPodwojna(p, QPointF(x, r.top() + 1), QPointF(x, r.bottom() - 1));
                break;
            }
            case Glif::Szerokie: {
                // The W's box is 2 px wider on each side and loses its bottom quarter, where the
                // horizontal arrow runs at 90 percent of the height.
                Litera(p, r.adjusted(-2, -1, 2, -r.height() * 0.25), "W", true, false, false);
                const qreal y = r.bottom() - r.height() * 0.1;
                StrzalkaPodwojna(p, QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
                break;
            }
        }
    }

private:
    static void Litera(QPainter& p, const QRectF& r, const char* litera, bool gruba, bool kursywa, bool podkreslona) {
        QFont f = p.font();
        // The font is 85 percent of the rect height in pixels and stays set on the painter for the
        // rest of this paint event.
        f.setPixelSize(int(r.height() * 0.85));
        f.setBold(gruba);
        f.setItalic(kursywa);
        f.setUnderline(podkreslona);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(litera));
    }

    // A line with an arrow head at each end.
    static void StrzalkaPodwojna(QPainter& p, QPointF a, QPointF b) {
        p.drawLine(a, b);
        // d is the direction from a to b scaled to 4 px, and max(1.0, ...) keeps a zero-length
        // line from dividing by zero; n is d turned a quarter. For a vertical line d = (0, 4) and
        // n = (-4, 0), so the head at a is the triangle a, a + (-3.2, 4), a + (3.2, 4).
        const QPointF d = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y())) * 4;
        const QPointF n(-d.y(), d.x());
        // The head at a points along d and the head at b along -d, so both tips sit on the ends;
        // each is filled in the pen colour.
        for (const auto& [koniec, kierunek] : {std::pair{a, d}, std::pair{b, -d}}) {
            QPainterPath grot;
            grot.moveTo(koniec);
            grot.lineTo(koniec + kierunek + n * 0.8);
            grot.lineTo(koniec + kierunek - n * 0.8);
            grot.closeSubpath();
            p.fillPath(grot, p.pen().color());
        }
    }

    Glif glif_;
};

}  // namespace

void PolaLiniiNaglowka(QWidget* okno, const UkladLinii& u, std::array<QLineEdit*, 10>& linie,
                       std::array<QLineEdit*, 10>& liczniki, QLineEdit*& razem, QLabel*& podpis) {
    for (int k = 0; k < 10; ++k) {
        const int y = u.gora + k * u.krok;
        formy::Pole(okno, formy::Nazwa(linie[k], formy::Nr("Edit", k + 1)), {u.xLinii, y, u.szerokosc, 21}, 40);
        PoleLicznika(okno, formy::Nazwa(liczniki[k], formy::Nr("Edit", k + 11)), {u.xLicznika, y, 40, 21});
    }
    const int y = u.gora + 10 * u.krok + 6;
    razem = PoleLicznika(okno, "Edit21", {u.xLicznika, y, 40, 21});
    podpis = formy::Etykieta(okno, "Label2", 0, y + 3, "Całkowita liczba znaków w nagłówku : ");
    // The caption is created at x 0 and then moved once its width is known, so its right edge ends
    // 6 px left of the total.
    podpis->move(u.xLicznika - 6 - podpis->width(), y + 3);
    for (int k = 0; k < 10; ++k) {
        // The lambdas keep the array's data pointer and read the neighbour only when the key is
        // pressed, so the caller's array must outlive the line edits.
        QLineEdit* const* l = linie.data();
        if (k < 9) formy::PrzyKlawiszu(linie[k], Qt::Key_Down, [l, k] { l[k + 1]->setFocus(); });
        if (k > 0) formy::PrzyKlawiszu(linie[k], Qt::Key_Up, [l, k] { l[k - 1]->setFocus(); });
    }
}

QString ZnakiLinii(const QLineEdit* linia) { return QString::number(formy::ZQt(linia->text()).size()); }

QString ZnakiNaglowka(const std::array<QLineEdit*, 10>& linie) {
    std::size_t razem = 0;
    for (const QLineEdit* e : linie) razem += formy::ZQt(e->text()).size();
    return QString::number(razem);
}

QWidget* GlifKolumny(QWidget* rodzic, const formy::Nazwa& nazwa, QRect miejsce, Glif glif) {
    // A formy::Formularz gets the picture on its Klient() widget; any other parent is used as
    // given.
    if (auto* f = qobject_cast<formy::Formularz*>(rodzic)) rodzic = f->Klient();
    auto* w = new ObrazGlifu(rodzic, glif);
    nazwa.Nadaj(w);
    w->setGeometry(miejsce);
    // Clicks pass through the picture to whatever lies beneath it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}
