#pragma once
// The pictures of the diagram windows, drawn by the program itself: a serial cable between two
// ends, wire by wire with the signal names at each end, and the connectors of a cash register
// named by what they are for. A picture paints itself to its size with its title at the top:
//
//     Image2 = new schematy::Schemat(Klient(), schematy::KabelKomputera(tytul, "Drukarka"));
//     Image2->setObjectName("Image2");
//     Image2->setGeometry(300, 50, 480, 400);
//
// Only what is known is drawn: the PC's 9-pin serial connector with its standard pins, and
// signals by name on the device side. Device pin numbers are left to the device's service
// documentation, which each picture names in its note.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <variant>
#include <vector>

namespace schematy {

// Which way the data of a wire goes.
enum class Kierunek { DoPrawej, DoLewej, Bez };

// One wire: its pin on the PC connector (0 when the left end is not a PC), its signal at the
// left end and at the right end.
struct Zyla {
    int pin;
    QString lewy;
    QString prawy;
    Kierunek kierunek;
};

struct OpisKabla {
    QString tytul;
    QString lewy;        // the left end's name
    bool lewyToPc;       // the left end is the PC's 9-pin connector, drawn with its pin numbers
    QString prawy;       // the right end's name
    std::vector<Zyla> zyly;
    QString uwaga;       // the note under the drawing
};

struct OpisZlacz {
    QString tytul;
    QString urzadzenie;  // "Kasa GRAVENT"
    QStringList zlacza;  // the connectors by function, left to right
    QString uwaga;
};

using Opis = std::variant<OpisKabla, OpisZlacz>;

// The cable between the PC's serial port and a device (a printer or a cash register): TxD and
// RxD crossed, RTS and CTS crossed (for RTS/CTS flow control), ground to ground.
OpisKabla KabelKomputera(const QString& tytul, const QString& urzadzenie);
// The cable between a cash register and a modem: each signal to the same signal.
OpisKabla KabelKasaModem(const QString& tytul);
// The connectors of a cash register, by function.
OpisZlacz ZlaczaKasy(const QString& tytul, const QString& model);

class Schemat : public QWidget {
public:
    Schemat(QWidget* rodzic, Opis opis);
    const Opis& Tresc() const { return opis_; }
    QString Tytul() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Opis opis_;
};

}  // namespace schematy
