#pragma once
// A drop-down list that says when its list opens and closes (the designs' DropDown and
// CloseUp events).
#include <QComboBox>
#include <functional>

namespace formy {

class ListaRozwijana : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;

    // What the closed field of a list that takes no typing shows of its entry (by default the
    // entry itself); too long for the field, it is cut in the middle, so both ends stay seen.
    void UstawTekstPola(std::function<QString(const QString& pozycja)> tekst);
    // The text the closed field shows now.
    QString TekstPola() const;
    // The open list at least this many pixels wide (0: as wide as the field); set before it opens.
    void UstawSzerokoscListy(int piksele) { szerokoscListy_ = piksele; }
    // The width a list needs to show its longest entry whole.
    int SzerokoscNajdluzszej() const;

signals:
    void Otwarcie();
    void Zamkniecie();

protected:
    void paintEvent(QPaintEvent* e) override;
    // Up or Down in an editable list also pick an item where the plain list picks none: the first
    // one when the text names no item, the one the text names when none lies further that way.
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<QString(const QString&)> tekstPola_;
    int szerokoscListy_ = 0;
};

}  // namespace formy
