#pragma once
// The main menu of a window (MainMenu1): a menu bar that lays its items out in as many rows as
// the window's width needs, so every item is visible (Qt's own menu bar hides what does not fit
// behind an overflow button). It is a QMenuBar to the code that fills it: items are added with
// formy::Podmenu / formy::Akcja (or addMenu / addAction) and stay QActions found by their object
// names; hiding, disabling or renaming an action changes its item. Each item is a button:
// an item with a submenu opens it below itself, a plain item triggers its action. Its captions
// are a point smaller than the window's text and semi-condensed, so a main window's items stand
// in one row.
//
// Keyboard: F10, or Alt pressed and released alone, puts the focus on the first item; Left and
// Right move between items (also from an open menu to the next one), Down, Return or Space open
// an item, Escape leaves the bar.
#include <QMenuBar>
#include <QPointer>
#include <vector>

class QToolButton;

namespace formy {

// The places of items of the given sizes, left to right in rows of at most `szerokosc` pixels
// (an item wider than that gets a row of its own). All rows have the height of the tallest item.
std::vector<QRect> UlozWWierszach(const std::vector<QSize>& rozmiary, int szerokosc);

class PasekMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit PasekMenu(QWidget* rodzic = nullptr);

    // The button that shows the action; nullptr for an action that is not a visible item.
    QToolButton* Przycisk(const QAction* akcja) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;

signals:
    // The items changed so that the bar needs another height.
    void ZmianaWysokosci();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void actionEvent(QActionEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Odbuduj();
    void Uloz();
    void Otworz(int indeks);
    // Items the pointer has left are drawn plain again (after a menu that held the pointer).
    void OdswiezPozycje();
    std::vector<QToolButton*> Widoczne() const;

    std::vector<QToolButton*> przyciski_;  // in the order of actions()
    QPointer<QWidget> okno_;               // the window whose keys are watched
    QPointer<QWidget> poprzedniFocus_;
    bool samAlt_ = false;
    int przejdzDo_ = -1;                   // the item to open once the open menu has closed
    int wysokosc_ = 0;
};

}  // namespace formy
