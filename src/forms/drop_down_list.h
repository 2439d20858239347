#pragma once
// A drop-down list that says when its list opens and closes (the designs' DropDown and
// CloseUp events).
#include <QComboBox>

namespace formy {

class ListaRozwijana : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;

signals:
    void Otwarcie();
    void Zamkniecie();
};

}  // namespace formy
