#include "forms/question_box.h"

#include <QApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/handlers.h"

namespace formy {

namespace {
constexpr int kMargines = 14;
constexpr int kGora = 22;          // below the box's frame
constexpr int kWysokoscLinii = 20;
constexpr int kPrzyciskW = 90, kPrzyciskH = 28, kOdstep = 12;
}  // namespace

PolePytania::PolePytania(QWidget* rodzic, const QString& fokus) : QGroupBox(rodzic), fokus_(fokus) {}

PolePytania* PolePytania::Utworz(QWidget* rodzic, const Nazwa& nazwa, const std::vector<LiniaPytania>& linie,
                                 const std::vector<PrzyciskPytania>& przyciski, const QString& fokus,
                                 QSize rozmiar) {
    if (auto* f = qobject_cast<Formularz*>(rodzic)) rodzic = f->Klient();
    auto* p = new PolePytania(rodzic, fokus);
    nazwa.Nadaj(p);
    p->setAutoFillBackground(true);

    int szerokosc = 0;
    std::vector<QLabel*> etykiety;
    for (const auto& l : linie) {
        QLabel* e = Etykieta(p, l.nazwa, 0, 0, l.tekst);
        e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        szerokosc = std::max(szerokosc, e->width());
        etykiety.push_back(e);
    }
    const int n = static_cast<int>(przyciski.size());
    szerokosc = std::max(szerokosc, n * kPrzyciskW + (n - 1) * kOdstep);
    if (!rozmiar.isValid())
        rozmiar = QSize(szerokosc + 2 * kMargines,
                        kGora + static_cast<int>(linie.size()) * kWysokoscLinii + kOdstep + kPrzyciskH + kMargines);
    p->resize(rozmiar);

    // Lines centred one under the other, buttons centred in a row at the bottom.
    int y = kGora;
    for (QLabel* e : etykiety) {
        e->setGeometry(kMargines, y, rozmiar.width() - 2 * kMargines, kWysokoscLinii);
        y += kWysokoscLinii;
    }
    int x = (rozmiar.width() - (n * kPrzyciskW + (n - 1) * kOdstep)) / 2;
    const int yp = rozmiar.height() - kMargines - kPrzyciskH;
    for (const auto& b : przyciski) {
        QPushButton* przycisk = formy::Przycisk(p, b.nazwa, {x, yp, kPrzyciskW, kPrzyciskH}, b.tekst);
        x += kPrzyciskW + kOdstep;
        Obsluz(przycisk, [p, akcja = b.akcja] {
            if (p->isHidden()) return;  // a question taken down is no longer asked
            if (akcja) akcja();
            p->hide();
        });
    }
    p->hide();
    return p;
}

void PolePytania::Pokaz() {
    if (QWidget* f = QApplication::focusWidget(); f && !isAncestorOf(f) && f->window() == window()) przedPokazaniem_ = f;
    if (QWidget* okno = parentWidget())
        move((okno->width() - width()) / 2, (okno->height() - height()) / 2);  // int division truncates
    raise();
    show();
    if (QPushButton* b = Przycisk(fokus_)) b->setFocus(Qt::OtherFocusReason);
}

void PolePytania::hideEvent(QHideEvent* e) {
    // Hidden with its window (not by itself, nor by the window's minimising): taken down, so it
    // is not there when the window shows again and its buttons answer nothing.
    if (!e->spontaneous() && !isHidden()) {
        hide();
        przedPokazaniem_ = nullptr;
    }
    QGroupBox::hideEvent(e);
}

bool PolePytania::focusNextPrevChild(bool nastepny) {
    QWidget* f = QApplication::focusWidget();
    if (!f || !isAncestorOf(f)) return QGroupBox::focusNextPrevChild(nastepny);
    const auto mozeWziac = [](QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled(); };
    if (!isVisible()) {
        // Hiding with the focus inside: back where the focus was before the question.
        QWidget* przed = przedPokazaniem_;
        przedPokazaniem_ = nullptr;
        if (przed && mozeWziac(przed)) {
            przed->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return QGroupBox::focusNextPrevChild(nastepny);
    }
    // Shown: round the box's own controls.
    for (QWidget* w = nastepny ? f->nextInFocusChain() : f->previousInFocusChain(); w != f;
         w = nastepny ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) && mozeWziac(w)) {
            w->setFocus(nastepny ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

QLabel* PolePytania::Linia(const QString& nazwa) const { return findChild<QLabel*>(nazwa); }
QPushButton* PolePytania::Przycisk(const QString& nazwa) const { return findChild<QPushButton*>(nazwa); }

}  // namespace formy
