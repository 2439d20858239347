#pragma once
// The base of the dialogs that read, or delete, a record by its typed number: the typed number
// (empty: 1) is read with the register's errors shown and shown in the labels; delete asks and
// deletes the number that was read.
#include <QSize>
#include <cstdint>
#include <utility>

#include "forms/name.h"
#include "register_ui/databases/database_window.h"
#include "register_ui/databases/label_map.h"

class QLineEdit;
class QPushButton;

namespace formy {
class PolePytania;
}  // namespace formy

namespace bazy {

struct PolitykaNumeru {
    bool resetBezKasy = true;    // a failed register check: the labels "---"
    bool resetPoBledzie = false; // a read the register refused: the labels "---"
    bool fokusNaNumer = false;   // the number edit gets the focus after the read button (whatever
                                 // came of it) unless the confirmation is shown
};

struct OpisNumeru {
    QLineEdit* numer;        // Edit1
    QPushButton* czytaj;     // BitBtn2
    MapaEtykiet etykiety;    // the value labels, filled from the global record
    bool kasowanie = false;  // a delete dialog: the confirmation follows a good read
    formy::Nazwa pytanie = "GroupBox1";
    QSize rozmiarPytania = {};  // the confirmation's size when the record is shown inside it
    PolitykaNumeru polityka = {};
};

class OknoNumeruBazy : public OknoBazy {
    Q_OBJECT
public:
    using OknoBazy::OknoBazy;

    formy::PolePytania* PytanieKasowania() const { return pytanie_; }

protected:
    void Numer(OpisNumeru opis);

    // Reads record n with the register's errors shown; 0 when read.
    virtual std::int32_t Czytaj(int n);
    // A good read of record n: the labels.
    virtual void Przeczytany(int n);
    // The number a confirmed delete deletes after a good read of typed number n.
    virtual int NumerDoKasowania(int n) { return n; }
    // After a confirmed delete the register accepted: the clock query, labels "---", focus
    // on the number.
    virtual void PoKasowaniu();

    void BitBtn2Click();
    void BitBtn3Click();
    const OpisNumeru& Opis() const { return opis_; }
    // The value labels (a member may make them after the confirmation box, inside it).
    MapaEtykiet& Etykiety() { return opis_.etykiety; }
    // The value labels, for a member that makes them after Numer() (inside the confirmation).
    void UstawEtykiety(MapaEtykiet etykiety) { opis_.etykiety = std::move(etykiety); }
    // The number read last, which a confirmed delete deletes (0: none).
    int Przeczytany() const { return przeczytany_; }

private:
    OpisNumeru opis_{};
    formy::PolePytania* pytanie_ = nullptr;
    int przeczytany_ = 0;
};

}  // namespace bazy
