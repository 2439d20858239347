#pragma once
// Two small controls the designs use and Qt lacks: up and down arrows bound to an edit, and a
// filled, outlined rectangle. Made with the factories of forms/controls.h
// (StrzalkiGoraDol, Prostokat).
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

}  // namespace formy
