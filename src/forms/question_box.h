#pragma once
// A question inside a dialog: a group box hidden at design with its lines of text and one to
// three buttons. Pokaz() centres it in the window by the designs' formula (top := (window
// height - box height) / 2, left := (window width - box width) / 2, truncated), shows it over
// the other controls and gives the named button the focus. Each button runs its action, then
// hides the box (an action that throws leaves the box shown, as the rest of that handler is
// skipped). Ukryj() takes the question down unanswered: its buttons run no action until Pokaz()
// asks again. So does the window's hiding (its close, its ANULUJ): a question belongs to the
// showing that asked it, and the next showing starts without it, its old answer gone with it.
// The controls beside the box stay usable with the mouse while it shows; Tab and
// Shift+Tab go round the box's own buttons, never to a control the box covers. When the box
// hides with the focus inside it (an answer that moved the focus nowhere), the control that had
// the focus before the box showed gets it back, not the next one in the window's tab order
// (often the window's close button).
//
//     formy::PolePytania::Utworz(this, KV(GroupBox1),
//         {{"Label61", "Podane stawki są już zaprogramowane."}, {"Label10", "Czy powtórzyć programowanie?"}},
//         {{KV(BitBtn6), "TAK", [this] { Wyslij(); }}, {KV(BitBtn7), "NIE", {}}}, "BitBtn7");
//     ...
//     GroupBox1->Pokaz();
//     GroupBox1->Linia("Label61")->setText(...);   // texts may change before showing
//
// The box sizes itself to its lines and buttons unless a size is given.
#include <QGroupBox>
#include <QPointer>
#include <QSize>
#include <functional>
#include <vector>

#include "forms/name.h"
#include "forms/rows.h"

class QLabel;
class QPushButton;

namespace formy {

struct LiniaPytania {
    Nazwa nazwa;
    QString tekst;
};

// A button of the box: name, word and action (empty: the button only hides the box).
using PrzyciskPytania = OpisPrzycisku;

class PolePytania : public QGroupBox {
    Q_OBJECT
public:
    // Makes the box (hidden) in the window or panel and hands it to nazwa's member.
    static PolePytania* Utworz(QWidget* rodzic, const Nazwa& nazwa, const std::vector<LiniaPytania>& linie,
                               const std::vector<PrzyciskPytania>& przyciski, const QString& fokus,
                               QSize rozmiar = {});

    // Centres the box, shows it above the other controls and focuses the named button.
    void Pokaz();
    // Hides the box unanswered.
    void Ukryj() { hide(); }

    QLabel* Linia(const QString& nazwa) const;
    QPushButton* Przycisk(const QString& nazwa) const;

protected:
    bool focusNextPrevChild(bool nastepny) override;
    void hideEvent(QHideEvent* e) override;

private:
    PolePytania(QWidget* rodzic, const QString& fokus);
    QString fokus_;
    QPointer<QWidget> przedPokazaniem_;  // the focus before the box showed
};

}  // namespace formy
