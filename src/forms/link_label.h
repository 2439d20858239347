#pragma once
// A label that works as a link: it emits clicked() on a left click and, while the mouse is over
// it, shows its text in the hover colour and underlined; when the mouse leaves it gets its own
// colour and plain text back. The hand cursor shows it can be clicked.
//
//     auto* l = formy::Lacze(this, "Label2", 24, 70, "Kabel kasa-modem", formy::clWhite, 0xFFFF00);
//     formy::Obsluz(l, &formy::EtykietaLacza::clicked, [this] { ... });
#include <QLabel>
#include <cstdint>

#include "forms/name.h"

namespace formy {

class EtykietaLacza : public QLabel {
    Q_OBJECT
public:
    EtykietaLacza(const QString& tekst, QWidget* rodzic, std::uint32_t kolor, std::uint32_t kolorNad);
    bool PodMysza() const { return podMysza_; }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Wyglad(bool podMysza);

    std::uint32_t kolor_;
    std::uint32_t kolorNad_;
    bool podMysza_ = false;
};

// The link at (x, y), as wide as its text; colours as 0x00BBGGRR (forms/colours.h).
EtykietaLacza* Lacze(QWidget* rodzic, const Nazwa& nazwa, int x, int y, const QString& tekst, std::uint32_t kolor,
                     std::uint32_t kolorNad);

}  // namespace formy
