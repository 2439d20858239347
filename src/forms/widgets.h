#pragma once
// Small controls the designs use and Qt lacks: up and down arrows bound to an edit, a filled,
// outlined rectangle and a picture of a vertical gradient. Made with the factories of
// forms/controls.h (StrzalkiGoraDol, Prostokat, Obraz).
#include <QColor>
#include <QLabel>
#include <QWidget>
#include <cstdint>

class QLineEdit;
class QToolButton;

namespace formy {

class GoraDol : public QWidget {
    Q_OBJECT
public:
    GoraDol(QWidget* rodzic, QLineEdit* pole, int min, int max, int pozycja);
    int Pozycja() const { return pozycja_; }
    // Moves to the position (kept within min..max) and writes it into the edit.
    void UstawPozycje(int pozycja);
    int Min() const { return min_; }
    int Max() const { return max_; }
    QToolButton* Gora() const { return gora_; }
    QToolButton* Dol() const { return dol_; }

signals:
    void Zmiana(int pozycja);

private:
    void Przesun(int o);
    QLineEdit* pole_;
    QToolButton* gora_;
    QToolButton* dol_;
    int min_, max_, pozycja_;
};

class Ksztalt : public QWidget {
public:
    Ksztalt(QWidget* rodzic, std::uint32_t wypelnienie, std::uint32_t obramowanie);
    void UstawWypelnienie(std::uint32_t bbggrr);
    std::uint32_t Wypelnienie() const { return wypelnienie_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::uint32_t wypelnienie_, obramowanie_;
};

// A vertical gradient from the top colour to the bottom one over the whole height, painted each
// time it is shown rather than held as a picture: a window's background costs no memory while
// the window is hidden, and most windows are hidden most of the time.
class Gradient : public QLabel {
public:
    Gradient(QWidget* rodzic, QColor gora, QColor dol);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor gora_, dol_;
};

}  // namespace formy
