/*
 * Paints the diagram pictures with QPainter from a description. Schemat holds either a cable or a
 * connector panel; on each paint it draws its rounded background and then hands off to RysujKabel
 * or RysujZlacza. Both lay out the widget from the top down in the same way: RysujTytul draws the
 * title and returns the y below it, RysujUwage anchors the note at the bottom and returns its top,
 * and the drawing fills the band between them. A wire's colour comes from kKolory by its index, so
 * its pin circle, box dot and line all match. The three factory functions build the fixed
 * descriptions that the windows show.
 */
#include "common_ui/diagram_drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace schematy {

namespace {

// The palette: background, frame lines, text, grey for unused pins, and the fill of connector
// bodies and boxes.
const QColor kTlo(250, 250, 246);
const QColor kRamka(70, 80, 100);
const QColor kTekst(20, 24, 40);
const QColor kSzary(150, 150, 150);
const QColor kObudowa(222, 226, 234);
// One colour per wire, in order.
const QColor kKolory[] = {QColor(200, 40, 40), QColor(30, 90, 200), QColor(40, 40, 40),
                          QColor(20, 140, 60), QColor(200, 120, 0),  QColor(130, 60, 170)};

// Gap in pixels between the widget's edge and the title, the note and both side columns.
constexpr int kMargines = 14;

// A copy of the widget's own font with only the point size and weight changed, so every drawing
// follows the widget's font family.
QFont Czcionka(const QWidget* w, qreal punkty, bool gruba = false) {
    QFont f = w->font();
    f.setPointSizeF(punkty);
    f.setBold(gruba);
    return f;
}

// The title, wrapped and centred at the top; returns the y below it.
int RysujTytul(QPainter& p, const QWidget* w, const QString& tytul) {
    p.setFont(Czcionka(w, 11, true));
    p.setPen(kTekst);
    // The title may wrap. boundingRect measures the height the title really takes, so the rule
    // sits 8 pixels under its last line. Example: a title whose text ends at y 43 puts the rule at
    // 51 and returns 61.
    const QRect obszar(kMargines, kMargines, w->width() - 2 * kMargines, 60);
    const QRect zajete = p.boundingRect(obszar, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, tytul);
    p.drawText(obszar, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, tytul);
    const int y = zajete.bottom() + 8;
    p.setPen(QPen(kRamka, 1));
    p.drawLine(kMargines, y, w->width() - kMargines, y);
    return y + 10;
}

// The note, wrapped, at the bottom; returns its top.
int RysujUwage(QPainter& p, const QWidget* w, const QString& uwaga) {
    p.setFont(Czcionka(w, 8.5));
    // The note is measured against the full widget height so that a long note wraps completely;
    // its height then sets where it starts. Example: a 300-high widget with a 40-high note gives
    // gora = 300 - 14 - 40 = 246.
    const QRect obszar(kMargines, 0, w->width() - 2 * kMargines, w->height());
    const QRect zajete = p.boundingRect(obszar, Qt::AlignLeft | Qt::TextWordWrap, uwaga);
    const int gora = w->height() - kMargines - zajete.height();
    p.setPen(kTekst);
    p.drawText(QRect(kMargines, gora, obszar.width(), zajete.height()), Qt::AlignLeft | Qt::TextWordWrap, uwaga);
    return gora;
}

// The face of a 9-pin D-sub connector as seen from the front of the PC (pins 1..5 in the upper
// row, 6..9 in the lower row, from left to right), the used pins filled and numbered.
void RysujZlaczeDsub9(QPainter& p, const QWidget* w, QRectF miejsce, const std::vector<Zyla>& zyly) {
    // The body is a trapezoid that narrows at the bottom by 8% of the width on each side.
    const qreal skos = miejsce.width() * 0.08;
    QPolygonF obrys;
    obrys << miejsce.topLeft() << miejsce.topRight()
          << QPointF(miejsce.right() - skos, miejsce.bottom()) << QPointF(miejsce.left() + skos, miejsce.bottom());
    QPainterPath sciezka;
    sciezka.addPolygon(obrys);
    sciezka.closeSubpath();
    p.setPen(QPen(kRamka, 2));
    p.setBrush(kObudowa);
    p.drawPath(sciezka);

    // The pin radius is limited by both the height and the width, so the nine circles fit whatever
    // the box's proportions.
    const qreal r = std::min(miejsce.height() * 0.16, miejsce.width() * 0.06);
    // The slanted inner width is split into 5.5 steps. The upper row sits at 0.75 to 4.75 steps,
    // and the lower row is shifted half a step to 1.25 to 4.25, which centres four pins under
    // five. Example: pin 7 is the second lower pin, i = 1, so it sits at 2.25 steps.
    const qreal krok = (miejsce.width() - 2 * skos) / 5.5;
    p.setFont(Czcionka(w, 7, true));
    for (int pin = 1; pin <= 9; ++pin) {
        const bool gorny = pin <= 5;
        const int i = gorny ? pin - 1 : pin - 6;
        const qreal x = miejsce.left() + skos + krok * (gorny ? 0.75 + i : 1.25 + i);
        const qreal y = miejsce.top() + miejsce.height() * (gorny ? 0.32 : 0.70);
        // A pin is filled when some wire uses it, in the colour of that wire's index in zyly.
        // Wires with pin 0 never match, and when two wires share a pin the first one gives the
        // colour.
        const auto z = std::find_if(zyly.begin(), zyly.end(), [pin](const Zyla& z) { return z.pin == pin; });
        const bool uzyty = z != zyly.end();
        p.setPen(QPen(uzyty ? kTekst : kSzary, 1));
        p.setBrush(uzyty ? kKolory[(z - zyly.begin()) % std::size(kKolory)] : QColor(Qt::white));
        p.drawEllipse(QPointF(x, y), r, r);
        p.setPen(uzyty ? QColor(Qt::white) : kSzary);
        p.drawText(QRectF(x - r, y - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(pin));
    }
}

// A box with a heading and one row per wire; returns the y of each row's middle.
std::vector<qreal> RysujKoniec(QPainter& p, const QWidget* w, QRectF miejsce, const QString& nazwa,
                               const std::vector<Zyla>& zyly, bool lewy, bool zPinami) {
    p.setPen(QPen(kRamka, 2));
    p.setBrush(kObudowa);
    p.drawRoundedRect(miejsce, 6, 6);
    p.setFont(Czcionka(w, 9, true));
    p.setPen(kTekst);
    // The top 30 pixels hold the end's name; the rest is split evenly into one row per wire.
    const qreal naglowek = 30;
    p.drawText(QRectF(miejsce.left() + 4, miejsce.top() + 2, miejsce.width() - 8, naglowek - 4),
               Qt::AlignCenter | Qt::TextWordWrap, nazwa);
    std::vector<qreal> srodki;
    // With an empty wire list the divisor is 1 rather than 0; no rows are drawn and an empty
    // vector is returned.
    const qreal wiersz = (miejsce.height() - naglowek - 6) / static_cast<qreal>(std::max<std::size_t>(zyly.size(), 1));
    p.setFont(Czcionka(w, 9));
    for (std::size_t i = 0; i < zyly.size(); ++i) {
        const qreal y = miejsce.top() + naglowek + wiersz * (static_cast<qreal>(i) + 0.5);
        srodki.push_back(y);
        QString tekst = lewy ? zyly[i].lewy : zyly[i].prawy;
        // On the PC end the pin number goes before the signal, as in "pin 2   RxD".
        if (zPinami) tekst = QStringLiteral("pin %1   %2").arg(zyly[i].pin).arg(tekst);
        const QRectF pole(miejsce.left() + 8, y - wiersz / 2, miejsce.width() - 16, wiersz);
        p.drawText(pole, Qt::AlignVCenter | (lewy ? Qt::AlignLeft : Qt::AlignRight), tekst);
        // The wire leaves the box at this point.
        p.setBrush(kKolory[i % std::size(kKolory)]);
        p.setPen(Qt::NoPen);
        // The dot sits on the box edge that faces the other box (the right edge of the left box,
        // the left edge of the right box), close to where the wire line starts.
        const qreal x = lewy ? miejsce.right() : miejsce.left();
        p.drawEllipse(QPointF(x, y), 3.5, 3.5);
        p.setPen(kTekst);
    }
    return srodki;
}

void RysujStrzalke(QPainter& p, QPointF czubek, bool wPrawo) {
    // The arrowhead's base lies 9 pixels behind its tip, opposite to the way it points; the
    // caller's current brush fills it.
    const qreal d = wPrawo ? -9 : 9;
    QPolygonF grot;
    grot << czubek << QPointF(czubek.x() + d, czubek.y() - 5) << QPointF(czubek.x() + d, czubek.y() + 5);
    p.drawPolygon(grot);
}

void RysujKabel(QPainter& p, const QWidget* w, const OpisKabla& k) {
    int y = RysujTytul(p, w, k.tytul);
    const int dol = RysujUwage(p, w, k.uwaga) - 10;
    // Each end box takes a third of the width, kept between 120 and 180 pixels; the right box is
    // flush with the right margin.
    const int kolumna = std::clamp(w->width() / 3, 120, 180);
    // Only the x and the width of these rectangles are used; each drawing supplies its own y and
    // height.
    const QRectF lewa(kMargines, 0, kolumna, 0);
    const QRectF prawa(w->width() - kMargines - kolumna, 0, kolumna, 0);

    if (k.lewyToPc) {
        // The connector face takes 22% of the free height, kept between 36 and 64 pixels. The face
        // and its caption push y down before the boxes are placed.
        const qreal wys = std::clamp((dol - y) * 0.22, 36.0, 64.0);
        RysujZlaczeDsub9(p, w, QRectF(lewa.left() + 6, y, kolumna - 12, wys), k.zyly);
        y += static_cast<int>(wys) + 4;
        p.setFont(Czcionka(w, 8));
        p.setPen(kTekst);
        const QRectF podpis(lewa.left(), y, kolumna, 30);
        const QString tekst = QStringLiteral("Złącze 9-pin (COM) komputera, widok od przodu");
        p.drawText(podpis, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, tekst);
        y += p.boundingRect(podpis, Qt::AlignHCenter | Qt::TextWordWrap, tekst).height() + 8;
    }

    // Boxes no taller than their rows need, in the middle of the space left.
    const qreal potrzeba = 36 + 38.0 * static_cast<qreal>(k.zyly.size());
    // The boxes want 36 pixels plus 38 per wire, shrunk to the free space but never below 60.
    // Example: five wires want 226; with 300 free the boxes are 226 high and move down by (300 -
    // 226) / 2 = 37.
    const qreal wysokosc = std::max<qreal>(std::min<qreal>(dol - y, potrzeba), 60);
    y += static_cast<int>(std::max<qreal>(0, (dol - y - wysokosc) / 2));
    // Both boxes get the same wires in the same order, so lewe[i] and prawe[i] are the two ends of
    // wire i.
    const auto lewe = RysujKoniec(p, w, QRectF(lewa.left(), y, kolumna, wysokosc), k.lewy, k.zyly, true, k.lewyToPc);
    const auto prawe = RysujKoniec(p, w, QRectF(prawa.left(), y, kolumna, wysokosc), k.prawy, k.zyly, false, false);

    // The lines start 4 pixels outside each box, which leaves the edge dots visible.
    const qreal x1 = lewa.left() + kolumna + 4;
    const qreal x2 = prawa.left() - 4;
    for (std::size_t i = 0; i < k.zyly.size(); ++i) {
        const QColor kolor = kKolory[i % std::size(kKolory)];
        p.setPen(QPen(kolor, 2.5));
        p.setBrush(kolor);
        const QPointF a(x1, lewe[i]);
        const QPointF b(x2, prawe[i]);
        p.drawLine(a, b);
        const QPointF srodek = (a + b) / 2;
        // The arrow sits 6% of the line's length from the middle, toward the direction the data
        // goes; a wire marked Bez gets no arrow.
        const qreal dx = (b.x() - a.x()) * 0.06;
        if (k.zyly[i].kierunek == Kierunek::DoPrawej) RysujStrzalke(p, srodek + QPointF(dx, (b.y() - a.y()) * 0.06), true);
        if (k.zyly[i].kierunek == Kierunek::DoLewej) RysujStrzalke(p, srodek - QPointF(dx, (b.y() - a.y()) * 0.06), false);
    }
}

void RysujZlacza(QPainter& p, const QWidget* w, const OpisZlacz& z) {
    const int y = RysujTytul(p, w, z.tytul);
    const int dol = RysujUwage(p, w, z.uwaga) - 12;

    // The register's connectors in a row on a panel, in the middle of the free space.
    const qreal wolne = dol - y;
    // The panel takes 60% of the free height, kept between 80 and 170 pixels. Together with the
    // 26-pixel heading above it, the panel is centred in the free band.
    const qreal wysPanelu = std::clamp(wolne * 0.6, 80.0, 170.0);
    const qreal gora = y + (wolne - wysPanelu - 26) / 2;
    p.setFont(Czcionka(w, 9, true));
    p.setPen(kTekst);
    p.drawText(QRectF(kMargines, gora, w->width() - 2 * kMargines, 20), Qt::AlignHCenter,
               QStringLiteral("%1: złącza (widok poglądowy)").arg(z.urzadzenie));
    const QRectF panel(kMargines + 6, gora + 26, w->width() - 2 * kMargines - 12, wysPanelu);
    p.setPen(QPen(kRamka, 2));
    p.setBrush(kObudowa);
    p.drawRoundedRect(panel, 10, 10);

    // An empty connector list still counts as one slot, so the width is never divided by zero; the
    // loop then draws nothing.
    const int n = std::max<int>(static_cast<int>(z.zlacza.size()), 1);
    const qreal szer = panel.width() / n;
    // Each connector gets an equal slot. Its socket is 60% of the slot's width, at most 56 wide
    // and 34 high, and sits 22% of the way down the panel with its name wrapped underneath.
    const qreal gniazdoW = std::min<qreal>(szer * 0.6, 56);
    const qreal gniazdoH = std::min<qreal>(panel.height() * 0.3, 34);
    p.setFont(Czcionka(w, 8.5));
    for (int i = 0; i < static_cast<int>(z.zlacza.size()); ++i) {
        const qreal cx = panel.left() + szer * (i + 0.5);
        const QRectF gniazdo(cx - gniazdoW / 2, panel.top() + panel.height() * 0.22, gniazdoW, gniazdoH);
        const QColor kolor = kKolory[static_cast<std::size_t>(i) % std::size(kKolory)];
        p.setPen(QPen(kRamka, 1.5));
        p.setBrush(QColor(Qt::white));
        p.drawRoundedRect(gniazdo, 4, 4);
        p.setBrush(kolor);
        p.setPen(Qt::NoPen);
        // A coloured inset 6 pixels inside the white socket outline gives the connector its
        // colour.
        p.drawRoundedRect(gniazdo.adjusted(6, 6, -6, -6), 3, 3);
        p.setPen(QPen(kTekst, 1));
        const QRectF podpis(cx - szer / 2 + 3, gniazdo.bottom() + 8, szer - 6, panel.bottom() - gniazdo.bottom() - 12);
        p.drawText(podpis, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, z.zlacza[i]);
    }
}

// The note shared by every PC-to-device cable.
const QString kUwagaUrzadzenia = QStringLiteral(
    "Po stronie urządzenia podano tylko nazwy sygnałów: numery wyprowadzeń jego złącza podaje "
    "dokumentacja serwisowa urządzenia. Linie RTS i CTS są potrzebne przy kontroli przepływu RTS/CTS; "
    "przy Xon/Xoff wystarczą TxD, RxD i GND.");

}  // namespace

OpisKabla KabelKomputera(const QString& tytul, const QString& urzadzenie) {
    // The PC is the left end, with its 9-pin numbers. Each row gives the PC signal, the device
    // signal it meets and the direction of the data. Example: pin 3, TxD on the PC, feeds RxD on
    // the device, so the data goes to the right.
    return {tytul,
            QStringLiteral("Komputer PC"),
            true,
            urzadzenie,
            {{2, QStringLiteral("RxD"), QStringLiteral("TxD"), Kierunek::DoLewej},
             {3, QStringLiteral("TxD"), QStringLiteral("RxD"), Kierunek::DoPrawej},
             {5, QStringLiteral("GND"), QStringLiteral("GND"), Kierunek::Bez},
             {7, QStringLiteral("RTS"), QStringLiteral("CTS"), Kierunek::DoPrawej},
             {8, QStringLiteral("CTS"), QStringLiteral("RTS"), Kierunek::DoLewej}},
            kUwagaUrzadzenia};
}

OpisKabla KabelKasaModem(const QString& tytul) {
    // The left end is not a PC, so every pin is 0 and no connector face is drawn; the arrows still
    // show each signal's direction.
    return {tytul,
            QStringLiteral("Kasa"),
            false,
            QStringLiteral("Modem"),
            {{0, QStringLiteral("TxD"), QStringLiteral("TxD"), Kierunek::DoPrawej},
             {0, QStringLiteral("RxD"), QStringLiteral("RxD"), Kierunek::DoLewej},
             {0, QStringLiteral("GND"), QStringLiteral("GND"), Kierunek::Bez},
             {0, QStringLiteral("RTS"), QStringLiteral("RTS"), Kierunek::DoPrawej},
             {0, QStringLiteral("CTS"), QStringLiteral("CTS"), Kierunek::DoLewej}},
            QStringLiteral("Modem odbiera dane na linii TxD i nadaje na RxD, dlatego każdy sygnał kasy łączy się "
                           "z sygnałem modemu o tej samej nazwie. Numery wyprowadzeń złącza kasy podaje dokumentacja "
                           "serwisowa kasy, złącza modemu jego dokumentacja.")};
}

OpisZlacz ZlaczaKasy(const QString& tytul, const QString& model) {
    return {tytul,
            QStringLiteral("Kasa ") + model,
            {QStringLiteral("Komputer PC"), QStringLiteral("Modem"), QStringLiteral("Czytnik kodów kreskowych"),
             QStringLiteral("Szuflada"), QStringLiteral("Zasilacz")},
            QStringLiteral("Złącza opisano według ich przeznaczenia. Rozmieszczenie i wyprowadzenia złącz w danym "
                           "modelu podaje dokumentacja serwisowa kasy.")};
}

Schemat::Schemat(QWidget* rodzic, Opis opis) : QWidget(rodzic), opis_(std::move(opis)) {}

QString Schemat::Tytul() const {
    // Both description types have a tytul, so one generic lambda reads it whichever type is held.
    return std::visit([](const auto& o) { return o.tytul; }, opis_);
}

void Schemat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRamka, 1));
    p.setBrush(kTlo);
    // The half-pixel inset keeps the antialiased 1-pixel frame fully inside the widget instead of
    // half cut off at its edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // Any description that is not a cable is a connector panel, because the variant holds only
    // these two types.
    if (const auto* k = std::get_if<OpisKabla>(&opis_))
        RysujKabel(p, this, *k);
    else
        RysujZlacza(p, this, std::get<OpisZlacz>(opis_));
}

}  // namespace schematy
